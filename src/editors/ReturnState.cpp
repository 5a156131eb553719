// The configuration panel's return figure: whether it can be shown, whether
// a sampled figure went stale, the demand for a recalculation and the check
// that Save & Quit makes.
#include "editors/GameTypeModel.h"

#include "returns/ExactReturn.h"
#include "returns/MoneyBackStrategy.h"
#include "store/ChangeTracking.h"
#include "store/DecimalSettings.h"
#include "store/SettingSlots.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace tavlero::editors {
namespace {

using namespace slot;

SettingsArray& settings() { return game().gameSettings; }

// Compares the owners in slots a and a + 1, and entries 1 to entries of their two rule rows, with
// the copy. Owners {3, 5} against a copy of {5, 3} count as swapped, so row 0 is held against the
// copy's row 1 and row 1 against its row 0. A new owner in either slot is a change whatever the
// rules say.
template <typename Params>
bool featureRulesChanged(const std::array<int, 4>& owners, const std::array<int, 4>& ownersCopy, int a,
                         const Params& params, const Params& copy, int entries) {
  const bool same = owners[a] == ownersCopy[a] && owners[a + 1] == ownersCopy[a + 1];
  const bool swapped = owners[a] == ownersCopy[a + 1] && owners[a + 1] == ownersCopy[a];
  if (!same && !swapped) return true;
  // Two owners that exchanged slots took their rules with them.
  for (int s = 0; s < 2; ++s) {
    // When both slots have the same owner, same and swapped are both true; same wins and the rows
    // are compared straight.
    const auto& against = copy[same ? s : 1 - s];
    for (int k = 1; k <= entries; ++k) {
      if (params[s][k] != against[k]) return true;
    }
  }
  return false;
}

// The figures of the return as slots hold them.
constexpr int kFigureSlots[] = {returnWhole, returnFraction, moneyBackReturnWhole, moneyBackReturnFraction,
                                noPrizeChanceWhole, noPrizeChanceFraction, returnFractionZeros,
                                moneyBackReturnFractionZeros, noPrizeChanceFractionZeros};

// A figure that differs from its loaded value was set after loading, so the outdated checks have
// nothing to say about it.
bool FiguresAsLoaded(const GameDefinition& def) {
  return std::all_of(std::begin(kFigureSlots), std::end(kFigureSlots),
                     [&def](int slot) { return def.gameSettings[slot] == def.loadedGameSettings[slot]; });
}

}  // namespace

// Figures stored before the calculation counted every spin exactly (money
// back walked as the game walks it, scatters and the chance of no prize by a
// direct count) stay as they are, but are due again where today's
// calculation gives others. An exact return is worked out anew for the
// design as stored; a sampled one keeps its sample and has its money-back
// figure formed again from the stored figures, due only when that moves by
// more than their rounding can.
bool GameTypeModel::storedExactFiguresOutdated() {
  const GameDefinition& def = game();
  const SettingsArray& s = def.gameSettings;
  // The cheap tests come first, since the exact calculation below is the costly part.
  // canCalculateExactReturn() stands last because it also changes the panel's view, and it is
  // reached only when the others pass.
  if (s[monteCarloSpins] != 0 || s[returnWhole] <= 0 || !FiguresAsLoaded(def) || !canCalculateExactReturn())
    return false;
  const GameDefinition design = recalculationDesign();
  const ExactReturnResult result = CalculateExactReturn(design, design.reelPictureCounts, design.pictureCount);
  // The new figures go into a copy, so this check leaves the stored ones as they are.
  SettingsArray fresh = s;
  // A calculation that cannot finish is reported when the user recalculates.
  if (!result.completed || !StoreExactReturn(result, fresh)) return false;
  return std::any_of(std::begin(kFigureSlots), std::end(kFigureSlots),
                     [&](int slot) { return fresh[slot] != s[slot]; });
}

// Needs a current sample (a stale one is negative and drops out), money-back spins and a stored
// return. The money-back return is formed from the stored return and no-prize chance and compared
// with the stored one: 95.20 stored against 95.22 formed is due, against 95.205 it is not.
bool GameTypeModel::storedSampledMoneyBackOutdated() const {
  const GameDefinition& def = game();
  const SettingsArray& s = def.gameSettings;
  if (s[monteCarloSpins] <= 0 || s[moneyBackSpins] <= 0 || s[returnWhole] <= 0 || !FiguresAsLoaded(def))
    return false;
  const float returnPct = DecimalSettingValue(returnWhole, s);
  const float noPrize = DecimalSettingValue(noPrizeChanceWhole, s);
  MoneyBackStrategy strategy;
  BetTotals bets{};
  strategy.LoadBetTotals(s, bets);
  strategy.SetQualifyingChance(StoredQualifyingChance(s));
  auto table = std::make_unique<BetSequenceTable>();
  // With a no-prize chance of 100 or more there is nothing to search, and a ratio of 0 is used.
  const float ratio = noPrize < 100 ? BestMoneyBackRatio(returnPct, noPrize, strategy, *table) : 0.0f;
  const float stored = s[moneyBackReturnWhole] > 0 ? DecimalSettingValue(moneyBackReturnWhole, s) : 0.0f;
  return std::fabs(MoneyBackReturn(returnPct, ratio) - stored) > 0.01;
}

// An exact return needs all wins to pay, no picture owning a feature and no substitution among the
// panel's pictures. This is more than a question: it enables the figure, remark and button on
// success, and otherwise hands over to checkSampledReturnCurrent(), which may mark the sample
// stale or blank the figure.
bool GameTypeModel::canCalculateExactReturn() {
  const GameDefinition& def = game();
  bool exact = controls.allWinsPay;
  for (int owner : def.featurePictures) exact = exact && owner <= 0;
  for (int a = 1; exact && a <= panelPictureCount; ++a) {
    for (int b = 1; b <= panelPictureCount; ++b) exact = exact && def.substitutesFor[a][b] == kFalse;
  }
  if (exact) {
    view.figureEnabled = view.remarkEnabled = view.recalcEnabled = true;
    return true;
  }
  checkSampledReturnCurrent();
  return false;
}

// Owner slots 0 and 1 go with the free-game rules, 2 and 3 with the free-spin rules. Any
// difference from the baseline taken at the last sampled run makes the sample stale, except two
// owners that merely changed places together with their rules; the order of the feature pictures
// is compared on its own.
bool GameTypeModel::sampledReturnStale() const {
  const GameDefinition& def = game();
  const SampledReturnBaseline& b = sampleBaseline;
  return featureRulesChanged(def.featurePictures, b.featurePictures, 0, def.freeGamesParams, b.freeGamesParams, 9) ||
         featureRulesChanged(def.featurePictures, b.featurePictures, 2, def.freeSpinsParams, b.freeSpinsParams, 15) ||
         def.substitutesFor != b.substitutesFor || def.featurePictureOrder != b.featurePictureOrder;
}

// With a sample size set, the figure stays usable and at most gets its stale mark. With none there
// is no way to calculate, so the figure becomes N/A.
void GameTypeModel::checkSampledReturnCurrent() {
  SettingsArray& s = settings();
  view.remark = kSelectSampleSize;
  if (s[monteCarloSpins] != 0) {
    const bool played =
        s[statsResetCount] > 0 ||
        static_cast<long long>(s[freeGamesPlayed]) + s[freeSpinsPlayed] + s[paidSpinsPlayed] > 0;
    // The sign is the stale mark and the size survives it: 10000 becomes -10000. Only a positive
    // size is turned, so repeated checks do not flip it back.
    if (played && sampledReturnStale() && s[monteCarloSpins] > 0) s[monteCarloSpins] = -s[monteCarloSpins];
    view.remarkEnabled = view.figureEnabled = view.recalcEnabled = true;
    return;
  }
  view.figure = QStringLiteral("N/A");
  view.figureEnabled = false;
  view.figureTooltip.clear();
  view.remarkEnabled = false;
  // The button is disabled here, so a demand left standing could not be met and returnCheck()
  // would refuse for good.
  play().returnRecalculationDemanded = kFalse;
  view.recalcEnabled = false;
}

void GameTypeModel::showReturnFigure() {
  // In this case the call has already set the figure to N/A, and the lines below would overwrite
  // it.
  if (!canCalculateExactReturn() && settings()[monteCarloSpins] == 0) return;
  const SettingsArray& s = settings();
  int figureSlot = 0, fractionSlot = 0, colour = 0;
  QString remark;
  MaxReturnCaption(s.data(), figureSlot, fractionSlot, colour, remark);
  const QString& separator = storeState().decimalSeparator;
  view.figure = ShownReturnFigure(figureSlot, s, separator);
  view.figureColour = colour;
  // Leading zeros of the fraction are held apart, as an int cannot keep them: whole 7, one zero
  // and fraction 5 read 7.05.
  view.figureTooltip = QStringLiteral("%Chance of no prize : ") + QString::number(s[noPrizeChanceWhole]) +
                       separator + QString(std::max(0, s[noPrizeChanceFractionZeros]), QLatin1Char('0')) +
                       QString::number(s[noPrizeChanceFraction]);
  // At its limit the stored figure no longer tells the real return, so the tooltip gives the
  // computed one, or "at least" the stored one when none was kept.
  if (ReturnFigureAtLimit(figureSlot, s)) {
    const QString real = computedReturn_ ? QString::number(*computedReturn_, 'f', 2).replace(QLatin1Char('.'), separator)
                                         : QStringLiteral("at least ") + FormatDecimalSetting(figureSlot, s, separator);
    view.figureTooltip = QStringLiteral("Expected return: ") + real + QStringLiteral(" %\n") + view.figureTooltip;
  }
  view.remark = remark;
}

// Sets the visible demand and the play state together: returnCheck() refuses on the mark alone,
// and the figure stops counting as current.
void GameTypeModel::demandReturnRecalculation() {
  view.remark = kRecalculateDemand;
  controls.saveQuitTooltip = kRecalculateDemand;
  play().returnRecalculationDemanded = kTrue;
  play().returnIsCurrent = kFalse;
}

bool GameTypeModel::demandShows() const { return play().returnRecalculationDemanded == kTrue; }

// The figure in whole percent, with money back when its spins are set. Anything that rounds to 0,
// such as 0.3, reads as no figure in returnCheck().
int GameTypeModel::figureValue() const {
  const SettingsArray& s = settings();
  const int whole = s[moneyBackSpins] <= 0 ? returnWhole : moneyBackReturnWhole;
  return static_cast<int>(std::nearbyint(DecimalSettingValue(whole, s)));
}

// Save & Quit may go on only when this returns true. A standing demand refuses at once; otherwise
// the first failing test raises a new demand. A design with neither an exact return nor a sample
// passes, with its figures zeroed.
bool GameTypeModel::returnCheck() {
  if (demandShows()) return false;
  SettingsArray& s = settings();
  if (canCalculateExactReturn() || s[monteCarloSpins] != 0) {
    if (s[monteCarloSpins] < 0 || figureValue() == 0) {
      demandReturnRecalculation();
      return false;
    }
    if (recalcState == RecalcFreshChanged) {
      demandReturnRecalculation();
      // The state moves on so that this reason is used once; the demand just raised keeps blocking
      // until it is cleared.
      recalcState = RecalcFreshCurrent;
      return false;
    }
    if (play().returnIsCurrent != kTrue) {
      demandReturnRecalculation();
      return false;
    }
    // In this state the present definition becomes the baseline; in the others it is compared with
    // the baseline and a change is refused.
    if (recalcState == RecalcFreshCurrent) {
      SnapshotGameBaseline();
    } else if (CheckGameDefinitionChanged()) {
      demandReturnRecalculation();
      return false;
    }
  } else {
    // Clears the whole run of slots between the two, so that no old figure is kept for a design
    // that has none. The loop relies on the slot numbers being consecutive.
    for (int n = returnWhole; n <= noPrizeChanceFraction; ++n) s[n] = 0;
  }
  play().returnIsCurrent = kTrue;
  return true;
}

}  // namespace tavlero::editors
