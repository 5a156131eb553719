/*
 * Checks a design's stop counts, adds up the payline's prizes picture by picture and turns the
 * sums into the return, the chance of no prize and the best money-back ratio. The steps share one
 * ExactCalcState: it is prepared once, each picture's layouts add to it, and with scatters in play
 * a direct count of the spins then replaces the win counts. The percentages come last, from the
 * finished sums. A failed check or a ReturnCalcError ends the work with a failure text and
 * completed left false, and such a result is refused by the store step.
 */
#include "returns/ExactReturn.h"

#include "returns/ExactCalcSetup.h"
#include "returns/ExactLayouts.h"
#include "returns/SpinOutcomeCount.h"
#include "store/SettingSlots.h"

#include <QLocale>
#include <algorithm>
#include <memory>

namespace tavlero {

namespace {

// A damaged game file can hold counts no reel configuration makes; the
// counting relies on every reel holding 24 stops.
QString CheckCounts(const ReelPictureCounts& counts, int pictureCount) {
  // Tested first because the loops below index counts by picture. The 14 and 24 in the texts are
  // written out and must follow kMaxPictures and kStops.
  if (pictureCount < 1 || pictureCount > kMaxPictures)
    return QStringLiteral("The design holds %1 reel pictures; 1 to 14 are needed.").arg(pictureCount);
  for (int r = 1; r <= kReels; ++r) {
    int sum = 0;
    for (int p = 1; p <= pictureCount; ++p) {
      if (counts[r][p] < 0 || counts[r][p] > kStops)
        return QStringLiteral("Reel %1 shows picture %2 on %3 stops.").arg(r).arg(p).arg(counts[r][p]);
      sum += counts[r][p];
    }
    // Only pictures 1 to pictureCount are summed: with 20 stops on them and 4 on a higher picture,
    // the reel is reported as holding 20.
    if (sum != kStops) return QStringLiteral("Reel %1 holds %2 stops instead of 24.").arg(r).arg(sum);
  }
  return {};
}

void CountLineLayouts(ExactCalcState& st) {
  using LayoutCount = void (*)(ExactCalcState&);
  struct Step {
    int layout;
    LayoutCount count;
  };
  static constexpr Step runs[] = {{kFiveOfAKindLayout, CountFiveOfAKind}, {1, CountLayout1}, {0, CountLayout0},
                                  {2, CountLayout2}, {3, CountLayout3}, {4, CountLayout4}, {5, CountLayout5}};
  static constexpr Step pairs[] = {{6, CountLayout6}, {7, CountLayout7}, {8, CountLayout8},
                                   {9, CountLayout9}, {10, CountLayout10}, {11, CountLayout11}};
  static constexpr Step singles[] = {{12, CountLayout12}, {13, CountLayout13}, {14, CountLayout14},
                                     {15, CountLayout15}, {16, CountLayout16}};
  auto run = [&st](const auto& steps) {
    for (const Step& step : steps) {
      st.layout = step.layout;
      step.count(st);
    }
  };
  run(runs);
  if (st.pairCounts(st.curPicture)) run(pairs);
  if (st.single(st.curPicture) > 0) run(singles);
}

void CountPicture(ExactCalcState& st, int p) {
  // The layout counts find the current picture through these shared fields, so they are set before
  // any count runs, and both products restart from the neutral 1.
  st.curPicture = p;
  st.one = st.single(p);
  st.lr = st.LR(p);
  st.rl = st.RL(p);
  st.mid = st.MT(p);
  st.layoutPictureProduct = 1;
  st.layoutCoProduct = 1;
  // Scatters pay from the window, counted with the whole spin (CountSpins).
  if (st.registeredScatter[p]) return;
  CountLineLayouts(st);
}

// With scatters in play: the scatter pays, the spins without prize and the
// spins paying at least 1..10, line and scatter pays together, by a direct
// count of the stops. Without them the line layouts have counted every
// spin's prize already.
void CountSpins(ExactCalcState& st, const GameDefinition& game, const ReelPictureCounts& counts, int pictureCount) {
  if (std::none_of(st.registeredScatter.begin() + 1, st.registeredScatter.begin() + pictureCount + 1,
                   [](bool scatter) { return scatter; }))
    return;
  const ReelStrips strips = StripsOfCounts(game.reelStrips, counts, pictureCount, game.prizeTable);
  ScatterPaySink sink;
  // An empty sink must not be wrapped: the lambda would pass for a usable sink and throw
  // std::bad_function_call when called.
  if (st.sink) sink = [&st](int picture, Count count, Count prize) { st.sink(kScatterLayout, picture, count, prize); };
  const SpinOutcomeCounts spins = CountSpinOutcomes(game.prizeTable, strips, pictureCount, sink);
  st.scatterSum = spins.scatterWinSum;
  // Replaced, not added to: the direct count already judges line and scatter pays of a spin
  // together, so adding would count line wins twice. lineSum stays as the layouts left it.
  st.winCount = spins.winCount;
  st.winCount[0] = 0;
}

}  // namespace

// The jackpot's chance on one spin: one in twenty times the pot (with its tenths).
float JackpotChance(const SettingsArray& settings) {
  const QString pot = QString::number(settings[slot::jackpotPot]) + QLatin1Char('.') +
                      QString::number(settings[slot::jackpotPotTenths]);
  bool ok = false;
  // The C locale takes the point as decimal sign whatever the system uses. A pot of 12 with 5
  // tenths reads as 12.5, and the chance becomes 1 / 250 = 0.004.
  const float value = QLocale::c().toFloat(pot, &ok);
  // A pot of nothing cannot fall; the chance would divide by zero.
  if (!ok || !(value > 0)) return 0;
  return std::min(1.0f, static_cast<float>(1.0 / (static_cast<double>(value) * 20.0)));
}

float ExactQualifyingChance(const SettingsArray& settings, std::int64_t thresholdCount) {
  const int threshold = std::clamp(settings[slot::moneyBackThreshold], 0, 10);
  float percent = QualifyingChancePercent(threshold, static_cast<double>(thresholdCount),
                                          static_cast<double>(kStopCombinations));
  // The random jackpot, far above any threshold, starts a run again too.
  if (percent >= 0 && settings[slot::jackpotEnabled] == 1) {
    const double q = JackpotChance(settings);
    // One minus the chance that both events fail: 10 percent and a jackpot chance of 0.004 give 1
    // - 0.9 x 0.996 = 0.1036, or 10.36 percent. A result of -1 skips this step and stays -1.
    percent = static_cast<float>((1.0 - (1.0 - percent / 100.0) * (1.0 - q)) * 100.0);
  }
  return percent;
}

float StoredQualifyingChance(const SettingsArray& settings) {
  const int sampled = settings[slot::monteCarloSpins];
  const std::int64_t count = settings[slot::thresholdWinCount];
  if (sampled == 0) return ExactQualifyingChance(settings, count);
  const int threshold = std::clamp(settings[slot::moneyBackThreshold], 0, 10);
  return QualifyingChancePercent(threshold, static_cast<double>(count), std::abs(static_cast<double>(sampled)));
}

namespace {

void FormResults(ExactCalcState& st, const SettingsArray& settings, ExactReturnResult& result) {
  const Count sum = CheckedAdd(st.lineSum, st.scatterSum);
  result.returnPercent = static_cast<float>(static_cast<double>(sum) * 100.0 / static_cast<double>(kStopCombinations));
  MoneyBackStrategy strategy;
  strategy.LoadBetTotals(settings, result.betTotals);
  const float w = static_cast<float>(static_cast<double>(st.winCount[1]) / static_cast<double>(kStopCombinations));
  result.noWinPercent = static_cast<float>(static_cast<double>(kStopCombinations - st.winCount[1]) * 100.0 /
                                           static_cast<double>(kStopCombinations));
  // Below 0 only when the win count exceeds the 7962624 combinations; the result is then flagged
  // and the chance taken as 0.
  if (!(result.noWinPercent >= 0)) {
    st.negativeCount = true;
    result.noWinPercent = 0;
  }
  result.noPrizeChance = result.noWinPercent;
  if (settings[slot::jackpotEnabled] == 1) {
    result.returnPercent += 5;  // the random jackpot is taken to add five points
    const float q = JackpotChance(settings);
    const float a = (1.0f - w) * q;
    const float b = w * q + a;
    // b comes to q, so this is the chance that neither a prize nor the jackpot falls: w = 0.25 and
    // q = 0.004 give 1 - (0.249 + 0.004) = 0.747, or 74.7 percent instead of 75.
    result.noPrizeChance = (1.0f - (w * (1.0f - q) + b)) * 100.0f;
  }
  const bool moneyBack = st.moneyBackThreshold >= 1 && settings[slot::moneyBackSpins] > 0;
  const Count thresholdCount = moneyBack ? st.winCount[st.moneyBackThreshold] : 0;
  strategy.SetQualifyingChance(ExactQualifyingChance(settings, thresholdCount));
  // Needs the bet totals and the qualifying chance already in the strategy, and both percentages
  // after the jackpot's share.
  result.bestRatio = BestMoneyBackRatio(result.returnPercent, result.noPrizeChance, strategy, result.betSequences);

  ReturnFigures& f = result.figures;
  f.returnPercent = result.returnPercent;
  f.noPrizeChance = result.noPrizeChance;
  f.bestRatio = result.bestRatio;
  f.storesThresholdWinCount = moneyBack;
  f.thresholdWinCount = thresholdCount;
}

}  // namespace

ExactReturnResult CalculateExactReturn(const GameDefinition& game, const ReelPictureCounts& counts, int pictureCount,
                                       const CombinationSink& sink) {
  ExactReturnResult result;
  result.failure = CheckCounts(counts, pictureCount);
  if (!result.failure.isEmpty()) return result;
  auto st = std::make_unique<ExactCalcState>();
  st->sink = sink;
  try {
    PrepareExactCalculation(*st, game, counts, pictureCount);
    for (int p = 1; p <= pictureCount; ++p) CountPicture(*st, p);
    CountSpins(*st, game, counts, pictureCount);
    FormResults(*st, game.gameSettings, result);
  } catch (const ReturnCalcError& error) {
    // completed stays false here, so figures that were already formed are not stored.
    result.failure = QString::fromLatin1(error.what());
    return result;
  }
  result.lineWinSum = st->lineSum;
  result.scatterWinSum = st->scatterSum;
  result.winCount = st->winCount;
  // Copied after FormResults, which can still raise the flag.
  result.negativeCount = st->negativeCount;
  result.completed = true;
  return result;
}

bool StoreExactReturn(const ExactReturnResult& result, SettingsArray& settings) {
  if (!result.completed) return false;
  return StoreReturnFigures(result.figures, settings);
}

}  // namespace tavlero
