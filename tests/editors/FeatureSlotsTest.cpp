// Claiming and releasing a feature slot from the picture-properties window:
// which slot the picture takes, and that the slot-B flag always follows the
// real owner of slot B.

#include "editors/FeatureSlots.h"

#include "PictureDesigns.h"
#include "editors/PictureWindowLoad.h"

#include <gtest/gtest.h>

using namespace tavlero;
using tavlero::testing::fiveReelDesign;

namespace {

// Owners are listed as games A, games B, spins A, spins B. The two flags stand for slot B of games
// and slot B of spins, in that order.
struct SlotCase {
  const char* name;
  std::array<int, 4> ownersBefore;
  bool claim;  // else release
  std::array<int, 4> ownersAfter;
  std::array<Flag, 2> flagsAfter;
};

}  // namespace

// A claim takes slot A if it is free, else slot B, and is refused when others hold both. A release
// empties only a slot that picture 3 itself owns. The flag must match the owner of slot B
// afterwards: with {2, 4} it stays set through both a refused claim and a release.
TEST(FeatureSlots, ClaimAndReleaseFollowTheOwners) {
  // The edited picture is 3.
  const SlotCase cases[] = {
      {"games: both free, A taken", {0, 0, 0, 0}, true, {3, 0, 0, 0}, {kFalse, kFalse}},
      {"games: A another's, B taken", {2, 0, 0, 0}, true, {2, 3, 0, 0}, {kTrue, kFalse}},
      {"games: own A released", {3, 0, 0, 0}, false, {0, 0, 0, 0}, {kFalse, kFalse}},
      {"games: own B released, flag cleared", {2, 3, 0, 0}, false, {2, 0, 0, 0}, {kFalse, kFalse}},
      {"games: both others', claim refused", {2, 4, 0, 0}, true, {2, 4, 0, 0}, {kTrue, kFalse}},
      {"games: none owned, release keeps others' B", {2, 4, 0, 0}, false, {2, 4, 0, 0}, {kTrue, kFalse}},
      {"spins: both free, A taken", {0, 0, 0, 0}, true, {0, 0, 3, 0}, {kFalse, kFalse}},
      {"spins: A another's, B taken", {0, 0, 5, 0}, true, {0, 0, 5, 3}, {kFalse, kTrue}},
      {"spins: own B released", {0, 0, 5, 3}, false, {0, 0, 5, 0}, {kFalse, kFalse}},
  };
  for (const SlotCase& c : cases) {
    GameDefinition def = fiveReelDesign(5);
    def.featurePictures = c.ownersBefore;
    // The flags are derived from the owners before the load, so every case starts from a design
    // whose flags and owners agree.
    def.featureSlotBClaimed = {toFlag(c.ownersBefore[1] > 0), toFlag(c.ownersBefore[3] > 0)};
    PictureWindowState state = LoadPictureWindow(3, def);
    // The start of the case name selects the feature. A spins case whose name does not begin with
    // "spins" would run against the free-game slots.
    const bool spins = std::string(c.name).rfind("spins", 0) == 0;
    if (spins) {
      if (c.claim) ClaimFreeSpinSlot(state, def, 1, 2);
      else ReleaseFreeSpinSlot(state, def);
    } else {
      if (c.claim) ClaimFreeGameSlot(state, def, 1, 2);
      else ReleaseFreeGameSlot(state, def);
    }
    EXPECT_EQ(def.featurePictures, c.ownersAfter) << c.name;
    EXPECT_EQ(def.featureSlotBClaimed, c.flagsAfter) << c.name;
    // First entry of the feature's pair of slots, 0 for games and 2 for spins. The window state
    // numbers its own slots the same way, so its ownership marks can be checked against the owners
    // of the design.
    const int first = spins ? 2 : 0;
    EXPECT_EQ(state.ownsFeatureSlot[first], c.ownersAfter[first] == 3) << c.name;
    EXPECT_EQ(state.ownsFeatureSlot[first + 1], c.ownersAfter[first + 1] == 3) << c.name;
  }
}

// The last two arguments of a claim are an entry and its value. With slot A held by picture 2, the
// claim (1, 2) puts 2 into entry 1 of row 1 and leaves row 0 alone.
TEST(FeatureSlots, ClaimWritesTheEntryOfTheSlotTakenAndReleaseZeroesIt) {
  GameDefinition def = fiveReelDesign(5);
  def.featurePictures = {2, 0, 0, 0};
  PictureWindowState state = LoadPictureWindow(3, def);
  ASSERT_EQ(state.freeGameSlotsOfOthers, 1);
  ASSERT_TRUE(ClaimFreeGameSlot(state, def, 1, 2));
  EXPECT_EQ(state.localFreeGamesParams[1][1], 2);
  EXPECT_EQ(state.localFreeGamesParams[0][1], 0);
  // A value set after the claim, in an entry the claim did not write, shows that the release
  // clears more than the pattern entry.
  state.localFreeGamesParams[1][8] = 7;
  ReleaseFreeGameSlot(state, def);
  EXPECT_EQ(state.localFreeGamesParams[1][8], 0);
  EXPECT_EQ(state.freeGameSlotsOfOthers, 1) << "slot A is still another's";
  ASSERT_TRUE(ClaimFreeGameSlot(state, def, 1, 1));
  EXPECT_EQ(def.featurePictures[1], 3) << "a new choice takes slot B again";
}

TEST(FeatureSlots, StaleSlotBFlagNoLongerLocksOutFreeGames) {
  // A slot B freed through the pattern boxes left the flag set: pictures
  // without a slot lost "Free Games" although slot B was free.
  GameDefinition def = fiveReelDesign(5);
  // The class has to be set before the load below, which reads the design.
  def.prizeTable[3][presenceClassColumn] = 7;
  def.featurePictures = {2, 3, 0, 0};
  def.featureSlotBClaimed = {kTrue, kFalse};
  PictureWindowState state = LoadPictureWindow(3, def);
  ReleaseFreeGameSlot(state, def);
  EXPECT_EQ(def.featureSlotBClaimed[0], kFalse);
  // Picture 4 is loaded after the release because the load decides from the design which pages are
  // open. Slot A is still held by picture 2, so the page is open only because slot B counts as
  // free.
  const PictureWindowState other = LoadPictureWindow(4, def);
  EXPECT_TRUE(other.tabEnabled[FreeGamesTab]);
}
