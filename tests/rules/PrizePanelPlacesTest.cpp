/*
 * Checks which slot of the prize panel PanelSlotFor gives each picture and that PanelPictureAt
 * finds the picture again from the slot. Slots count from 0 and pictures from 1; a PanelScatters
 * value gives the number of scatters, then their picture numbers. Scatters go to slots 12 and 13
 * while the others close up from slot 0, so both functions must agree on the gaps.
 */
#include "rules/PrizePanelPlaces.h"

#include <gtest/gtest.h>

#include <map>

namespace tavlero {
namespace {

// Slots of pictures 1..count placed in increasing order, as the load does.
std::map<int, int> slotsOf(int count, const PanelScatters& scatters) {
  std::map<int, int> slots;
  int below = 0;
  for (int p = 1; p <= count; ++p) slots[p] = PanelSlotFor(p, scatters, count, below).slot;
  return slots;
}

TEST(PrizePanelPlaces, TwoScattersTakeTheLastSlotsAndTheOthersCloseUp) {
  const auto slots = slotsOf(14, {2, 5, 9});
  // Each scatter below a picture moves it one more slot forward: 4 takes slot 3, 6 takes 4 and 10
  // takes 7.
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(slots.at(p), p - 1) << p;
  for (int p = 6; p <= 8; ++p) EXPECT_EQ(slots.at(p), p - 2) << p;
  for (int p = 10; p <= 14; ++p) EXPECT_EQ(slots.at(p), p - 3) << p;
  EXPECT_EQ(slots.at(5), 12);
  EXPECT_EQ(slots.at(9), 13);
}

TEST(PrizePanelPlaces, SingleScatterGoesToSlotThirteenOnlyWithFourteenPictures) {
  const auto full = slotsOf(14, {1, 14, 0});
  for (int p = 1; p <= 13; ++p) EXPECT_EQ(full.at(p), p - 1);
  EXPECT_EQ(full.at(14), 13);
  // Fourteen pictures leave thirteen others for slots 0 to 12, which pushes the scatter to 13;
  // with ten it stands at 12 and slots 9 to 11 are empty.
  const auto ten = slotsOf(10, {1, 10, 0});
  for (int p = 1; p <= 9; ++p) EXPECT_EQ(ten.at(p), p - 1);
  EXPECT_EQ(ten.at(10), 12);
}

TEST(PrizePanelPlaces, OrderOfCallsDoesNotMatterWithScatters) {
  int below = 0;
  const PanelScatters scatters{2, 5, 9};
  EXPECT_EQ(PanelSlotFor(12, scatters, 14, below).slot, 9);
  EXPECT_EQ(PanelSlotFor(3, scatters, 14, below).slot, 2);
  EXPECT_EQ(PanelSlotFor(7, scatters, 14, below).slot, 5);
  EXPECT_TRUE(PanelSlotFor(9, scatters, 14, below).scatter);
}

// Every slot in use shows the picture placed in it, whatever the order of
// the two scatters.
TEST(PrizePanelPlaces, PictureAtIsTheInverseOfTheSlot) {
  const PanelScatters cases[] = {{0, 0, 0}, {1, 9, 0}, {1, 14, 0}, {2, 6, 14}, {2, 14, 6}, {2, 9, 3}};
  for (int count : {10, 12, 13, 14}) {
    for (const PanelScatters& scatters : cases) {
      if (scatters.first > count || scatters.second > count) continue;
      std::map<int, int> pictureOfSlot;
      int below = 0;
      for (int p = 1; p <= count; ++p) pictureOfSlot[PanelSlotFor(p, scatters, count, below).slot] = p;
      // Fewer entries than pictures would mean that two pictures were given the same slot.
      EXPECT_EQ(pictureOfSlot.size(), static_cast<size_t>(count));
      for (int slot = 0; slot < kPrizePanelSlots; ++slot) {
        const int expected = pictureOfSlot.count(slot) ? pictureOfSlot[slot] : 0;
        EXPECT_EQ(PanelPictureAt(slot, scatters, count), expected)
            << count << " pictures, scatters " << scatters.first << "," << scatters.second << ", slot " << slot;
      }
    }
  }
}

struct ShownCase {
  int count;
  PanelScatters scatters;
  int slot;
  int picture;
};

TEST(PrizePanelPlaces, ThumbnailsShowTheirPictures) {
  // With twelve pictures and scatter 9, slot 8 shows 10 and slot 11 is empty, as the eleven others
  // fill slots 0 to 10. Slots -1 and 14 must give 0 as well.
  const ShownCase cases[] = {
      {14, {2, 6, 14}, 5, 7},  {14, {2, 6, 14}, 11, 13}, {14, {2, 6, 14}, 12, 6}, {14, {2, 6, 14}, 13, 14},
      {14, {2, 14, 6}, 5, 7},  {14, {2, 14, 6}, 12, 14}, {14, {2, 14, 6}, 13, 6},
      {12, {1, 9, 0}, 7, 8},   {12, {1, 9, 0}, 8, 10},   {12, {1, 9, 0}, 10, 12}, {12, {1, 9, 0}, 12, 9},
      {12, {1, 9, 0}, 11, 0},  {14, {1, 9, 0}, 12, 14},  {14, {1, 9, 0}, 13, 9},  {5, {0, 0, 0}, 4, 5},
      {5, {0, 0, 0}, 5, 0},    {5, {0, 0, 0}, -1, 0},    {5, {0, 0, 0}, 14, 0},
  };
  for (const ShownCase& c : cases)
    EXPECT_EQ(PanelPictureAt(c.slot, c.scatters, c.count), c.picture) << c.count << " slot " << c.slot;
}

}  // namespace
}  // namespace tavlero
