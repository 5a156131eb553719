/*
 * Plays a chunk one spin at a time, each spin building on what the one before left in the rules
 * context, the feature counters, the pot and the random stream. A spin grows the pot, turns the
 * reels, scores them from the run's table or by the full rules, applies the running feature's
 * factors and draws the jackpot. Only once the prize is counted are triggers, the end of a
 * sequence and held reels settled, since these decide how the next spin starts. An overflow ends
 * the chunk with its totals marked failed.
 */
#include "returns/SampledReturnChunk.h"

#include "returns/SampledReturnTable.h"
#include "rules/FeatureFactors.h"
#include "rules/FeatureSequences.h"
#include "rules/FeatureTriggers.h"
#include "rules/ReelStrips.h"
#include "rules/SpinEvaluation.h"
#include "store/SettingSlots.h"

#include <cmath>

namespace tavlero {

namespace {

// Also the interval at which a chunk looks at cancel; a chunk of fewer spins runs to its end.
constexpr int kProgressStep = 5000;

}  // namespace

void SampledReturnTotals::add(const SampledReturnTotals& other) {
  spins += other.spins;
  accumulator += other.accumulator;
  paidSpins += other.paidSpins;
  for (std::size_t v = 0; v < winCounts.size(); ++v) winCounts[v] += other.winCounts[v];
  // The first failure keeps its text; the counts above are added even from a failed chunk.
  if (other.failed && !failed) {
    failed = true;
    failure = other.failure;
  }
}

// A marked prize of 20 with a multiplier of 3 and an unmarked 5 give 65. After false, prize holds
// a partial or wrapped value and must not be used.
bool MiddleLinePrize(const GameDefinition& def, const LineWinCounts& counts, const LineWins& wins, int& prize) {
  const int substituteMultiplier = def.gameSettings[slot::substituteMultiplier];
  const int markMultiplier = substituteMultiplier > 0 ? substituteMultiplier : def.gameSettings[slot::naturalsMultiplier];
  prize = 0;
  for (int e = 1; e <= counts[0]; ++e) {
    const WinRecord& record = wins[0][e];
    int value = def.prizeTable[record[winPictureField]][record[prizeColumnField]];
    if (record[multiplierMarkField] == 1 && __builtin_mul_overflow(value, markMultiplier, &value)) return false;
    if (__builtin_add_overflow(prize, value, &prize)) return false;
  }
  return true;
}

bool JackpotFalls(float r, int pot, int tenths, int trigger) {
  // With r = 0.25, a pot of 100 and 4 tenths, x is 2 * 0.25 * 1004 + 1 = 503. The larger the pot,
  // the wider the range of x, so a high trigger number can only be met once the pot has grown.
  // Working in double keeps ten times the pot from overflowing an int.
  const double x = 2.0 * static_cast<double>(r) * (static_cast<double>(pot) * 10.0 + tenths) + 1.0;
  return std::nearbyint(x) == static_cast<double>(trigger);
}

bool AddJackpot(int& prize, int pot, int tenths, int gameLimit, std::int64_t spinTotal) {
  if (__builtin_add_overflow(prize, pot, &prize)) return false;
  if (prize >= gameLimit) return true;
  // A prize of 10 and a pot of 250 with five tenths make 261 at a spin total of 1237, but 260 at
  // 1234.
  if (tenths > 5 || (tenths == 5 && spinTotal % 10 > 5)) return !__builtin_add_overflow(prize, 1, &prize);
  return true;
}

bool ReelHeldForNextSpin(const GameDefinition& def, int reel, int stop, int featurePicture) {
  if (stop < 0 || featurePicture < 1 || featurePicture > kMaxPictures) return false;
  const int p = StripPicture(def, reel, StopMovedBy(stop, -1));
  // substituteReels numbers the reels from 1, hence reel + 1.
  if (p == featurePicture ||
      (def.substitutesFor[p][featurePicture] == kTrue && def.substituteReels[p][reel + 1] == kTrue))
    return true;
  if (def.prizeTable[featurePicture][scatterColumn] != 1) return false;
  return StripPicture(def, reel, stop) == featurePicture ||
         StripPicture(def, reel, StopMovedBy(stop, -2)) == featurePicture;
}

// The plan and its definition are kept by reference and must outlive the chunk. The pot starts
// from the amount in the settings, and later changes stay in pot_ and tenths_.
SampledReturnChunk::SampledReturnChunk(const SampledReturnPlan& plan, double seed)
    : plan_(plan), def_(*plan.definition), rules_(std::make_unique<RulesContext>(*plan.definition)) {
  random_.reseed(seed);
  RulesContext& rules = *rules_;
  rules.overrideLinesBet(0);  // one credit on the middle line
  ResetFeatureState(rules);
  rules.spinDirection = 1;
  rules.reelHeld.fill(kFalse);
  rules.reelLastDirection.fill(1);
  pot_ = def_.gameSettings[slot::jackpotPot];
  tenths_ = def_.gameSettings[slot::jackpotPotTenths];
}

SampledReturnTotals SampledReturnChunk::run(std::int64_t spins, std::atomic<std::int64_t>& progress,
                                            const std::atomic<bool>& cancel) {
  SampledReturnTotals totals;
  std::int64_t unreported = 0;
  for (std::int64_t n = 0; n < spins; ++n) {
    if (!playSpin(totals)) break;
    if (++unreported == kProgressStep) {
      progress.fetch_add(unreported, std::memory_order_relaxed);
      unreported = 0;
      if (cancel.load(std::memory_order_relaxed)) {
        fail(totals, "cancelled");
        break;
      }
    }
  }
  // The remainder is reported too, also after a failure: 7000 spins add 5000 and then 2000.
  progress.fetch_add(unreported, std::memory_order_relaxed);
  ResetFeatureState(*rules_);
  return totals;
}

// The order matters: the factors use the feature counters before countSpin() advances them, and
// the pot is added after the factors so that it is not multiplied. A spin that fails is not added
// to totals.spins.
bool SampledReturnChunk::playSpin(SampledReturnTotals& totals) {
  if (plan_.simulateJackpot && !growJackpot()) {
    fail(totals, "the simulated jackpot overflowed");
    return false;
  }
  turnReels();
  int prize = 0;
  if (!scoreSpin(prize) || !applyFeatureFactors(prize)) {
    fail(totals, "a spin prize overflowed");
    return false;
  }
  countSpin(totals);
  if (plan_.simulateJackpot && !drawJackpot(prize)) {
    fail(totals, "a jackpot prize overflowed");
    return false;
  }
  ++totals.spins;
  if (prize >= 1) {
    ++totals.winCounts[1];
    // A prize of 3 with a threshold of 5 raises entries 1, 2 and 3; entry 1 counts whatever the
    // threshold.
    for (int v = 2; v <= plan_.threshold && prize >= v; ++v) ++totals.winCounts[v];
  }
  totals.accumulator += prize;
  // Without features the counters stay 0 and no reel is ever held, so these steps can be skipped.
  if (plan_.hasFeatures) {
    checkTriggers();
    endSequence();
    holdReelsForNextSpin();
  }
  return true;
}

bool SampledReturnChunk::growJackpot() {
  if (__builtin_add_overflow(tenths_, def_.gameSettings[slot::jackpotIncrementTenths], &tenths_)) return false;
  // Whole credits carry into the pot: 7 tenths plus an increment of 15 make 22, so the pot gains 2
  // and 2 tenths remain.
  if (tenths_ > 9) {
    if (__builtin_add_overflow(pot_, tenths_ / 10, &pot_)) return false;
    tenths_ -= tenths_ / 10 * 10;
  }
  return true;
}

// Held reels keep the stop of the sequence's record; the others draw one.
void SampledReturnChunk::turnReels() {
  RulesContext& rules = *rules_;
  for (int r = 0; r < kReels; ++r) {
    if (rules.reelHeld[r] == kFalse)
      rules.reelStops[r] = 1 + static_cast<int>(static_cast<double>(random_.next()) * kStops);  // floor(24 r + 1)
    else
      rules.reelStops[r] = rules.lineStops[0][r];
    // Written back because holdReelsForNextSpin() judges this record and a held reel takes its
    // next stop from it.
    rules.lineStops[0][r] = rules.reelStops[r];
  }
}

// With no reel held and no hold mark the stops alone decide the score.
bool SampledReturnChunk::scoredByStopsAlone() const {
  const RulesContext& rules = *rules_;
  for (int r = 0; r < kReels; ++r)
    if (rules.reelHeld[r] != kFalse || rules.holdMarks[r] > 0) return false;
  return true;
}

bool SampledReturnChunk::scoreSpin(int& prize) {
  if (plan_.table != nullptr && scoredByStopsAlone()) {
    // Replay() also restores the windows and win records in the context, while prizeAt() gives the
    // prize alone. Neither can overflow, as build() returns no table when an entry does.
    prize = plan_.table->keepsRecords() ? plan_.table->Replay(*rules_) : plan_.table->prizeAt(rules_->reelStops);
    return true;
  }
  EvaluateSpinPrizes(*rules_, counts_, wins_);
  return MiddleLinePrize(def_, counts_, wins_, prize);
}

bool SampledReturnChunk::applyFeatureFactors(int& prize) const {
  if (feature_.freeGame <= 0 && feature_.freeSpin <= 0) return true;
  const FeatureFactors factors = RunningFeatureFactors(*rules_, feature_.freeGame, feature_.freeSpin);
  // A spin without a win gets the bonus in place of the multiplier, not both.
  if (prize == 0) {
    prize = factors.noWinBonus;
    return true;
  }
  return !__builtin_mul_overflow(prize, factors.winMultiplier, &prize);
}

void SampledReturnChunk::countSpin(SampledReturnTotals& totals) {
  // The counter moves past its limit after the last spin: 10 becomes 11, which endSequence() takes
  // as used up when the limit is 10.
  if (feature_.freeGame > 0)
    ++feature_.freeGame;
  else if (feature_.freeSpin > 0)
    ++feature_.freeSpin;
  else
    ++totals.paidSpins;
}

bool SampledReturnChunk::drawJackpot(int& prize) {
  if (!JackpotFalls(random_.next(), pot_, tenths_, plan_.jackpotTrigger)) return true;
  const auto& settings = def_.gameSettings;
  // Summed in 64 bits so three large counts fit. The settings do not change during a run, so a tie
  // at five tenths rounds the same way throughout.
  const std::int64_t spinTotal = static_cast<std::int64_t>(settings[slot::freeGamesPlayed]) +
                                 settings[slot::freeSpinsPlayed] + settings[slot::paidSpinsPlayed];
  if (!AddJackpot(prize, pot_, tenths_, settings[slot::gameLimit], spinTotal)) return false;
  pot_ = settings[slot::jackpotStartAmount];
  tenths_ = 0;
  return true;
}

void SampledReturnChunk::checkTriggers() {
  // These flags only receive results of the call and are not read here; the feature counters carry
  // the outcome.
  Flag gamesQueued = kFalse, spinsQueued = kFalse, sequenceStarted = kFalse;
  EvaluateFeatureTriggers(*rules_, feature_.freeGame, feature_.freeSpin, feature_.set, feature_.isGames,
                          gamesQueued, spinsQueued, sequenceStarted);
}

// A sequence whose games or spins are used up gives way to the next waiting one.
void SampledReturnChunk::endSequence() {
  // Going upwards means that a sequence of set 1 taking over from set 0 is itself checked in the
  // second pass.
  for (int i = 0; i <= 1; ++i) {
    if (i != feature_.set) continue;
    Flag noneLeft = kFalse;
    if (feature_.freeGame > def_.freeGamesParams[i][8]) {
      noneLeft = NextFeatureSequence(*rules_, feature_.set, feature_.freeGame, feature_.freeSpin, feature_.isGames);
    } else if (feature_.freeSpin > def_.freeSpinsParams[i][14]) {
      // holdReelsForNextSpin() leaves the flags alone when no free spins follow, so the old holds
      // are released here.
      rules_->reelHeld.fill(kFalse);
      noneLeft = NextFeatureSequence(*rules_, feature_.set, feature_.freeGame, feature_.freeSpin, feature_.isGames);
    } else {
      continue;
    }
    if (noneLeft == kTrue) return;
  }
}

// Decided afresh after each free spin; a held reel keeps its stop, so it passes again while the
// feature picture stays the same.
void SampledReturnChunk::holdReelsForNextSpin() {
  if (feature_.freeSpin <= 0) return;
  RulesContext& rules = *rules_;
  const LineStopRecord& record = rules.lineStops[0];
  for (int r = 0; r < kReels; ++r)
    rules.reelHeld[r] = toFlag(ReelHeldForNextSpin(def_, r, record[r], record[featurePictureField]));
}

void SampledReturnChunk::fail(SampledReturnTotals& totals, const char* why) {
  totals.failed = true;
  totals.failure = QString::fromLatin1(why);
}

}  // namespace tavlero
