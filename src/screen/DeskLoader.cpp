#include "screen/DeskLoader.h"

#include "app/SoundAndMusic.h"
#include "app/WindowServices.h"
#include "app/frmSplsh.h"
#include "helpers/SharedHelpers.h"
#include "pictures/PictureLoader.h"
#include "platform/DatabaseFileChecks.h"
#include "platform/DialogService.h"
#include "platform/MessageService.h"
#include "platform/ProgramPaths.h"
#include "platform/RandomSource.h"
#include "platform/gui/Colours.h"
#include "platform/gui/StyledButton.h"
#include "platform/gui/Twips.h"
#include "rules/RulesContext.h"
#include "screen/DeskArrangement.h"
#include "screen/DeskDressing.h"
#include "screen/Playdesk.h"
#include "screen/PrizePanel.h"
#include "screen/ReelDisplay.h"
#include "screen/RulesCalls.h"
#include "screen/SpinMedia.h"
#include "screen/TitleBanner.h"
#include "screen/TitleBox.h"
#include "store/DefaultProfiles.h"
#include "store/GameDatabase.h"
#include "store/PrizeTableHelpers.h"
#include "store/RandomSeed.h"
#include "store/ScatterRegister.h"
#include "store/SettingSlots.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace tavlero::screen {
namespace {

const QString kDatabaseName = QStringLiteral("Slotdata.kvx");
const QString kFallbackFont = QStringLiteral("Times New Roman");
// The title box's own font size before scaling.
constexpr double kTitlePoints = 24;

SettingsArray& settings() { return game().gameSettings; }

}  // namespace

QString OpenDialogStartDirectory(const QString& currentDirectory, const QString& programDirectory) {
  return currentDirectory.contains(programDirectory) ? programDirectory : currentDirectory;
}

QString ReadOnlyProfileText(const QString& folder) {
  return QStringLiteral("The folder \"%1\" cannot be written, so its machine cannot be played there.\n\n"
                        "Copy the folder to a place where you can write, such as your home folder, and open the "
                        "Slotdata.kvx in the copy.")
      .arg(QDir::toNativeSeparators(folder));
}

QString ProgramDataProfileText(const QString& folder) {
  const QString refused = QStringLiteral(
                              "The folder \"%1\" is part of the program's own data, which new profiles are copied "
                              "from, so its machine is not played there.\n\n")
                              .arg(QDir::toNativeSeparators(folder));
  // Installed where it keeps the user's files, the game's data and the default profile are one.
  if (liesInProgramDirectory(userDataDirectory())) {
    return refused + QStringLiteral("The game is installed in the folder where it keeps your own files, \"%1\", so "
                                    "your default profile would be its own data too. Install the game into another "
                                    "folder and start it from there.")
                         .arg(QDir::toNativeSeparators(userDataDirectory()));
  }
  return refused + QStringLiteral("To play the machine that comes with the game, start Tavlero from its menu entry (or "
                                  "with TAVLERO_PROFILE=Default): it plays your own copy of it, in your default "
                                  "profile \"%1\". To play this folder's machine, copy the folder to a place of "
                                  "yours, such as your home folder, and open the Slotdata.kvx in the copy.")
                       .arg(QDir::toNativeSeparators(defaultProfileDirectory()));
}

DeskLoader::DeskLoader(Playdesk& desk) : desk_(desk), arrangement_(new DeskArrangement(desk)) {}

DeskLoader::~DeskLoader() { delete arrangement_; }

void DeskLoader::fail(const QString& message) {
  if (!message.isEmpty()) messages().show(message);
  StopAllSound(0);
  unloadSplash();
}

// Finds Slotdata.kvx: in the current directory at start-up, else through the
// open dialog, whose choice becomes the current directory. Any file of that
// name counts, however short: its open says what is wrong with it, where the
// dialog would ask for a file with no reason given.
bool DeskLoader::locateDatabase() {
  if (settings()[slot::screenFlowState] == 0 && FileExists(QDir::current().filePath(kDatabaseName))) return true;
  dialogUsed_ = true;
  OpenFileRequest request;
  request.initialDirectory = OpenDialogStartDirectory(QDir::currentPath(), programDirectory());
  request.filter = QStringLiteral("Tavlero (Slotdata.kvx)|Slotdata.kvx|All Files (*.*)|*.*");
  request.filterIndex = 1;
  const std::optional<QString> chosen = dialogs().openFile(request);
  if (!chosen) {
    fail(QStringLiteral("Request to open Slotdata.kvx cancelled!"));
    return false;
  }
  const QFileInfo file(*chosen);
  if (!QDir::setCurrent(file.absolutePath())) {
    fail(QStringLiteral("Request to open Slotdata.kvx cancelled!"));
    return false;
  }
  if (file.fileName() != kDatabaseName) {
    messages().show(QStringLiteral("Please respecify Slotdata.kvx!"));
    unloadSplash();
    StopAllSound(0);
    return false;
  }
  if (settings()[slot::screenFlowState] == -1) {
    ShowLoadingMessage(440);
  } else if (frmSplsh* splash = splashForm()) {
    splash->repaint();
  }
  return true;
}

// A game is played by writing it: a profile in the program's own data (the
// folder itself, or the one its game file links into) or in a folder that
// cannot be written is refused before anything is read, and no retry is
// offered, as none helps.
bool DeskLoader::profilePlayable() {
  const QString gameFile = QDir::current().filePath(kDatabaseName);
  const QString linked = QFileInfo(gameFile).canonicalFilePath();
  for (const QString& folder : {QDir::currentPath(), QFileInfo(linked.isEmpty() ? gameFile : linked).absolutePath()}) {
    if (!liesInProgramDirectory(folder)) continue;
    fail(ProgramDataProfileText(folder));
    return false;
  }
  const QString folder = unwritableDatabaseFolder(gameFile);
  if (folder.isEmpty()) return true;
  fail(ReadOnlyProfileText(folder));
  return false;
}

bool DeskLoader::readGame() {
  if (kind_ == Kind::Keep) return true;
  ResetNewGameSettings();
  if (LoadGameInputs()) return true;
  if (!play().restartElevated) messages().show(QStringLiteral("Input file not accepted! Cannot continue."));
  StopAllSound(0);
  unloadSplash();
  return false;
}

// The random sequence restarts from the stored seed (renewed when its
// period has passed) on a fresh load, on a return that keeps the seed, and
// after a new seed; otherwise it simply continues.
bool DeskLoader::renewSeed() {
  const bool sameSeed = settings()[slot::sameSeedOnReturn] == 1;
  bool changed = false;
  if (kind_ == Kind::Fresh || ((kind_ == Kind::Reload || kind_ == Kind::Keep) && sameSeed) ||
      play().seedChanged) {
    RenewSeedIfDue(changed);
  }
  return changed;
}

void DeskLoader::takeReelConfiguration() {
  ResetFeatures();
  ExportReelConfiguration(desk_.v.reels);
  SetPictureCount(desk_.v.reels.count);
  CountFeaturePictures(desk_.v.featurePictureSlots);
  ClearScatterInfo();
  desk_.v.titleStyle = settings()[slot::storedTitleStyle];
}

void DeskLoader::countRestarts(bool changed) {
  SettingsArray& s = settings();
  const bool restart = kind_ == Kind::Fresh || (kind_ == Kind::Keep && s[slot::sameSeedOnReturn] == 1);
  if (s[slot::baseDataFlag] == 0 && restart) {
    ++s[(changed || play().seedChanged) ? slot::newSeedRestarts : slot::sameSeedRestarts];
  } else if (kind_ == Kind::Keep && play().seedChanged) {
    ++s[slot::newSeedRestarts];
  }
  for (int counter : {slot::sameSeedRestarts, slot::newSeedRestarts}) {
    if (s[counter] == -1) s[counter] = 0;
  }
}

void DeskLoader::startIntroMusic() {
  DeskVariables& v = desk_.v;
  if (settings()[slot::midiDevice] < 1) {
    v.introMusicOn = kFalse;
  } else {
    v.introMusicOn = toFlag(PlayMidiFile(game().gameStrings[slot::midiFiles], true));
  }
  desk_.timers.midiplay.setEnabled(v.introMusicOn != 0);
  if (settings()[slot::backgroundMidiOrder] > 0) {
    desk_.reels().animation().table[0][kNextTrackEntry] = kFirstBackgroundTrack;
  }
}

void DeskLoader::registerScatters() {
  const ReelConfiguration& reels = desk_.v.reels;
  for (int p = 1; p <= reels.count; ++p) RegisterScatterPicture(reels.counts[p][1], p, false);
  arrangement_->PlaceScatters();
}

bool DeskLoader::fillPrizePanel() {
  desk_.v.scattersBelow = 0;
  for (int p = 1; p <= desk_.v.reels.count; ++p) {
    int failed = 0;
    desk_.panel().LoadPicture(failed, p);
    if (failed != 1) continue;
    // The quote picture goes as on leaving; the cash has not been read into play.
    desk_.timers.stopAll();
    desk_.removeQuotePicture();
    fail(desk_.panel().failure());
    return false;
  }
  return true;
}

void DeskLoader::drawReelStarts() {
  RulesContext& rules = rulesContext();
  PlayState& state = play();
  if (settings()[slot::sameSeedOnReturn] == 1 || kind_ == Kind::Fresh || state.seedChanged) {
    RandomSource& random = randomSource();
    for (int r = 0; r < 5; ++r) rules.reelStops[r] = static_cast<int>(std::floor(random.next() * 24.0 + 1));
    const float chance = static_cast<float>(settings()[slot::spinUpChance]) / 4.0f;
    rules.spinDirection = chance > random.next() ? -1 : 1;
  } else if (!state.spinPrepared) {
    for (int r = 0; r < 5; ++r) WrapReelStop(rules.reelStops[r], -rules.reelLastDirection[r]);
  }
  state.spinPrepared = kFalse;
  state.seedChanged = kFalse;
}

void DeskLoader::paintBackground() {
  const int colour = settings()[slot::wallpaperColour];
  if (colour == -1) {
    if (desk_.title().LoadNamedBitmap(QStringLiteral("Background"), slot::wallpaperBitmapPath)) {
      desk_.setWallpaper(desk_.title().spare());
    }
  } else {
    desk_.setBackgroundColour(colour);
  }
}

// The title: merged into the wallpaper (the state machine draws it), tiled
// from its bitmap, or on its colour; then the screen is handed over.
void DeskLoader::finishTitle() {
  const GameDefinition& def = game();
  TitleBanner& title = desk_.title();
  PlayState& state = play();
  arrangement_->PlaceTitleBox();
  QFont titleFont(def.gameStrings[slot::fontNames]);
  titleFont.setBold(true);
  titleFont.setPointSizeF(std::nearbyint(kTitlePoints * gui::screenScale().y));
  desk_.ui.TA->setFont(titleFont);
  const int back = def.gameSettings[slot::titleBackColour];
  if (back == -1 && title.merged()) {
    desk_.ui.TA->hide();
    state.handlersEnabled = kTrue;
    desk_.v.loadFinished = true;
    unloadSplash();
    state.spinStage = StageTitle;
    desk_.timers.waitimer.start();
    desk_.show();
    LockFormSize(desk_);
    return;
  }
  if (back == -1) {
    if (title.LoadNamedBitmap(QStringLiteral("Title"), slot::titleBitmapPath)) title.TileTitleBitmap();
  } else {
    desk_.ui.TA->clearTo(gui::colourFromBgr(back));
  }
  state.handlersEnabled = kTrue;
  desk_.v.loadFinished = true;
  unloadSplash();
  // An ended game shows that it has ended, as its end did.
  if (def.gameSettings[slot::gameOver] == 1) {
    title.DrawTitle(QStringLiteral("End_of_Game"), desk_.v.titleStyle);
    const QString tip = QStringLiteral("End_of_Game. A new one can be started from the Configuration Panel.");
    desk_.ui.lblmisc[4]->setToolTip(tip);
    for (auto* button : desk_.ui.Candy) button->setToolTip(tip);
  } else {
    title.DrawTitle(def.gameStrings[slot::gameTitle], desk_.v.titleStyle);
  }
  state.spinStage = StageWelcome;
  desk_.timers.waitimer.start();
  desk_.show();
  LockFormSize(desk_);
}

bool DeskLoader::dressAndShow() {
  DeskDressing dressing(desk_);
  if (!dressing.ComputeFontScale()) return false;
  arrangement_->PlaceFontStageControls();
  arrangement_->Apply();
  dressing.DressAll();
  paintBackground();
  finishTitle();
  return true;
}

// From the fonts on, a failure asks whether to fall back to the default
// fonts and start this stage again.
bool DeskLoader::fontStage() {
  for (;;) {
    if (dressAndShow()) return true;
    if (messages().show(QStringLiteral("Problem with Fonts; load game defaults?"), MessageButtons::OkCancel) !=
        MessageAnswer::Ok) {
      StopAllSound(0);
      unloadSplash();
      return false;
    }
    for (int i = 0; i < 4; ++i) game().gameStrings[slot::fontNames + i] = kFallbackFont;
  }
}

void DeskLoader::Load() {
  PlayState& state = play();
  DeskVariables& v = desk_.v;
  v.controlsLocked = kTrue;
  v.freeSpinNumber = 0;
  v.freeGameNumber = 0;
  v.limitReached = kFalse;
  state.spinStage = StageIdle;
  state.returnIsCurrent = kTrue;
  desk_.pictureBudget = pictures::PictureBudget();
  const int flow = settings()[slot::screenFlowState];
  kind_ = flow <= 0 ? Kind::Fresh : flow == 1 ? Kind::Reload : flow == 2 ? Kind::Keep : Kind::Other;
  if (kind_ == Kind::Fresh && (!locateDatabase() || !profilePlayable())) return;
  storeState().dataDirPrefix = QDir::currentPath() + QLatin1Char('/');
  if (!readGame()) return;
  arrangement_->LayOut();
  v.thumbScale = ThumbScale(gui::screenScale().y);
  if (settings()[slot::screenFlowState] == -1 && settings()[slot::midiDevice] >= 1) InitSoundDevices();
  settings()[slot::screenFlowState] = 0;
  v.keyPreview = false;
  const bool changed = renewSeed();
  takeReelConfiguration();
  countRestarts(changed);
  v.pw = settings()[slot::bigPictures] == 1 ? 1560 : 1080;
  arrangement_->ArrangePanel();
  RandomiseSpinAndMedia(desk_);
  startIntroMusic();
  registerScatters();
  // A decoder that cannot be had is told before the pictures, even when
  // every one of them is the program's own.
  pictures::checkDecoder();
  if (!fillPrizePanel()) return;
  arrangement_->PlaceReelArea();
  arrangement_->Apply();
  drawReelStarts();
  desk_.reels().PrepareReels();
  arrangement_->PlaceRays();
  desk_.hideWinRays();
  fontStage();
}

}  // namespace tavlero::screen
