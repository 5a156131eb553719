#pragma once
// Seeded random machine designs for the exact-return tests. The same seed
// gives the same design on every run, so a failure names its design.

#include "returns/CheckedArithmetic.h"
#include "store/GameRecords.h"

#include <cstdint>
#include <string>

namespace tavlero::testing {

enum class PayMix {
  LeftOnly,         // every picture pays left to right only
  AnyOnly,          // every picture pays any position
  LeftRightMiddle,  // left to right with or without right to left and middle threes
  Every,            // any of the above, any position, or no flag at all
};

struct DesignOptions {
  PayMix mix = PayMix::Every;
  bool pairs = true;          // prizes for two of a kind
  bool singles = true;        // prizes for one of a kind
  bool orderedPrizes = true;  // more of a kind pays more; a single needs a pair (as the editors keep them)
  int scatters = 0;           // 0..2 scatter pictures
  bool contradictoryFlags = false;  // any position stored with right to left or middle threes (a hand-made file)
  int minPictures = 3;
  int maxPictures = 14;
};

struct TestDesign {
  std::uint64_t seed = 0;
  int pictureCount = 0;
  ReelPictureCounts counts{};
  PrizeTable prizes{};
  ReelStrips strips{};  // scatter stops kept at least three stops apart

  // A game definition of this design: all wins pay, money back counting up to `threshold`.
  GameDefinition Definition(int threshold = 10) const;
  std::string Describe() const;
};

TestDesign RandomDesign(std::uint64_t seed, const DesignOptions& options);

// A small deterministic generator (the standard distributions differ between libraries).
class SplitMix {
 public:
  explicit SplitMix(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  bool chance(int percent) { return below(100) < percent; }

 private:
  std::uint64_t state_;
};

}  // namespace tavlero::testing
