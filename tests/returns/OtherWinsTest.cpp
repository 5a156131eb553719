// Free-reel combinations that make another prize, on two, three and four
// reels, against a plain enumeration of the pictures on the free reels scored
// with the play rules' pay cases.

#include "DesignSketch.h"
#include "LineWinOracle.h"
#include "RandomDesigns.h"

#include "returns/ExactCalcSetup.h"
#include "returns/FourReelCount.h"
#include "returns/OtherWins.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace tavlero;
using namespace tavlero::testing;

namespace {

std::unique_ptr<ExactCalcState> StateOf(const TestDesign& design) {
  auto st = std::make_unique<ExactCalcState>();
  const GameDefinition game = design.Definition();
  PrepareExactCalculation(*st, game, design.counts, design.pictureCount);
  return st;
}

// A picture on the reels of mask makes a prize another layout counts: a run
// of three or more whatever it pays, a pair of a picture that pays a pair or
// a single, or a single that pays.
bool OtherPrize(const PrizeTable& prizes, int v, unsigned mask) {
  if (prizes[v][scatterColumn] == 1) return false;
  for (int column : PaidColumns(prizes, v, mask)) {
    if (column <= 8) return true;
    if (column == 9 && (prizes[v][9] > 0 || prizes[v][10] > 0)) return true;
    if (column == 10 && prizes[v][10] > 0) return true;
  }
  return false;
}

// Sum over the pictures (not in `layout`) on the free reels of the products
// of their stops, for the arrangements that make another prize.
Count Enumerate(const TestDesign& d, const std::vector<int>& reels, const std::vector<int>& layout) {
  std::vector<int> free;
  for (int x = 1; x <= d.pictureCount; ++x)
    if (std::find(layout.begin(), layout.end(), x) == layout.end()) free.push_back(x);
  Count total = 0;
  std::vector<int> shown(reels.size());
  std::function<void(size_t, Count)> place = [&](size_t k, Count weight) {
    if (weight == 0) return;
    if (k == reels.size()) {
      bool other = false;
      for (size_t i = 0; i < reels.size(); ++i) {
        unsigned mask = 0;
        for (size_t j = 0; j < reels.size(); ++j)
          if (shown[j] == shown[i]) mask |= 1u << reels[j];
        other = other || OtherPrize(d.prizes, shown[i], mask);
      }
      if (other) total += weight;
      return;
    }
    for (int x : free) {
      shown[k] = x;
      place(k + 1, weight * d.counts[reels[k]][x]);
    }
  };
  place(0, 1);
  return total;
}

bool AnyScatter(const TestDesign& d, const std::vector<int>& pictures) {
  for (int x : pictures)
    if (d.prizes[x][scatterColumn] == 1) return true;
  return false;
}

DesignOptions Mixed(bool ordered) {
  DesignOptions o;
  o.mix = PayMix::Every;
  o.orderedPrizes = ordered;
  o.maxPictures = 8;
  o.scatters = ordered ? 1 : 0;
  return o;
}

}  // namespace

TEST(CountOtherWins, TwoAndThreeReelsEqualTheEnumeration) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const TestDesign d = RandomDesign(seed, Mixed(seed % 2 == 0));
    const auto st = StateOf(d);
    const int n = d.pictureCount;
    for (int p = 1; p <= n; ++p) {
      const int s1 = p % n + 1, s2 = (p + 2) % n + 1;
      for (int a = 1; a <= 5; ++a)
        for (int b = a + 1; b <= 5; ++b) {
          const Count two = CountOtherWinsOnTwoReels(*st, b, a, p, s1, 0);
          const Count expectedTwo = AnyScatter(d, {p, s1}) || s1 == p ? 0 : Enumerate(d, {a, b}, {p, s1});
          ASSERT_EQ(two, expectedTwo) << d.Describe() << "reels " << a << ", " << b << ", pictures " << p << ", " << s1;
          for (int c = b + 1; c <= 5; ++c) {
            const Count three = CountOtherWinsOnThreeReels(*st, c, b, a, p, s2);
            const Count expectedThree = AnyScatter(d, {p, s2}) || s2 == p ? 0 : Enumerate(d, {a, b, c}, {p, s2});
            ASSERT_EQ(three, expectedThree) << d.Describe() << "reels " << a << b << c << ", pictures " << p << ", " << s2;
          }
        }
    }
  }
}

TEST(CountOtherWinsOnFourReels, EqualsTheEnumerationForEverySingleReel) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const TestDesign d = RandomDesign(seed + 100, Mixed(seed % 2 == 0));
    auto st = StateOf(d);
    for (int p = 1; p <= d.pictureCount; ++p) {
      if (AnyScatter(d, {p})) continue;
      for (int e = 1; e <= 5; ++e) {
        std::vector<int> others;
        for (int r = 1; r <= 5; ++r)
          if (r != e) others.push_back(r);
        ASSERT_EQ(CountOtherWinsOnFourReels(*st, e, p), Enumerate(d, others, {p}))
            << d.Describe() << "single reel " << e << ", picture " << p;
      }
    }
  }
}

TEST(CountOtherWins, SpecialCases) {
  // A left-to-right picture with a single of 2 and no pair prize, 6 stops on
  // free reels 1 and 2: x on reel 1 alone pays its single; x on both makes a
  // pair, which its pair layouts take as it pays a single.
  const TestDesign single = DesignSketch(2).Pays(1, "LR", {0, 0, 0, 0, 1}).Stops(1, {0, 0, 6, 6, 6})
                                .Pays(2, "LR", {0, 0, 0, 0, 2}).Stops(2, {6, 6, 0, 0, 0}).Build();
  auto st = StateOf(single);
  EXPECT_EQ(CountOtherWinsOnTwoReels(*st, 1, 2, 1, 0, 0), 6 * 18 + 6 * 6);
  // A both-ways picture on free reels 1 and 5 pays a single at each end.
  const TestDesign ends = DesignSketch(2).Pays(1, "AP", {0, 0, 0, 0, 1}).Stops(1, {0, 4, 4, 4, 0})
                              .Pays(2, "LR RL", {0, 0, 0, 1, 1}).Stops(2, {3, 0, 0, 0, 3}).Build();
  st = StateOf(ends);
  EXPECT_EQ(CountOtherWinsOnTwoReels(*st, 1, 5, 1, 0, 0), 3 * 24 + 21 * 3);
  // A left-to-right picture on free reels 1, 2 and 3 always makes another
  // prize, even with a prize of 0 for three; the reels may come either way.
  const TestDesign run = DesignSketch(2).Pays(1, "AP", {0, 0, 0, 0, 1}).Stops(1, {0, 0, 0, 4, 4})
                             .Pays(2, "LR", {0, 0, 0, 0, 0}).Stops(2, {5, 5, 5, 0, 0}).Build();
  st = StateOf(run);
  EXPECT_EQ(CountOtherWinsOnThreeReels(*st, 1, 2, 3, 1, 0), 5 * 5 * 5);
  EXPECT_EQ(CountOtherWinsOnThreeReels(*st, 3, 2, 1, 1, 0), 5 * 5 * 5);
  EXPECT_EQ(CountOtherWinsOnThreeReels(*st, 5, 4, 1, 1, 0), CountOtherWinsOnThreeReels(*st, 1, 4, 5, 1, 0));
  // Nothing else paying: nothing to take off; a third picture without a second: nothing at all.
  const TestDesign quiet = DesignSketch(1).Pays(1, "AP", {0, 0, 0, 2, 1}).Stops(1, 3).Build();
  st = StateOf(quiet);
  EXPECT_EQ(CountOtherWinsOnTwoReels(*st, 2, 4, 1, 0, 0), 0);
  EXPECT_EQ(CountOtherWinsOnTwoReels(*st, 2, 4, 1, 0, 3), 0);
}
