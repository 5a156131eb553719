#pragma once
// The working state of one exact return calculation: the design as the
// counting reads it, the running sums, and the plan of the layout being
// counted. Every counting step of the calculation reads and writes it; one
// calculation owns one instance, so calculations never share state.

#include "returns/CheckedArithmetic.h"
#include "store/GameRecords.h"

#include <array>
#include <functional>

namespace tavlero {

// Reels are numbered 1..5; a range that a plan does not use mirrors to
// (6, 6), so per-reel tables cover 0..6 and read 0 outside 1..5.
constexpr int kReelSlots = 7;
using PerReel = std::array<int, kReelSlots>;
using PerReelPicture = std::array<std::array<int, kMaxPictures + 1>, kReelSlots>;

struct ReelRange {
  int first = 0;
  int last = 0;
  bool operator==(const ReelRange&) const = default;
};

// The four-reel count of other prizes (used by the single-prize layout).
struct FourReelState {
  int excludedReel = 0;                 // e
  std::array<int, 5> otherReels{};      // O1..O4 ascending
  PerReel pictureStops{};               // S(r, p)
  PerReel open{};                       // 24 - W(r) - S(r, p)
  PerReel neutralStops{};               // open stops whose picture pays no single there
  int lr1 = 0, rl1 = 0, mt1 = 0, lr2 = 0, rl2 = 0, lr3 = 0, rl3 = 0, lr4 = 0, rl4 = 0;
  Count product = 1;                    // PROD
  Count factor = 1;                     // FAC
  int farReel = 5;                      // X
  int skipReel1 = 0, skipReel2 = 0;     // K1, K2
  bool secondPass = false;
  std::array<ReelRange, 4> ranges{};    // 1..3 used
  int step = 1;
  bool mirrorEach = false;
  int passStart = 1;
  int passCount = 1;
  Count freeCount = 0;
  Count extra = 0;
};

// Counts of free-reel combinations that make another prize, for every pair
// and triple of reels and every picture, so that a correction for a given set
// of layout pictures is a handful of look-ups (see OtherWins.h).
struct OtherWinTables {
  // [picture][reel mask]: the picture on those reels makes another prize.
  std::array<std::array<bool, 64>, kMaxPictures + 1> otherPrize{};
  // [lo][hi]: total, and the part with a given picture on lo or on hi.
  std::array<std::array<Count, kReelSlots>, kReelSlots> pairTotal{};
  std::array<std::array<std::array<Count, kMaxPictures + 1>, kReelSlots>, kReelSlots> pairOnLow{};
  std::array<std::array<std::array<Count, kMaxPictures + 1>, kReelSlots>, kReelSlots> pairOnHigh{};
  // Triples by index 0..9 (see TripleIndex): total, one position fixed, two fixed.
  struct Triple {
    Count total = 0;
    std::array<std::array<Count, kMaxPictures + 1>, 3> oneFixed{};
    std::array<std::array<std::array<Count, kMaxPictures + 1>, kMaxPictures + 1>, 3> twoFixed{};  // 01, 02, 12
  };
  std::array<Triple, 10> triples{};
};

struct ExactCalcState {
  // The design.
  int pictureCount = 0;                 // N
  PrizeTable prizes{};                  // pay flags as the play rules read them (see ExactReturn.cpp)
  int moneyBackThreshold = 0;           // 0..10
  PerReelPicture stops{};               // S(r, x)
  std::array<int, kMaxPictures + 1> substMark{};
  PerReel substStops{};                 // W(r)
  PerReel singlePrizeStops{};           // Z(r)
  std::array<bool, kMaxPictures + 1> registeredScatter{};
  OtherWinTables otherWins;

  // The running sums.
  Count lineSum = 0;
  Count scatterSum = 0;
  std::array<Count, 11> winCount{};
  bool negativeCount = false;

  // The picture of the per-picture loop and its values.
  int curPicture = 0;
  int one = 0, lr = 0, rl = 0, mid = 0;
  std::array<int, 5> coPictures{};      // s1..s4 in 1..4

  // The plan of the layout being counted.
  std::array<ReelRange, 5> groupRanges{};  // G1..G4 in 1..4
  int passCount = 1;
  int pass = 1;
  int layoutDirection = 1;
  bool layoutAnyFlag = false;
  int lineEndReel = 5;
  std::array<int, 2> layoutEdgeReels{};
  std::array<int, 2> savedEdgeReels{};
  Count layoutPictureProduct = 1;
  Count layoutCoProduct = 1;
  Count breakerFreeStops = 0;

  FourReelState four;

  // Tests see every added set of combinations with the layout and the
  // primary picture that added it.
  int layout = -1;
  std::function<void(int layout, int picture, Count count, Count prize)> sink;

  // Stops of picture x on reel r.
  int S(int r, int x) const { return stops[r][x]; }
  int LR(int x) const { return prizes[x][paysLeftToRightColumn]; }
  int RL(int x) const { return prizes[x][paysRightToLeftColumn]; }
  int MT(int x) const { return prizes[x][paysMiddleThreesColumn]; }
  int AP(int x) const { return prizes[x][paysAnyPositionColumn]; }
  int fiveOfAKind(int x) const { return prizes[x][fiveOfAKindColumn]; }
  int fourOfAKind(int x) const { return prizes[x][fourOfAKindColumn]; }
  int threeOfAKind(int x) const { return prizes[x][threeOfAKindColumn]; }
  int two(int x) const { return prizes[x][twoOfAKindColumn]; }
  int single(int x) const { return prizes[x][oneOfAKindColumn]; }
  // A run of two of x belongs to x's pair layouts: when it pays, and also
  // when x pays a single, since a picture that pays both ways may then pay
  // its single beside an unpaid pair, and only the pair layouts count that.
  bool pairCounts(int x) const { return two(x) > 0 || single(x) > 0; }
  // Stops of reel r that show neither a substitution picture nor a picture paying its single there.
  int openNonSingle(int r) const { return kStops - substStops[r] - singlePrizeStops[r]; }
};

// True while a walk from a range's first reel in steps of `step` has not passed `last`.
inline bool InRange(int reel, int last, int step) { return step > 0 ? reel <= last : reel >= last; }

}  // namespace tavlero
