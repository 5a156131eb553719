// The page change of the picture-properties window: feature pages filled from
// the working copies, "General" taking their values back, the fall-backs of a
// stored set with zeros, and Accept from a feature page.

#include "editors/FeatureTabChange.h"

#include "PictureDesigns.h"
#include "editors/FreeGameOptions.h"
#include "editors/FreeSpinOptions.h"

#include <gtest/gtest.h>

using namespace tavlero;
using tavlero::testing::fiveReelDesign;

namespace {

// Plays the part of the tab control: shown remembers the page being left, which ChangeFeatureTab
// needs along with the page being entered. open() reloads the state but does not touch shown, so a
// test that opens a second picture has to see that shown is the general page.
struct TabFixture {
  GameDefinition def = fiveReelDesign(5);
  PictureWindowState state;
  int shown = GeneralTab;
  void open(int picture) { state = LoadPictureWindow(picture, def); }
  void go(int page) {
    ChangeFeatureTab(state, def, shown, page);
    shown = page;
  }
};

}  // namespace

// Ticking the enable box claims no slot until a pattern is chosen. Going back to "General" in that
// condition unticks it and opens the free-spins page again, while picture 2 keeps slot A.
TEST(FeatureTabChange, LeavingFreeGamesWithNothingChosenSwitchesTheFeatureOff) {
  TabFixture f;
  f.def.featurePictures = {2, 0, 0, 0};
  f.open(3);
  f.go(FreeGamesTab);
  ClickEnableFreeGame(f.state, f.def, true);
  f.go(GeneralTab);
  EXPECT_FALSE(f.state.pages.chkenablefreegame.checked);
  EXPECT_TRUE(f.state.tabEnabled[FreeSpinsOneTab]);
  EXPECT_EQ(f.def.featurePictures, (std::array<int, 4>{2, 0, 0, 0}));
}

TEST(FeatureTabChange, AnyReelStartStoresNoEndingOrMiddleBoxes) {
  TabFixture f;
  f.open(3);
  f.go(FreeGamesTab);
  ClickEnableFreeGame(f.state, f.def, true);
  // The start on the first reels comes first because it is the one that makes boxes 2 and 3
  // available. Switching to any reel then leaves their ticks behind, and the page change must
  // store 0 for both.
  ChooseFreeGameStart(f.state, f.def, false);
  f.state.pages.mischkgamespin[2].checked = true;  // as the user left them
  f.state.pages.mischkgamespin[3].checked = true;
  ChooseFreeGameStart(f.state, f.def, true);
  f.go(GeneralTab);
  const auto& entries = f.state.localFreeGamesParams[0];
  EXPECT_EQ(entries[1], 2);
  EXPECT_EQ(entries[2], 0);
  EXPECT_EQ(entries[3], 0);
  // Entries 6 and 8 hold the page's defaults, a win multiplier of 1 and 5 games, since the test
  // changed neither.
  EXPECT_EQ(entries[6], 1);
  EXPECT_EQ(entries[8], 5);
}

TEST(FeatureTabChange, StoredZerosShowTheirFallBacksWhichGeneralStores) {
  TabFixture f;
  f.def.featurePictures = {3, 0, 4, 0};
  // Entry 1 holds the start pattern, entries 2 and 3 the boxes of the same number, entry 5 the
  // not-reset box, and entries 6 to 9 the labels 0 to 3. The zeros in entries 6 and 8 show as 2
  // and 5 and come back from "General" as those values.
  f.def.freeGamesParams[0] = {0, 1, 1, 0, 1, 1, 0, 2, 0, 7};
  // Entries 9 to 11 feed boxes 4 to 6 and entries 12 to 15 feed labels 4 to 7. The stored 0, 1, 0,
  // 4 of the labels therefore returns as 1, 1, 3, 4.
  f.def.freeSpinsParams[0] = {0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 4};
  f.open(3);
  f.go(FreeGamesTab);
  const FeaturePages& pages = f.state.pages;
  EXPECT_TRUE(pages.chkenablefreegame.checked);
  EXPECT_TRUE(pages.optfreegame123.checked);
  EXPECT_TRUE(pages.mischkgamespin[2].checked && pages.mischkgamespin[2].enabled);
  EXPECT_FALSE(pages.mischkgamespin[3].checked);
  EXPECT_TRUE(pages.mischkgamespin[1].checked);
  EXPECT_TRUE(pages.spngamspnEnabled[3]);
  EXPECT_EQ(pages.lblgamspn[0], 2) << "a stored win multiplier of 0 shows 2";
  EXPECT_EQ(pages.lblgamspn[1], 2);
  EXPECT_EQ(pages.lblgamspn[2], 5) << "0 games show 5";
  EXPECT_EQ(pages.lblgamspn[3], 7);
  f.go(GeneralTab);
  EXPECT_EQ(f.state.localFreeGamesParams[0], (std::array<int, 10>{0, 1, 1, 0, 1, 1, 2, 2, 5, 7}));

  // Picture 4 owns spins A, so its values are checked in row 0 of the free-spin working copy.
  f.open(4);
  f.shown = GeneralTab;
  f.go(FreeSpinsTwoTab);
  EXPECT_TRUE(f.state.pages.mischkgamespin[4].checked);
  EXPECT_TRUE(f.state.pages.mischkgamespin[6].checked);
  EXPECT_TRUE(f.state.pages.spngamspnEnabled[12]);
  EXPECT_EQ(f.state.pages.lblgamspn[4], 1) << "a stored win multiplier of 0 shows 1";
  EXPECT_EQ(f.state.pages.lblgamspn[6], 3) << "0 spins show 3";
  EXPECT_EQ(f.state.pages.lblgamspn[7], 4);
  f.go(GeneralTab);
  const auto& spins = f.state.localFreeSpinsParams[0];
  EXPECT_EQ((std::array<int, 7>{spins[9], spins[10], spins[11], spins[12], spins[13], spins[14], spins[15]}),
            (std::array<int, 7>{1, 0, 1, 1, 1, 3, 4}));
}

// The edit to 5 exists only on the page until "General" is entered, while the working copy still
// holds 2. Filling the page again on the way back from the first spins page would put the 2 over
// the user's 5.
TEST(FeatureTabChange, FreeSpinsTwoIsFilledOnceAndRefillNeverUndoesEdits) {
  TabFixture f;
  f.def.featurePictures = {0, 0, 3, 0};
  f.def.freeSpinsParams[0][14] = 2;
  f.open(3);
  EXPECT_EQ(f.state.freeSpinVerifyState, 2);
  f.go(FreeSpinsTwoTab);
  f.state.pages.lblgamspn[6] = 5;
  f.go(FreeSpinsOneTab);
  f.go(FreeSpinsTwoTab);
  EXPECT_EQ(f.state.pages.lblgamspn[6], 5);
  f.go(GeneralTab);
  EXPECT_EQ(f.state.localFreeSpinsParams[0][14], 5);
}

// Entries 1, 2 and 7 are three separate choices, hence the count of 3. In the pairs row the option
// shows the starting reels and the tick in box 0 adds the ending ones; the 2 stored for fours
// means any reel.
TEST(FeatureTabChange, FreeSpinsOneRecountsTheStoredChoices) {
  TabFixture f;
  f.def.featurePictures = {0, 0, 3, 0};
  f.def.freeSpinsParams[0][1] = 1;  // pairs on reels 1 and 2
  f.def.freeSpinsParams[0][2] = 1;  // and on reels 4 and 5
  f.def.freeSpinsParams[0][7] = 2;  // fours on any reel
  f.open(3);
  f.go(FreeSpinsOneTab);
  EXPECT_EQ(f.state.freeSpinChoiceCount, 3);
  EXPECT_EQ(f.state.pages.chosenSpinOption(PairsRow), StartingReels);
  EXPECT_EQ(f.state.pages.chosenSpinOption(FoursRow), AnyReel);
  EXPECT_TRUE(f.state.pages.chkspin[0].checked && f.state.pages.chkspin[0].enabled);
  EXPECT_TRUE(f.state.pages.chkspin[1].enabled);
  EXPECT_FALSE(f.state.pages.chkspin[2].enabled || f.state.pages.chkspin[4].enabled);
}

TEST(FeatureTabChange, HelpFollowsThePage) {
  TabFixture f;
  f.open(3);
  // The round ends on the general page, so the help number is also seen to return from a feature
  // page.
  for (int page : {FreeGamesTab, FreeSpinsOneTab, FreeSpinsTwoTab, GeneralTab}) {
    f.go(page);
    EXPECT_EQ(f.state.helpContext, 8 + page);
  }
}

TEST(FeatureTabChange, AcceptFromAFeaturePageKeepsThatPagesValues) {
  // Enter or Esc on a feature page used to accept without the page's values.
  TabFixture f;
  f.def.featurePictures = {3, 0, 0, 0};
  f.def.freeGamesParams[0] = {0, 2, 0, 0, 0, 0, 1, 0, 5, 0};
  f.open(3);
  f.go(FreeGamesTab);
  f.state.pages.lblgamspn[2] = 9;
  ClickFeatureBox(f.state, f.def, 0, true);
  // AcceptFromPage is told which page is on show so that it can take that page's values first.
  // Unlike a change to "General", which is checked in the working copies, accepting carries them
  // on into the design: label 2 reaches entry 8 and the tick of box 0 entry 4.
  ASSERT_EQ(AcceptFromPage(f.state, f.def, FreeGamesTab), AcceptResult::Accepted);
  EXPECT_EQ(f.def.freeGamesParams[0][8], 9);
  EXPECT_EQ(f.def.freeGamesParams[0][4], 1);

  // Picture 3 now owns spins A in place of games A. The picture must be opened again, because the
  // window state was loaded with the earlier owners.
  f.def.featurePictures = {0, 0, 3, 0};
  f.open(3);
  f.shown = GeneralTab;
  f.go(FreeSpinsTwoTab);
  f.state.pages.lblgamspn[5] = 2;
  ASSERT_EQ(AcceptFromPage(f.state, f.def, FreeSpinsTwoTab), AcceptResult::Accepted);
  EXPECT_EQ(f.def.freeSpinsParams[0][13], 2);
}
