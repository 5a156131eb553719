/*
 * Maps a payment to the way it is presented, with no state of its own. The table of bands must
 * stay in rising order, since the search walks up from the lowest and stops at the first limit not
 * reached.
 */
#include "screen/PayoutSizes.h"

#include <array>

namespace tavlero::screen {
namespace {

struct Band {
  double from;
  int intervalMs;
  int rays;
};

// Lower limits of the nine sizes (times the bet, or credits for a feature).
constexpr std::array<Band, 9> kBands = {{{1, 288, 4},
                                          {5, 216, 8},
                                          {10, 162, 16},
                                          {25, 108, 24},
                                          {50, 72, 28},
                                          {100, 54, 32},
                                          {250, 36, 40},
                                          {1000, 18, 48},
                                          {5000, 10, 48}}};

}  // namespace

PayoutSize PayoutSizeFor(int amount, int betMultiplier, bool feature) {
  // A bet multiplier of 0 yields 0, hence the empty result, instead of a division by zero.
  const double x = feature ? amount : (betMultiplier != 0 ? static_cast<double>(amount) / betMultiplier : 0);
  if (x < 1) return {};
  // A feature payment stops at the size of 1000 credits.
  const int last = feature ? 7 : 8;
  int band = 0;
  while (band < last && x >= kBands[band + 1].from) ++band;
  // A win of 120 at bet 10 gives x = 12 and band 2: size 3, 162 ms, 16 rays, wave slot 32 and
  // caption slot 19.
  PayoutSize result{band + 1, kBands[band].intervalMs, kBands[band].rays, 0, 0};
  if (feature) {
    result.size = 0;
  } else {
    result.waveSlot = 30 + band;
    result.captionSlot = 17 + band;
  }
  return result;
}

int FanfareFor(int amount, int betMultiplier) {
  if (betMultiplier == 0) return 0;
  const double x = static_cast<double>(amount) / betMultiplier;
  if (x >= 25 && x <= 99) return 40;
  if (x >= 100 && x <= 249) return 41;
  if (x > 249 && x <= 999) return 42;
  if (x >= 1000) return 43;
  return 0;
}

int FeatureMeterStep(int amount) {
  if (amount <= kFeatureMeterTicks) return 1;
  // Rounds up, so the tick limit holds: 250 credits give 349 / 100 = 3 per tick and 84 ticks,
  // where rounding down would give 2 and need 125.
  return (amount + kFeatureMeterTicks - 1) / kFeatureMeterTicks;
}

}  // namespace tavlero::screen
