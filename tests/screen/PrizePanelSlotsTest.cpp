#include "screen/PrizePanelSlots.h"

#include <gtest/gtest.h>

namespace tavlero::screen {
namespace {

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
