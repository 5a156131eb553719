// The "Free Games" page's rules: the patterns each reel class is offered, the
// slot a choice claims, the defaults of a new feature and the limit box.

#include "editors/FreeGameOptions.h"

#include "PictureDesigns.h"
#include "editors/FeatureSlots.h"
#include "editors/PictureWindowLoad.h"

#include <gtest/gtest.h>

using namespace tavlero;
using tavlero::testing::fiveReelDesign;

namespace {

// Picture 3 of class c, with the given free-game owners.
struct FreeGamesFixture {
  // The constructor gives the design its class, owners and flags before it loads the window, since
  // the load takes its state from them. Tests pass the same def and state to every call, as the
  // page's rules change both.
  GameDefinition def;
  PictureWindowState state;
  FreeGamesFixture(int c, std::array<int, 4> owners = {}) : def(fiveReelDesign(5)) {
    def.prizeTable[3][presenceClassColumn] = c;
    def.featurePictures = owners;
    // Keeps the slot-B flags in step with the owners passed in, so that a test may start with slot
    // B taken by another picture.
    def.featureSlotBClaimed = {toFlag(owners[1] > 0), toFlag(owners[3] > 0)};
    state = LoadPictureWindow(3, def);
  }
};

}  // namespace

// The class decides which start options and which of boxes 2 and 3 may be used. Class 14 gets the
// two boxes without a start option, while class 13 gets both starts but only box 3.
TEST(FreeGameOptions, EachClassIsOfferedItsPatterns) {
  const struct {
    int c;
    FreeGameOffer offer;
  } cases[] = {
      {0, {true, true, true, true}},    {6, {true, false, false, false}},  {16, {true, false, false, false}},
      {7, {false, false, true, false}}, {17, {false, false, true, false}}, {8, {false, false, false, true}},
      {9, {false, true, false, false}}, {12, {false, true, false, false}}, {15, {false, true, false, false}},
      {13, {true, true, false, true}},  {14, {false, false, true, true}},
  };
  for (const auto& c : cases) {
    // The offer is kept in a named object because std::tie binds references to its fields.
    const FreeGameOffer o = FreeGameOfferFor(c.c);
    EXPECT_EQ(std::tie(o.option123, o.optionAny, o.box2, o.box3),
              std::tie(c.offer.option123, c.offer.optionAny, c.offer.box2, c.offer.box3))
        << "class " << c.c;
  }
}

TEST(FreeGameOptions, StartPatternClaimsASlotAndShowsTheDefaults) {
  // The second round gives slot A to picture 2, so the same choice must land in slot B and raise
  // its flag.
  for (bool otherHoldsA : {false, true}) {
    FreeGamesFixture f(6, {otherHoldsA ? 2 : 0, 0, 0, 0});
    // Ticking the enable box only offers the patterns and closes the free-spins page. The slot is
    // claimed by the choice of a start below.
    ClickEnableFreeGame(f.state, f.def, true);
    const FeaturePages& pages = f.state.pages;
    EXPECT_TRUE(pages.optfreegame123.visible && pages.optfreegame123.enabled);
    EXPECT_FALSE(pages.optfreegame123.checked);
    EXPECT_FALSE(pages.optfreegameany.enabled);
    EXPECT_FALSE(f.state.tabEnabled[FreeSpinsOneTab]);
    ChooseFreeGameStart(f.state, f.def, false);
    const int slot = otherHoldsA ? 1 : 0;
    EXPECT_EQ(f.def.featurePictures[slot], 3);
    EXPECT_EQ(f.def.featureSlotBClaimed[0], toFlag(otherHoldsA));
    EXPECT_EQ(f.state.localFreeGamesParams[slot][1], 1);
    // A new claim fills in the defaults: win multiplier 1 in label 0, 5 games in label 2, and 0 in
    // labels 1 and 3.
    EXPECT_EQ(pages.lblgamspn[0], 1);
    EXPECT_EQ(pages.lblgamspn[1], 0);
    EXPECT_EQ(pages.lblgamspn[2], 5);
    EXPECT_EQ(pages.lblgamspn[3], 0);
    EXPECT_TRUE(pages.spngamspnEnabled[0] && pages.spngamspnEnabled[1] && pages.spngamspnEnabled[2]);
    EXPECT_FALSE(pages.spngamspnEnabled[3]) << "the limit waits for the not-reset box";
  }
}

// The defaults belong to a new claim, not to each choice. The picture already owns slot A when the
// start is switched, so only entry 1 changes, from 1 to 2, and the 8 games set in between stay.
TEST(FreeGameOptions, SwitchingTheStartKeepsTheValuesSetSince) {
  FreeGamesFixture f(0);
  ClickEnableFreeGame(f.state, f.def, true);
  ChooseFreeGameStart(f.state, f.def, false);
  EXPECT_TRUE(f.state.pages.mischkgamespin[2].enabled);
  f.state.pages.lblgamspn[2] = 8;
  ChooseFreeGameStart(f.state, f.def, true);
  EXPECT_EQ(f.state.pages.lblgamspn[2], 8);
  EXPECT_EQ(f.state.localFreeGamesParams[0][1], 2);
  EXPECT_FALSE(f.state.pages.mischkgamespin[2].enabled) << "any reel: the ending and middle boxes are off";
  EXPECT_FALSE(f.state.pages.mischkgamespin[3].enabled);
}

// Ticking sets the limit to 5 and opens its arrows; unticking returns it to 0 and closes them, so
// no limit is left behind without its box.
TEST(FreeGameOptions, NotResetBoxSetsTheLimit) {
  FreeGamesFixture f(0);
  ClickEnableFreeGame(f.state, f.def, true);
  ChooseFreeGameStart(f.state, f.def, true);
  // Box 1 belongs to the games page and box 6 to the spins page. They follow one rule with
  // different controls: arrows 3 and label 3, or arrows 12 and label 7.
  for (int index : {1, 6}) {
    const int arrows = index == 1 ? 3 : 12;
    const int label = index == 1 ? 3 : 7;
    ClickFeatureBox(f.state, f.def, index, true);
    EXPECT_EQ(f.state.pages.lblgamspn[label], 5);
    EXPECT_TRUE(f.state.pages.spngamspnEnabled[arrows]);
    ClickFeatureBox(f.state, f.def, index, false);
    EXPECT_EQ(f.state.pages.lblgamspn[label], 0);
    EXPECT_FALSE(f.state.pages.spngamspnEnabled[arrows]);
  }
}

// Class 14 has no start option, so the boxes themselves claim the slot. The first tick takes slot
// A and brings the default of 5 games, the second writes its entry into the same slot, and the
// slot is given back only when both are cleared.
TEST(FreeGameOptions, BoxesOfClass14ClaimAndReleaseTogether) {
  FreeGamesFixture f(14);
  ClickEnableFreeGame(f.state, f.def, true);
  ClickFeatureBox(f.state, f.def, 2, true);
  EXPECT_EQ(f.def.featurePictures[0], 3);
  EXPECT_EQ(f.state.localFreeGamesParams[0][2], 1);
  EXPECT_EQ(f.state.pages.lblgamspn[2], 5);
  ClickFeatureBox(f.state, f.def, 3, true);
  EXPECT_EQ(f.state.localFreeGamesParams[0][3], 1);
  // Clearing box 2 zeroes its own entry at once, but box 3 is still ticked and the picture has to
  // stay the owner.
  ClickFeatureBox(f.state, f.def, 2, false);
  EXPECT_EQ(f.def.featurePictures[0], 3) << "one box still holds the slot";
  EXPECT_EQ(f.state.localFreeGamesParams[0][2], 0);
  ClickFeatureBox(f.state, f.def, 3, false);
  EXPECT_EQ(f.def.featurePictures[0], 0);
  EXPECT_FALSE(f.state.ownsFeatureSlot[0]);
  EXPECT_FALSE(f.state.pages.lblgamspnEnabled[0]);
}

// The picture holds no slot when the feature is switched off, so there is nothing to release: slot
// A stays with picture 2 and the free-spins page opens again.
TEST(FreeGameOptions, SwitchingOffWithNothingChosenLeavesOtherOwners) {
  FreeGamesFixture f(0, {2, 0, 0, 0});
  ClickEnableFreeGame(f.state, f.def, true);
  ClickEnableFreeGame(f.state, f.def, false);
  EXPECT_EQ(f.def.featurePictures, (std::array<int, 4>{2, 0, 0, 0}));
  EXPECT_TRUE(f.state.tabEnabled[FreeSpinsOneTab]);
}

TEST(FreeGameOptions, SwitchingOffKeepsAnotherPicturesSlotBClaimed) {
  // Both slots are another's only when the page could not be reached; a
  // switch-off then still must not free slot B for a claim over slot A.
  FreeGamesFixture f(0, {2, 4, 0, 0});
  // Switched off without having been switched on, so the picture owns neither slot at this point.
  ClickEnableFreeGame(f.state, f.def, false);
  EXPECT_EQ(f.def.featureSlotBClaimed[0], kTrue);
  // The claim is refused because pictures 2 and 4 hold both slots, and a refusal leaves the owners
  // untouched.
  EXPECT_FALSE(ClaimFreeGameSlot(f.state, f.def, 1, 1));
  EXPECT_EQ(f.def.featurePictures, (std::array<int, 4>{2, 4, 0, 0}));
}

// Class 13 may use either start, so the page must not tick one by itself: a ticked option would
// look like a stored choice although no slot has been claimed yet.
TEST(FreeGameOptions, Class13ShowsNoStartChosenBeforeOneIsStored) {
  FreeGamesFixture f(13);
  ClickEnableFreeGame(f.state, f.def, true);
  EXPECT_TRUE(f.state.pages.optfreegame123.enabled);
  EXPECT_TRUE(f.state.pages.optfreegameany.enabled);
  EXPECT_FALSE(f.state.pages.optfreegame123.checked);
  EXPECT_FALSE(f.state.pages.optfreegameany.checked);
  // Choosing the start on the first reels claims the slot and opens box 3. The tick below then
  // adds its 1 to entry 3 of the row already claimed.
  ChooseFreeGameStart(f.state, f.def, false);
  EXPECT_TRUE(f.state.pages.mischkgamespin[3].enabled);
  ClickFeatureBox(f.state, f.def, 3, true);
  EXPECT_EQ(f.state.localFreeGamesParams[0][3], 1);
}
