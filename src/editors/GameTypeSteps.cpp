#include "editors/GameTypeSteps.h"

namespace tavlero::editors {
namespace {

struct BoxRange {
  int low;
  int high;
  int step;
};

// Boxes 1..6; box 0 has its own table.
constexpr std::array<BoxRange, 7> kRanges = {{
    {0, 0, 0},    // jackpot start: jackpotStartStep
    {1, 10, 1},   // jackpot growth in tenths
    {50, 500, 50},// next game's start cash
    {0, 10, 1},   // money-back threshold
    {2, 15, 1},   // no-win spins
    {1, 3, 1},    // substitute multiplier
    {1, 3, 1},    // naturals multiplier
}};

bool stepUp(BetMultiplierBoxes& b, int i) {
  auto& v = b.values;
  if (i < 4) {
    const int next = v[i + 1];
    if (next > 0 && next - 1 == v[i]) return false;  // no room below the next choice
    if (v[i] == 0) {
      if (i > 0 && v[i - 1] > 9) return true;
      v[i] = i == 0 ? 1 : v[i - 1] + 1;
      b.enabled[i + 1] = true;
      v[i + 1] = 0;
    } else if (v[i] >= 1 && v[i] <= 9) {
      v[i] += 1;
    }
    return true;
  }
  if (v[4] >= 1 && v[4] <= 9) {
    v[4] += 1;
    return true;
  }
  if (v[4] == 0 && v[3] <= 9) {
    v[4] = v[3] + 1;
    return true;
  }
  return false;
}

bool stepDown(BetMultiplierBoxes& b, int i) {
  auto& v = b.values;
  if (i == 0 || v[i - 1] + 1 != v[i]) {
    if (v[i] < 2) return false;
    v[i] -= 1;
    return true;
  }
  // Meeting the choice before it: this choice leaves the sequence, and every
  // later one with it.
  v[i] = 0;
  for (int k = i + 1; k < 5; ++k) {
    v[k] = 0;
    b.enabled[k] = false;
  }
  return true;
}

}  // namespace

std::optional<int> jackpotStartStep(int value, bool up) {
  if (up) {
    if (value >= 1000) return std::nullopt;
    if (value < 10) return value + 1;
    if (value < 50) return value + 10;
    if (value < 250) return value + 50;
    return value + 250;
  }
  if (value <= 0) return std::nullopt;
  if (value > 250) return value - 250;
  if (value > 50) return value - 50;
  if (value > 10) return value - 10;
  if (value > 1) return value - 1;
  return value;
}

int boundedStep(int box, int value, bool up) {
  if (box < jackpotGrowthBox || box > naturalsMultiplierBox) return value;
  const BoxRange& r = kRanges[static_cast<std::size_t>(box)];
  if (up) return value < r.high ? value + r.step : value;
  return value > r.low ? value - r.step : value;
}

bool betMultiplierArrow(BetMultiplierBoxes& boxes, int box, bool up) {
  const int i = box - firstBetMultiplierBox;
  if (i < 0 || i > 4) return false;
  return up ? stepUp(boxes, i) : stepDown(boxes, i);
}

}  // namespace tavlero::editors
