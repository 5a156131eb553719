#include "returns/SpinOutcomeCount.h"

#include "rules/LinePayTable.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace tavlero {

namespace {

constexpr int kMaxScatters = 2;
constexpr int kTopPrize = 10;       // "at least v" is counted up to 10 times the bet
constexpr int kCellsCap = 6;        // six cells or more of an any-position scatter pay nothing
constexpr int kReelStates = 16;     // per reel: 0..3 cells of each of two scatters

struct Scatter {
  int picture = 0;
  bool anyPosition = false;  // pays by the cells it fills, else by runs of reels showing it
  bool rightToLeft = false;
  int states = 1;            // what the reels shown so far tell: cells 0..6, or the mask of reels
};

// What one scatter pays for its combined state.
Count ScatterPay(const PrizeTable& prizes, const Scatter& s, int state, int& column1, int& column2) {
  const auto& row = prizes[s.picture];
  column1 = column2 = 0;
  if (s.anyPosition) {
    if (state >= 1 && state <= 5) column1 = prizeColumnFor(state);
  } else {
    const unsigned mask = static_cast<unsigned>(state);
    const int left = std::countr_one(mask);
    if (left >= 2) column1 = prizeColumnFor(left);
    if (s.rightToLeft && left < 3) {
      const int right = std::countl_one(mask << (32 - kReels));
      if (right >= 2) column2 = prizeColumnFor(right);
    }
  }
  Count pay = 0;
  if (column1 != 0) pay += row[column1];
  if (column2 != 0) pay += row[column2];
  return pay;
}

class Counter {
 public:
  Counter(const PrizeTable& prizes, const ReelStrips& strips, int pictureCount)
      : prizes_(prizes), pictureCount_(std::clamp(pictureCount, 0, kMaxPictures)) {
    findScatters();
    buildLinePays();
    buildReels(strips);
    buildStates();
  }

  SpinOutcomeCounts count(const ScatterPaySink& sink) {
    SpinOutcomeCounts out;
    countScatterPays(out, sink);
    scratch_.assign(static_cast<std::size_t>(stateCount_), 0);
    for (auto& states : states_) states.reserve(static_cast<std::size_t>(stateCount_));
    states_[0] = {{0, 1}};
    for (int p : pictures_[kReels - 1])
      for (const StopClass& c : classes_[kReels - 1][p])
        if (std::find(lastReelStates_.begin(), lastReelStates_.end(), c.state) == lastReelStates_.end())
          lastReelStates_.push_back(c.state);
    walk(0, out);
    return out;
  }

 private:
  struct Weighted {
    int state;
    Count weight;
  };
  struct StopClass {
    int state;  // 0..15: cells of scatter 0 times 4 plus cells of scatter 1
    Count stops;
  };

  void findScatters() {
    for (int p = 1; p <= pictureCount_ && scatterCount_ < kMaxScatters; ++p) {
      if (prizes_[p][scatterColumn] != 1) continue;
      Scatter& s = scatters_[scatterCount_++];
      s.picture = p;
      s.anyPosition = prizes_[p][paysAnyPositionColumn] == 1;
      s.rightToLeft = prizes_[p][paysRightToLeftColumn] == 1;
      s.states = s.anyPosition ? kCellsCap + 1 : 1 << kReels;
    }
    stateCount_ = scatters_[0].states * scatters_[1].states;
  }

  static constexpr std::uint32_t kMiddleReels = 0b01110;

  // What a picture earns on the line from the reels it stands on, as the play rules pay it.
  void buildLinePays() {
    const LinePayTable& table = LinePayTable::instance();
    for (int p = 1; p <= pictureCount_; ++p) {
      const auto& row = prizes_[p];
      if (row[scatterColumn] == 1) continue;
      const int flags = LinePayTable::flagsIndex(row[paysRightToLeftColumn] == 1, row[paysMiddleThreesColumn] == 1,
                                                 row[paysAnyPositionColumn] == 1);
      for (std::uint32_t reels = 1; reels < 32; ++reels) {
        const LinePays& pays = table.pays(flags, reels);
        Count sum = 0;
        for (int i = 0; i < pays.count; ++i) sum += row[pays.pays[i].column];
        // A middle three pays whatever reels 1 and 5 show, unless the
        // picture's other pays on the line are worth more.
        const bool middleThree = row[paysMiddleThreesColumn] == 1 && (reels & kMiddleReels) == kMiddleReels;
        if (middleThree && row[threeOfAKindColumn] > sum) sum = row[threeOfAKindColumn];
        linePay_[p][reels] = sum;
      }
    }
  }

  int scatterCells(const ReelStrips& strips, int reel, int stop, int k) const {
    if (k >= scatterCount_) return 0;
    int cells = 0;
    for (int d = -1; d <= 1; ++d) cells += strips[reel][(stop - 1 + d + kStops) % kStops + 1] == scatters_[k].picture;
    return cells;
  }

  // Per reel and line picture: its stops grouped by what the window shows of the scatters.
  void buildReels(const ReelStrips& strips) {
    for (int r = 0; r < kReels; ++r) {
      std::array<std::array<Count, kReelStates>, kMaxPictures + 1> stops{};
      for (int s = 1; s <= kStops; ++s) {
        const int picture = std::clamp(strips[r][s], 0, kMaxPictures);
        stops[picture][scatterCells(strips, r, s, 0) * 4 + scatterCells(strips, r, s, 1)] += 1;
      }
      for (int p = 0; p <= kMaxPictures; ++p) {
        for (int state = 0; state < kReelStates; ++state)
          if (stops[p][state] > 0) classes_[r][p].push_back({state, stops[p][state]});
        if (!classes_[r][p].empty()) pictures_[r].push_back(p);
        for (int state = 0; state < kReelStates; ++state) reelStateStops_[r][state] += stops[p][state];
      }
    }
  }

  int advanceOne(const Scatter& s, int state, int reel, int cells) const {
    if (s.anyPosition) return std::min(kCellsCap, state + cells);
    return cells > 0 ? state | (1 << reel) : state;
  }

  void buildStates() {
    const int second = scatters_[1].states;
    for (int r = 0; r < kReels; ++r)
      for (int reelState = 0; reelState < kReelStates; ++reelState) {
        auto& next = next_[r][reelState];
        next.resize(static_cast<std::size_t>(stateCount_));
        for (int state = 0; state < stateCount_; ++state) {
          const int a = scatterCount_ > 0 ? advanceOne(scatters_[0], state / second, r, reelState / 4) : 0;
          const int b = scatterCount_ > 1 ? advanceOne(scatters_[1], state % second, r, reelState % 4) : 0;
          next[static_cast<std::size_t>(state)] = a * second + b;
        }
      }
    statePay_.assign(static_cast<std::size_t>(stateCount_), 0);
    for (int state = 0; state < stateCount_; ++state) {
      Count pay = 0;
      int c1 = 0, c2 = 0;
      if (scatterCount_ > 0) pay += ScatterPay(prizes_, scatters_[0], state / second, c1, c2);
      if (scatterCount_ > 1) pay += ScatterPay(prizes_, scatters_[1], state % second, c1, c2);
      statePay_[static_cast<std::size_t>(state)] = pay;
    }
  }

  // Scatter pays do not depend on the line: the window states of the five
  // reels alone, whatever pictures stand on the line.
  void countScatterPays(SpinOutcomeCounts& out, const ScatterPaySink& sink) {
    if (scatterCount_ == 0) return;
    std::vector<Count> dist(static_cast<std::size_t>(stateCount_), 0);
    dist[0] = 1;
    for (int r = 0; r < kReels; ++r) {
      std::vector<Count> next(dist.size(), 0);
      for (int state = 0; state < stateCount_; ++state) {
        const Count w = dist[static_cast<std::size_t>(state)];
        if (w == 0) continue;
        for (int reelState = 0; reelState < kReelStates; ++reelState) {
          const Count stops = reelStateStops_[r][reelState];
          if (stops == 0) continue;
          next[static_cast<std::size_t>(next_[r][reelState][static_cast<std::size_t>(state)])] += w * stops;
        }
      }
      dist = std::move(next);
    }
    const int second = scatters_[1].states;
    std::array<std::array<Count, kPrizeColumns>, kMaxScatters> byColumn{};
    for (int state = 0; state < stateCount_; ++state) {
      const Count w = dist[static_cast<std::size_t>(state)];
      if (w == 0) continue;
      for (int k = 0; k < scatterCount_; ++k) {
        int c1 = 0, c2 = 0;
        ScatterPay(prizes_, scatters_[k], k == 0 ? state / second : state % second, c1, c2);
        if (c1 != 0) byColumn[k][c1] += w;
        if (c2 != 0) byColumn[k][c2] += w;
      }
    }
    for (int k = 0; k < scatterCount_; ++k)
      for (int column = fiveOfAKindColumn; column <= oneOfAKindColumn; ++column) {
        const Count prize = prizes_[scatters_[k].picture][column];
        const Count count = byColumn[k][column];
        if (prize == 0 || count == 0) continue;
        out.scatterWinSum = CheckedAdd(out.scatterWinSum, CheckedMul(count, prize));
        if (sink) sink(scatters_[k].picture, count, prize);
      }
  }

  // Reels 0..3 picture by picture, carrying the scatter states their stops
  // make (only those that occur); reel 4 closes each line.
  void walk(int reel, SpinOutcomeCounts& out) {
    const std::vector<Weighted>& dist = states_[static_cast<std::size_t>(reel)];
    if (reel == kReels - 1) return closeLines(dist, out);
    std::vector<Weighted>& next = states_[static_cast<std::size_t>(reel) + 1];
    for (int p : pictures_[reel]) {
      next.clear();
      for (const Weighted& from : dist)
        for (const StopClass& c : classes_[reel][p]) {
          const int to = next_[reel][c.state][static_cast<std::size_t>(from.state)];
          Count& slot = scratch_[static_cast<std::size_t>(to)];
          if (slot == 0) next.push_back({to, 0});
          slot += from.weight * c.stops;
        }
      for (Weighted& w : next) {
        w.weight = scratch_[static_cast<std::size_t>(w.state)];
        scratch_[static_cast<std::size_t>(w.state)] = 0;
      }
      // The line's pay so far: each picture's pay for the reels it holds.
      const std::uint32_t had = reelsOf_[p];
      const Count before = linePaid_[static_cast<std::size_t>(reel)];
      reelsOf_[p] = had | 1u << reel;
      linePaid_[static_cast<std::size_t>(reel) + 1] = before - linePay_[p][had] + linePay_[p][reelsOf_[p]];
      walk(reel + 1, out);
      reelsOf_[p] = had;
    }
  }

  void closeLines(const std::vector<Weighted>& dist, SpinOutcomeCounts& out) {
    constexpr int last = kReels - 1;
    // For each window state of the last reel: the first reels' combinations
    // by the scatter pay they come to (capped at 10), summed from the top.
    std::array<std::array<Count, kTopPrize + 2>, kReelStates> atLeast;
    for (int reelState : lastReelStates_) {
      auto& sums = atLeast[reelState];
      sums.fill(0);
      for (const Weighted& from : dist) {
        const int to = next_[last][reelState][static_cast<std::size_t>(from.state)];
        sums[static_cast<std::size_t>(std::min<Count>(statePay_[static_cast<std::size_t>(to)], kTopPrize))] +=
            from.weight;
      }
      for (int v = kTopPrize - 1; v >= 0; --v) sums[v] += sums[v + 1];
    }
    // The last reel's stops by window state and line pay (capped at 10),
    // then folded into the counts once per state and pay.
    auto& byPay = byPay_;
    auto& paysSeen = paysSeen_;
    const Count paid = linePaid_[last];
    for (int p : pictures_[last]) {
      const std::uint32_t had = reelsOf_[p];
      const int pay = static_cast<int>(std::min<Count>(kTopPrize, paid - linePay_[p][had] + linePay_[p][had | 1u << last]));
      for (const StopClass& c : classes_[last][p]) {
        byPay[c.state][pay] += c.stops;
        paysSeen[c.state] |= 1u << pay;
      }
    }
    for (int reelState : lastReelStates_) {
      const auto& sums = atLeast[reelState];
      for (std::uint32_t seen = paysSeen[reelState]; seen != 0; seen &= seen - 1) {
        const int pay = std::countr_zero(seen);
        const Count stops = byPay[reelState][pay];
        byPay[reelState][pay] = 0;
        if (pay == 0) out.noPrize += stops * (sums[0] - sums[1]);
        for (int v = 1; v <= kTopPrize; ++v) out.winCount[v] += stops * sums[static_cast<std::size_t>(std::max(0, v - pay))];
      }
      paysSeen[reelState] = 0;
    }
  }

  const PrizeTable& prizes_;
  int pictureCount_;
  std::array<Scatter, kMaxScatters> scatters_{};
  int scatterCount_ = 0;
  int stateCount_ = 1;
  std::array<std::array<Count, 32>, kMaxPictures + 1> linePay_{};
  std::array<std::array<std::vector<StopClass>, kMaxPictures + 1>, kReels> classes_{};
  std::array<std::vector<int>, kReels> pictures_{};
  std::array<std::array<Count, kReelStates>, kReels> reelStateStops_{};
  std::array<std::array<std::vector<int>, kReelStates>, kReels> next_{};
  std::vector<Count> statePay_;
  // The walk: the scatter states reels 0..k-1 make, for reel k; a zeroed
  // table to gather them; the reels each picture holds on the line so far and
  // what the line pays for them.
  std::array<std::vector<Weighted>, kReels> states_{};
  std::vector<Count> scratch_;
  std::vector<int> lastReelStates_;
  std::array<std::uint32_t, kMaxPictures + 1> reelsOf_{};
  std::array<Count, kReels> linePaid_{};
  // The last reel's stops by window state and line pay, emptied after each line's fold.
  std::array<std::array<Count, kTopPrize + 1>, kReelStates> byPay_{};
  std::array<std::uint32_t, kReelStates> paysSeen_{};
  std::array<int, kReels> line_{};
};

}  // namespace

SpinOutcomeCounts CountSpinOutcomes(const PrizeTable& prizes, const ReelStrips& strips, int pictureCount,
                                    const ScatterPaySink& sink) {
  Counter counter(prizes, strips, pictureCount);
  return counter.count(sink);
}

ReelStrips StripsOfCounts(const ReelStrips& strips, const ReelPictureCounts& counts, int pictureCount,
                          const PrizeTable& prizes) {
  bool matches = true;
  for (int r = 1; r <= kReels && matches; ++r) {
    std::array<int, kMaxPictures + 1> held{};
    for (int s = 1; s <= kStops; ++s) {
      const int p = strips[r - 1][s];
      if (p < 1 || p > pictureCount) {
        matches = false;
        break;
      }
      ++held[p];
    }
    for (int p = 1; p <= pictureCount && matches; ++p) matches = held[p] == counts[r][p];
  }
  if (matches) return strips;
  ReelStrips laid{};
  for (int r = 1; r <= kReels; ++r) {
    auto& strip = laid[r - 1];
    int scatterOffset = 0;
    for (int p = 1; p <= pictureCount; ++p) {
      const int n = counts[r][p];
      if (prizes[p][scatterColumn] != 1 || n <= 0) continue;
      for (int k = 0; k < n; ++k) {
        int s = (scatterOffset + k * kStops / n) % kStops + 1;
        while (strip[s] != 0) s = s % kStops + 1;
        strip[s] = p;
      }
      ++scatterOffset;
    }
    int s = 1;
    for (int p = 1; p <= pictureCount; ++p) {
      if (prizes[p][scatterColumn] == 1) continue;
      for (int k = 0; k < counts[r][p]; ++k) {
        while (s <= kStops && strip[s] != 0) ++s;
        if (s <= kStops) strip[s] = p;
      }
    }
  }
  return laid;
}

}  // namespace tavlero
