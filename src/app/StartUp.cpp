#include "app/StartUp.h"

#include "app/GameScreenPort.h"
#include "app/SingleInstanceGuard.h"
#include "app/SoundAndMusic.h"
#include "app/ThumbnailNames.h"
#include "app/UnattendedStart.h"
#include "app/WindowServices.h"
#include "app/frmSplsh.h"
#include "helpers/SharedHelpers.h"
#include "platform/CRegistry.h"
#include "platform/MessageService.h"
#include "platform/ProgramPaths.h"
#include "platform/gui/InputGate.h"
#include "store/GameLoadSteps.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWidget>

namespace tavlero {
namespace {

const QString kProduct = QStringLiteral("Tavlero");
// The main window title of the development environment; a copy shown there
// counts against the others.
const QString kDevelopmentEnvironment = QStringLiteral("Qt Creator");
constexpr int kWaitPassMilliseconds = 50;

int& setting(int slot) { return game().gameSettings[slot]; }

// On the systems where it matters, two windows naming the product mean a
// second copy may be starting.
bool productWindowsRefuse() {
  const int score = ScanProductWindows(0);
  if (!appRegistry().mch2000nt() || score < 3) return false;
  const MessageAnswer answer = messages().show(
      QStringLiteral("Only 1 copy of Tavlero should run.\r\n"
                     "If there is an explorer folder or a task containing the words \"Tavlero\" currently open,\r\n"
                     "click \"OK\", close it and retry the game from a shortcut.\r\n"
                     "Else click \"Cancel\" for possible errors."),
      MessageButtons::OkCancel);
  return answer == MessageAnswer::Ok;
}

// Ends start-up before the game screen: the splash goes, the guard is released.
bool refuseEarly() {
  unloadSplash();
  appRegistry().CloseMutexhandle();
  return false;
}

bool commonControlsFail() {
  const QString failure = appRegistry().InitCommonCtrls();
  if (failure.isEmpty()) return false;
  messages().show(failure);
  return true;
}

void prepareThumbnailsAndSound() {
  FillThumbnailNames(thumbnailNames());
  soundState().thumbnailName = [](int n) {
    return n >= 0 && n <= kThumbnailNameSlots ? thumbnailNames()[n] : QString();
  };
  play().midiMapperInstalled = toFlag(DetectMidiMapper());
  InitSoundDevices();
}

// False when the player chose to close a running installer or updater first.
bool installerCheckPasses(GameScreenPort& gameScreen) {
  if (ScanProductWindows(-1) != 1) return true;
  gameScreen.setWaitTimerEnabled(false);
  const MessageAnswer answer = messages().show(
      QStringLiteral("Tavlero cannot run with the Installer or Updater open.\r\n"
                     "If the Updater or Installer is running, click \"OK\", close it and retry the game from a shortcut.\r\n"
                     "Else click \"Cancel\" for possible errors."),
      MessageButtons::OkCancel);
  if (answer == MessageAnswer::Ok) return false;
  gameScreen.setWaitTimerEnabled(true);
  return true;
}

// The files the first run of the shipped data removes. The program directory
// is read-only; whatever the program deletes there it deletes in the user
// data directory instead.
AppError removeObsoleteWaves() {
  for (const char* name : {"building.wav", "peace.wav", "fabulous.wav", "yeah.wav"}) {
    const QString path = userDataDirectory() + QLatin1Char('/') + QLatin1String(name);
    if (FileExists(path) && !QFile::remove(path))
      return AppError{70, QStringLiteral("Permission denied: ") + path, kProduct};
  }
  return {};
}

enum class WaitEnd { ReelsCached, NothingToCache, ScreenGone, TimedOut };

// Lets the game screen run until its reels are cached, its state machine has
// finished without caching (a game over), it is gone, or the time is up.
WaitEnd waitForCachedReels(GameScreenPort& gameScreen) {
  QEventLoop loop;
  QTimer tick;
  WaitEnd end = WaitEnd::TimedOut;
  int passes = 0;
  QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
    const QWidget* window = gameScreen.window();
    if (play().skipDirectionDraw == kTrue)
      end = WaitEnd::ReelsCached;
    else if (!window || !window->isVisible())
      end = WaitEnd::ScreenGone;
    else if (play().spinStage == StageIdle)
      end = WaitEnd::NothingToCache;
    else if (++passes < kFirstRunWaitPasses)
      return;
    loop.quit();
  });
  tick.start(kWaitPassMilliseconds);
  // The player's keys wait for the end of start-up.
  const gui::InputHold hold;
  loop.exec();
  return end;
}

// The rest of start-up once the game screen stands. False when it ended.
bool settleLoadedGame(GameScreenPort& gameScreen) {
  play().handlersEnabled = kFalse;
  if (play().resolutionOk == kFalse) {
    ShutDownProgram(gameScreen);
    return false;
  }
  if (setting(slot::baseDataFlag) != 1 && !installerCheckPasses(gameScreen)) {
    ShutDownProgram(gameScreen);
    return false;
  }
  // A start that plays has the game files open with a program that is there;
  // a start that is refused writes nothing. The first load has registered
  // them already.
  if (setting(slot::baseDataFlag) != 1) KeepGameFilesRegistered();
  if (FindTaskbar()) SetTaskbarForForm(gameScreen.window(), false, false);
  if (setting(slot::midiDevice) == 0) CloseMidiHandles(-1);
  // A start nobody watches leaves the first run, its help page above all, to
  // the first start a person sees: the flag stays set, and is saved so.
  if (setting(slot::baseDataFlag) == 1 && !UnattendedStart()) {
    AppError error = RunFirstRunTasks(gameScreen);
    if (error.pending()) {
      ShowErrorMessage(error);
      messages().show(QStringLiteral("Please check file permissions in the selected directory and restart program!"),
                      MessageButtons::Ok, MessageIcon::Warning);
      ShutDownProgram(gameScreen);
      return false;
    }
  }
  play().startingUp = kFalse;
  return true;
}

}  // namespace

int ScoreProductWindowTitles(int mode, const QStringList& titles) {
  int score = 0;
  for (const QString& title : titles) {
    if (title.isEmpty()) continue;
    const bool installer = title.contains(QStringLiteral("SetupTavlero"), Qt::CaseInsensitive) ||
                           title.contains(QStringLiteral("UpdateTavlero"), Qt::CaseInsensitive);
    if (mode == -1) {
      if (installer) return 1;
      continue;
    }
    if (!title.contains(kProduct, Qt::CaseInsensitive)) continue;
    if (title.contains(kDevelopmentEnvironment, Qt::CaseInsensitive)) {
      --score;
      continue;
    }
    bool ignored = installer;
    for (const char* word : {"WinDbg", "explor", "\\", "/"})
      ignored = ignored || title.contains(QLatin1String(word), Qt::CaseInsensitive);
    if (!ignored) score += 2;
  }
  return score;
}

int ScanProductWindows(int mode) {
  QStringList titles;
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window->isWindow() && !window->parentWidget()) titles << window->windowTitle();
  return ScoreProductWindowTitles(mode, titles);
}

AppError RunFirstRunTasks(GameScreenPort& gameScreen) {
  AppError error = removeObsoleteWaves();
  if (error.pending()) return error;
  if (waitForCachedReels(gameScreen) == WaitEnd::ReelsCached) {
    gui::ProcessEventsHoldingInput();
    appRegistry().CallHelp(false);
  }
  gui::ProcessEventsHoldingInput();
  setting(slot::baseDataFlag) = 0;
  return {};
}

bool Main(GameScreenPort& gameScreen) {
  play().returnAlteredFlag = -1;
  setting(slot::screenFlowState) = -4;
  ShowLoadingMessage(3000);
  play().seedChanged = kFalse;
  play().startingUp = kTrue;

  if (!HoldSingleInstanceGuard() || productWindowsRefuse() || commonControlsFail()) {
    play().startingUp = kFalse;
    return refuseEarly();
  }
  prepareThumbnailsAndSound();
  // The help pages are found in the program directory (helpPagePath).

  play().spinPrepared = kFalse;
  gameScreen.load();
  if (play().handlersEnabled == kTrue) return settleLoadedGame(gameScreen);

  // The load has said why it failed. No restart with other rights is tried.
  ShutDownProgram(gameScreen);
  play().handlersEnabled = kFalse;
  play().startingUp = kFalse;
  return false;
}

void ShutDownProgram(GameScreenPort& gameScreen) {
  StopAllSound(2);
  play().taskbarFound = toFlag(FindTaskbar());
  SetTaskbarForForm(nullptr, false, true);
  gameScreen.unload();
  unloadSplash();
  appRegistry().CloseMutexhandle();
}

}  // namespace tavlero
