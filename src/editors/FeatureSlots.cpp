#include "editors/FeatureSlots.h"

namespace tavlero {

namespace {

// One feature's slots: A is featurePictures[first], B the next.
struct SlotPair {
  int first;
  int flag;  // its entry of featureSlotBClaimed
};
constexpr SlotPair kFreeGames{0, 0};
constexpr SlotPair kFreeSpins{2, 1};

// Slot B of a feature counts as claimed exactly while it has an owner, so a
// release by any route never leaves other pictures locked out.
void followOwner(GameDefinition& def, SlotPair pair) {
  def.featureSlotBClaimed[pair.flag] = toFlag(def.featurePictures[pair.first + 1] > 0);
}

// The slot the claim takes: 0 A, 1 B, -1 none free.
int claimedSlot(const PictureWindowState& state, SlotPair pair, int slotsOfOthers) {
  if (state.ownsFeatureSlot[pair.first + 1] || slotsOfOthers == 1) return 1;
  if (state.ownsFeatureSlot[pair.first] || slotsOfOthers == 0) return 0;
  return -1;
}

template <std::size_t K>
bool claim(PictureWindowState& state, GameDefinition& def, SlotPair pair, int slotsOfOthers,
           std::array<std::array<int, K>, 2>& local, int k, int value) {
  const int slot = claimedSlot(state, pair, slotsOfOthers);
  if (slot < 0) return false;
  def.featurePictures[pair.first + slot] = state.picture;
  state.ownsFeatureSlot[pair.first + slot] = true;
  if (k > 0) local[slot][k] = value;
  followOwner(def, pair);
  return true;
}

template <std::size_t K>
void release(PictureWindowState& state, GameDefinition& def, SlotPair pair, int& slotsOfOthers,
             std::array<std::array<int, K>, 2>& local) {
  for (int slot : {0, 1}) {
    if (!state.ownsFeatureSlot[pair.first + slot]) continue;
    state.ownsFeatureSlot[pair.first + slot] = false;
    def.featurePictures[pair.first + slot] = 0;
    local[slot].fill(0);
    slotsOfOthers = slot;  // slot B was ours only while A was another's
    break;
  }
  followOwner(def, pair);
}

}  // namespace

int pictureClass(const PictureWindowState& state, const GameDefinition& def) {
  return def.prizeTable[state.picture][presenceClassColumn];
}

bool ClaimFreeGameSlot(PictureWindowState& state, GameDefinition& def, int k, int value) {
  return claim(state, def, kFreeGames, state.freeGameSlotsOfOthers, state.localFreeGamesParams, k, value);
}

void ReleaseFreeGameSlot(PictureWindowState& state, GameDefinition& def) {
  release(state, def, kFreeGames, state.freeGameSlotsOfOthers, state.localFreeGamesParams);
}

bool ClaimFreeSpinSlot(PictureWindowState& state, GameDefinition& def, int k, int value) {
  return claim(state, def, kFreeSpins, state.freeSpinSlotsOfOthers, state.localFreeSpinsParams, k, value);
}

void ReleaseFreeSpinSlot(PictureWindowState& state, GameDefinition& def) {
  release(state, def, kFreeSpins, state.freeSpinSlotsOfOthers, state.localFreeSpinsParams);
}

}  // namespace tavlero
