/*
 * Builds the picture window's working state from the game definition and, on accept, writes the
 * edited parts back. Loading settles which feature slots the picture owns and copies their
 * parameters, then switches tabs, prize rows and boxes by slot claims, reel class and scatter
 * places. Feature parameters are edited in the state's copies, but a slot swap changes the
 * definition at once, during loading. Accepting returns at most one slot per feature and rebuilds
 * the scatter register.
 */
#include "editors/PictureWindowLoad.h"

#include "editors/ScatterPrizes.h"
#include "editors/SubstituteChecks.h"
#include "store/FeatureSlotOwners.h"
#include "store/ScatterRegister.h"

#include <utility>

namespace tavlero {

namespace {

// A scatter's prize for five above this forbids raising its prizes.
constexpr int kRaiseBlockedAbove = 9999;

// Takes the copy of the picture's slot of one feature (slots A = first,
// B = first + 1); swaps the slots when the picture owns A and another owns B.
template <std::size_t K>
void takeFeatureSlot(PictureWindowState& state, GameDefinition& def, int first,
                     std::array<std::array<int, K>, 2>& params, std::array<std::array<int, K>, 2>& local,
                     int& slotsOfOthers) {
  const int p = state.picture;
  bool& ownsA = state.ownsFeatureSlot[first];
  bool& ownsB = state.ownsFeatureSlot[first + 1];
  ownsA = def.featurePictures[first] == p;
  ownsB = def.featurePictures[first + 1] == p;
  slotsOfOthers = 0;
  local = {};
  // Owning B needs no swap, whoever holds A. slotsOfOthers stays 0 whenever the picture owns a
  // slot itself.
  if (ownsB) {
    local[1] = params[1];
  } else if (ownsA && def.featurePictures[first + 1] > 0) {
    // Parameters and owner numbers must move together, or each picture would end up with the
    // other's settings. If edited picture 4 holds A and picture 7 holds B, afterwards 7 holds A
    // and 4 holds B.
    std::swap(params[0], params[1]);
    std::swap(def.featurePictures[first], def.featurePictures[first + 1]);
    local[1] = params[1];
    ownsA = false;
    ownsB = true;
  } else if (ownsA) {
    local[0] = params[0];
  } else {
    // B is tested first because a held B gives 2 whether or not A is held; 1 means that only A is
    // taken.
    slotsOfOthers = def.featurePictures[first + 1] > 0 ? 2 : def.featurePictures[first] > 0 ? 1 : 0;
  }
}

// Owning a slot of one feature closes the other feature's tab. A feature whose slot B is claimed
// is also closed to a picture that owns neither of its slots. Tabs are only switched off here, so
// earlier restrictions survive.
void disableTabsByClaims(PictureWindowState& state, const GameDefinition& def) {
  const bool gamesB = def.featureSlotBClaimed[0] == kTrue;
  const bool spinsB = def.featureSlotBClaimed[1] == kTrue;
  const auto& owns = state.ownsFeatureSlot;
  const bool gamesSlot = owns[0] || owns[1];
  const bool spinsSlot = owns[2] || owns[3];
  auto off = [&](int tab) { state.tabEnabled[tab] = false; };
  if (!gamesB && !spinsB) {
    if (owns[2]) off(FreeGamesTab);
    else if (owns[0]) off(FreeSpinsOneTab);
  } else if (gamesB && spinsB) {
    if (spinsSlot) off(FreeGamesTab);
    else if (gamesSlot) off(FreeSpinsOneTab);
    else {
      off(FreeGamesTab);
      off(FreeSpinsOneTab);
    }
  } else if (gamesB) {
    off(gamesSlot ? FreeSpinsOneTab : FreeGamesTab);
  } else {
    off(spinsSlot ? FreeGamesTab : FreeSpinsOneTab);
  }
}

// The thresholds add up, taking away the longer combinations first: class 7 loses X5 and X4, class
// 3 loses X3 as well, and class 1 keeps only X1.
void setUpClassRows(PictureWindowState& state, int reelClass) {
  if (reelClass == 0) return;
  state.payBoxEnabled[0] = false;
  auto offRow = [&](int column) {
    state.prizeRowEnabled[prizeRowOf(column)] = false;
    state.prizeBoxEnabled[prizeRowOf(column)] = false;
  };
  offRow(fiveOfAKindColumn);
  if (reelClass < 13) offRow(fourOfAKindColumn);
  if (reelClass < 6) offRow(threeOfAKindColumn);
  if (reelClass < 2) offRow(twoOfAKindColumn);
  if (reelClass < 6) state.tabEnabled[FreeGamesTab] = false;
  if (reelClass == 1) state.tabEnabled[FreeSpinsOneTab] = false;
}

}  // namespace

PictureWindowState LoadPictureWindow(int picture, GameDefinition& def) {
  PictureWindowState state;
  state.picture = picture;
  // The generator may have freed slot A under slot B since the profile was read.
  NormaliseFeatureSlots(def);
  // pictureCount and hasStopsOn read this copy, so it has to be filled before the loops below.
  ExportReelConfiguration(state.reels, def);
  takeFeatureSlot(state, def, 0, def.freeGamesParams, state.localFreeGamesParams, state.freeGameSlotsOfOthers);
  takeFeatureSlot(state, def, 2, def.freeSpinsParams, state.localFreeSpinsParams, state.freeSpinSlotsOfOthers);
  // Free spins already owned start at 2 rather than 1, so Accept does not ask for them to be
  // verified.
  if (state.ownsFeatureSlot[2] || state.ownsFeatureSlot[3]) {
    state.freeSpinVerifyState = 2;
  } else {
    state.tabEnabled[FreeSpinsTwoTab] = false;
  }
  disableTabsByClaims(state, def);

  bool substitutesForAny = false;
  for (int g = 1; g <= state.pictureCount(); ++g) substitutesForAny = substitutesForAny || def.substitutesFor[picture][g] == kTrue;
  // A picture that substitutes for none keeps every reel box off, even on reels where it has
  // stops.
  for (int r = 1; r <= kReels; ++r) state.reelBoxEnabled[r - 1] = substitutesForAny && state.hasStopsOn(r);

  const auto& prizes = def.prizeTable[picture];
  setUpClassRows(state, prizes[presenceClassColumn]);
  const bool anyPosition = prizes[paysLeftToRightColumn] != 1 && prizes[paysAnyPositionColumn] == 1;
  if (prizes[presenceClassColumn] == 0 && anyPosition) state.payBoxEnabled[1] = state.payBoxEnabled[2] = false;
  state.scatterRaiseBlocked = prizes[fiveOfAKindColumn] > kRaiseBlockedAbove;

  // Comes after setUpClassRows, which switches the scatter box off for nonzero classes; the test
  // of the two places below can still overrule it.
  if (IsScatterEligible(state, def)) state.payBoxEnabled[0] = true;
  state.scatterPlace1 = def.scatterList[1][2];
  state.scatterPlace2 = def.scatterList[2][2];
  // With both places held by others there is no room for another scatter. If they hold 4 and 7,
  // picture 5 loses the box even when eligible, while picture 7 has its prizes refreshed.
  if (state.scatterPlace1 > 0 && state.scatterPlace2 > 0 && state.scatterPlace1 != picture &&
      state.scatterPlace2 != picture) {
    state.payBoxEnabled[0] = false;
  } else if (state.scatterPlace1 == picture || state.scatterPlace2 == picture) {
    RefreshScatterPrizes(state, def, false);
  }
  return state;
}

AcceptResult AcceptPictureWindow(const PictureWindowState& state, GameDefinition& def) {
  // Returns before the first write, so the definition is unchanged while the window stays open.
  if (state.freeSpinVerifyState == 1) return AcceptResult::VerifyFreeSpins;
  const auto& owns = state.ownsFeatureSlot;
  // Only a slot the picture owns is written, B before A, which leaves another picture's slot
  // alone.
  for (int k = 1; k <= 9; ++k) {
    if (owns[1]) def.freeGamesParams[1][k] = state.localFreeGamesParams[1][k];
    else if (owns[0]) def.freeGamesParams[0][k] = state.localFreeGamesParams[0][k];
  }
  for (int k = 1; k <= 15; ++k) {
    if (owns[3]) def.freeSpinsParams[1][k] = state.localFreeSpinsParams[1][k];
    else if (owns[2]) def.freeSpinsParams[0][k] = state.localFreeSpinsParams[0][k];
  }
  // The register is rebuilt from the two places, so its stop counts never
  // stay those of a picture that has stopped being a scatter.
  ClearScatterInfo(def);
  for (int place : {state.scatterPlace1, state.scatterPlace2}) {
    if (place > 0) RegisterScatterPicture(def.reelPictureCounts[1][place], place, false, def);
  }
  // Written after the rebuild, so the places end exactly as the window holds them, with 0 for an
  // empty one.
  def.scatterList[1][2] = state.scatterPlace1;
  def.scatterList[2][2] = state.scatterPlace2;
  return AcceptResult::Accepted;
}

}  // namespace tavlero
