/*
 * Opening and accepting the picture-properties window is tested without the window itself.
 * LoadPictureWindow() builds the state the window works on, but it also changes the design: it can
 * swap feature slots and set a scatter's prize to 0. Edits then go into the state's local copies,
 * and AcceptPictureWindow() writes them to the design, or answers that the window has to stay open
 * and writes nothing. Tests therefore check both the state and the design after a call.
 */
#include "editors/PictureWindowLoad.h"

#include "PictureDesigns.h"
#include "editors/PayOptionLayout.h"

#include <gtest/gtest.h>

using namespace tavlero;
using tavlero::testing::fiveReelDesign;

namespace {

// Starts with all four tabs on and switches off the listed ones, so a case names just the
// exceptions.
std::array<bool, 4> tabsWith(std::initializer_list<int> off) {
  std::array<bool, 4> tabs{true, true, true, true};
  for (int t : off) tabs[t] = false;
  return tabs;
}

}  // namespace

TEST(LoadPictureWindow, OwnerOfSlotAWithSlotBTakenBecomesOwnerOfSlotB) {
  GameDefinition def = fiveReelDesign(5);
  // The four owners are free games slot A and B, then free spins slot A and B. Picture 2 holds
  // both A slots while 4 and 5 hold the B slots, so loading picture 2 trades places in both pairs.
  def.featurePictures = {2, 4, 2, 5};
  // The numbers show where a value came from: k belonged to slot A, 100 + k or 200 + k to slot B.
  // After the swap, entry 3 of slot B is 3 and entry 3 of slot A is 103.
  for (int k = 1; k <= 9; ++k) def.freeGamesParams[0][k] = k, def.freeGamesParams[1][k] = 100 + k;
  for (int k = 1; k <= 15; ++k) def.freeSpinsParams[0][k] = k, def.freeSpinsParams[1][k] = 200 + k;
  PictureWindowState state = LoadPictureWindow(2, def);
  EXPECT_EQ(def.featurePictures, (std::array<int, 4>{4, 2, 5, 2}));
  EXPECT_EQ(def.freeGamesParams[1][3], 3);
  EXPECT_EQ(def.freeGamesParams[0][3], 103);
  EXPECT_EQ(def.freeSpinsParams[1][15], 15);
  EXPECT_EQ(state.localFreeGamesParams[1][9], 9);
  EXPECT_EQ(state.localFreeSpinsParams[1][12], 12);
  EXPECT_EQ(state.ownsFeatureSlot, (std::array<bool, 4>{false, true, false, true}));
  EXPECT_EQ(state.freeSpinVerifyState, 2);

  // Edits go into the local copies; the design must not be expected to show them before the
  // accept.
  state.localFreeGamesParams[1][7] = 77;
  state.localFreeSpinsParams[1][13] = 88;
  ASSERT_EQ(AcceptPictureWindow(state, def), AcceptResult::Accepted);
  EXPECT_EQ(def.freeGamesParams[1][7], 77);
  EXPECT_EQ(def.freeSpinsParams[1][13], 88);
  EXPECT_EQ(def.freeGamesParams[0][7], 107) << "the other picture's slot is left alone";
}

TEST(LoadPictureWindow, TabsFollowTheSlotBClaims) {
  // slot-B claims (games, spins), featurePictures, then the tabs switched off.
  const struct { bool gamesB; bool spinsB; std::array<int, 4> owners; std::initializer_list<int> off; } cases[] = {
      {false, false, {0, 0, 3, 0}, {FreeGamesTab}},
      {false, false, {3, 0, 0, 0}, {FreeSpinsOneTab, FreeSpinsTwoTab}},
      {false, false, {0, 0, 0, 0}, {FreeSpinsTwoTab}},
      {true, true, {1, 3, 2, 3}, {FreeGamesTab}},
      {true, true, {1, 3, 0, 0}, {FreeSpinsOneTab, FreeSpinsTwoTab}},
      {true, true, {1, 2, 1, 2}, {FreeGamesTab, FreeSpinsOneTab, FreeSpinsTwoTab}},
      {true, false, {1, 3, 0, 0}, {FreeSpinsOneTab, FreeSpinsTwoTab}},
      // A slot-B flag without an owner of slot B is stale and locks nothing out.
      {true, false, {0, 0, 0, 0}, {FreeSpinsTwoTab}},
      {false, true, {0, 0, 1, 3}, {FreeGamesTab}},
      {false, true, {0, 0, 0, 0}, {FreeSpinsTwoTab}},
      {false, true, {0, 0, 1, 2}, {FreeSpinsOneTab, FreeSpinsTwoTab}},
  };
  for (const auto& c : cases) {
    GameDefinition def = fiveReelDesign(4);
    def.featureSlotBClaimed = {toFlag(c.gamesB), toFlag(c.spinsB)};
    def.featurePictures = c.owners;
    // Picture 3 is the one opened in all cases, so a 3 among the owners is the picture itself and
    // a 1 or 2 is another one. With owners {1, 2, 1, 2} the slots are all held by others and the
    // three feature tabs go off.
    const PictureWindowState state = LoadPictureWindow(3, def);
    EXPECT_EQ(state.tabEnabled, tabsWith(c.off)) << c.gamesB << c.spinsB << c.owners[0] << c.owners[2];
  }
}

// A picture's reels decide which prize rows make sense. On a single reel just the last row stays
// on; on reels 2-5 five of a kind is impossible, so row 0 is off and the other four stay on.
TEST(LoadPictureWindow, ReelClassSetsRowsTabsAndPayOptions) {
  GameDefinition def = fiveReelDesign(4);
  def.prizeTable[2][presenceClassColumn] = 1;
  def.prizeTable[2][paysLeftToRightColumn] = 0;
  def.prizeTable[2][paysAnyPositionColumn] = 1;
  PictureWindowState one = LoadPictureWindow(2, def);
  EXPECT_EQ(one.prizeRowEnabled, (std::array<bool, 5>{false, false, false, false, true}));
  EXPECT_FALSE(one.payBoxEnabled[0]);
  EXPECT_FALSE(one.tabEnabled[FreeGamesTab]);
  EXPECT_FALSE(one.tabEnabled[FreeSpinsOneTab]);
  const PayOptionLayout oneLayout = PayOptionsFor(def, 2);
  EXPECT_TRUE(oneLayout.positionalCaption.isEmpty());
  EXPECT_FALSE(oneLayout.positionalChosen);

  def.prizeTable[3][presenceClassColumn] = 14;
  def.prizeTable[3][paysRightToLeftColumn] = 1;
  def.prizeTable[3][paysMiddleThreesColumn] = 1;
  PictureWindowState fourteen = LoadPictureWindow(3, def);
  EXPECT_EQ(fourteen.prizeRowEnabled, (std::array<bool, 5>{false, true, true, true, true}));
  const PayOptionLayout layout = PayOptionsFor(def, 3);
  EXPECT_EQ(layout.positionalCaption, "Right to left pays");
  EXPECT_EQ(layout.box1Caption, "Middle threes pay");
  EXPECT_TRUE(layout.box2Caption.isEmpty());
  EXPECT_TRUE(layout.positionalChosen);
  EXPECT_TRUE(layout.box1Checked);

  // fiveReelDesign() also gave this picture left to right, but on reels 2-5 the positional option
  // follows the right to left flag. With that cleared, box 1 is disabled too, although middle
  // threes is set.
  def.prizeTable[3][paysRightToLeftColumn] = 0;
  const PayOptionLayout notChosen = PayOptionsFor(def, 3);
  EXPECT_FALSE(notChosen.positionalChosen);
  EXPECT_FALSE(notChosen.box1Enabled);
}

TEST(LoadPictureWindow, ScatterBoxByEligibilityAndPlaces) {
  GameDefinition def = fiveReelDesign(4);
  // Index 0 lies outside reels 1 to 5, which fiveReelDesign() fills, so it has to be set here for
  // the scatter box to be enabled.
  def.substituteReels[2][0] = kTrue;
  EXPECT_TRUE(LoadPictureWindow(2, def).payBoxEnabled[0]);
  def.scatterList[1][2] = 3;
  def.scatterList[2][2] = 4;
  EXPECT_FALSE(LoadPictureWindow(2, def).payBoxEnabled[0]) << "both places held by others";
  // Picture 4 already holds the second scatter place, so it loads as a scatter even though no
  // place is free.
  def.prizeTable[4][scatterColumn] = 1;
  def.prizeTable[4][oneOfAKindColumn] = 5;
  const PictureWindowState scatter = LoadPictureWindow(4, def);
  EXPECT_EQ(scatter.scatterPlace2, 4);
  EXPECT_EQ(def.prizeTable[4][oneOfAKindColumn], 0) << "a scatter's boxes are set up at load";
  EXPECT_FALSE(scatter.prizeBoxEnabled[prizeRowOf(oneOfAKindColumn)]);
}

TEST(AcceptPictureWindow, WaitsForTheSecondFreeSpinPageAndRebuildsTheScatterRegister) {
  GameDefinition def = fiveReelDesign(4);
  def.prizeTable[3][scatterColumn] = 1;
  // Four per reel instead of the usual two, so the new figures cannot be mistaken for the 2s of
  // the old register.
  for (int r = 1; r <= kReels; ++r) def.reelPictureCounts[r][3] = 4;
  // A register left from picture 2, which is a scatter no more.
  def.scatterCount = 1;
  def.scatterList[1][1] = 2;
  def.scatterList[1][2] = 2;
  def.scatterStopsPerReel = 2;
  PictureWindowState state = LoadPictureWindow(3, def);
  // In this state the accept must ask for the free-spin check and leave the design as it was;
  // state 3 further down lets it through.
  state.freeSpinVerifyState = 1;
  EXPECT_EQ(AcceptPictureWindow(state, def), AcceptResult::VerifyFreeSpins);
  EXPECT_EQ(def.scatterList[1][2], 2) << "nothing written while the window stays";
  state.freeSpinVerifyState = 3;
  state.scatterPlace1 = 3;
  state.scatterPlace2 = 0;
  EXPECT_EQ(AcceptPictureWindow(state, def), AcceptResult::Accepted);
  // Picture 3 has replaced picture 2 as the single entry: its number is in column 2 and its 4
  // stops per reel are in column 1.
  EXPECT_EQ(def.scatterCount, 1);
  EXPECT_EQ(def.scatterList[1][2], 3);
  EXPECT_EQ(def.scatterList[1][1], 4);
  EXPECT_EQ(def.scatterStopsPerReel, 4);
}
