#include "screen/PrizePanelSlots.h"

#include <gtest/gtest.h>

#include <map>

namespace tavlero::screen {
namespace {

// Slots of pictures 1..count placed in increasing order, as the load does.
std::map<int, int> slotsOf(int count, const PanelScatters& scatters) {
  std::map<int, int> slots;
  int below = 0;
  for (int p = 1; p <= count; ++p) slots[p] = PanelSlotFor(p, scatters, count, below).slot;
  return slots;
}

TEST(PrizePanelSlots, TwoScattersTakeTheLastSlotsAndTheOthersCloseUp) {
  const auto slots = slotsOf(14, {2, 5, 9});
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(slots.at(p), p - 1) << p;
  for (int p = 6; p <= 8; ++p) EXPECT_EQ(slots.at(p), p - 2) << p;
  for (int p = 10; p <= 14; ++p) EXPECT_EQ(slots.at(p), p - 3) << p;
  EXPECT_EQ(slots.at(5), 12);
  EXPECT_EQ(slots.at(9), 13);
}

TEST(PrizePanelSlots, SingleScatterGoesToSlotThirteenOnlyWithFourteenPictures) {
  const auto full = slotsOf(14, {1, 14, 0});
  for (int p = 1; p <= 13; ++p) EXPECT_EQ(full.at(p), p - 1);
  EXPECT_EQ(full.at(14), 13);
  const auto ten = slotsOf(10, {1, 10, 0});
  for (int p = 1; p <= 9; ++p) EXPECT_EQ(ten.at(p), p - 1);
  EXPECT_EQ(ten.at(10), 12);
}

TEST(PrizePanelSlots, OrderOfCallsDoesNotMatterWithScatters) {
  int below = 0;
  const PanelScatters scatters{2, 5, 9};
  EXPECT_EQ(PanelSlotFor(12, scatters, 14, below).slot, 9);
  EXPECT_EQ(PanelSlotFor(3, scatters, 14, below).slot, 2);
  EXPECT_EQ(PanelSlotFor(7, scatters, 14, below).slot, 5);
  EXPECT_TRUE(PanelSlotFor(9, scatters, 14, below).scatter);
}

TEST(PrizePanelSlots, VisibleRowsStartAtTheFirstColumnThePictureCanWin) {
  // A picture that can win three of a kind and less (a class on three reels).
  auto fromThree = [](int column, int picture, int& found) {
    if (column >= 8) found = picture;
    return found != -1;
  };
  EXPECT_EQ(VisiblePrizeRows(4, false, fromThree), (std::array<bool, 5>{false, false, true, true, true}));
  // Found stays set, so a row after the first shown one shows even when the
  // column itself cannot pay.
  auto onlyFive = [](int column, int picture, int& found) {
    if (column == 6) found = picture;
    return found != -1;
  };
  EXPECT_EQ(VisiblePrizeRows(2, false, onlyFive), (std::array<bool, 5>{true, true, true, true, true}));
  auto never = [](int, int, int& found) { return found != -1; };
  EXPECT_EQ(VisiblePrizeRows(9, true, never), (std::array<bool, 5>{true, true, true, true, true}));
  EXPECT_EQ(VisiblePrizeRows(9, false, never), (std::array<bool, 5>{}));
}

TEST(PrizePanelSlots, WonThreeOfAKindInSlotFiveLightsLabelThirtyThree) {
  EXPECT_EQ(WonPrizeLabel(5, 8), 33);
  EXPECT_EQ(WonPrizeLabel(0, 6), 0);
  EXPECT_EQ(WonPrizeLabel(13, 10), 69);
  EXPECT_STREQ(PrizeCountCaption(0), "X 5");
  EXPECT_STREQ(PrizeCountCaption(2), "X3");
}

}  // namespace
}  // namespace tavlero::screen
