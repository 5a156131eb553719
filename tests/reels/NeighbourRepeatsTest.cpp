#include "reels/NeighbourRepeats.h"

#include "ReelDesigns.h"
#include "ScriptedDraws.h"
#include "platform/RandomSource.h"
#include "reels/ReelDraws.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tavlero::reels {
namespace {

ReelRow RowOf(const std::vector<int>& pictures) {
  ReelRow row{};
  std::copy(pictures.begin(), pictures.end(), row.begin() + 1);
  return row;
}

int Repeats(const ReelRow& stops) {
  int repeats = 0;
  for (int s = 1; s <= kStops; ++s) repeats += stops[s] == stops[s % kStops + 1];
  return repeats;
}

// Plain stops 1..9 repeating in 8s, so stop k has no repeat to fix.
const std::vector<int> kBase = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 9};

TEST(NeighbourRepeats, ARepeatChangesPlaceWithTheFirstFittingPartner) {
  std::vector<int> pictures = kBase;
  pictures[1] = 1;  // stops 1 and 2 both show 1
  ReelRow stops = RowOf(pictures);
  ScriptedDraws draws;
  // 2 is a neighbour, 1 is the stop itself, 9 shows 1 itself: refused; 12 fits.
  draws.addWhole({1, 0, 8, 11}, 24);
  BreakNeighbourRepeats(stops, 0, 0, draws);
  EXPECT_EQ(Describe(stops), "4 1 3 4 5 6 7 8 1 2 3 1 5 6 7 8 1 2 3 4 5 6 7 9");
  EXPECT_EQ(draws.taken(), 4);  // nothing else needed a partner
}

TEST(NeighbourRepeats, APartnerFoundAtTheLastDrawIsNotTakenNorTriedAgain) {
  std::vector<int> pictures = kBase;
  pictures[1] = 1;
  ReelRow stops = RowOf(pictures);
  ScriptedDraws draws;
  draws.addWhole(std::vector<int>(24, 0), 24);  // stop 1 itself, 24 times
  draws.addWhole({11}, 24);                      // stop 12 would fit, but at the 25th draw
  // Stop 2 still repeats stop 1: 12 again is refused as the last partner, 13 fits.
  draws.addWhole({11, 12}, 24);
  BreakNeighbourRepeats(stops, 0, 0, draws);
  EXPECT_EQ(Describe(stops), "1 5 3 4 5 6 7 8 1 2 3 4 1 6 7 8 1 2 3 4 5 6 7 9");
  EXPECT_EQ(draws.left(), 0u);
  EXPECT_EQ(draws.taken(), 27);
}

TEST(NeighbourRepeats, ScatterStopsAreNeitherMovedNorTakenAsPartners) {
  std::vector<int> pictures = kBase;
  pictures[4] = 12;  // stops 5 and 6 show scatter 12 side by side
  pictures[5] = 12;
  pictures[9] = 1;    // stops 9 and 10 both show 1
  pictures[20] = 13;  // stop 21 shows scatter 13
  ReelRow stops = RowOf(pictures);
  const ReelRow before = stops;
  ScriptedDraws draws;
  draws.addWhole(std::vector<int>(25, 2), 24);  // stop 3 would fit stop 5 but for the scatter
  draws.addWhole(std::vector<int>(25, 2), 24);  // the same for stop 6
  // For stop 9: the two scatter stops, then only itself.
  draws.addWhole({20, 4}, 24);
  draws.addWhole(std::vector<int>(23, 8), 24);
  draws.addWhole(std::vector<int>(25, 9), 24);  // stop 10: only itself
  BreakNeighbourRepeats(stops, 12, 13, draws);
  EXPECT_EQ(stops, before) << Describe(stops);
  EXPECT_EQ(draws.left(), 0u);
  EXPECT_EQ(draws.taken(), 100);
}

TEST(NeighbourRepeats, ThePassNeverAddsRepeatsNorChangesWhatTheReelShows) {
  std::mt19937 layouts(11);
  RandomSource random;
  SharedRandomDraws draws(random);
  for (int trial = 0; trial < 3000; ++trial) {
    random.reseed(trial);
    const int pictures = std::uniform_int_distribution<int>(2, 8)(layouts);
    ReelRow stops{};
    for (int s = 1; s <= kStops; ++s) stops[s] = std::uniform_int_distribution<int>(1, pictures)(layouts);
    const int scatter = std::uniform_int_distribution<int>(0, pictures)(layouts);  // 0: none
    const ReelRow before = stops;
    BreakNeighbourRepeats(stops, scatter, 0, draws);
    ASSERT_LE(Repeats(stops), Repeats(before)) << Describe(before);
    std::vector<int> a(before.begin(), before.end()), b(stops.begin(), stops.end());
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    ASSERT_EQ(a, b) << Describe(before);
    for (int s = 1; s <= kStops; ++s)
      if (before[s] == scatter || stops[s] == scatter) {
        ASSERT_EQ(stops[s], before[s]) << Describe(before);
      }
  }
}

}  // namespace
}  // namespace tavlero::reels
