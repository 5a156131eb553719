// Recalculate Return Now, around the calculation that the window runs on a
// thread of its own. Every way out leaves the panel usable; only a finished
// calculation stores figures.
#include "editors/GameTypeModel.h"

#include "platform/MessageService.h"
#include "returns/MoneyBackStrategy.h"
#include "store/ChangeTracking.h"
#include "store/SettingSlots.h"

namespace tavlero::editors {
namespace {

using namespace slot;

SettingsArray& settings() { return game().gameSettings; }

const QString kNegativeCountMessage = QStringLiteral(
    "VOG Generation failed with negative probability or negative sum most likely due to excessive variation in "
    "scatter estimate. If not using scatters, please contact Author by email with attached Slotdata.kvx");
const QString kWellDone = QStringLiteral("Well done!");

}  // namespace

// Stores the controls first so the run sees what the panel shows, then marks the panel busy and
// picks the kind of run from the sample size: 0 asks for the exact calculation, any other number
// for a sampled one. Each request handed back must end in a finish, fail or cancel call, since
// those clear the busy mark.
RecalculationRequest GameTypeModel::beginRecalculation() {
  storeControls();
  SettingsArray& s = settings();
  // Read before the sign is dropped below. With a stale sample of -5000 the run uses 5000, and a
  // cancelled or failed run puts -5000 back.
  spinsBeforeRecalculation_ = s[monteCarloSpins];
  view.busy = true;
  view.recalcCaption = kRunningCaption;
  if (s[monteCarloSpins] == 0) return {RecalculationRequest::Exact, false};
  if (s[monteCarloSpins] < 0) s[monteCarloSpins] = -s[monteCarloSpins];
  switch (ChooseJackpotSimulation(s)) {
    case JackpotSimulation::Declined:
      // The busy mark and running caption are already set here, so declining has to undo them.
      restoreAfterRecalculation();
      return {};
    case JackpotSimulation::FlatFive: return {RecalculationRequest::Sampled, true};
    case JackpotSimulation::Simulate: break;
  }
  return {RecalculationRequest::Sampled, false};
}

void GameTypeModel::restoreAfterRecalculation() {
  // A stale sample keeps its mark until a run completes.
  settings()[monteCarloSpins] = spinsBeforeRecalculation_;
  view.busy = false;
  view.recalcCaption = kRecalculateCaption;
}

void GameTypeModel::cancelRecalculation() { restoreAfterRecalculation(); }

// Restores the panel before the message is shown, then raises the demand, so Save & Quit stays
// refused until a later run succeeds. A cancelled run raises no demand of its own.
void GameTypeModel::failRecalculation(const QString& reason) {
  restoreAfterRecalculation();
  messages().show(QStringLiteral("The return could not be calculated: ") + reason, MessageButtons::Ok,
                  MessageIcon::Warning);
  demandReturnRecalculation();
}

void GameTypeModel::finishExactRecalculation(const ExactReturnResult& result) {
  if (!result.completed) return failRecalculation(result.failure);
  if (!StoreExactReturn(result, settings())) return failRecalculation(QStringLiteral("a figure is not a number"));
  keepComputedReturn(result.figures);
  if (result.negativeCount) messages().show(kNegativeCountMessage);
  concludeRecalculation(result.negativeCount);
}

void GameTypeModel::finishSampledRecalculation(const SampledReturnResult& result) {
  if (!result.completed) return failRecalculation(result.failure);
  if (!StoreSampledReturn(result, settings())) return failRecalculation(QStringLiteral("a figure is not a number"));
  keepComputedReturn(result.figures);
  // From here on sampledReturnStale() compares the design with this one.
  takeSampleBaseline();
  // Set before concluding, because concludeRecalculation() keeps the caption only if it is already
  // the "Well done!" one.
  view.recalcCaption = result.caption == kWellDone ? kWellDone : kRecalculateCaption;
  concludeRecalculation(false);
}

// Keeps the unrounded return in the form the panel shows, with money back worked in when
// money-back spins are set. showReturnFigure() puts it in the tooltip when the stored figure is at
// its limit.
void GameTypeModel::keepComputedReturn(const ReturnFigures& figures) {
  computedReturn_ = settings()[moneyBackSpins] > 0
                        ? MoneyBackReturn(figures.returnPercent, figures.bestRatio)
                        : figures.returnPercent;
}

void GameTypeModel::takeSampleBaseline() {
  const GameDefinition& def = game();
  sampleBaseline.freeGamesParams = def.freeGamesParams;
  sampleBaseline.freeSpinsParams = def.freeSpinsParams;
  sampleBaseline.substitutesFor = def.substitutesFor;
  sampleBaseline.featurePictures = def.featurePictures;
  sampleBaseline.featurePictureOrder = def.featurePictureOrder;
}

// The demand is cleared before the figure is shown and, with keepDemand, raised again only
// afterwards: showReturnFigure() writes the remark, so an earlier demand text would be lost.
void GameTypeModel::concludeRecalculation(bool keepDemand) {
  play().returnRecalculationDemanded = kFalse;
  controls.saveQuitTooltip.clear();
  if (view.recalcCaption != kWellDone) view.recalcCaption = kRecalculateCaption;
  view.busy = false;
  showReturnFigure();
  CheckGameDefinitionChanged();
  if (keepDemand) {
    // The figures are stored as computed, but they cannot be trusted for a save.
    demandReturnRecalculation();
    return;
  }
  if (recalcState == RecalcFreshChanged) recalcState = RecalcFreshCurrent;
  play().returnIsCurrent = kTrue;
  if (settings()[screenFlowState] == 3) settings()[screenFlowState] = 4;
}

}  // namespace tavlero::editors
