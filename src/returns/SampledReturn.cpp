/*
 * Estimates a game's return by playing random spins in chunks over several threads. SimulateReturn
 * works on its own copy of the definition: PlanRun settles what the chunks share, the runner plays
 * them, and FormFigures turns the totals into percentages that StoreSampledReturn can write to the
 * settings. The plan holds plain pointers to that copy and to the lookup table, so both must
 * outlive the runner. Whether a high jackpot is simulated or replaced by a flat 5 is asked
 * separately; the run itself only reads the choice from its options.
 */
#include "returns/SampledReturn.h"

#include "platform/Clock.h"
#include "platform/MessageService.h"
#include "returns/MoneyBackStrategy.h"
#include "returns/SampledReturnRunner.h"
#include "returns/SampledReturnTable.h"
#include "store/PrizeTableHelpers.h"
#include "store/SettingSlots.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace tavlero {

namespace {

constexpr std::int64_t kWellDoneAbove = 5000000;
// Largest lookup tables: prizes alone (4 bytes an entry), or with records.
constexpr std::int64_t kMaxPrizeTableEntries = std::int64_t{1} << 22;
constexpr std::int64_t kMaxRecordTableEntries = std::int64_t{1} << 20;

const char* const kJackpotQuestion =
    "Random Jackpot prize too high for simulation. Press Yes to add 5% to VOG - changes to the probability of "
    "no prizes are in most cases miniscule, so ignored at least in this version. To attempt simulation with "
    "Random Jackpot, reset Random jackpot prize or reduce Random Jackpot increment or deselect Random Jackpot "
    "feature or increase Game Limits or reduce MonteCarlo value";

// Decides whether the lookup table has to carry records, which also lowers its permitted size. The
// clamp keeps the index inside the first four places whatever the definition holds; a place counts
// only if its picture is positive and is also found among the feature pictures.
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
  // A pot above 107,374,182 makes the range overflow an int, and the run is then refused.
  if (__builtin_mul_overflow(def.gameSettings[slot::jackpotPot], 20, &range)) return false;
  RandomSource random;
  // Chunk number -1 keeps the trigger's random stream apart from those of chunks numbered from 0.
  random.reseed(ChunkSeed(seed, -1));
  // With a pot of 50 the range is 1000, so a draw of 0.25 gives trigger 251.
  trigger = static_cast<int>(std::floor(static_cast<double>(random.next()) * range + 1.0));
  return true;
}

// The figures of a finished run: the return, the chance of no prize and money back.
void FormFigures(const GameDefinition& def, bool flatJackpot, SampledReturnResult& result) {
  const SampledReturnTotals& totals = result.totals;
  const auto& settings = def.gameSettings;
  const double spins = static_cast<double>(totals.spins);
  // winCounts[1] is taken as the spins that won anything: 200,000 out of 1,000,000 gives 80 per
  // cent without a prize.
  result.noPrizeChance = static_cast<float>((1.0 - static_cast<double>(totals.winCounts[1]) / spins) * 100.0);
  // Divides by paid spins, not all spins; the caller has already turned away a run with none.
  result.returnPercent =
      static_cast<float>(100.0 * static_cast<double>(totals.accumulator) / static_cast<double>(totals.paidSpins));
  // Added before the money-back ratio is sought, so that search sees the raised return too.
  if (flatJackpot) result.returnPercent += 5;

  const int threshold = std::clamp(settings[slot::moneyBackThreshold], 0, kMaxMoneyBackThreshold);
  MoneyBackStrategy strategy;
  BetTotals betTotals{};
  strategy.LoadBetTotals(settings, betTotals);
  auto sequences = std::make_unique<BetSequenceTable>();
  const std::int64_t thresholdCount = threshold > 0 ? totals.winCounts[threshold] : 0;
  // Has to be set before the ratio search below, which is given this strategy.
  strategy.SetQualifyingChance(QualifyingChancePercent(threshold, static_cast<double>(thresholdCount), spins));
  if (result.noPrizeChance < 100 && settings[slot::moneyBackSpins] > 0)
    result.bestRatio = BestMoneyBackRatio(result.returnPercent, result.noPrizeChance, strategy, *sequences);

  ReturnFigures& figures = result.figures;
  figures.returnPercent = result.returnPercent;
  figures.noPrizeChance = result.noPrizeChance;
  figures.bestRatio = result.bestRatio;
  figures.storesThresholdWinCount = true;
  figures.thresholdWinCount = thresholdCount;
}

int threadsToUse(int requested) {
  if (requested > 0) return requested;
  // hardware_concurrency may return 0 when the count is unknown; at least one thread is still
  // used.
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
  // Ownership stays with the caller's unique_ptr; the pointer is null when no table was made.
  plan.table = table.get();
  return true;
}

// The caption the recalculation button keeps after a run of `spins`.
QString FinalCaption(std::int64_t spins) {
  if (spins > kWellDoneAbove) return QStringLiteral("Well done!");
  return spins >= kCaptionStep ? ProcessedCaption(spins) : QString();
}

}  // namespace

// On failure the result comes back with a reason in failure and completed still unset, which makes
// StoreSampledReturn refuse it.
SampledReturnResult SimulateReturn(const GameDefinition& given, const SampledReturnOptions& options,
                                   const SampledReturnProgress& progress, const std::atomic<bool>* cancel) {
  // A loaded game counts the places of its contention order before it is
  // played; the run counts them the same way, so a design handed over right
  // after its feature owners changed is valued as it will be played.
  GameDefinition def = given;
  int placesUsed = 0;
  CountFeaturePictures(placesUsed, def);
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
  const std::int64_t chunkSpins =
      plan.simulateJackpot ? spins : options.chunkSpins > 0 ? options.chunkSpins : RunChunkSpins(spins);
  SampledReturnRunner runner(plan, options.seed, spins, chunkSpins);
  result.totals = runner.run(threadsToUse(options.threads), progress, cancel);
  if (result.totals.failed) {
    result.failure = result.totals.failure;
    return result;
  }
  result.caption = FinalCaption(spins);
  // Reports the closing caption only if the runner did not already send the same one last.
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

// Compares the highest pot the run could build up with the game limit. With 1,000,000 spins, an
// increment of 5 tenths and a pot of 1000 it is 501,001. The sum is done in double, so large
// settings cannot overflow an int.
bool JackpotTooHighForSimulation(const SettingsArray& settings) {
  if (settings[slot::jackpotEnabled] != 1) return false;
  const double highest = static_cast<double>(settings[slot::monteCarloSpins]) / 10.0 *
                             settings[slot::jackpotIncrementTenths] +
                         settings[slot::jackpotPot] + 1.0;
  return highest > settings[slot::gameLimit];
}

// Shows the question only when the pot could pass the limit; any answer but Yes declines.
JackpotSimulation ChooseJackpotSimulation(const SettingsArray& settings) {
  if (!JackpotTooHighForSimulation(settings)) return JackpotSimulation::Simulate;
  const MessageAnswer answer =
      messages().show(QString::fromLatin1(kJackpotQuestion), MessageButtons::YesNo, MessageIcon::None);
  return answer == MessageAnswer::Yes ? JackpotSimulation::FlatFive : JackpotSimulation::Declined;
}

// Raises the day number to a power between 1 and 3 set by the time of day, then scales it by 1 to
// 3. At noon, day 40000 gives 40000 squared times 2, or 3,200,000,000.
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

// Rounds up to about 256 chunks within fixed bounds: 1,000,000 spins give chunks of 3907, while
// 100,000 would give 391 and are raised to 1000. The size depends on the spins alone, not on the
// thread count.
std::int64_t RunChunkSpins(std::int64_t spins) {
  constexpr std::int64_t kChunksPerRun = 256;
  constexpr std::int64_t kFewestSpins = 1000;
  constexpr std::int64_t kMostSpins = std::int64_t{1} << 20;
  return std::clamp((spins + kChunksPerRun - 1) / kChunksPerRun, kFewestSpins, kMostSpins);
}

double ChunkSeed(double runSeed, std::int64_t chunk) {
  // Adding 0.0 turns a negative zero into a positive one, so both seeds start the same run.
  std::uint64_t x = std::bit_cast<std::uint64_t>(runSeed + 0.0) ^
                    (static_cast<std::uint64_t>(chunk) + 1) * 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  x ^= x >> 31;
  return static_cast<double>(x >> 11);  // 53 bits: every value a distinct double
}

}  // namespace tavlero
