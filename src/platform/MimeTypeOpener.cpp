#include "platform/MimeTypeOpener.h"

#include "platform/DesktopAssociation.h"
#include "platform/MimeTypeChoices.h"
#include "platform/PlainFileRead.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

namespace tavlero {
namespace {

// Far above any desktop entry; a larger file is read as none.
constexpr qint64 kMostDesktopEntryBytes = 1024 * 1024;
// Folders of desktop entries nest a level or two; a loop of links ends here.
constexpr int kDeepestEntryFolder = 8;

// A folder GIO reads lists from: a config folder, or a data folder's
// applications, which holds desktop entries and their cache too.
struct ListFolder {
  QString path;
  bool config = false;
};

// What one folder's lists say of the type, with GIO's habit of taking the
// first list that names the type whole and only what is new from later ones.
struct FolderChoices {
  QStringList defaults;
  QStringList added;
  QStringList removed;
  bool defaultsSet = false;
  bool addedSet = false;
  bool removedSet = false;
};

void extend(QStringList& into, bool& set, const QStringList& more, const QStringList& refused) {
  if (more.isEmpty()) return;
  if (!set) {
    into = more;
    set = true;
    return;
  }
  for (const QString& id : more)
    if (!refused.contains(id) && !into.contains(id)) into.append(id);
}

MimeTypeChoices listAt(const QString& path, const QString& mimeType,
                       const QByteArray& addedGroup = QByteArrayLiteral("[Added Associations]")) {
  const PlainFile list = ReadPlainFile(path, kMostMimeAppsListBytes);
  return list.status == PlainFileStatus::Read ? mimeTypeChoicesIn(list.bytes, mimeType, addedGroup)
                                              : MimeTypeChoices{};
}

void takeDefaults(FolderChoices& folder, const MimeTypeChoices& list) {
  extend(folder.defaults, folder.defaultsSet, list.defaults, {});
}

void takeAll(FolderChoices& folder, const MimeTypeChoices& list) {
  extend(folder.added, folder.addedSet, list.added, folder.removed);
  extend(folder.removed, folder.removedSet, list.removed, folder.added);
  takeDefaults(folder, list);
}

// Only the plain mimeapps.list may add or remove programs; the desktops' own
// lists and the old defaults.list name defaults alone.
FolderChoices choicesIn(const ListFolder& folder, const QString& mimeType, const QStringList& desktops) {
  FolderChoices choices;
  for (const QString& desktop : desktops)
    takeDefaults(choices, listAt(folder.path + QLatin1Char('/') + desktop + QStringLiteral("-mimeapps.list"), mimeType));
  takeAll(choices, listAt(folder.path + QStringLiteral("/mimeapps.list"), mimeType));
  if (folder.config) return choices;
  takeDefaults(choices, listAt(folder.path + QStringLiteral("/defaults.list"), mimeType));
  takeAll(choices, listAt(folder.path + QStringLiteral("/mimeinfo.cache"), mimeType, QByteArrayLiteral("[MIME Cache]")));
  return choices;
}

// The desktop entries under a folder by their ids: a sub-folder's name and a
// dash before the file name ("kde/foo.desktop" is "kde-foo.desktop").
void collectEntries(const QString& folder, const QString& prefix, int depth, QHash<QString, QString>& ids) {
  if (depth > kDeepestEntryFolder) return;
  const QFileInfoList entries =
      QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QFileInfo& entry : entries) {
    if (entry.fileName().endsWith(QLatin1String(".desktop")))
      ids.insert(prefix + entry.fileName(), entry.filePath());
    else if (entry.isDir())
      collectEntries(entry.filePath(), prefix + entry.fileName() + QLatin1Char('-'), depth + 1, ids);
  }
}

// A program found as GIO finds it: a path is taken as it is, a bare name on the PATH.
bool programFound(const QString& program) {
  if (program.isEmpty()) return false;
  if (program.contains(QLatin1Char('/'))) {
    const QFileInfo file(program);
    return file.isFile() && file.isExecutable();
  }
  return !QStandardPaths::findExecutable(program).isEmpty();
}

// True when GIO takes the entry as a program it can start: its first group
// is [Desktop Entry], of Type Application, and its TryExec and the program
// of its Exec line are there when given.
bool entryStarts(const QString& path) {
  const PlainFile file = ReadPlainFile(path, kMostDesktopEntryBytes);
  if (file.status != PlainFileStatus::Read) return false;
  QString type;
  QString tryExec;
  QString exec;
  bool firstGroup = true;
  for (const QByteArray& raw : file.bytes.split('\n')) {
    const QString line = QString::fromUtf8(raw).trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    if (line.startsWith(u'[')) {
      if (!firstGroup) break;
      if (line != QLatin1String("[Desktop Entry]")) return false;
      firstGroup = false;
      continue;
    }
    if (firstGroup) return false;  // a key before any group: no desktop entry
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) continue;
    const QString key = line.left(equals).trimmed();
    const QString value = line.mid(equals + 1).trimmed();
    if (key == QLatin1String("Type")) type = desktopStringValue(value);
    else if (key == QLatin1String("TryExec")) tryExec = desktopStringValue(value);
    else if (key == QLatin1String("Exec")) exec = value;
  }
  if (firstGroup || type != QLatin1String("Application")) return false;
  if (!tryExec.isEmpty() && !programFound(tryExec)) return false;
  return exec.isEmpty() || programFound(desktopExecArguments(exec).value(0));
}

QStringList systemFolders(const char* variable, const QString& fallback) {
  QString value = qEnvironmentVariable(variable);
  if (value.isEmpty()) value = fallback;
  return value.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

}  // namespace

XdgFolders xdgFoldersWith(const QString& dataHome, const QString& configHome) {
  XdgFolders folders;
  folders.configHome = configHome;
  folders.configDirs = systemFolders("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
  folders.dataHome = dataHome;
  folders.dataDirs = systemFolders("XDG_DATA_DIRS", QStringLiteral("/usr/local/share/:/usr/share/"));
  for (const QString& desktop : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts))
    folders.desktops.append(desktop.toLower());
  return folders;
}

QString desktopOpenerOf(const QString& mimeType, const XdgFolders& folders) {
  QList<ListFolder> order{{folders.configHome, true}};
  for (const QString& dir : folders.configDirs) order.append({dir, true});
  order.append({folders.dataHome + QStringLiteral("/applications"), false});
  for (const QString& dir : folders.dataDirs) order.append({QDir(dir).filePath(QStringLiteral("applications")), false});

  QList<FolderChoices> choices;
  QList<QHash<QString, QString>> entries;
  for (const ListFolder& folder : order) {
    choices.append(choicesIn(folder, mimeType, folders.desktops));
    entries.append(QHash<QString, QString>());
    if (!folder.config) collectEntries(folder.path, {}, 0, entries.last());
  }
  // An entry of a folder read earlier hides an entry of the same id below it.
  const auto hidden = [&](qsizetype folder, const QString& id) {
    for (qsizetype earlier = 0; earlier < folder; ++earlier)
      if (entries[earlier].contains(id)) return true;
    return false;
  };

  QStringList candidates;
  for (const FolderChoices& folder : choices)
    for (const QString& id : folder.defaults)
      if (!candidates.contains(id)) candidates.append(id);
  QStringList refused;
  for (qsizetype i = 0; i < choices.size(); ++i) {
    for (const QString& id : choices[i].added)
      if (!hidden(i, id) && !refused.contains(id) && !candidates.contains(id)) candidates.append(id);
    for (const QString& id : choices[i].removed)
      if (!hidden(i, id) && !refused.contains(id) && !candidates.contains(id)) refused.append(id);
  }
  for (const QString& id : candidates)
    for (const auto& folder : entries)
      if (folder.contains(id) && entryStarts(folder.value(id))) return id;
  return {};
}

}  // namespace tavlero
