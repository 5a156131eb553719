#include "pictures/AllocateCommand.h"

#include "helpers/SharedHelpers.h"
#include "pictures/DirectoryPaths.h"
#include "pictures/HallLocation.h"
#include "pictures/NumberedBitmaps.h"
#include "pictures/PreviousGame.h"
#include "platform/DatabaseFiles.h"
#include "platform/MessageService.h"
#include "platform/ProgramPaths.h"
#include "store/GameRecords.h"
#include "store/HallOfFame.h"
#include "store/SettingSlots.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavlero::pictures {
namespace {

const QString kGameFile = QStringLiteral("Slotdata.kvx");

bool askYes(const QString& question) {
  return messages().show(question, MessageButtons::YesNo) == MessageAnswer::Yes;
}

QString gameFileIn(const QString& directory) { return QDir(directory).filePath(kGameFile); }

// Any file under the game's name counts, however short: one cut short is a
// damaged game to keep beside, not an empty place to copy over.
bool holdsGame(const QString& directory) { return QFileInfo(gameFileIn(directory)).isFile(); }

QString dataGameFile() { return gameFileIn(storeState().dataDirPrefix); }

// The generic default game: the pristine copy that ships with the program,
// and the default profile made from it.
bool isGenericDefault(const QString& directory) {
  return sameDirectory(directory, programDirectory()) || sameDirectory(directory, defaultProfileDirectory());
}

QString killQuestion(bool archiving) {
  QString text = QStringLiteral(
      "Any bitmap files previously used by the game in the directory name on the Allocate Button will be killed. "
      "Clicking Yes will also commit to new reel distributions");
  if (archiving) text += QStringLiteral(" and current game data in that directory to be written to the Hall_Of_Fame");
  return text;
}

// The data directory's game copied into the directory, under a scratch name
// first so no half-written Slotdata.kvx is ever seen there.
AppError copyDataGameInto(const QString& directory) {
  const QString target = gameFileIn(directory);
  const QString scratch = freeNameBeside(target, QStringLiteral("new"));
  AppError error = copyDatabaseFile(dataGameFile(), scratch);
  if (error.pending()) return error;
  if (QFileInfo::exists(target)) {
    error = replaceDatabaseFile(scratch, target);
  } else if (!QFile::rename(scratch, target)) {
    error = AppError{75, QStringLiteral("cannot rename '%1' to '%2'").arg(scratch, target), QStringLiteral("Allocate")};
  }
  if (error.pending()) removeDatabaseFile(scratch);
  return error;
}

// A copy of the previous game beside it; the file itself stays for the new
// game to be saved into.
AppError backUpPreviousGame(const QString& directory, QString& backup) {
  const QString file = gameFileIn(directory);
  backup = freeNameBeside(file, QStringLiteral("bak"));
  return copyDatabaseFile(file, backup);
}

// An unreadable previous game is set aside under a backup name and the data
// directory's game takes its place, so the new game has a database to be
// saved into. In the data directory itself the file is the game in memory:
// it only gets its backup copy.
AppError setAsidePreviousGame(const QString& directory, QString& backup) {
  if (sameDirectory(directory, storeState().dataDirPrefix)) return backUpPreviousGame(directory, backup);
  const QString file = gameFileIn(directory);
  const QString scratch = freeNameBeside(file, QStringLiteral("new"));
  AppError error = copyDatabaseFile(dataGameFile(), scratch);
  if (error.pending()) return error;
  backup = freeNameBeside(file, QStringLiteral("bak"));
  if (!QFile::rename(file, backup)) {
    removeDatabaseFile(scratch);
    return AppError{75, QStringLiteral("cannot rename '%1' to '%2'").arg(file, backup), QStringLiteral("Allocate")};
  }
  if (!QFile::rename(scratch, file)) {
    QFile::rename(backup, file);
    removeDatabaseFile(scratch);
    return AppError{75, QStringLiteral("cannot rename '%1' to '%2'").arg(scratch, file), QStringLiteral("Allocate")};
  }
  return {};
}

QString keptAsText(const QString& backup) {
  return QStringLiteral("\n\nThe previous game is kept as ") + backup + QLatin1Char('.');
}

// The Hall of Fame location of the current game for the time of one archive.
class HallDirectoryInUse {
 public:
  explicit HallDirectoryInUse(const QString& directory)
      : saved_(game().gameStrings[slot::hallOfFameDirectory]) {
    game().gameStrings[slot::hallOfFameDirectory] = directory;
  }
  ~HallDirectoryInUse() { game().gameStrings[slot::hallOfFameDirectory] = saved_; }
  HallDirectoryInUse(const HallDirectoryInUse&) = delete;
  HallDirectoryInUse& operator=(const HallDirectoryInUse&) = delete;

 private:
  QString saved_;
};

QString currentHallDirectory() {
  const QString& own = game().gameStrings[slot::hallOfFameDirectory];
  return withSeparator(own.isEmpty() ? storeState().dataDirPrefix : own);
}

enum class Archive { Done, Kept, Failed };

// A previous game that stays unarchived is kept beside; false (with the
// reason shown) when not even that could be done.
Archive keepUnarchived(const QString& directory, bool unreadable, const QString& message) {
  QString backup;
  AppError error = unreadable ? setAsidePreviousGame(directory, backup) : backUpPreviousGame(directory, backup);
  if (error.pending()) {
    ShowErrorMessage(error);
    messages().show(QStringLiteral("The previous game in %1 could not be kept aside, so nothing was changed there. ")
                        .arg(directory) +
                    checkPermissionsText());
    return Archive::Failed;
  }
  messages().show(message + keptAsText(backup));
  return Archive::Kept;
}

Archive archivePreviousGame(const QString& directory, const QDate& today) {
  PreviousGame previous;
  bool opened = false;
  AppError error = ReadPreviousGame(gameFileIn(directory), previous, opened);
  if (!opened)
    return keepUnarchived(directory, true,
                          QStringLiteral("Slotdata.kvx in new directory has been corrupted, data cannot be written "
                                         "to Hall_Of_Fame."));
  if (error.pending()) {
    ShowErrorMessage(error);
    return keepUnarchived(directory, true,
                          QStringLiteral("Slotdata.kvx in new directory has been corrupted, data cannot be written "
                                         "to Hall_Of_Fame ; continuing ..."));
  }
  const QStringList trusted{userDataDirectory(), storeState().dataDirPrefix, currentHallDirectory()};
  std::optional<QString> hall = ResolveHallLocation(previous.strings[slot::hallOfFameDirectory], directory, trusted);
  if (!hall) {
    if (!askYes(QStringLiteral("The Hall_Of_Fame name in Slotdata.kvx in the new directory is invalid. Would you "
                               "like to try the current name?")))
      return keepUnarchived(directory, false, QStringLiteral("The previous game was not written to the Hall_Of_Fame."));
    hall = currentHallDirectory();
  }
  const HallRow row = PreviousGameHallRow(previous, today);
  // A game whose Hall of Fame is its own directory may never have archived
  // one: that Hall of Fame is made here, as New Game would make it.
  SeedMissingHallOfFame(*hall + QStringLiteral("Hallfame.kvx"), directory);
  AppError why;
  HallArchiveResult result;
  {
    HallDirectoryInUse use(*hall);
    result = ArchiveHallRow(row, &why);
  }
  switch (result) {
    case HallArchiveResult::Archived:
      return Archive::Done;
    case HallArchiveResult::NotOpened:
      return keepUnarchived(directory, false,
                            QStringLiteral("Hallfame.kvx missing or corrupted, data cannot be written there ; "
                                           "continuing ..."));
    case HallArchiveResult::NotWritten:
      return keepUnarchived(directory, false,
                            QStringLiteral("The previous game could not be written to the Hall_Of_Fame: ") +
                                why.description + QStringLiteral(" ; continuing ..."));
    case HallArchiveResult::NotCompacted:
      return keepUnarchived(directory, false,
                            QStringLiteral("The Hall_Of_Fame could not be compacted, so the previous game was not "
                                           "written there ; continuing ..."));
  }
  return Archive::Failed;
}

// The save directory becomes the data directory; the one in use when the
// window opened is remembered for the quotes database.
void switchDataDirectory(const QString& directory) {
  StoreState& store = storeState();
  if (sameDirectory(directory, store.dataDirPrefix)) return;
  if (store.previousDataDir.isEmpty()) store.previousDataDir = store.dataDirPrefix;
  store.dataDirPrefix = withSeparator(directory);
}

void fatal(ReelPictureState& state, AppError& error, const QString& message) {
  ShowErrorMessage(error);
  messages().show(message);
  state.allocationFatal = true;
  // Next runs Allocate again instead of going on without a usable directory.
  state.picturesAllocated = false;
}

}  // namespace

QString needThreeImagesText() { return QStringLiteral("Need three images or more!"); }
QString checkPermissionsText() { return QStringLiteral("Please check file permissions in the selected directory and retry!"); }

void Allocate(ReelPictureState& state, const std::vector<QImage>& pictures, const QDate& today) {
  state.allocationFatal = false;
  if (state.board.filledSlotCount() < 3) {
    messages().show(needThreeImagesText());
    return;
  }
  const QString directory = state.saveDirectory;
  if (!fitsStoredPathLimit(directory)) {
    messages().show(QStringLiteral("The path of %1 is longer than %2 characters, more than a profile can store. "
                                   "Please choose a directory with a shorter path.")
                        .arg(directory)
                        .arg(kStoredPathLimit));
    state.allocationAccepted = false;
    return;
  }
  if (state.saveDirPreexisting && isGenericDefault(directory) &&
      !askYes(QStringLiteral("It is not recommended that the generic default configuration is changed. Are you sure "
                             "you want to continue?"))) {
    state.allocationAccepted = false;
    return;
  }
  if (holdsGame(directory)) state.saveDirHasGame = true;
  const bool asks = state.saveDirHasGame || countNumberedBitmaps(directory) > 0;
  if (asks && !askYes(killQuestion(state.saveDirHasGame && !state.hallOfFameWritten))) {
    state.allocationAccepted = false;
    return;
  }

  AppError error;
  if (!SaveSlotPictures(directory, pictures, error)) {
    fatal(state, error, checkPermissionsText());
    return;
  }
  game().gameSettings[slot::screenFlowState] = 5;
  state.existingBitmapCount = 0;
  state.allocationAccepted = true;
  state.picturesAllocated = true;

  if (!state.hallOfFameWritten) {
    if (!holdsGame(directory)) {
      // A directory without a game gets a copy of the current one to be saved
      // into; it holds no previous game to archive.
      error = copyDataGameInto(directory);
      if (error.pending()) {
        fatal(state, error,
              QStringLiteral("Slotdata.kvx could not be copied into %1. ").arg(directory) + checkPermissionsText());
        return;
      }
      state.saveDirHasGame = true;
    } else {
      const Archive archived = archivePreviousGame(directory, today);
      if (archived == Archive::Failed) {
        state.allocationFatal = true;
        state.picturesAllocated = false;
        return;
      }
    }
    state.hallOfFameWritten = true;
  } else if (!sameDirectory(directory, storeState().dataDirPrefix)) {
    // The archived game's file only waits to be overwritten by the new game.
    error = copyDataGameInto(directory);
    if (error.pending()) {
      fatal(state, error,
            QStringLiteral("Slotdata.kvx could not be copied into %1. ").arg(directory) + checkPermissionsText());
      return;
    }
  }
  switchDataDirectory(directory);
}

}  // namespace tavlero::pictures
