/*
 * Checks the sampled return against figures worked out independently, and checks the jackpot and
 * reel-hold rules. Small designs go through SimulateReturn with a fixed seed, so their totals
 * repeat; these are compared with a full enumeration, with the exact calculation, or with a second
 * run that differs in one respect, such as threads or lookup. Comparisons with exact figures allow
 * four standard errors, while runs that must agree need equal integer totals. Results reach the
 * settings through StoreSampledReturn, which refuses a run that did not complete. The last tests
 * call the jackpot and hold functions directly with values worked out by hand.
 */
#include "returns/SampledReturn.h"

#include "RandomDesigns.h"
#include "SampledReturnTestDesigns.h"
#include "platform/MessageService.h"
#include "returns/ExactReturn.h"
#include "store/PayRulesRevision.h"
#include "rules/SpinEvaluation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

using namespace tavlero;
using namespace tavlero::sampled;

namespace {

// A chunk of 0 leaves the chunk size to the run itself. Tests that compare thread counts or lookup
// modes must pass the same seed and chunk to both runs.
SampledReturnOptions optionsWith(double seed, int threads, std::int64_t chunk = 0, bool table = true) {
  SampledReturnOptions options;
  options.seed = seed;
  options.threads = threads;
  options.chunkSpins = chunk;
  options.useTable = table;
  return options;
}

// Mean and variance of the middle line's prize over every stop combination,
// weighted by the stops of each picture (the design has no scatter, so the
// middle row decides).
struct Moments {
  // Mean and variance are in credits for one spin, and winChance is a fraction from 0 to 1, so
  // each needs a factor of 100 before it is compared with a percentage. weightedSum stays an
  // integer so that it can be matched exactly with the exact calculation's lineWinSum.
  double mean = 0;
  double variance = 0;
  double winChance = 0;
  std::int64_t weightedSum = 0;
};

// Walks through every combination of one picture per reel instead of every combination of stops:
// four pictures need 4^5 = 1024 evaluations instead of 24^5 = 7,962,624. One stop for each picture
// is enough because only the middle row decides the prize. This holds only for designs without
// scatters.
Moments exactMoments(const GameDefinition& def) {
  RulesContext rules(def);
  rules.overrideLinesBet(0);
  // [reel][picture]: a stop whose middle row (one below the stop) shows the picture
  std::array<std::array<int, kMaxPictures + 1>, kReels> stopOf{};
  // The middle row of stop 1 wraps round to strip position 24. When a picture appears more than
  // once, the last stop found is kept, and the others are accounted for by the weight.
  for (int r = 0; r < kReels; ++r)
    for (int stop = 1; stop <= kStops; ++stop) stopOf[r][def.reelStrips[r][stop == 1 ? 24 : stop - 1]] = stop;
  Moments m;
  double sumSquares = 0;
  std::int64_t wins = 0;
  const int n = def.pictureCount;
  LineWinCounts counts{};
  LineWins wins0{};
  std::array<int, kReels> picture{1, 1, 1, 1, 1};
  for (int combination = 0; combination < static_cast<int>(std::pow(n, kReels)); ++combination) {
    // The weight is the number of stop combinations that show these five pictures: counts of 2, 3,
    // 1, 4 and 2 give 48. A picture missing from a reel makes it 0, so the combination adds
    // nothing to the sums.
    std::int64_t weight = 1;
    for (int r = 0; r < kReels; ++r) {
      weight *= def.reelPictureCounts[r + 1][picture[r]];
      rules.reelStops[r] = stopOf[r][picture[r]];
    }
    EvaluateSpinPrizes(rules, counts, wins0);
    int prize = 0;
    EXPECT_TRUE(MiddleLinePrize(def, counts, wins0, prize));
    m.weightedSum += weight * prize;
    sumSquares += static_cast<double>(weight) * prize * prize;
    if (prize > 0) wins += weight;
    // Counts up like an odometer with digits 1 to n, the last reel turning fastest. With four
    // pictures, 1 1 1 1 4 is followed by 1 1 1 2 1: reel 5 passes 4, returns to 1 and carries to
    // reel 4.
    for (int r = kReels - 1; r >= 0 && ++picture[r] > n; --r) picture[r] = 1;
  }
  // The weights of all combinations add up to 24^5, so dividing by it turns the sums into
  // averages. The variance is the mean of the squares less the square of the mean.
  const double all = std::pow(24.0, kReels);
  m.mean = static_cast<double>(m.weightedSum) / all;
  m.variance = sumSquares / all - m.mean * m.mean;
  m.winChance = static_cast<double>(wins) / all;
  return m;
}

// A design of every pay rule, with pairs and singles, that the exact
// calculation accepts.
GameDefinition mixedRulesDesign(int spins) {
  // The scatter count stays at its default of 0, which exactMoments depends on. The fixed
  // generator seed makes this the same design in every test that uses it.
  tavlero::testing::DesignOptions options;
  options.minPictures = 6;
  options.maxPictures = 8;
  GameDefinition def = tavlero::testing::RandomDesign(31, options).Definition();
  baseSettings(def, spins);
  return def;
}

// The mixed design with its first picture paying left to right and middle
// threes, not right to left: its middle three pays beside a fourth on reel 5.
GameDefinition middleThreesDesign(int spins) {
  // Only the first picture's pay flags, its three-of-a-kind prize and some of its stops change.
  // The prize is raised to at least 20, so the middle three is certain to pay something.
  GameDefinition def = mixedRulesDesign(spins);
  auto& row = def.prizeTable[1];
  row[paysLeftToRightColumn] = 1;
  row[paysRightToLeftColumn] = 0;
  row[paysMiddleThreesColumn] = 1;
  row[paysAnyPositionColumn] = 0;
  row[threeOfAKindColumn] = std::max(row[threeOfAKindColumn], 20);
  // Picture 1 on two stops of every reel at least.
  for (int r = 1; r <= kReels; ++r) {
    // Tries stops 1, 6, 11, 16 and 21 until the reel shows picture 1 twice. Each replaced stop
    // moves one count from the old picture to picture 1, because exactMoments weights by the
    // counts and they must match the strips. Strips number the reels from 0 and counts from 1,
    // hence r - 1.
    for (int stop = 1; stop <= kStops && def.reelPictureCounts[r][1] < 2; stop += 5) {
      int& shown = def.reelStrips[r - 1][stop];
      if (shown == 1) continue;
      --def.reelPictureCounts[r][shown];
      shown = 1;
      ++def.reelPictureCounts[r][1];
    }
  }
  return def;
}

TEST(SimulateReturn, LiesWithinFourStandardErrorsOfTheExactReturn) {
  const int spins = 4000000;
  // Makes sure the third design really exercises the middle-three rule. Without this, a change to
  // the generator could leave the test passing while it no longer covers that case.
  ASSERT_TRUE(PayRulesMayChangeReturn(middleThreesDesign(spins))) << "a middle three beside a fourth pays";
  for (const GameDefinition& def : {fourPictureDesign(spins), mixedRulesDesign(spins), middleThreesDesign(spins)}) {
    const Moments moments = exactMoments(def);
    const ExactReturnResult exact = CalculateExactReturn(def, def.reelPictureCounts, def.pictureCount);
    ASSERT_TRUE(exact.completed);
    // Two independent calculations must give the same integer before either serves as the
    // reference for the sample.
    ASSERT_EQ(exact.lineWinSum, moments.weightedSum) << "the exact calculation and the enumeration agree";
    ASSERT_GT(exact.lineWinSum, 0);
    const SampledReturnResult result = SimulateReturn(def, optionsWith(20240611, 4));
    ASSERT_TRUE(result.completed) << result.failure.toStdString();
    EXPECT_TRUE(result.usedTable);
    EXPECT_EQ(result.totals.spins, spins);
    EXPECT_EQ(result.totals.paidSpins, spins);
    // The standard error of a mean over N spins is the square root of variance / N, times 100 for
    // percentage points. The seed is fixed, so the test does not fail now and then by chance; a
    // change in how random numbers are drawn would give it a new sample.
    const double returnError = 100.0 * std::sqrt(moments.variance / spins);
    EXPECT_NEAR(result.returnPercent, exact.returnPercent, 4 * returnError) << def.pictureCount << " pictures";
    // A spin either wins or does not, so the variance is p(1 - p), the same for the win chance as
    // for the no-prize chance. With p = 0.3 and 4,000,000 spins the error is about 0.023 points,
    // and four of them allow about 0.092.
    const double noPrizeError = 100.0 * std::sqrt(moments.winChance * (1 - moments.winChance) / spins);
    EXPECT_NEAR(result.noPrizeChance, exact.noPrizeChance, 4 * noPrizeError) << def.pictureCount << " pictures";
  }
  // Pins the enumeration itself to a known value: 7,429,843 credits over 7,962,624 stop
  // combinations is a return of about 93.30898 percent.
  EXPECT_EQ(exactMoments(fourPictureDesign(spins)).weightedSum, 7429843) << "the four-picture design's line wins";
}

// The money-back figure of a sample is valued by the same run as the exact
// one, from the sampled chances: the two lie within what the sample's own
// spread of the return and of the chances allows.
TEST(SimulateReturn, MoneyBackAgreesWithTheExactFigure) {
  const int spins = 2000000;
  GameDefinition def = fourPictureDesign(spins);
  def.gameSettings[slot::moneyBackSpins] = 6;
  def.gameSettings[slot::moneyBackThreshold] = 2;
  const Moments moments = exactMoments(def);
  const ExactReturnResult exact = CalculateExactReturn(def, def.reelPictureCounts, def.pictureCount);
  const SampledReturnResult sampled = SimulateReturn(def, optionsWith(7, 4));
  ASSERT_TRUE(exact.completed && sampled.completed);
  const double exactFigure = exact.returnPercent * exact.bestRatio;
  // If money back added nothing, the comparison below would only repeat the check of the plain
  // return.
  ASSERT_GT(exactFigure, exact.returnPercent + 1.0) << "money back adds to this design";
  // How far four standard errors of the chances move the exact figure.
  const double chanceError = 100.0 * std::sqrt(moments.winChance * (1 - moments.winChance) / spins);
  // Values money back a second time with the no-prize chance raised by four standard errors and
  // everything else left exact. The distance between that figure and the exact one shows how
  // strongly sampling noise in the chance can move the result. The win count is read at index 2 to
  // match the threshold set above.
  MoneyBackStrategy strategy;
  BetTotals bets{};
  strategy.LoadBetTotals(def.gameSettings, bets);
  strategy.SetQualifyingChance(ExactQualifyingChance(def.gameSettings, exact.winCount[2]));
  BetSequenceTable table{};
  const double moved =
      exact.returnPercent *
      BestMoneyBackRatio(exact.returnPercent, exact.noPrizeChance + static_cast<float>(4 * chanceError), strategy, table);
  const double returnError = 100.0 * std::sqrt(moments.variance / spins);
  // The figure is the return times the ratio, so the error of the return is scaled by the ratio,
  // and the shift caused by the chance is added on top.
  EXPECT_NEAR(sampled.returnPercent * sampled.bestRatio, exactFigure,
              4 * returnError * exact.bestRatio + std::fabs(moved - exactFigure));
}

TEST(SimulateReturn, TheLookupAgreesWithEvaluatingEverySpin) {
  for (const int featureSlots : {0, 2}) {
    GameDefinition def = featureDesign(300000);
    // The order is cleared together with the number of slots, because contenders are counted from
    // the order and a leftover order would bring the features back.
    def.featurePictureSlotsUsed = featureSlots;  // 0: the prize is a function of the stops
    if (featureSlots == 0) def.featurePictureOrder = {};
    const SampledReturnResult looked = SimulateReturn(def, optionsWith(77, 2, 50000, true));
    const SampledReturnResult evaluated = SimulateReturn(def, optionsWith(77, 2, 50000, false));
    // Confirms that the two runs took different paths; otherwise equal totals would prove nothing.
    // Both use the same seed, threads and chunk size, so the lookup is the only difference.
    ASSERT_TRUE(looked.usedTable);
    ASSERT_FALSE(evaluated.usedTable);
    EXPECT_EQ(looked.totals.accumulator, evaluated.totals.accumulator) << featureSlots;
    EXPECT_EQ(looked.totals.paidSpins, evaluated.totals.paidSpins) << featureSlots;
    EXPECT_EQ(looked.totals.winCounts, evaluated.totals.winCounts) << featureSlots;
    EXPECT_GT(looked.totals.accumulator, 0);
  }
}

TEST(SimulateReturn, ContendersAreCountedFromTheOrderAsPlayCountsThem) {
  // The panel hands over a design whose owners have just changed, before any
  // load has counted the places of its contention order.
  GameDefinition counted = featureDesign(100000);
  // stale keeps the order but claims no slots, and must play exactly like counted. none keeps the
  // slot number but has no order, and must play differently. Together they show that the order
  // decides and the stored number does not.
  GameDefinition stale = counted;
  stale.featurePictureSlotsUsed = 0;
  GameDefinition none = counted;
  none.featurePictureOrder = {};
  const SampledReturnResult expected = SimulateReturn(counted, optionsWith(91, 2, 25000, true));
  const SampledReturnResult given = SimulateReturn(stale, optionsWith(91, 2, 25000, true));
  const SampledReturnResult without = SimulateReturn(none, optionsWith(91, 2, 25000, true));
  EXPECT_EQ(given.totals.accumulator, expected.totals.accumulator);
  EXPECT_EQ(given.totals.winCounts, expected.totals.winCounts);
  EXPECT_NE(without.totals.accumulator, expected.totals.accumulator) << "the features take part";
}

TEST(SimulateReturn, ASeedGivesTheSameFiguresOnAnyNumberOfThreads) {
  GameDefinition def = featureDesign(400000);
  def.gameSettings[slot::moneyBackThreshold] = 3;
  // 400,000 spins in chunks of 50,000 make eight chunks, enough to give each of the eight threads
  // one. Totals may depend on the seed and the chunk size, but not on which thread plays a chunk.
  const SampledReturnResult one = SimulateReturn(def, optionsWith(1234, 1, 50000));
  const SampledReturnResult again = SimulateReturn(def, optionsWith(1234, 1, 50000));
  const SampledReturnResult eight = SimulateReturn(def, optionsWith(1234, 8, 50000));
  const SampledReturnResult other = SimulateReturn(def, optionsWith(4321, 8, 50000));
  ASSERT_TRUE(one.completed);
  EXPECT_LT(one.totals.paidSpins, one.totals.spins) << "free games and spins were played";
  for (const SampledReturnResult* run : {&again, &eight}) {
    EXPECT_EQ(run->totals.accumulator, one.totals.accumulator);
    EXPECT_EQ(run->totals.paidSpins, one.totals.paidSpins);
    EXPECT_EQ(run->totals.winCounts, one.totals.winCounts);
    // Exact equality of a floating-point figure is fair here, because it has to follow from
    // identical integer totals.
    EXPECT_EQ(run->returnPercent, one.returnPercent);
  }
  EXPECT_NE(other.totals.accumulator, one.totals.accumulator);
}

// With the chunks the run's size gives, as the configuration panel runs it.
TEST(SimulateReturn, TheRunsOwnChunksGiveTheSameFiguresOnAnyNumberOfThreads) {
  const GameDefinition def = featureDesign(300000);
  const SampledReturnResult one = SimulateReturn(def, optionsWith(55, 1));
  ASSERT_TRUE(one.completed);
  for (const int threads : {2, 3, 8, 0}) {
    const SampledReturnResult run = SimulateReturn(def, optionsWith(55, threads));
    EXPECT_EQ(run.totals.accumulator, one.totals.accumulator) << threads << " threads";
    EXPECT_EQ(run.totals.paidSpins, one.totals.paidSpins) << threads << " threads";
    EXPECT_EQ(run.totals.winCounts, one.totals.winCounts) << threads << " threads";
  }
}

// Single precision holds every integer only up to 2^24 = 16,777,216. Picture 1 fills all 24 stops
// of each reel, so each spin pays 3 and 6,000,000 spins pay 18,000,000; a float sum would start to
// lose credits before the end.
TEST(SimulateReturn, TheAccumulatorIsExactBeyondSinglePrecision) {
  GameDefinition def;
  def.pictureCount = 3;
  setPrizes(def, 1, {3, 0, 0, 0, 0});
  fillReels(def, {24, 0, 0}, 1);  // five of a kind on every spin
  baseSettings(def, 6000000);     // 18,000,000 credits: above 2^24
  const SampledReturnResult result = SimulateReturn(def, optionsWith(5, 4));
  ASSERT_TRUE(result.completed);
  EXPECT_EQ(result.totals.accumulator, 18000000);
  EXPECT_FLOAT_EQ(result.returnPercent, 300.0f);
  EXPECT_FLOAT_EQ(result.noPrizeChance, 0.0f);
}

TEST(StoreSampledReturn, FiguresAreStoredTogetherOrNotAtAll) {
  GameDefinition def = fourPictureDesign(100000);
  def.gameSettings[slot::moneyBackSpins] = 3;
  def.gameSettings[slot::moneyBackThreshold] = 2;
  SettingsArray settings{};
  settings[slot::returnWhole] = 55;
  settings[slot::noPrizeChanceWhole] = 44;
  settings[slot::thresholdWinCount] = 7;
  const SettingsArray before = settings;

  // The flag is already set when the run starts, so the run cannot complete. The values 55, 44 and
  // 7 would reveal a partial store.
  std::atomic<bool> cancel{true};
  const SampledReturnResult cancelled = SimulateReturn(def, optionsWith(3, 2, 10000, false), {}, &cancel);
  EXPECT_FALSE(cancelled.completed);
  EXPECT_FALSE(StoreSampledReturn(cancelled, settings));
  EXPECT_EQ(settings, before);

  const SampledReturnResult done = SimulateReturn(def, optionsWith(3, 2));
  ASSERT_TRUE(StoreSampledReturn(done, settings));
  EXPECT_EQ(settings[slot::returnWhole], static_cast<int>(done.returnPercent));
  EXPECT_EQ(settings[slot::noPrizeChanceWhole], static_cast<int>(done.noPrizeChance));
  // The stored count is the one at the design's money-back threshold, which is 2 here.
  EXPECT_EQ(settings[slot::thresholdWinCount], done.totals.winCounts[2]);
  EXPECT_GT(settings[slot::moneyBackReturnWhole], 0);
}

TEST(StoreSampledReturn, ADesignThatPaysNothingStoresZero) {
  GameDefinition def = fourPictureDesign(20000);
  for (int p = 1; p <= 4; ++p) def.prizeTable[p] = {};
  SettingsArray settings{};
  settings[slot::returnWhole] = 95;
  settings[slot::returnFraction] = 123;
  // A count of zero is a real result and must replace the old 9, not be passed over as if there
  // were nothing to store.
  settings[slot::thresholdWinCount] = 9;
  const SampledReturnResult result = SimulateReturn(def, optionsWith(8, 2));
  ASSERT_TRUE(result.completed);
  EXPECT_EQ(result.returnPercent, 0.0f);
  ASSERT_TRUE(StoreSampledReturn(result, settings));
  EXPECT_EQ(settings[slot::returnWhole], 0) << "no stale return survives";
  EXPECT_EQ(settings[slot::returnFraction], 9999) << "the decimal store's form of a figure below one";
  EXPECT_EQ(settings[slot::thresholdWinCount], 0);
}

// Captions are "Processed N" with N a growing multiple of 5000.
void expectGrowingSteps(const std::vector<QString>& captions, std::int64_t spins) {
  std::int64_t last = 0;
  for (const QString& caption : captions) {
    if (caption == QStringLiteral("Well done!")) continue;
    ASSERT_TRUE(caption.startsWith(QStringLiteral("Processed "))) << caption.toStdString();
    // The prefix with its space is ten characters long. Text that is not a number converts to 0,
    // which then fails the check against last, since last starts at 0.
    const std::int64_t n = caption.mid(10).toLongLong();
    EXPECT_EQ(n % 5000, 0) << caption.toStdString();
    EXPECT_GT(n, last) << caption.toStdString();
    EXPECT_LE(n, spins) << caption.toStdString();
    last = n;
  }
}

// Captions come in whole steps of 5000: 4999 spins give none, and 12,000 end at 10,000. Chunks of
// 1000 are smaller than a step, so a step is made up of several chunks, which three threads may
// finish in any order while the numbers must still grow.
TEST(SimulateReturn, TheLastCaptionCoversTheWholeRun) {
  const struct {
    int spins;
    QString last;
  } cases[] = {{4999, {}}, {5000, QStringLiteral("Processed 5000")}, {12000, QStringLiteral("Processed 10000")}};
  for (const auto& c : cases) {
    for (const int threads : {1, 3}) {
      std::vector<QString> captions;
      const SampledReturnResult result =
          SimulateReturn(fourPictureDesign(c.spins), optionsWith(1, threads, 1000, false),
                         [&captions](const QString& caption) { captions.push_back(caption); });
      EXPECT_EQ(captions.empty() ? QString() : captions.back(), c.last) << c.spins << " spins on " << threads;
      expectGrowingSteps(captions, c.spins);
      EXPECT_EQ(result.caption, c.last) << c.spins;
    }
  }
}

// A window shows one caption at a time: it gets the latest, about 20 times a
// second at most, not one for every 5000 spins.
TEST(SimulateReturn, ALongRunEndsWellDoneAfterAFewCaptions) {
  std::vector<QString> captions;
  const auto collect = [&captions](const QString& caption) { captions.push_back(caption); };
  // The number of captions allowed depends on the time measured, so the test holds on slow and
  // fast machines alike. A run of half a second may show 12 at most, although it passes 1000 steps
  // of 5000 spins.
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(SimulateReturn(fourPictureDesign(5000000), optionsWith(1, 4, 0, false), collect).caption,
            QStringLiteral("Processed 5000000"));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  ASSERT_FALSE(captions.empty());
  EXPECT_EQ(captions.back(), QStringLiteral("Processed 5000000"));
  EXPECT_LE(static_cast<double>(captions.size()), 20 * seconds + 2) << "captions over " << seconds << " s";
  expectGrowingSteps(captions, 5000000);
  captions.clear();
  // One spin more than five million is enough to end with the closing caption. The last full step
  // must still be shown just before it.
  EXPECT_EQ(SimulateReturn(fourPictureDesign(5000001), optionsWith(1, 4), collect).caption,
            QStringLiteral("Well done!"));
  // Stops the test before size() - 2 can wrap round below zero.
  ASSERT_GE(captions.size(), 2u);
  EXPECT_EQ(captions[captions.size() - 2], QStringLiteral("Processed 5000000"));
  EXPECT_EQ(captions.back(), QStringLiteral("Well done!"));
  expectGrowingSteps(captions, 5000001);
}

// The chunk size follows from the run's size only, and leaves enough chunks
// to keep every core of a large machine busy.
TEST(SimulateReturn, RunsFromAHundredThousandSpinsSpreadOverManyChunks) {
  for (const std::int64_t spins : {100000LL, 1000000LL, 2000000LL, 50000000LL}) {
    const std::int64_t chunk = RunChunkSpins(spins);
    // The division rounds up, so a shorter last chunk counts too. For 100,000 spins this allows a
    // chunk of at most 1587.
    EXPECT_GE((spins + chunk - 1) / chunk, 64) << spins;
  }
  EXPECT_EQ(RunChunkSpins(2000), 1000) << "small runs keep chunks worth a thread";
  // Very long runs reach an upper bound of 2^20 spins a chunk, so this one is cut into 2^20
  // chunks.
  EXPECT_EQ(RunChunkSpins(std::int64_t{1} << 40), std::int64_t{1} << 20);
}

TEST(ChooseJackpotSimulation, AsksWhenThePotCouldPassTheLimit) {
  SettingsArray settings{};
  settings[slot::jackpotEnabled] = 1;
  settings[slot::jackpotPot] = 500;
  settings[slot::jackpotIncrementTenths] = 10;
  settings[slot::monteCarloSpins] = 50000;
  settings[slot::gameLimit] = 5000;
  {
    ScopedScriptedMessages box;
    // The answer has to be queued before the call, which asks its question and acts on the reply
    // at once: No declines the simulation, Yes chooses the flat five percent.
    box.queue(MessageAnswer::No);
    EXPECT_EQ(ChooseJackpotSimulation(settings), JackpotSimulation::Declined);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text,
              QStringLiteral("Random Jackpot prize too high for simulation. Press Yes to add 5% to VOG - changes to the "
                             "probability of no prizes are in most cases miniscule, so ignored at least in this "
                             "version. To attempt simulation with Random Jackpot, reset Random jackpot prize or "
                             "reduce Random Jackpot increment or deselect Random Jackpot feature or increase Game "
                             "Limits or reduce MonteCarlo value"));
    EXPECT_EQ(box.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(box.shown[0].icon, MessageIcon::None);
    box.queue(MessageAnswer::Yes);
    EXPECT_EQ(ChooseJackpotSimulation(settings), JackpotSimulation::FlatFive);
  }
  settings[slot::gameLimit] = 100000;
  EXPECT_EQ(ChooseJackpotSimulation(settings), JackpotSimulation::Simulate);
  // The limit goes back to the value that raised the question, so switching the jackpot off is the
  // only reason left for going ahead.
  settings[slot::gameLimit] = 5000;
  settings[slot::jackpotEnabled] = 0;
  EXPECT_EQ(ChooseJackpotSimulation(settings), JackpotSimulation::Simulate);
}

TEST(SimulateReturn, TheFlatJackpotAddsFivePoints) {
  GameDefinition def = fourPictureDesign(100000);
  const SampledReturnResult plain = SimulateReturn(def, optionsWith(6, 2));
  def.gameSettings[slot::jackpotEnabled] = 1;
  SampledReturnOptions flat = optionsWith(6, 2);
  flat.flatJackpot = true;
  const SampledReturnResult withFive = SimulateReturn(def, flat);
  // The five points are added to the percentage alone. Equal accumulators show that no jackpot was
  // paid into the spins, even though the feature is enabled.
  EXPECT_EQ(withFive.totals.accumulator, plain.totals.accumulator);
  EXPECT_FLOAT_EQ(withFive.returnPercent, plain.returnPercent + 5);
}

TEST(SimulateReturn, ASimulatedJackpotFallsAndRunsInOneStream) {
  GameDefinition def = fourPictureDesign(200000);
  def.gameSettings[slot::jackpotEnabled] = 1;
  def.gameSettings[slot::jackpotPot] = 20;
  def.gameSettings[slot::jackpotStartAmount] = 20;
  def.gameSettings[slot::jackpotIncrementTenths] = 1;
  const SampledReturnResult one = SimulateReturn(def, optionsWith(11, 1, 10000));
  const SampledReturnResult four = SimulateReturn(def, optionsWith(11, 4, 10000));
  ASSERT_TRUE(one.completed);
  // A pot of 20 is 200 tenths, and twice that gives the upper end of 400.
  EXPECT_GE(one.jackpotTrigger, 1);
  EXPECT_LE(one.jackpotTrigger, 20 * 20);
  EXPECT_EQ(four.totals.accumulator, one.totals.accumulator);
  def.gameSettings[slot::jackpotEnabled] = 0;
  // Paying about 20 once in some 400 spins adds around 5 points to the return. The check asks for
  // only 2, which leaves room for chance in when the jackpot falls.
  const SampledReturnResult without = SimulateReturn(def, optionsWith(11, 1, 10000));
  // A pot of 20 falls about once in 400 spins and pays about 20 each time.
  EXPECT_GT(one.returnPercent, without.returnPercent + 2);
}

TEST(SimulateReturn, AJackpotOverflowStoresNothing) {
  GameDefinition def = fourPictureDesign(10000);
  def.gameSettings[slot::jackpotEnabled] = 1;
  // 20 x 200,000,000 is 4,000,000,000, above the largest 32-bit signed integer, 2,147,483,647. The
  // run has to report this as not completed, so that StoreSampledReturn refuses it.
  def.gameSettings[slot::jackpotPot] = 200000000;  // 20 x the pot does not fit
  const SampledReturnResult result = SimulateReturn(def, optionsWith(2, 1));
  EXPECT_FALSE(result.completed);
  SettingsArray settings{};
  EXPECT_FALSE(StoreSampledReturn(result, settings));
}

TEST(JackpotFalls, TheTriggerIsTwiceTheTenthsTimesTheDraw) {
  // A pot of 10 is 100 tenths, so a draw of 0.5 puts the trigger at 101, and 100 is one too early.
  // A draw of 0 gives 1, the lowest trigger.
  EXPECT_TRUE(JackpotFalls(0.5f, 10, 0, 101));   // 2 x 0.5 x 100 + 1
  EXPECT_FALSE(JackpotFalls(0.5f, 10, 0, 100));
  EXPECT_TRUE(JackpotFalls(0.0f, 10, 0, 1));
  EXPECT_TRUE(JackpotFalls(0.25f, 0, 5, 4)) << "3.5 rounds to the even 4";
}

// A payment of 12 with more than 5 tenths becomes 13, and with fewer it stays 12. At exactly 5
// tenths the last digit of the spin total decides: 6 and 9 round up, 0 and 5 do not.
TEST(AddJackpot, TenthsRoundThePayment) {
  const struct {
    int tenths;
    std::int64_t spinTotal;
    int prize;
  } cases[] = {{5, 1236, 13}, {5, 1239, 13}, {5, 1235, 12}, {5, 1230, 12}, {6, 1230, 13}, {4, 1239, 12}};
  for (const auto& c : cases) {
    int prize = 0;
    ASSERT_TRUE(AddJackpot(prize, 12, c.tenths, 1000, c.spinTotal));
    EXPECT_EQ(prize, c.prize) << c.tenths << " tenths, total " << c.spinTotal;
  }
  // 988 + 12 already reaches the limit of 1000. The 9 tenths would otherwise round the payment up
  // to 13 and take the prize to 1001.
  int prize = 988;
  ASSERT_TRUE(AddJackpot(prize, 12, 9, 1000, 0));
  EXPECT_EQ(prize, 1000) << "no extra credit once the limit is reached";
}

TEST(ReelHeldForNextSpin, TheMiddleRowOrASubstituteHolds) {
  GameDefinition def;
  def.pictureCount = 6;
  // Picture 1 fills every stop as a neutral background, so a reel can be held only because of the
  // stops set below.
  for (int r = 0; r < kReels; ++r)
    for (int stop = 1; stop <= kStops; ++stop) def.reelStrips[r][stop] = 1;
  def.reelStrips[0][9] = 4;   // feature picture on the middle row of stop 10
  def.reelStrips[1][9] = 6;   // a substitute for it
  def.reelStrips[2][9] = 6;   // the same substitute, not allowed on reel 3
  def.substitutesFor[6][4] = kTrue;
  // Substitutes are allowed reel by reel, with reels numbered from 1 here, while the reel argument
  // of the call starts at 0. Entry 2 is therefore the reel passed as 1.
  def.substituteReels[6][2] = kTrue;
  EXPECT_TRUE(ReelHeldForNextSpin(def, 0, 10, 4));
  EXPECT_TRUE(ReelHeldForNextSpin(def, 1, 10, 4));
  EXPECT_FALSE(ReelHeldForNextSpin(def, 2, 10, 4));
  EXPECT_FALSE(ReelHeldForNextSpin(def, 0, -10, 4)) << "a reel outside the pattern turns";
  EXPECT_FALSE(ReelHeldForNextSpin(def, 3, 10, 4));

  // For a scatter the top row counts as well as the middle one. Picture 6 may replace picture 5 on
  // reel 5, so the last check fails only because a substitute there does not hold a scatter.
  def.prizeTable[5][scatterColumn] = 1;
  def.reelStrips[3][10] = 5;  // top row of stop 10
  def.reelStrips[4][10] = 6;  // a substitute on the top row does not hold a scatter
  def.substitutesFor[6][5] = kTrue;
  def.substituteReels[6][5] = kTrue;
  EXPECT_TRUE(ReelHeldForNextSpin(def, 3, 10, 5));
  EXPECT_FALSE(ReelHeldForNextSpin(def, 4, 10, 5));
}

}  // namespace
