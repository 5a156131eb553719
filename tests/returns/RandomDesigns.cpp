/*
 * Builds random but repeatable machine designs for the tests. RandomDesign gives the last pictures
 * to the scatters, draws pay rules and prizes for the others, then the stops per reel, and lays
 * out strips that match those counts. One generator runs through all these steps, so adding,
 * removing or reordering a draw changes the design a seed stands for. Definition turns a design
 * into game data, and Describe prints it for failure messages.
 */
#include "RandomDesigns.h"

#include "store/SettingSlots.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace tavlero::testing {

// A SplitMix64 step. The unsigned arithmetic is meant to wrap, and the odd increment takes the
// state through all 2^64 values before it repeats.
std::uint64_t SplitMix::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

namespace {

// The kind is drawn first and then spread over the flag columns, so only the combinations listed
// beside it occur unless contradictory flags are asked for.
void ChoosePayRules(SplitMix& rng, const DesignOptions& o, std::array<int, kPrizeColumns>& row) {
  const PayMix mix = o.mix;
  int kind = 0;  // 0 LR, 1 LR+RL, 2 LR+MT, 3 LR+RL+MT, 4 AP, 5 no flag
  switch (mix) {
    case PayMix::LeftOnly: kind = 0; break;
    case PayMix::AnyOnly: kind = 4; break;
    case PayMix::LeftRightMiddle: kind = rng.below(4); break;
    case PayMix::Every: kind = rng.chance(10) ? 5 : rng.below(5); break;
  }
  row[1] = kind <= 3 ? 1 : 0;
  row[3] = (kind == 1 || kind == 3) ? 1 : 0;
  row[4] = (kind == 2 || kind == 3) ? 1 : 0;
  row[5] = kind == 4 ? 1 : 0;
  if (o.contradictoryFlags && kind == 4) {
    row[3] = rng.chance(50) ? 1 : 0;
    // When row[3] came out 0 this flag is forced to 1, so an any-position picture always gets at
    // least one extra flag.
    row[4] = row[3] == 0 || rng.chance(50) ? 1 : 0;
  }
}

void ChoosePrizes(SplitMix& rng, const DesignOptions& o, std::array<int, kPrizeColumns>& row) {
  if (o.orderedPrizes) {
    // Each prize is built on the one below it: a single of 2 gives a pair of 3 to 6, and a pair of
    // 5 a three of 6 to 15. A paying single forces a paying pair where pairs are allowed. The
    // three is sometimes 0 while four and five still pay.
    const int single = o.singles && rng.chance(60) ? 1 + rng.below(3) : 0;
    const int pair = o.pairs && (single > 0 || rng.chance(70)) ? single + 1 + rng.below(4) : 0;
    const int three = rng.chance(15) ? 0 : pair + 1 + rng.below(10);
    const int four = three + 1 + rng.below(40);
    const int five = four + 1 + rng.below(400);
    row[6] = five;
    row[7] = four;
    row[8] = three;
    row[9] = pair;
    row[10] = single;
  } else {
    // Prizes are independent here, so a three may outpay a five, and any of them may be 0.
    auto prize = [&rng](int top) { return rng.chance(30) ? 0 : 1 + rng.below(top); };
    row[6] = prize(500);
    row[7] = prize(60);
    row[8] = prize(20);
    row[9] = o.pairs ? prize(6) : 0;
    row[10] = o.singles ? prize(4) : 0;
  }
}

void ChooseScatter(SplitMix& rng, std::array<int, kPrizeColumns>& row) {
  row = {};
  row[2] = 1;
  if (rng.chance(50)) {
    row[5] = 1;
  } else {
    row[1] = 1;
    row[3] = rng.chance(40) ? 1 : 0;
  }
  // The ranges don't overlap: 50 to 549 for five, 10 to 49 for four, 2 to 9 for three.
  row[6] = 50 + rng.below(500);
  row[7] = 10 + rng.below(40);
  row[8] = 2 + rng.below(8);
  row[9] = row[3] == 1 ? 0 : rng.below(3);  // the editors give a both-ways scatter no pair
  row[10] = row[5] == 1 ? rng.below(2) : 0;
}

// Reel counts: every picture has a weight shared by the reels, sometimes
// left off a reel, and the 24 stops are drawn by weight.
void ChooseCounts(SplitMix& rng, TestDesign& d, const std::vector<int>& scatterStops) {
  const int n = d.pictureCount;
  std::vector<int> weight(n + 1, 0);
  // The product of two draws favours small weights: the range is 1 to 26, with a few pictures
  // dominating.
  for (int p = 1; p <= n; ++p) weight[p] = 1 + rng.below(6) * rng.below(6);
  for (int r = 1; r <= 5; ++r) {
    int left = 24;
    for (int p = 1; p <= n; ++p)
      if (scatterStops[p] > 0) {
        // A scatter has the same number of stops on every reel; only the remainder of the 24 is
        // drawn.
        d.counts[r][p] = scatterStops[p];
        left -= scatterStops[p];
      }
    std::vector<int> reelWeight(n + 1, 0);
    int total = 0;
    for (int p = 1; p <= n; ++p) {
      reelWeight[p] = scatterStops[p] > 0 || rng.chance(12) ? 0 : weight[p];
      total += reelWeight[p];
    }
    if (total == 0) {  // keep the reel full: give the stops to the first line picture
      for (int p = 1; p <= n; ++p)
        if (scatterStops[p] == 0) { reelWeight[p] = 1; total = 1; break; }
    }
    for (int s = 0; s < left; ++s) {
      // Walks the weights until the pick falls inside one. With weights 3, 0, 5 a pick of 4
      // becomes 1 after the first, passes the 0 and lands on picture 3. A weight of 0 can never be
      // picked.
      int pick = rng.below(total);
      int p = 1;
      while (pick >= reelWeight[p]) pick -= reelWeight[p++];
      ++d.counts[r][p];
    }
  }
}

// Strips: each scatter stop at an even spacing of 24 / count, the other
// pictures in random order on the stops left.
void BuildStrips(SplitMix& rng, TestDesign& d, const std::vector<int>& scatterStops) {
  const int n = d.pictureCount;
  for (int r = 1; r <= 5; ++r) {
    std::vector<int> strip(25, 0);
    int offset = 1;
    for (int p = 1; p <= n; ++p) {
      if (scatterStops[p] == 0) continue;
      const int gap = 24 / scatterStops[p];
      // Two scatters with 2 and 4 stops take stops 1, 13 and 4, 10, 16, 22, so the shift of 3
      // keeps them apart.
      for (int k = 0; k < scatterStops[p]; ++k) strip[offset + k * gap] = p;
      offset += 3;
    }
    std::vector<int> rest;
    for (int p = 1; p <= n; ++p)
      if (scatterStops[p] == 0)
        for (int k = 0; k < d.counts[r][p]; ++k) rest.push_back(p);
    // A Fisher-Yates shuffle. The counts of a reel add up to 24, so rest has exactly as many
    // pictures as the strip has empty stops.
    for (size_t i = rest.size(); i > 1; --i) std::swap(rest[i - 1], rest[rng.below(static_cast<int>(i))]);
    size_t next = 0;
    for (int s = 1; s <= 24; ++s)
      if (strip[s] == 0) strip[s] = rest[next++];
    // Strips count reels from 0, the counts from 1.
    for (int s = 1; s <= 24; ++s) d.strips[r - 1][s] = strip[s];
  }
}

}  // namespace

TestDesign RandomDesign(std::uint64_t seed, const DesignOptions& o) {
  SplitMix rng(seed * 0x2545F4914F6CDD1Dull + 17);
  TestDesign d;
  d.seed = seed;
  // Leaves at least two pictures that are not scatters, which ChooseCounts relies on to fill a
  // reel.
  const int lowest = std::max(o.minPictures, o.scatters + 2);
  d.pictureCount = lowest + rng.below(std::max(1, o.maxPictures - lowest + 1));
  std::vector<int> scatterStops(d.pictureCount + 1, 0);
  for (int k = 0; k < o.scatters; ++k) {
    const int p = d.pictureCount - k;  // scatters take the last pictures
    static constexpr int kStopChoices[] = {1, 2, 4};
    // Only the last picture may get 4 stops; further scatters get 1 or 2.
    scatterStops[p] = kStopChoices[rng.below(k == 0 ? 3 : 2)];
    ChooseScatter(rng, d.prizes[p]);
  }
  for (int p = 1; p <= d.pictureCount; ++p) {
    if (scatterStops[p] > 0) continue;
    ChoosePayRules(rng, o, d.prizes[p]);
    ChoosePrizes(rng, o, d.prizes[p]);
  }
  ChooseCounts(rng, d, scatterStops);
  BuildStrips(rng, d, scatterStops);
  return d;
}

// Offers a single bet of 1 and lets all wins pay; the threshold is the caller's.
GameDefinition TestDesign::Definition(int threshold) const {
  GameDefinition g;
  g.pictureCount = pictureCount;
  g.reelPictureCounts = counts;
  g.prizeTable = prizes;
  g.reelStrips = strips;
  g.gameSettings[slot::allWinsPay] = 1;
  g.gameSettings[slot::moneyBackThreshold] = threshold;
  g.gameSettings[slot::betMultiplierChoices] = 1;
  return g;
}

// The seed rebuilds the design only with the same DesignOptions, which are not printed.
std::string TestDesign::Describe() const {
  std::ostringstream out;
  out << "design seed " << seed << ", " << pictureCount << " pictures\n";
  out << "  pic  flags(LR SC RL MT AP)  prizes(5 4 3 2 1)  stops per reel 1..5\n";
  for (int p = 1; p <= pictureCount; ++p) {
    out << "  " << p << ":  ";
    for (int c = 1; c <= 5; ++c) out << prizes[p][c] << ' ';
    out << "   ";
    for (int c = 6; c <= 10; ++c) out << prizes[p][c] << ' ';
    out << "   ";
    for (int r = 1; r <= 5; ++r) out << counts[r][p] << ' ';
    out << '\n';
  }
  return out.str();
}

}  // namespace tavlero::testing
