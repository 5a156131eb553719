/*
 * Keeps the fill numbers of the slots gapless from 1 while pictures are dropped and removed. A
 * drop calls claim, then markFilled on success or restore on failure.
 */
#include "pictures/SlotBoard.h"

#include "helpers/SharedHelpers.h"

namespace tavlero::pictures {

SlotBoard::SlotMemory SlotBoard::claim(int slot) {
  SlotMemory memory{slot, slotEmpty_[slot], slotSequence_[slot], filledSlotCount_};
  // With three slots filled, an empty one gets number 4.
  if (slotSequence_[slot] == 0) {
    ++filledSlotCount_;
    slotSequence_[slot] = filledSlotCount_;
  }
  return memory;
}

void SlotBoard::restore(const SlotMemory& memory) {
  slotEmpty_[memory.slot] = memory.empty;
  slotSequence_[memory.slot] = memory.sequence;
  filledSlotCount_ = memory.filledCount;
}

bool SlotBoard::empty(int slot) {
  if (slotEmpty_[slot]) return false;
  if (slotSequence_[slot] > 0) {
    // The slot's number must still be in place here; it is cleared afterwards.
    CloseOrderGap(slot, slotSequence_.data());
    slotSequence_[slot] = 0;
    if (filledSlotCount_ > 0) --filledSlotCount_;
  }
  slotEmpty_[slot] = true;
  return true;
}

std::vector<int> SlotBoard::saveOrder() const {
  std::vector<int> order;
  for (int slot = 1; slot <= kPictureSlots; ++slot)
    if (slotSequence_[slot] != 0) order.push_back(slot);
  return order;
}

}  // namespace tavlero::pictures
