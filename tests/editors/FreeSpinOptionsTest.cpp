// The "Free Spins (1)" page's rules: the count of choices in force, the slot
// claimed by the first and released with the last, the tabs they switch and
// the verify state that holds Accept back.

#include "editors/FreeSpinOptions.h"

#include "PictureDesigns.h"
#include "editors/FeatureTabChange.h"
#include "editors/PictureWindowLoad.h"

#include <gtest/gtest.h>

using namespace tavlero;
using tavlero::testing::fiveReelDesign;

namespace {

// Picture 3 of class c with the given owners, "Free Spins (1)" entered.
struct FreeSpinsFixture {
  GameDefinition def;
  PictureWindowState state;
  // The owners must be in place before LoadPictureWindow reads the definition. Entries 1 and 3 of
  // the owner array are the two B slots, and their claim flags are derived from the same numbers,
  // so that owners and flags agree. The page is then entered through the tab change, as a user
  // would.
  FreeSpinsFixture(int c, std::array<int, 4> owners = {}) : def(fiveReelDesign(5)) {
    def.prizeTable[3][presenceClassColumn] = c;
    def.featurePictures = owners;
    def.featureSlotBClaimed = {toFlag(owners[1] > 0), toFlag(owners[3] > 0)};
    state = LoadPictureWindow(3, def);
    ChangeFeatureTab(state, def, GeneralTab, FreeSpinsOneTab);
  }
  // Refers to the live state, so a call made after a click sees what that click did.
  const FeatureControl& box(int i) const { return state.pages.chkspin[i]; }
};

}  // namespace

TEST(FreeSpinOptions, Class0StartingReelsOffersTheBoxesAndAnyReelClearsThem) {
  FreeSpinsFixture f(0);
  EXPECT_TRUE(f.box(0).visible);
  EXPECT_FALSE(f.box(0).enabled);
  // The starting reels option opens boxes 0 and 1, which were visible but closed on entry. Box 2
  // stays closed, because the choice in the pairs row does not reach it.
  ChooseFreeSpinOption(f.state, f.def, PairsRow, StartingReels);
  EXPECT_TRUE(f.box(0).enabled && f.box(1).enabled);
  EXPECT_FALSE(f.box(2).enabled);
  ClickFreeSpinBox(f.state, f.def, 0, true);
  ClickFreeSpinBox(f.state, f.def, 1, true);
  // The row's option counts as one choice and each ticked box as another: 1 + 2 = 3. The boxes
  // store their ticks in entries 2 and 3, right after the row's option in entry 1.
  EXPECT_EQ(f.state.freeSpinChoiceCount, 3);
  EXPECT_EQ(f.state.localFreeSpinsParams[0][2], 1);
  EXPECT_EQ(f.state.localFreeSpinsParams[0][3], 1);
  ChooseFreeSpinOption(f.state, f.def, PairsRow, AnyReel);
  // Changing the option swaps one choice for another, while both boxes lose their ticks and their
  // stored entries: 3 - 2 = 1. The option itself is stored as 1 for starting reels and 2 for any
  // reel.
  EXPECT_EQ(f.state.freeSpinChoiceCount, 1);
  EXPECT_FALSE(f.box(0).checked || f.box(0).enabled || f.box(1).checked || f.box(1).enabled);
  EXPECT_EQ(f.state.localFreeSpinsParams[0][1], 2);
  EXPECT_EQ(f.state.localFreeSpinsParams[0][2], 0);
  EXPECT_EQ(f.state.localFreeSpinsParams[0][3], 0);
}

TEST(FreeSpinOptions, BoxMovesAnyReelToStartingReels) {
  FreeSpinsFixture f(16);
  ChooseFreeSpinOption(f.state, f.def, PairsRow, AnyReel);
  ASSERT_TRUE(f.box(1).enabled);
  // In class 16 box 1 is open under any reel as well, but ticking it moves the row to starting
  // reels. The option is moved and not added, so the count goes from 1 to 2.
  ClickFreeSpinBox(f.state, f.def, 1, true);
  EXPECT_EQ(f.state.pages.chosenSpinOption(PairsRow), StartingReels);
  EXPECT_EQ(f.state.localFreeSpinsParams[0][1], 1);
  EXPECT_EQ(f.state.localFreeSpinsParams[0][3], 1);
  EXPECT_EQ(f.state.freeSpinChoiceCount, 2);
  ClickFreeSpinBox(f.state, f.def, 1, false);
  EXPECT_EQ(f.state.freeSpinChoiceCount, 1);
  EXPECT_EQ(f.def.featurePictures[2], 3) << "the slot stays while a choice remains";
}

TEST(FreeSpinOptions, FirstChoiceAndLastSwitchSlotAndTabs) {
  FreeSpinsFixture f(14);
  EXPECT_FALSE(f.state.tabEnabled[FreeSpinsTwoTab]);
  // In class 14 a box can be ticked with no option chosen in its row, so the tick alone is the
  // first choice. It claims the slot for picture 3, opens the second free spins tab and closes the
  // free games tab.
  ClickFreeSpinBox(f.state, f.def, 0, true);
  EXPECT_EQ(f.state.freeSpinChoiceCount, 1);
  EXPECT_EQ(f.def.featurePictures[2], 3);
  EXPECT_TRUE(f.state.tabEnabled[FreeSpinsTwoTab]);
  EXPECT_FALSE(f.state.tabEnabled[FreeGamesTab]);
  // State 1 is what makes Accept answer VerifyFreeSpins here. Once the last choice is gone the
  // state returns to 0 and Accept goes through without a visit to the second page.
  EXPECT_EQ(f.state.freeSpinVerifyState, 1);
  EXPECT_EQ(AcceptPictureWindow(f.state, f.def), AcceptResult::VerifyFreeSpins);
  ClickFreeSpinBox(f.state, f.def, 0, false);
  EXPECT_EQ(f.state.freeSpinChoiceCount, 0);
  EXPECT_EQ(f.def.featurePictures[2], 0);
  EXPECT_FALSE(f.state.tabEnabled[FreeSpinsTwoTab]);
  EXPECT_TRUE(f.state.tabEnabled[FreeGamesTab]);
  EXPECT_EQ(f.state.freeSpinVerifyState, 0);
  EXPECT_EQ(AcceptPictureWindow(f.state, f.def), AcceptResult::Accepted);
}

TEST(FreeSpinOptions, AcceptWaitsUntilFreeSpinsTwoIsShown) {
  FreeSpinsFixture f(0);
  ChooseFreeSpinOption(f.state, f.def, TriplesRow, AnyReel);
  EXPECT_EQ(AcceptPictureWindow(f.state, f.def), AcceptResult::VerifyFreeSpins);
  // Showing the second page raises the verify state to 3, after which Accept lets the page go and
  // copies the local values into the definition. Entry 4 is the triples row's option, 2 for any
  // reel.
  ChangeFeatureTab(f.state, f.def, FreeSpinsOneTab, FreeSpinsTwoTab);
  EXPECT_EQ(f.state.freeSpinVerifyState, 3);
  EXPECT_EQ(AcceptFromPage(f.state, f.def, FreeSpinsTwoTab), AcceptResult::Accepted);
  EXPECT_EQ(f.def.freeSpinsParams[0][4], 2);
  EXPECT_EQ(f.def.freeSpinsParams[0][12], 1) << "the shown fall-backs are stored";
  EXPECT_EQ(f.def.freeSpinsParams[0][14], 3);
}

TEST(FreeSpinOptions, FreeGamesStayClosedWhileAnotherHoldsFreeGameSlotB) {
  // Pictures 2 and 4 hold both free game slots, so picture 3 finds the free games tab closed
  // before it chooses anything. Releasing its last free spin choice must not open the tab, as it
  // does when a slot is free.
  FreeSpinsFixture f(0, {2, 4, 0, 0});
  ASSERT_FALSE(f.state.tabEnabled[FreeGamesTab]);
  ChooseFreeSpinOption(f.state, f.def, PairsRow, AnyReel);
  ChooseFreeSpinOption(f.state, f.def, PairsRow, NoFreeSpin);
  EXPECT_EQ(f.state.freeSpinChoiceCount, 0);
  EXPECT_FALSE(f.state.tabEnabled[FreeGamesTab]);
}

TEST(FreeSpinOptions, FirstChoiceTakesSlotBWhenAnotherHoldsSlotA) {
  FreeSpinsFixture f(0, {0, 0, 5, 0});
  ChooseFreeSpinOption(f.state, f.def, FoursRow, StartingReels);
  // Picture 5 keeps entry 2, so picture 3 goes into entry 3 and the B flag is set with it. The
  // values then live in the second parameter row, where entry 7 holds the option of the fours row.
  EXPECT_EQ(f.def.featurePictures, (std::array<int, 4>{0, 0, 5, 3}));
  EXPECT_EQ(f.def.featureSlotBClaimed[1], kTrue);
  EXPECT_EQ(f.state.localFreeSpinsParams[1][7], 1);
  ChooseFreeSpinOption(f.state, f.def, FoursRow, NoFreeSpin);
  EXPECT_EQ(f.def.featurePictures, (std::array<int, 4>{0, 0, 5, 0}));
  EXPECT_EQ(f.def.featureSlotBClaimed[1], kFalse);
  ChooseFreeSpinOption(f.state, f.def, PairsRow, AnyReel);
  EXPECT_EQ(f.def.featurePictures[3], 3) << "slot B again, slot A stays the other's";
}

TEST(FreeSpinOptions, EachClassIsShownItsOptionsAndBoxes) {
  // The options and boxes shown after entering the page: per row starting
  // reels / any reel, then boxes 0..4 (shown and enabled).
  const struct {
    int c;
    std::array<bool, 3> start, any;
    std::array<bool, 5> boxes;
  } cases[] = {
      {2, {true, false, false}, {false, false, false}, {}},
      {3, {false, false, false}, {false, false, false}, {true, false, false, false, false}},
      {6, {true, true, false}, {true, false, false}, {}},
      {8, {false, false, false}, {true, false, false}, {false, true, false, true, false}},
      {13, {true, true, true}, {true, true, false}, {false, true, false, true, false}},
      {14, {false, false, false}, {true, true, false}, {true, true, true, true, true}},
      {15, {true, false, false}, {true, true, true}, {true, false, false, false, false}},
      {17, {false, false, false}, {true, true, true}, {true, true, true, false, false}},
  };
  for (const auto& c : cases) {
    FreeSpinsFixture f(c.c);
    const FeaturePages& pages = f.state.pages;
    EXPECT_TRUE(pages.noneCaptionsSelect);
    for (int row = 0; row < 3; ++row) {
      // The "none" option is shown even in a row that offers nothing else, as in all three rows of
      // class 3.
      EXPECT_TRUE(pages.spinOptions[row][NoFreeSpin].visible);
      EXPECT_EQ(pages.spinOptions[row][StartingReels].visible, c.start[row]) << c.c << " row " << row;
      EXPECT_EQ(pages.spinOptions[row][AnyReel].visible, c.any[row]) << c.c << " row " << row;
    }
    for (int b = 0; b < 5; ++b) {
      EXPECT_EQ(pages.chkspin[b].visible, c.boxes[b]) << c.c << " box " << b;
      EXPECT_EQ(pages.chkspin[b].enabled, c.boxes[b]) << c.c << " box " << b;
    }
  }
}

TEST(FreeSpinOptions, DependentBoxesFollowTheRowByClass) {
  const struct {
    int c;
    int row;
    std::vector<int> boxes;
  } cases[] = {
      {0, FoursRow, {4}}, {7, PairsRow, {0}}, {10, TriplesRow, {2}}, {13, PairsRow, {1}},
      {17, TriplesRow, {2, 3}}, {14, FoursRow, {}}, {9, PairsRow, {}},
  };
  // A plain lookup by class and row that needs no loaded page. A row without dependent boxes gives
  // an empty list, as the fours row of class 14 does.
  for (const auto& c : cases) EXPECT_EQ(FreeSpinDependentBoxes(c.c, c.row), c.boxes) << c.c << " row " << c.row;
}
