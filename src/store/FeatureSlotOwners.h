#pragma once
// The owners of the four feature slots (free games A and B, free spins A and
// B). The play rules and the contention order take slot B only while slot A
// is held, and the slot-B flags say whether slot B is held; a profile that
// says otherwise is put right as it is read.

#include "store/GameRecords.h"

namespace tavlero {

// Slot B held with slot A free moves to slot A (with its parameters); a
// picture holding both slots of a feature keeps slot A only; each slot-B flag
// becomes whether slot B has an owner. True when anything changed.
bool NormaliseFeatureSlots(GameDefinition& def);

}  // namespace tavlero
