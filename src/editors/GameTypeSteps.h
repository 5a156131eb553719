#pragma once
// The steps of the configuration panel's spin boxes: each box's value, what
// one arrow makes of it, and the bet-multiplier boxes that keep their used
// choices strictly increasing.

#include <array>
#include <optional>

namespace tavlero::editors {

// Spin boxes of the panel, by their index.
enum GameTypeBox : int {
  jackpotStartBox = 0,
  jackpotGrowthBox = 1,
  startCashBox = 2,
  moneyBackThresholdBox = 3,
  moneyBackSpinsBox = 4,
  substituteMultiplierBox = 5,
  naturalsMultiplierBox = 6,
  firstBetMultiplierBox = 7,  // 7..11, the five bet choices
  lastBetMultiplierBox = 11,
};

// Jackpot start amount: 1..10, 20..50, 100..250, 500, 750, 1000. None when
// the arrow is at its limit (1000 or more going up, 0 or less going down);
// down at 1 stays 1 (and still counts as a step).
std::optional<int> jackpotStartStep(int value, bool up);

// Boxes 1..6: the value after one arrow, unchanged at the box's end.
int boundedStep(int box, int value, bool up);

struct BetMultiplierBoxes {
  std::array<int, 5> values{};     // choices 1..5; 0 ends the used choices
  std::array<bool, 5> enabled{};
};

// One arrow on bet-multiplier box `box` (7..11). True when the choices
// changed in a way that makes the first choice the one in use again.
bool betMultiplierArrow(BetMultiplierBoxes& boxes, int box, bool up);

}  // namespace tavlero::editors
