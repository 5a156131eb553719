// The configuration panel's New Game button: the confirming second click and
// what the panel shows once the next game is set up.
#include "editors/GameTypeModel.h"

#include "editors/PackedStartCash.h"
#include "store/SettingSlots.h"

namespace tavlero::editors {
namespace {

const QString kNewGameConfirm = QStringLiteral("Sure ?");
const QString kNewGameConfirmTooltip = QStringLiteral("Click to confirm & Scores will be written to Hall_of_Fame");
const QString kNewGameStarted = QStringLiteral("New Game Started");
constexpr int kNewGameFigureColour = 0xFFFF00;  // cyan until the return is recalculated

}  // namespace

bool GameTypeModel::newGameClicked() {
  if (newGameConfirmPending) return true;
  controls.newGameCaption = kNewGameConfirm;
  controls.newGameTooltip = kNewGameConfirmTooltip;
  newGameConfirmPending = true;
  return false;
}

void GameTypeModel::cancelNewGameConfirmation() {
  controls.newGameTooltip.clear();
  controls.newGameCaption = newGameButtonText;
  newGameConfirmPending = false;
}

int GameTypeModel::archivedStartCash() const {
  // Read back from the settings: the cash chosen before any play is the
  // start cash of this game already.
  return decodePackedStartCash(game().gameSettings[slot::packedStartCash]).current;
}

void GameTypeModel::newGameStarted() {
  // screenFlowState is 5 now, so the reload closes Cancel and New Game.
  loadControls();
  updateContention();
  play().returnIsCurrent = kFalse;
  play().returnRecalculationDemanded = kFalse;
  controls.saveQuitTooltip.clear();
  controls.newGameCaption = kNewGameStarted;
  controls.newGameTooltip.clear();
  view.recalcCaption = kRecalculateCaption;
  view.figureColour = kNewGameFigureColour;
  newGameConfirmPending = false;
}

}  // namespace tavlero::editors
