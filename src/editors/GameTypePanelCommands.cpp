// The configuration panel's command buttons.
#include "editors/GameTypePanel.h"

#include "app/ScreenFlow.h"
#include "app/frmSplsh.h"
#include "editors/NewGame.h"
#include "editors/ReturnRecalculation.h"
#include "platform/Clock.h"
#include "platform/MessageService.h"
#include "store/GameDatabase.h"
#include "store/PrizeTableHelpers.h"
#include "store/SettingSlots.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

namespace tavlero::editors {
namespace {

using namespace slot;

SettingsArray& settings() { return game().gameSettings; }

}  // namespace

void GameTypePanel::commandClicked(int index) {
  // While the general options stand over the panel (they may have the quote
  // editor over them), they are brought forward instead: the panel's
  // commands would leave them standing over another screen.
  if (model_.toolWindowOpen()) return;
  switch (index) {
    case 0: saveAndQuit(); break;
    case 1: cancel(); break;
    case 2: editReelCombinations(); break;
    case 3: newReelPictures(); break;
    case 4: recalculate(); break;
    case 5: generalOptions(); break;
    case 6: newGame(); break;
    default: break;
  }
  // A command that left the panel leaves it alone.
  if (stillStands()) refresh();
}

bool GameTypePanel::stillStands() const { return gametypeForm() == this; }

void GameTypePanel::saveAndQuit() {
  model_.storeControls();
  if (!model_.returnCheck()) return;
  if (!QDir::setCurrent(storeState().dataDirPrefix)) return leavingFailed();
  ShowLoadingMessage(440);
  // The banner lets the event loop run: the session may have ended meanwhile.
  if (!stillStands()) return unloadSplash();
  CountFeaturePictures(model_.contenderCount);
  const int flowBefore = settings()[screenFlowState];
  settings()[screenFlowState] = 2;
  // Saved while the panel still stands: a failed save (SaveGameInputs has
  // said why) keeps every edit here, and the panel as it was.
  if (!SaveGameInputs()) {
    settings()[screenFlowState] = flowBefore;
    unloadSplash();
    return;
  }
  if (!returnToGameScreen()) leavingFailed();
}

void GameTypePanel::editReelCombinations() {
  model_.editReelsClicked();
  leaveFor(FlowWindow::ReelConfiguration);
}

void GameTypePanel::newReelPictures() {
  model_.newReelPicturesClicked();
  leaveFor(FlowWindow::ReelPictures);
}

void GameTypePanel::leaveFor(FlowWindow window) {
  // The reel windows load the panel afresh when they are done, with the
  // reels they made.
  if (!windowIsWired(window)) return;
  unloadGameTypePanel();
  openWindow(window);
}

void GameTypePanel::generalOptions() {
  model_.cancelNewGameConfirmation();
  model_.storeControls();
  ShowLoadingMessage(450);
  openWindow(FlowWindow::GeneralOptions);
  unloadSplash();
}

void GameTypePanel::pictureClicked(int index) {
  if (model_.toolWindowOpen()) return;
  model_.pictureClicked(index);
  refresh();
  // The picture window enables the panel again when it closes.
  if (openWindow(FlowWindow::PictureProperties, index + 1)) setEnabled(false);
}

void GameTypePanel::newGame() {
  model_.storeControls();
  if (!model_.newGameClicked()) return;
  NewGameRequest request;
  request.currentStartCash = model_.archivedStartCash();
  request.nextStartCash = model_.nextGameStartCash;
  request.returnShownAsNA = model_.view.figure == QStringLiteral("N/A");
  request.today = currentDateTime().date();
  AppError why;
  const NewGameResult result = RunNewGame(request, &why);
  // Its questions let the event loop run: the session may have ended meanwhile.
  if (!stillStands()) return;
  if (result == NewGameResult::Started) {
    model_.newGameStarted();
    return;
  }
  model_.cancelNewGameConfirmation();
  refresh();
  messages().show(NewGameRefusal(result, game().gameStrings[hallOfFameDirectory], why));
}

void GameTypePanel::cancel() {
  model_.storeControls();
  if (!QDir::setCurrent(storeState().dataDirPrefix)) return leavingFailed();
  ShowLoadingMessage(440);
  if (!stillStands()) return unloadSplash();
  settings()[screenFlowState] = 1;
  if (!returnToGameScreen()) leavingFailed();
}

bool GameTypePanel::returnToGameScreen() {
  // The game screen and the panel never stand together.
  hide();
  play().handlersEnabled = kFalse;
  const bool opened = openWindow(FlowWindow::GameScreen) && play().handlersEnabled == kTrue;
  play().handlersEnabled = kFalse;
  unloadSplash();
  // The game screen's load may ask questions, under which the session may end.
  if (!stillStands()) return true;
  if (!opened) {
    closeWindow(FlowWindow::GameScreen);
    show();
    return false;
  }
  unloadGameTypePanel();
  return true;
}

void GameTypePanel::leavingFailed() {
  unloadSplash();
  messages().show(QStringLiteral("Game directory: ") + storeState().dataDirPrefix +
                  QStringLiteral(" deleted or Slotdata.kvx corrupt or missing, please configure New Reel Pictures  ... "));
  if (!stillStands()) return;
  // New Reel Pictures, General Options, Recalculate and New Game stay, so a
  // new profile can be built from here.
  model_.controls.saveQuitEnabled = model_.controls.cancelEnabled = model_.controls.editReelsEnabled = false;
  refresh();
}

void GameTypePanel::recalculate() {
  if (recalculation_->running()) return cancelRecalculation();
  const RecalculationRequest request = model_.beginRecalculation();
  refresh();
  if (request.kind == RecalculationRequest::None) return;
  QApplication::setOverrideCursor(Qt::BusyCursor);
  if (request.kind == RecalculationRequest::Exact) {
    recalculation_->startExact(model_.recalculationDesign());
    return;
  }
  SampledReturnOptions options;
  options.seed = ClockRunSeed();
  options.flatJackpot = request.flatJackpot;
  recalculation_->startSampled(model_.recalculationDesign(), options);
}

void GameTypePanel::cancelRecalculation() { recalculation_->cancel(); }

bool GameTypePanel::recalculating() const { return recalculation_->running(); }

void GameTypePanel::escapePressed() {
  if (recalculating()) return cancelRecalculation();
  // Esc is Cancel's key, so it does nothing while Cancel is greyed (a new
  // game being built must not be thrown away for the archived one).
  cmdgametype[1]->click();
}

void GameTypePanel::recalculationFinished() {
  QApplication::restoreOverrideCursor();
  if (recalculation_->cancelled()) {
    model_.cancelRecalculation();
  } else if (recalculation_->sampled()) {
    model_.finishSampledRecalculation(recalculation_->sampledResult());
  } else {
    model_.finishExactRecalculation(recalculation_->exactResult());
  }
  refresh();
}

}  // namespace tavlero::editors
