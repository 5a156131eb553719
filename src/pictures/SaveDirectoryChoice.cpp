/*
 * Moves the reel-picture window to another save directory and decides whether it may close. The
 * folder browser supplies a folder, the name prompt decides between that folder and a new one
 * inside it, and entering it changes the process's current directory together with the window's
 * state. Only after that are the old configuration's changes offered for saving, which switches
 * the current directory away and back. The outcome tells the window whether to renew its captions.
 */
#include "pictures/SaveDirectoryChoice.h"

#include "helpers/SharedHelpers.h"
#include "pictures/NumberedBitmaps.h"
#include "pictures/TextPrompt.h"
#include "platform/DialogService.h"
#include "platform/MessageService.h"
#include "platform/ProgramPaths.h"
#include "platform/WrittenFiles.h"
#include "store/ChangeTracking.h"
#include "store/GameDatabase.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace tavlero::pictures {
namespace {

// Stops at one character, so the root "/" survives.
QString withoutTrailingSeparator(QString path) {
  while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
  return path;
}

// Creates and enters parent/name. The save directory changes only once both
// succeeded; the user is told what went wrong otherwise.
bool createAndEnter(ReelPictureState& state, const QString& parent, const QString& name) {
  const QString path = QDir(parent).filePath(name);
  if (QFileInfo::exists(path)) {
    messages().show(QStringLiteral("Directory already exists"));
    return false;
  }
  if (!QDir(parent).mkdir(name)) {
    // Taken at once, before a later call can overwrite errno.
    const int cause = errno;
    messages().show(QStringLiteral("The directory %1 could not be created: %2")
                        .arg(path, QString::fromLocal8Bit(std::strerror(cause))));
    return false;
  }
  if (!QDir::setCurrent(path)) {
    messages().show(QStringLiteral("The directory %1 could not be entered.").arg(path));
    return false;
  }
  state.saveDirectory = path;
  state.saveDirPreexisting = false;
  return true;
}

bool enterExisting(ReelPictureState& state, const QString& path) {
  if (!QDir::setCurrent(path)) {
    messages().show(QStringLiteral("The directory %1 could not be entered.").arg(path));
    return false;
  }
  state.saveDirectory = path;
  // A missing game leaves both fields as they are, so chooseSaveDirectory clears them before
  // coming here.
  if (GetFileSizeKB(state.saveDirectory, QStringLiteral("Slotdata.kvx")) > 0) {
    state.saveDirHasGame = true;
    state.existingBitmapCount = countNumberedBitmaps(state.saveDirectory);
  }
  return true;
}

// Stores the old configuration's changes, marked for a new return, in the
// profile the window was opened from.
void offerOldConfiguration(ReelPictureState& state) {
  // The offer is made once for each opening of the window; the flag falls even when nothing had
  // changed.
  if (!state.oldConfigOfferPending) return;
  if (CheckGameDefinitionChanged()) {
    const MessageAnswer answer = messages().show(
        QStringLiteral("As there were changes to your old configuration, your VOG has been changed "
                       "to 999.99. Yes to recalculate next time, or No to discard changes"),
        MessageButtons::YesNo);
    if (answer == MessageAnswer::Yes) {
      // Only the game in memory changes here; 999 and 99 are the two halves of the 999.99 in the
      // message.
      auto& s = game().gameSettings;
      s[slot::returnWhole] = 999;
      s[slot::returnFraction] = 99;
      s[slot::moneyBackReturnWhole] = 999;
      s[slot::moneyBackReturnFraction] = 99;
      s[slot::noPrizeChanceWhole] = 0;
      s[slot::noPrizeChanceFraction] = 0;
      s[slot::returnFractionZeros] = 0;
      s[slot::moneyBackReturnFractionZeros] = 0;
      // The save is meant for the old profile, so its directory is made current for the call.
      // state.saveDirectory must already be the new directory, as it is what the process returns
      // to.
      QDir::setCurrent(storeState().dataDirPrefix);
      if (!SaveGameInputs()) messages().show(QStringLiteral("Unable to write to old slotdata.kvx."));
      QDir::setCurrent(state.saveDirectory);
    }
  }
  state.oldConfigOfferPending = false;
}

}  // namespace

// At scale 1, n is 28: a path of 28 characters comes back whole, while one of 40 becomes its first
// 3, the 5 of " ... " and its last 25, 33 in all.
QString ShortenPathForCaption(const QString& saveDirectory, double screenScaleX) {
  const int n = static_cast<int>(std::nearbyint(28 * screenScaleX));
  if (saveDirectory.size() <= n) return saveDirectory;
  return saveDirectory.left(3) + QStringLiteral(" ... ") + saveDirectory.right(n - 3);
}

QString ProgramDataSaveDirectoryText(const QString& folder) {
  return QStringLiteral("The folder \"%1\" is part of the program's own data, which new profiles are copied from, "
                        "so no machine is saved there. Please choose a folder of yours, such as one in your home "
                        "folder.")
      .arg(QDir::toNativeSeparators(folder));
}

bool isAcceptableDirectoryName(const QString& name) {
  // Runs before the empty test, so an empty name has to pass ValidateText as well.
  if (!ValidateText(NameText, name)) return false;
  if (name.isEmpty()) return true;
  if (name == QStringLiteral(".") || name == QStringLiteral("..")) return false;
  return name.trimmed() == name;
}

QString BrowseForSaveFolder(const QString& start) {
  const std::optional<QString> chosen = dialogs().chooseFolder(
      QStringLiteral("Pre-selecting the folder using the folder's name. No backout after 'ok'"), start);
  // A cancelled browser and a path that is no directory look the same to the caller: an empty
  // string.
  if (!chosen || !QFileInfo(*chosen).isDir()) return QString();
  return *chosen;
}

SaveDirectoryOutcome chooseSaveDirectory(ReelPictureState& state) {
  // The prefix ends in a separator, as file names are appended to it directly, but the browser is
  // given the path without it.
  const QString path = BrowseForSaveFolder(withoutTrailingSeparator(storeState().dataDirPrefix));
  if (path.isEmpty()) return SaveDirectoryOutcome::Unchanged;
  // Nothing is saved in the program's own data, neither in the folder nor in a new one under it.
  if (liesInProgramDirectory(path)) {
    messages().show(ProgramDataSaveDirectoryText(path));
    return SaveDirectoryOutcome::Unchanged;
  }
  state.saveDirHasGame = false;
  state.existingBitmapCount = 0;
  const std::optional<QString> typed = textPrompt().ask(
      QStringLiteral("New Directory Name"),
      QStringLiteral("Please type in the name of New Directory under: ") + path +
          QStringLiteral(" & click OK, or click Cancel to choose: ") + path,
      QStringLiteral("Newdir"));
  // Cancel and an emptied field both give an empty name, which selects the browsed folder itself.
  const QString name = typed.value_or(QString());
  if (!isAcceptableDirectoryName(name)) {
    messages().show(QStringLiteral("Invalid Characters, please retry"));
    return SaveDirectoryOutcome::Unchanged;
  }
  const bool entered = name.isEmpty() ? enterExisting(state, path) : createAndEnter(state, path, name);
  // Everything below relies on the new directory being current; after a failed entry the old
  // configuration is neither offered nor touched.
  if (!entered) return SaveDirectoryOutcome::Unchanged;

  // The quote picture the game or the quote editor left; a file of the user's by that name stays.
  removeWrittenFile(storeState().dataDirPrefix + QStringLiteral("q0.bmp"));
  offerOldConfiguration(state);
  game().gameSettings[slot::screenFlowState] = 5;
  // These flags describe work done for the previous directory. With picturesAllocated cleared,
  // mayQuit asks again about filled slots.
  state.hallOfFameWritten = false;
  state.picturesAllocated = false;
  return SaveDirectoryOutcome::Chosen;
}

// The question appears only when slots are filled and not yet allocated; an answer other than Yes
// keeps the window open.
bool mayQuit(const ReelPictureState& state) {
  if (state.picturesAllocated || state.board.filledSlotCount() == 0) return true;
  return messages().show(QStringLiteral("Discard the selected images?"), MessageButtons::YesNo) ==
         MessageAnswer::Yes;
}

}  // namespace tavlero::pictures
