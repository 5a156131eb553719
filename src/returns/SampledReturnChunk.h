#pragma once
// One stretch of simulated spins of the sampled return: a player betting one
// credit on the middle line, the reels always turning down, with features,
// substitutes, scatters, held reels and the random jackpot as the play rules
// decide. Each stretch (chunk) owns its rules context and random stream, so
// several run at once; their totals are integers and add up in any order.

#include "platform/RandomSource.h"
#include "rules/RulesContext.h"

#include <QString>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

namespace tavlero {

class SampledReturnTable;

constexpr int kMaxMoneyBackThreshold = 10;

// What every chunk of one run shares; fixed before the run starts.
struct SampledReturnPlan {
  const GameDefinition* definition = nullptr;
  bool simulateJackpot = false;     // jackpot on and not replaced by the flat five points
  int jackpotTrigger = 0;           // the run's trigger number
  int threshold = 0;                // money-back threshold, 0..10
  bool hasFeatures = false;         // some contender owns a free-feature slot
  const SampledReturnTable* table = nullptr;  // scores by stops, or none
};

struct SampledReturnTotals {
  std::int64_t spins = 0;
  std::int64_t accumulator = 0;     // credits won
  std::int64_t paidSpins = 0;       // spins that were neither free games nor free spins
  // [1] spins paying at least 1 credit, [v] at least v (v up to the threshold).
  std::array<std::int64_t, kMaxMoneyBackThreshold + 1> winCounts{};
  bool failed = false;
  QString failure;

  void add(const SampledReturnTotals& other);
};

// Credits of the middle line's records: each prize once, a marked record
// times the substitute multiplier (or the naturals one when that is off).
// False when the sum does not fit 32 bits.
bool MiddleLinePrize(const GameDefinition& def, const LineWinCounts& counts, const LineWins& wins, int& prize);

// Whether the random jackpot falls: 2 r (10 W + T) + 1 rounded (halves to
// even) equals the run's trigger number.
bool JackpotFalls(float r, int pot, int tenths, int trigger);

// The spin prize after the pot of W credits and T tenths fell: the pot is
// added, and one more credit for more than five tenths, or for exactly five
// when the game's spin total ends in 6..9, unless the prize has reached the
// game limit. False on an overflow.
bool AddJackpot(int& prize, int pot, int tenths, int gameLimit, std::int64_t spinTotal);

// During free spins, whether a reel whose line entry holds stop s stays for
// the next spin: its middle row shows the feature picture or a substitute
// that may stand in for it there; a scatter feature also holds from the
// other two rows, without substitutes.
bool ReelHeldForNextSpin(const GameDefinition& def, int reel, int stop, int featurePicture);

class SampledReturnChunk {
 public:
  SampledReturnChunk(const SampledReturnPlan& plan, double seed);

  // Plays `spins` spins. progress grows by the spins played, in steps of
  // 5000; a cancel request ends the chunk early as a failure.
  SampledReturnTotals run(std::int64_t spins, std::atomic<std::int64_t>& progress,
                          const std::atomic<bool>& cancel);

 private:
  struct FeatureCounters {
    int freeGame = 0;
    int freeSpin = 0;
    int set = 0;
    Flag isGames = kFalse;
  };

  bool playSpin(SampledReturnTotals& totals);
  void turnReels();
  bool scoredByStopsAlone() const;
  bool scoreSpin(int& prize);
  bool applyFeatureFactors(int& prize) const;
  void countSpin(SampledReturnTotals& totals);
  bool drawJackpot(int& prize);
  bool growJackpot();
  void checkTriggers();
  void endSequence();
  void holdReelsForNextSpin();
  void fail(SampledReturnTotals& totals, const char* why);

  const SampledReturnPlan& plan_;
  const GameDefinition& def_;
  RandomSource random_;
  std::unique_ptr<RulesContext> rules_;
  LineWinCounts counts_{};
  LineWins wins_{};
  FeatureCounters feature_;
  int pot_ = 0;
  int tenths_ = 0;
};

}  // namespace tavlero
