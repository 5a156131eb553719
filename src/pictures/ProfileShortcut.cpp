/*
 * Writes a desktop entry for a profile into the program's own folder under the user's applications
 * folder. CreateProfileShortcut settles the folder and the profile path first, then the name, and
 * writes last; a failed step shows a message and ends the work. An empty folder string means there
 * is none, which the tooltip tests too.
 */
#include "pictures/ProfileShortcut.h"

#include "pictures/DesktopEntry.h"
#include "pictures/SaveDirectoryChoice.h"
#include "pictures/TextPrompt.h"
#include "platform/MessageService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace tavlero::pictures {
namespace {

const QString kSuffix = QStringLiteral(".desktop");

// Relies on the folder ending in a slash, as profileShortcutFolder returns it.
QString shortcutFile(const QString& folder, const QString& name) { return folder + name + kSuffix; }

// The last component of the profile directory, as a file name.
QString defaultName(const QString& saveDirectory) {
  // cleanPath drops a trailing slash, which would otherwise leave the file name empty:
  // "/saves/Slot1/" gives "Slot1". The root directory has no last component and becomes "Profile".
  QString name = QFileInfo(QDir::cleanPath(saveDirectory)).fileName();
  for (QChar& c : name)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char('_');
  return name.isEmpty() ? QStringLiteral("Profile") : name;
}

// A typed name without the suffix the user may have added.
QString typedName(QString answer) {
  // "Lucky.DESKTOP" becomes "Lucky"; an answer of ".desktop" alone becomes empty, which chooseName
  // turns down.
  if (answer.endsWith(kSuffix, Qt::CaseInsensitive)) answer.chop(kSuffix.size());
  return answer;
}

// The name to write under: the default, or another one the user types while
// the name is taken. Cancel (or nothing typed) overwrites the taken one.
QString chooseName(const QString& folder, QString name) {
  // exists follows links, so a link to nothing counts as a free name; CreateProfileShortcut
  // replaces it later.
  while (QFileInfo::exists(shortcutFile(folder, name))) {
    const std::optional<QString> answer = textPrompt().ask(
        QStringLiteral("New Shortcut Name"),
        QStringLiteral("A shortcut with the name ") + name + kSuffix +
            QStringLiteral(" already exists. Please type in another name for it: ") +
            QStringLiteral(" click OK, or click Cancel to overwrite the existing shortcut."),
        QStringLiteral("New Shortcut Name"));
    if (!answer || answer->isEmpty()) break;
    const QString typed = typedName(*answer);
    // Typing the taken name again only repeats the question; it does not count as leave to
    // overwrite.
    if (typed == name) continue;
    if (typed.isEmpty() || !isAcceptableDirectoryName(typed)) {
      messages().show(QStringLiteral("Invalid Characters, please retry"));
      continue;
    }
    name = typed;
  }
  return name;
}

}  // namespace

QString profileShortcutFolder() {
  const QString applications = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
  if (applications.isEmpty() || QDir::isRelativePath(applications)) return QString();
  return applications + QStringLiteral("/tavlero/");
}

QString profileShortcutTooltip() {
  QString folder = profileShortcutFolder();
  if (folder.isEmpty()) return QStringLiteral("Create an entry in the applications menu (this desktop has no folder for one)");
  const QString home = QDir::homePath();
  // The slash in the comparison keeps a sibling such as "/home/user2" from matching the home
  // "/home/user".
  if (folder.startsWith(home + QLatin1Char('/'))) folder = QStringLiteral("~") + folder.mid(home.size());
  return QStringLiteral("Create an entry in the applications menu, under Games, named after the save directory (in %1)")
      .arg(folder);
}

void CreateProfileShortcut(const QString& saveDirectory, const QString& program) {
  const QString folder = profileShortcutFolder();
  if (folder.isEmpty()) {
    messages().show(QStringLiteral("Sorry, this desktop has no applications menu folder, no shortcut."));
    return;
  }
  const QString profile = QDir::cleanPath(saveDirectory);
  // Tested before the folder is made and the user is asked for a name, so a path that cannot be
  // held causes neither.
  if (!DesktopEntryString(profile)) {
    messages().show(
        QStringLiteral("The profile path %1 holds characters a shortcut cannot hold; no shortcut.").arg(profile));
    return;
  }
  if (!QDir().mkpath(folder)) {
    messages().show(QStringLiteral("The shortcut folder %1 could not be created; no shortcut.").arg(folder));
    return;
  }
  const QString name = chooseName(folder, defaultName(saveDirectory));
  const std::optional<QString> text = ProfileDesktopEntry({name, profile, program});
  const QString path = shortcutFile(folder, name);
  // A link under the shortcut's name is replaced, never written through into
  // the file it points to.
  if (QFileInfo(path).isSymLink()) QFile::remove(path);
  // QSaveFile writes to a temporary file and puts it in place at commit, so a regular shortcut
  // being overwritten stays whole if a step before that fails. The chain below stops at the first
  // failure, and without a text nothing is opened.
  QSaveFile file(path);
  if (!text || !file.open(QIODevice::WriteOnly) || file.write(text->toUtf8()) < 0 || !file.commit()) {
    messages().show(QStringLiteral("The shortcut %1 could not be written: %2").arg(path, file.errorString()));
  }
}

}  // namespace tavlero::pictures
