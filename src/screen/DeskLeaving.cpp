#include "screen/DeskLeaving.h"

#include "app/ProgramEnd.h"
#include "app/SoundAndMusic.h"
#include "app/WindowServices.h"
#include "app/frmSplsh.h"
#include "platform/CRegistry.h"
#include "platform/gui/InputGate.h"
#include "rules/RulesContext.h"
#include "screen/GameTimer.h"
#include "screen/NeighbourWindows.h"
#include "screen/Playdesk.h"
#include "screen/ReelDisplay.h"
#include "stats/Zhidden.h"
#include "store/GameDatabase.h"
#include "store/ReelConfiguration.h"
#include "store/SettingSlots.h"

#include <QDir>
#include <QElapsedTimer>

#include <algorithm>

namespace tavlero::screen {
namespace {

SettingsArray& settings() { return game().gameSettings; }

}  // namespace

DeskLeaving::DeskLeaving(Playdesk& desk) : desk_(desk) {}

void DeskLeaving::StopTimersAndKeepCash() {
  desk_.timers.stopAll();
  desk_.reels().stop();
  // A cheat's win still counting up is no cash of the player's.
  if (settings()[slot::gameOver] == 0)
    settings()[slot::savedCash] = desk_.v.cash - std::max(desk_.v.cheatPayment, 0);
  // The save stores the play rules' counters of pending free sequences.
  play().freeGamesCount = rulesContext().freeGamesCount;
  play().freeSpinsCount = rulesContext().freeSpinsCount;
  desk_.removeQuotePicture();
}

void DeskLeaving::UnloadGameForms() {
  if (desk_.v.keyboardUsedLast == kTrue) unloadZhidden();
  UnloadPlaydesk();
}

bool DeskLeaving::stillStands() const { return playdeskForm() == &desk_; }

void DeskLeaving::Frmaboutt() {
  if (play().hiddenFormMode > 9) return;
  desk_.timers.Prizeflash.stop();
  // The page's load may ask a question, under which the session may end.
  if (LoadStatisticsPage(false) && stillStands()) desk_.hide();
}

void DeskLeaving::Configurationn() {
  if (play().hiddenFormMode > 9) return;
  if (!ConfigurationPanelExists()) return;
  ShowLoadingMessage(460);
  // The banner lets the event loop run: the session may have ended meanwhile.
  if (!stillStands()) return unloadSplash();
  ImportReelConfiguration(desk_.v.reels);
  StopTimersAndKeepCash();
  UnloadGameForms();
  if (SaveGameInputs()) {
    LoadConfigurationPanel();
    StopAllSound(3);
  } else {
    // The save has said why it failed; quitting would try it, and say it, again.
    StopAllSound(0);
    EndProgram(EndStatus::Failure);
  }
  unloadSplash();
}

void DeskLeaving::Quitt() {
  StopTimersAndKeepCash();
  UnloadGameForms();
  if (!SaveGameInputs()) return EndProgram(EndStatus::Failure);
  bool exitScreen = false;
  if (settings()[slot::showStatsOnExit] == 1) {
    settings()[slot::screenFlowState] = -2;
    exitScreen = LoadStatisticsPage(true);
  }
  if (!exitScreen) appRegistry().CloseMutexhandle();
  StopAllSound(0);
  // The statistics page, shown as the exit screen, ends the program itself.
  if (!exitScreen) EndProgram();
}

void DeskLeaving::finishRunningSpin() {
  constexpr int kLongestWaitMs = 5000;
  const auto idle = [this] {
    const DeskTimers& t = desk_.timers;
    return play().spinStage == StageIdle && desk_.v.keyPreview && !t.waitimer.isActive() && !t.Prizemeter.isActive() &&
           !t.gamespinwait.isActive() && !t.jackpot.isActive() && !t.timoneyback.isActive();
  };
  if (idle()) return;
  const double pace = GameTimer::pace();
  GameTimer::setPace(0);
  QElapsedTimer waited;
  waited.start();
  while (!idle() && waited.elapsed() < kLongestWaitMs) gui::ProcessEventsHoldingInput(50);
  GameTimer::setPace(pace);
}

bool DeskLeaving::EndSession() {
  // A game still being read (a question of the load is up) is not whole in
  // memory: saving it would overwrite the file with part of it.
  if (!desk_.v.loadFinished) return true;
  finishRunningSpin();
  StopTimersAndKeepCash();
  UnloadGameForms();
  const bool saved = SaveGameInputs();
  appRegistry().CloseMutexhandle();
  StopAllSound(0);
  return saved;
}

void DeskLeaving::Changedir() {
  if (play().hiddenFormMode > 9) return;
  PlayState& state = play();
  const QString previous = QDir::currentPath();
  settings()[slot::screenFlowState] = -1;
  StopTimersAndKeepCash();
  StopAllSound(1);
  UnloadGameForms();
  state.handlersEnabled = kFalse;
  if (!SaveGameInputs()) return EndProgram(EndStatus::Failure);
  // Between the two screens the Open dialog, and a refusal of the folder
  // chosen, stand alone: closing them leaves the program running.
  Playdesk* next = LoadPlaydesk();
  if (state.handlersEnabled != kTrue) {
    // No other profile chosen, or the one chosen refused (the load has said
    // why): the game goes on in the one just saved.
    UnloadPlaydesk();
    QDir::setCurrent(previous);
    settings()[slot::screenFlowState] = 1;
    next = LoadPlaydesk();
  }
  if (state.handlersEnabled == kTrue && next) {
    next->show();
    LockFormSize(*next);
    SetTaskbarForForm(next, false, false);
    return;
  }
  // Not even the profile just played could be loaded again (its load has said why).
  UnloadPlaydesk();
  EndProgram(EndStatus::Failure);
}

}  // namespace tavlero::screen
