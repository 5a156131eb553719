/*
 * Repairs the owner pairs at featurePictures 0 and 1 (free games) and 2 and 3 (free spins) by one
 * shared rule.
 */
#include "store/FeatureSlotOwners.h"

#include <utility>

namespace tavlero {

namespace {

template <std::size_t K>
bool normalise(GameDefinition& def, int first, std::array<std::array<int, K>, 2>& params, Flag& slotBClaimed) {
  bool changed = false;
  int& ownerA = def.featurePictures[first];
  int& ownerB = def.featurePictures[first + 1];
  if (ownerB > 0 && ownerB == ownerA) {
    ownerB = 0;
    // Owners 0 and 7 become 7 and 0, and the parameters move along; owners 7 and 7 become 7 and 0
    // with the parameters left in place.
    changed = true;
  } else if (ownerB > 0 && ownerA <= 0) {
    std::swap(ownerA, ownerB);
    std::swap(params[0], params[1]);
    changed = true;
  }
  // Taken after the move, so the flag describes the final owner of slot B.
  const Flag held = toFlag(ownerB > 0);
  changed = changed || slotBClaimed != held;
  slotBClaimed = held;
  return changed;
}

}  // namespace

bool NormaliseFeatureSlots(GameDefinition& def) {
  // Both results are computed before the ||, which would otherwise skip the free spins once the
  // games had changed.
  const bool games = normalise(def, 0, def.freeGamesParams, def.featureSlotBClaimed[0]);
  const bool spins = normalise(def, 2, def.freeSpinsParams, def.featureSlotBClaimed[1]);
  return games || spins;
}

}  // namespace tavlero
