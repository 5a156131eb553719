#pragma once
// The reel-picture window's fourteen picture slots as numbers: which are
// filled, the order they were filled in, and the order their pictures are
// saved in. The window keeps the pictures beside it.

#include <array>
#include <vector>

namespace tavlero::pictures {

constexpr int kPictureSlots = 14;

class SlotBoard {
 public:
  // What a slot was before a drop, so a failed drop can put it back.
  struct SlotMemory {
    int slot = 0;
    bool empty = true;
    int sequence = 0;
    int filledCount = 0;
  };

  // A drop on the slot: an empty slot takes the next number; a filled one
  // keeps its number. Returns what to restore should the drop fail.
  SlotMemory claim(int slot);
  void markFilled(int slot) { slotEmpty_[slot] = false; }
  // A failed drop: the slot and the count return to what they were.
  void restore(const SlotMemory& memory);
  // A click: empties a filled slot and closes the gap in the numbering.
  // False when the slot was empty (nothing changes).
  bool empty(int slot);

  bool slotEmpty(int slot) const { return slotEmpty_[slot]; }
  int slotSequence(int slot) const { return slotSequence_[slot]; }
  int filledSlotCount() const { return filledSlotCount_; }
  // The slots whose pictures are saved, in slot order (not fill order).
  std::vector<int> saveOrder() const;

 private:
  std::array<bool, kPictureSlots + 1> slotEmpty_ = filledNone();
  std::array<int, kPictureSlots + 1> slotSequence_{};
  int filledSlotCount_ = 0;

  static std::array<bool, kPictureSlots + 1> filledNone() {
    std::array<bool, kPictureSlots + 1> a{};
    a.fill(true);
    return a;
  }
};

}  // namespace tavlero::pictures
