#include "returns/SampledReturn.h"

#include "platform/Clock.h"
#include "platform/MessageService.h"
#include "returns/MoneyBackStrategy.h"
#include "returns/SampledReturnTable.h"
#include "store/SettingSlots.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tavlero {

namespace {

constexpr std::int64_t kCaptionStep = 5000;
constexpr std::int64_t kWellDoneAbove = 5000000;
// Largest lookup tables: prizes alone (4 bytes an entry), or with records.
constexpr std::int64_t kMaxPrizeTableEntries = std::int64_t{1} << 22;
constexpr std::int64_t kMaxRecordTableEntries = std::int64_t{1} << 20;

const char* const kJackpotQuestion =
    "Random Jackpot prize too high for simulation. Press Yes to add 5% to VOG - changes to the probability of "
    "no prizes are in most cases miniscule, so ignored at least in this version. To attempt simulation with "
    "Random Jackpot, reset Random jackpot prize or reduce Random Jackpot increment or deselect Random Jackpot "
    "feature or increase Game Limits or reduce MonteCarlo value";

QString processedCaption(std::int64_t spins) {
  return QStringLiteral("Processed ") + QString::number(spins / kCaptionStep * kCaptionStep);
}

bool HasFeatures(const GameDefinition& def) {
  const int used = std::clamp(def.featurePictureSlotsUsed, 0, 4);
  for (int k = 0; k < used; ++k) {
    const int picture = def.featurePictureOrder[k];
    if (picture > 0 && std::find(def.featurePictures.begin(), def.featurePictures.end(), picture) !=
                           def.featurePictures.end())
      return true;
  }
  return false;
}

// The run's trigger number: 1 .. 20 x the pot.
bool DrawJackpotTrigger(const GameDefinition& def, double seed, int& trigger) {
  int range = 0;
  if (__builtin_mul_overflow(def.gameSettings[slot::jackpotPot], 20, &range)) return false;
  RandomSource random;
  random.reseed(ChunkSeed(seed, -1));
  trigger = static_cast<int>(std::floor(static_cast<double>(random.next()) * range + 1.0));
  return true;
}

// Plays the chunks on `threads` threads while the calling thread reports
// progress; the totals come back in chunk order.
class ChunkRunner {
 public:
  ChunkRunner(const SampledReturnPlan& plan, double seed, std::int64_t spins, std::int64_t chunkSpins)
      : plan_(plan), seed_(seed), spins_(spins), chunkSpins_(chunkSpins),
        chunks_(static_cast<std::size_t>((spins + chunkSpins - 1) / chunkSpins)) {}

  SampledReturnTotals run(int threads, const SampledReturnProgress& progress, const std::atomic<bool>* cancel) {
    const int workers = std::clamp(threads, 1, static_cast<int>(chunks_.size()));
    std::vector<std::thread> pool;
    for (int t = 0; t < workers; ++t) pool.emplace_back([this] { work(); });
    report(progress, cancel, workers);
    for (std::thread& worker : pool) worker.join();
    SampledReturnTotals totals;
    for (const SampledReturnTotals& chunk : chunks_) totals.add(chunk);
    if (stop_) {
      totals.failed = true;
      totals.failure = failure_.isEmpty() ? QStringLiteral("cancelled") : failure_;
    }
    return totals;
  }

  const QString& lastCaption() const { return lastCaption_; }

 private:
  void work() {
    for (std::size_t k = nextChunk_++; k < chunks_.size() && !stop_; k = nextChunk_++) {
      const std::int64_t first = static_cast<std::int64_t>(k) * chunkSpins_;
      SampledReturnChunk chunk(plan_, ChunkSeed(seed_, static_cast<std::int64_t>(k)));
      chunks_[k] = chunk.run(std::min(chunkSpins_, spins_ - first), played_, stop_);
      if (chunks_[k].failed && !stop_.exchange(true)) {
        std::lock_guard lock(mutex_);
        failure_ = chunks_[k].failure;
      }
    }
    std::lock_guard lock(mutex_);
    ++finished_;
    done_.notify_all();
  }

  // Hands out captions until every worker is done; a cancel stops them all.
  void report(const SampledReturnProgress& progress, const std::atomic<bool>* cancel, int workers) {
    std::unique_lock lock(mutex_);
    bool allDone = false;
    while (!allDone) {
      allDone = done_.wait_for(lock, std::chrono::milliseconds(50), [&] { return finished_ == workers; });
      if (cancel != nullptr && cancel->load()) stop_ = true;
      if (progress) reportSteps(progress, lock);
    }
  }

  // One caption for every 5000 spins played since the last one, in order,
  // so the caller sees each step however the chunks are spread over threads.
  void reportSteps(const SampledReturnProgress& progress, std::unique_lock<std::mutex>& lock) {
    const std::int64_t played = played_.load(std::memory_order_relaxed);
    for (std::int64_t next = shown_ + kCaptionStep; next <= played && !stop_; next += kCaptionStep) {
      shown_ = next;
      lastCaption_ = processedCaption(next);
      lock.unlock();
      progress(lastCaption_);
      lock.lock();
    }
  }

  const SampledReturnPlan& plan_;
  const double seed_;
  const std::int64_t spins_;
  const std::int64_t chunkSpins_;
  std::vector<SampledReturnTotals> chunks_;
  std::atomic<std::size_t> nextChunk_{0};
  std::atomic<std::int64_t> played_{0};
  std::atomic<bool> stop_{false};  // a cancel or a failed chunk ends the others
  std::int64_t shown_ = 0;  // spins of the last caption handed out
  QString lastCaption_;
  QString failure_;
  std::mutex mutex_;
  std::condition_variable done_;
  int finished_ = 0;
};

// The figures of a finished run (Results, steps 2 to 8).
void FormFigures(const GameDefinition& def, bool flatJackpot, SampledReturnResult& result) {
  const SampledReturnTotals& totals = result.totals;
  const auto& settings = def.gameSettings;
  const double spins = static_cast<double>(totals.spins);
  result.noPrizeChance = static_cast<float>((1.0 - static_cast<double>(totals.winCounts[1]) / spins) * 100.0);
  result.returnPercent =
      static_cast<float>(100.0 * static_cast<double>(totals.accumulator) / static_cast<double>(totals.paidSpins));
  if (flatJackpot) result.returnPercent += 5;

  const int threshold = std::clamp(settings[slot::moneyBackThreshold], 0, kMaxMoneyBackThreshold);
  MoneyBackStrategy strategy;
  BetTotals betTotals{};
  strategy.LoadBetTotals(settings, betTotals);
  auto sequences = std::make_unique<BetSequenceTable>();
  if (result.noPrizeChance < 100 && settings[slot::moneyBackSpins] > 0)
    result.bestRatio = BestMoneyBackRatio(result.returnPercent, result.noPrizeChance, strategy, *sequences);

  ReturnFigures& figures = result.figures;
  figures.returnPercent = result.returnPercent;
  figures.noPrizeChance = result.noPrizeChance;
  figures.bestRatio = result.bestRatio;
  figures.moneyBackActive = threshold >= 1 && settings[slot::moneyBackSpins] > 0;
  figures.storesThresholdWinCount = true;
  figures.thresholdWinCount = threshold > 0 ? totals.winCounts[threshold] : 0;
  figures.moneyBackExponent = MoneyBackExponent(spins, figures.thresholdWinCount);
}

int threadsToUse(int requested) {
  if (requested > 0) return requested;
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// What the chunks share: jackpot, threshold, features and the lookup table.
bool PlanRun(const GameDefinition& def, const SampledReturnOptions& options, std::int64_t spins,
             SampledReturnPlan& plan, std::unique_ptr<SampledReturnTable>& table) {
  plan.definition = &def;
  plan.simulateJackpot = def.gameSettings[slot::jackpotEnabled] == 1 && !options.flatJackpot;
  plan.threshold = std::clamp(def.gameSettings[slot::moneyBackThreshold], 0, kMaxMoneyBackThreshold);
  plan.hasFeatures = HasFeatures(def);
  if (plan.simulateJackpot && !DrawJackpotTrigger(def, options.seed, plan.jackpotTrigger)) return false;
  // Building costs one evaluation an entry: worth it when the spins outnumber them.
  if (options.useTable && SampledReturnTable::entriesFor(def) <= spins)
    table = SampledReturnTable::build(def, threadsToUse(options.threads),
                                      plan.hasFeatures ? kMaxRecordTableEntries : kMaxPrizeTableEntries,
                                      plan.hasFeatures);
  plan.table = table.get();
  return true;
}

// The caption the recalculation button keeps after a run of `spins`.
QString FinalCaption(std::int64_t spins) {
  if (spins > kWellDoneAbove) return QStringLiteral("Well done!");
  return spins >= kCaptionStep ? processedCaption(spins) : QString();
}

}  // namespace

SampledReturnResult SimulateReturn(const GameDefinition& def, const SampledReturnOptions& options,
                                   const SampledReturnProgress& progress, const std::atomic<bool>* cancel) {
  SampledReturnResult result;
  const std::int64_t spins = def.gameSettings[slot::monteCarloSpins];
  SampledReturnPlan plan;
  std::unique_ptr<SampledReturnTable> table;
  if (spins <= 0) {
    result.failure = QStringLiteral("no sample size is set");
    return result;
  }
  if (!PlanRun(def, options, spins, plan, table)) {
    result.failure = QStringLiteral("the jackpot's trigger range overflowed");
    return result;
  }
  result.jackpotTrigger = plan.jackpotTrigger;
  result.usedTable = table != nullptr;

  // A simulated pot carries from spin to spin: one chunk, in order.
  const std::int64_t chunkSpins = plan.simulateJackpot ? spins : std::max<std::int64_t>(options.chunkSpins, 1);
  ChunkRunner runner(plan, options.seed, spins, chunkSpins);
  result.totals = runner.run(threadsToUse(options.threads), progress, cancel);
  if (result.totals.failed) {
    result.failure = result.totals.failure;
    return result;
  }
  result.caption = FinalCaption(spins);
  if (progress && !result.caption.isEmpty() && result.caption != runner.lastCaption()) progress(result.caption);
  if (result.totals.paidSpins <= 0) {
    result.failure = QStringLiteral("no paid spin was played");
    return result;
  }
  FormFigures(def, options.flatJackpot, result);
  result.completed = true;
  return result;
}

bool StoreSampledReturn(const SampledReturnResult& result, SettingsArray& settings) {
  if (!result.completed) return false;
  return StoreReturnFigures(result.figures, settings);
}

bool JackpotTooHighForSimulation(const SettingsArray& settings) {
  if (settings[slot::jackpotEnabled] != 1) return false;
  const double highest = static_cast<double>(settings[slot::monteCarloSpins]) / 10.0 *
                             settings[slot::jackpotIncrementTenths] +
                         settings[slot::jackpotPot] + 1.0;
  return highest > settings[slot::gameLimit];
}

JackpotSimulation ChooseJackpotSimulation(const SettingsArray& settings) {
  if (!JackpotTooHighForSimulation(settings)) return JackpotSimulation::Simulate;
  const MessageAnswer answer =
      messages().show(QString::fromLatin1(kJackpotQuestion), MessageButtons::YesNo, MessageIcon::None);
  return answer == MessageAnswer::Yes ? JackpotSimulation::FlatFive : JackpotSimulation::Declined;
}

double ClockRunSeed() {
  const QDateTime before = currentDateTime();
  const QDateTime after = currentDateTime();
  auto dayFraction = [](const QDateTime& t) {
    return static_cast<float>(t.time().msecsSinceStartOfDay() / 86400000.0);
  };
  const float day = static_cast<float>(before.date().toJulianDay() - QDate(1899, 12, 30).toJulianDay());
  const double power = std::pow(static_cast<double>(day), 2.0 * dayFraction(after) + 1.0);
  return static_cast<float>(power * (2.0 * dayFraction(before) + 1.0));
}

double ChunkSeed(double runSeed, std::int64_t chunk) {
  std::uint64_t x = std::bit_cast<std::uint64_t>(runSeed + 0.0) ^
                    (static_cast<std::uint64_t>(chunk) + 1) * 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  x ^= x >> 31;
  return static_cast<double>(x >> 11);  // 53 bits: every value a distinct double
}

}  // namespace tavlero
