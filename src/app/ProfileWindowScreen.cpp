/*
 * Brings up the game of the current profile as a plain window that describes it and saves it when
 * the player closes it. load() first makes sure that the current directory is a folder with a game
 * file, asking the player for one if need be, then reads the game and builds the window. The order
 * matters, because the store's path prefix comes from the directory settled in the first step.
 * Each failure on the way passes through failLoad and leaves handlersEnabled untouched, so the
 * caller can tell that no screen stands.
 */
#include "app/ProfileWindowScreen.h"

#include "app/SoundAndMusic.h"
#include "app/WindowServices.h"
#include "app/frmSplsh.h"
#include "app/helpers/SharedHelpers.h"
#include "platform/DialogService.h"
#include "platform/MessageService.h"
#include "platform/ProgramPaths.h"
#include "store/DefaultProfiles.h"
#include "store/GameDatabase.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

namespace tavlero {
namespace {

const QString kGameDatabase = QStringLiteral("Slotdata.kvx");

// Saves the game when the player closes it, as leaving the game screen does.
class ProfileWindow : public QWidget {
 protected:
  void closeEvent(QCloseEvent* event) override {
    SaveGameInputs();
    QWidget::closeEvent(event);
  }
};

void failLoad(const QString& message) {
  if (!message.isEmpty()) messages().show(message);
  StopAllSound(0);
  unloadSplash();
}

QString describeGame() {
  const GameDefinition& def = game();
  // The three texts are filled in by one call, so a "%2" within the path is not taken for a
  // placeholder. The numbers then fill %4 and %5 in turn.
  return QStringLiteral("Profile: %1\n\nGame: %2\nPlayer: %3\nCash: %4\nPictures: %5\n\n"
                        "The game screen is not part of the program yet; closing this window saves the game.")
      .arg(QDir::toNativeSeparators(QDir::currentPath()), def.gameStrings[slot::gameTitle],
           def.gameStrings[slot::playerName])
      .arg(def.gameSettings[slot::savedCash])
      .arg(def.pictureCount);
}

}  // namespace

bool LocateGameDatabase() {
  QString current = QDir::currentPath();
  // The size is rounded to a whole number and 0 counts as no game file, so a nearly empty file
  // also leads to the question: 0.4 gives 0, 0.6 gives 1.
  if (std::nearbyint(GetFileSizeKB(current, kGameDatabase)) != 0) return true;
  OpenFileRequest request;
  request.initialDirectory = QDir::currentPath().contains(programDirectory()) ? programDirectory() : QDir::currentPath();
  request.filter = QStringLiteral("Tavlero (Slotdata.kvx)|Slotdata.kvx|All Files (*.*)|*.*");
  request.filterIndex = 1;
  const std::optional<QString> chosen = dialogs().openFile(request);
  if (!chosen) {
    failLoad(QStringLiteral("Request to open Slotdata.kvx cancelled!"));
    return false;
  }
  const QFileInfo file(*chosen);
  // The filter also offers all files, so the choice may be anything; the name must match exactly,
  // letter case included.
  if (file.fileName() != kGameDatabase) {
    failLoad(QStringLiteral("Please respecify Slotdata.kvx!"));
    return false;
  }
  // The chosen path is not returned: the new current directory is how load() learns of it.
  if (!QDir::setCurrent(file.absolutePath())) {
    failLoad(QStringLiteral("Request to open Slotdata.kvx cancelled!"));
    return false;
  }
  return true;
}

ProfileWindowScreen::~ProfileWindowScreen() { unload(); }

void ProfileWindowScreen::load() {
  play().spinStage = 0;
  if (!LocateGameDatabase()) return;
  storeState().dataDirPrefix = QDir::currentPath() + QLatin1Char('/');
  ResetNewGameSettings();
  if (!LoadGameInputs()) {
    failLoad(QStringLiteral("Input file not accepted! Cannot continue."));
    return;
  }
  // Set after the game is read, so that it replaces whatever value the file brought.
  game().gameSettings[slot::screenFlowState] = 0;
  auto* window = new ProfileWindow;
  window->setWindowTitle(QStringLiteral("Tavlero"));
  auto* label = new QLabel(describeGame(), window);
  label->setObjectName(QStringLiteral("profileDescription"));
  label->setMargin(24);
  (new QVBoxLayout(window))->addWidget(label);
  window_ = window;
  play().handlersEnabled = kTrue;
  unloadSplash();
  // The window takes its final size before it is centred, as centring depends on that size.
  window->adjustSize();
  CenterForm(*window, false, false);
  window->show();
}

// Deleting does not run ProfileWindow's closeEvent, so nothing is saved here. With no window the
// pointer is null and delete does nothing.
void ProfileWindowScreen::unload() { delete window_.data(); }

QWidget* ProfileWindowScreen::window() const { return window_.data(); }

}  // namespace tavlero
