/*
 * Builds two texts from one association, a MIME package and a desktop entry, and uses the same
 * generators to write the files and later to compare them with the disk, so a changed description,
 * icon or verb shows as not yet written. The constructor settles folders and desktops once; paths
 * and ids are derived from them on each call. refresh() judges by the files on disk, so the
 * writing has to come before it. writtenExecutable() reads back the Exec line through
 * desktopExecArguments(), which therefore has to undo exactly what desktopExecArgument() and
 * entryValue() do.
 */
#include "platform/DesktopAssociation.h"

#include "platform/MimeAppsList.h"
#include "platform/MimeTypeChoices.h"
#include "platform/MimeTypeOpener.h"
#include "platform/PlainFileRead.h"
#include "platform/ProcessLauncher.h"
#include "platform/ProgramLog.h"
#include "platform/WholeFileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamWriter>

namespace tavlero {
namespace {

// A menu text without its keyboard accelerator ("&Print" -> "Print", "&&" -> "&").
QString withoutAccelerator(const QString& text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i) == u'&') {
      // The second ampersand is skipped here, or it would be taken for an accelerator mark in the
      // next round: "Save && &Quit" gives "Save & Quit". A lone ampersand at the end is dropped.
      if (i + 1 < text.size() && text.at(i + 1) == u'&') out += u'&', ++i;
      continue;
    }
    out += text.at(i);
  }
  return out;
}

// A desktop entry string value: backslashes and line breaks escaped.
QString entryValue(const QString& text) {
  QString out;
  // One pass over the source characters, so the backslashes added for a line break are not
  // themselves escaped again.
  for (const QChar c : text) {
    if (c == u'\\') out += QStringLiteral("\\\\");
    else if (c == u'\n') out += QStringLiteral("\\n");
    else if (c == u'\r') out += QStringLiteral("\\r");
    else if (c == u'\t') out += QStringLiteral("\\t");
    else out += c;
  }
  return out;
}

// Two layers, in this order: Exec quoting for each argument, then the string escapes of the file.
// /opt/a$b is quoted as "/opt/a\$b" and stored as "/opt/a\\$b" %f. The field code is added after
// the quoting, which would double its percent sign.
QString execLine(const QString& executable, const QString& option) {
  QString line = desktopExecArgument(executable);
  if (!option.isEmpty()) line += QLatin1Char(' ') + desktopExecArgument(option);
  return entryValue(line + QStringLiteral(" %f"));
}

// True when the file at `path` holds `bytes` exactly.
bool holds(const QString& path, const QByteArray& bytes) {
  const PlainFile file = ReadPlainFile(path, bytes.size());
  // The status is checked too, so a failed read does not pass for a match when the expected bytes
  // are empty.
  return file.status == PlainFileStatus::Read && file.bytes == bytes;
}

// The nearest of `folder` and the folders above it that is there (or is a
// link, even to nothing).
QFileInfo nearestPresent(const QString& folder) {
  QFileInfo at(folder);
  // exists() follows links and is false for a dangling one, hence the separate link test: such a
  // link blocks the making of a folder just as a file does. With only /home/u/.local present,
  // /home/u/.local/share/mime gives /home/u/.local.
  while (!at.exists() && !at.isSymLink()) {
    const QFileInfo parent(at.absolutePath());
    // The root is its own parent; without this stop the loop would not end there.
    if (parent.absoluteFilePath() == at.absoluteFilePath()) break;
    at = parent;
  }
  return at;
}

// What keeps a file out of `folder`, in a sentence that names the folder and
// says what to do; `reason` is the system's word when nothing else shows.
QString unwritableFolder(const QString& folder, const QString& reason) {
  const QFileInfo at = nearestPresent(folder);
  const QString folderText = QStringLiteral("The folder ") + folder;
  // Equal paths mean the folder itself is there and is the obstacle; otherwise something above it
  // prevents its making, and the sentence has to name that place as well.
  if (at.absoluteFilePath() == QFileInfo(folder).absoluteFilePath()) {
    if (!at.isDir()) return folder + QStringLiteral(" is a file where a folder belongs: move that file away.");
    if (readOnlyForUser(at)) return folderText + QStringLiteral(" is read-only: make it writable for you.");
  } else {
    if (!at.isDir())
      return folderText + QStringLiteral(" cannot be made, as ") + at.absoluteFilePath() +
             QStringLiteral(" is not a folder: move it away.");
    if (readOnlyForUser(at))
      return folderText + QStringLiteral(" cannot be made, as the folder ") + at.absoluteFilePath() +
             QStringLiteral(" is read-only: make that folder writable for you.");
  }
  return folderText + QStringLiteral(" cannot be written (") + reason +
         QStringLiteral("): make sure you can write to it.");
}

// A part of the association written whole into its folder. A folder the
// user froze (see readOnlyForUser) is left alone even where a write would pass.
bool writePart(const QString& path, const QByteArray& bytes, QString& failure) {
  const QString folder = QFileInfo(path).absolutePath();
  const QFileInfo at = nearestPresent(folder);
  QString written;
  // The tests before the write short-circuit it, which leaves `written` empty. That does no harm,
  // as unwritableFolder() answers those same two cases before it comes to use the reason.
  if (at.isDir() && !readOnlyForUser(at) && writeWholeFile(path, bytes, written)) return true;
  // The system's words come last in what the write says ("Cannot write PATH: Disk full").
  failure = unwritableFolder(folder, written.section(QStringLiteral(": "), -1));
  return false;
}

}  // namespace

// The argument is quoted whether it needs it or not, so blanks require no care of their own. 50%
// $x becomes "50%% \$x", quotes included.
QString desktopExecArgument(const QString& argument) {
  QString quoted = QStringLiteral("\"");
  for (const QChar c : argument) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += QLatin1Char('\\');
    quoted += c;
    if (c == u'%') quoted += u'%';  // a literal percent sign is doubled
  }
  return quoted + QLatin1Char('"');
}

QString desktopStringValue(const QString& value) {
  QString text;
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value.at(i);
    // A backslash at the very end has nothing to escape and is kept as it is.
    if (c != u'\\' || i + 1 == value.size()) {
      text += c;
      continue;
    }
    // Taking the next character along with the backslash keeps pairs apart: two backslashes and an
    // n give one backslash and an n, not a line break.
    const QChar next = value.at(++i);
    if (next == u's') text += u' ';
    else if (next == u'n') text += u'\n';
    else if (next == u't') text += u'\t';
    else if (next == u'r') text += u'\r';
    else if (next == u'\\') text += next;
    else text += c + QString(next);  // the Exec quoting's own escape
  }
  return text;
}

QStringList desktopExecArguments(const QString& value) {
  // The string escapes of the file first, then the Exec line's own quoting.
  const QString line = desktopStringValue(value);
  QStringList arguments;
  QString argument;
  // Tells an argument that is empty but quoted ("") from no argument at all; the first is kept,
  // while a run of blanks adds nothing.
  bool started = false;
  bool quoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line.at(i);
    // A backslash escapes inside quotes; outside them it is an ordinary character.
    if (quoted && c == u'\\' && i + 1 < line.size()) {
      argument += line.at(++i);
    } else if (c == u'"') {
      // A quote switches the mode without ending the argument, so a"b c"d is the single argument
      // ab cd.
      quoted = !quoted;
      started = true;
    } else if (!quoted && (c == u' ' || c == u'\t' || c == u'\n')) {
      if (started) arguments.append(argument.replace(QStringLiteral("%%"), QStringLiteral("%")));
      argument.clear();
      started = false;
    } else {
      argument += c;
      started = true;
    }
  }
  // The last argument has no blank after it to close it.
  if (started) arguments.append(argument.replace(QStringLiteral("%%"), QStringLiteral("%")));
  return arguments;
}

DesktopAssociation::DesktopAssociation(FileAssociation association, QString dataHome, QString configHome)
    : association_(std::move(association)), dataHome_(std::move(dataHome)), configHome_(std::move(configHome)) {
  if (dataHome_.isEmpty()) dataHome_ = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (configHome_.isEmpty()) configHome_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  // The value is a colon-separated list in order of preference: "ubuntu:GNOME" gives ubuntu,
  // gnome. Lower case is what the names of the per-desktop lists use.
  for (const QString& desktop : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts))
    desktops_.append(desktop.toLower());
}

bool DesktopAssociation::valid() const {
  // The extension goes into a glob pattern, so characters with a meaning there, such as * or [,
  // are refused, and so is a dot: "tar.gz" is not valid.
  static const QRegularExpression extension(QStringLiteral("^[A-Za-z0-9_+~-]+$"));
  return extension.match(association_.extension).hasMatch() && !fileStem().isEmpty() &&
         !association_.executable.isEmpty();
}

// Keeps ASCII letters, digits, - and _ of the lowercased class name, so "My.Game File" gives
// mygamefile. With slashes and dots gone, the stem cannot lead out of the folder it is put in. It
// may come out empty, which valid() refuses. The MIME type, both file names and the icon name rest
// on it, so a change here orphans files already written.
QString DesktopAssociation::fileStem() const {
  QString stem;
  for (const QChar c : association_.className.toLower())
    if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_') stem += c;
  return stem;
}

QString DesktopAssociation::mimeType() const { return QStringLiteral("application/x-") + fileStem(); }

QString DesktopAssociation::mimePackagePath() const {
  return dataHome_ + QStringLiteral("/mime/packages/") + fileStem() + QStringLiteral(".xml");
}

// A name of its own, so the menu launcher installed with the program stays untouched.
QString DesktopAssociation::desktopEntryPath() const {
  // The extension is lowercased for the name alone; the glob in the package keeps its case. Stem
  // mygamefile and extension KVX give mygamefile-kvx.desktop.
  return dataHome_ + QStringLiteral("/applications/") + fileStem() + QLatin1Char('-') +
         association_.extension.toLower() + QStringLiteral(".desktop");
}

QString DesktopAssociation::mimePackageXml() const {
  QString xml;
  QXmlStreamWriter out(&xml);
  // The layout counts as content: packageWritten() compares byte for byte, so another indentation
  // makes every installed package look outdated.
  out.setAutoFormatting(true);
  out.writeStartDocument();
  // Declared before any element is open, the namespace goes to the next one started, the root.
  out.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
  out.writeStartElement(QStringLiteral("mime-info"));
  out.writeStartElement(QStringLiteral("mime-type"));
  out.writeAttribute(QStringLiteral("type"), mimeType());
  out.writeTextElement(QStringLiteral("comment"), association_.description);
  // The game databases are SQLite files; tools that know only that still can read them.
  out.writeEmptyElement(QStringLiteral("sub-class-of"));
  // After writeEmptyElement() the element still accepts attributes until something else is
  // written, so each attribute has to follow its own element directly.
  out.writeAttribute(QStringLiteral("type"), QStringLiteral("application/vnd.sqlite3"));
  if (association_.withIcon) {
    out.writeEmptyElement(QStringLiteral("icon"));
    out.writeAttribute(QStringLiteral("name"), fileStem());
  }
  out.writeEmptyElement(QStringLiteral("glob"));
  out.writeAttribute(QStringLiteral("pattern"), QStringLiteral("*.") + association_.extension);
  out.writeEndElement();
  out.writeEndElement();
  out.writeEndDocument();
  return xml;
}

QString DesktopAssociation::desktopEntryText() const {
  QStringList lines{QStringLiteral("[Desktop Entry]"),
                    QStringLiteral("Type=Application"),
                    QStringLiteral("Name=") + entryValue(association_.description),
                    QStringLiteral("Exec=") + execLine(association_.executable, {}),
                    QStringLiteral("MimeType=") + mimeType() + QLatin1Char(';'),
                    QStringLiteral("NoDisplay=true"),
                    QStringLiteral("Terminal=false")};
  if (association_.withIcon) lines.append(QStringLiteral("Icon=") + fileStem());
  QStringList actions;
  for (const FileAssociation::Verb& verb : association_.verbs) actions.append(verb.id + QLatin1Char(';'));
  // Has to stand before the first action group, as a key belongs to the group header above it.
  // Verbs print and export give Actions=print;export; and each id returns in the header of its own
  // group.
  if (!actions.isEmpty()) lines.append(QStringLiteral("Actions=") + actions.join(QString()));
  for (const FileAssociation::Verb& verb : association_.verbs) {
    lines.append(QString());
    lines.append(QStringLiteral("[Desktop Action ") + verb.id + QLatin1Char(']'));
    lines.append(QStringLiteral("Name=") + entryValue(withoutAccelerator(verb.menuText)));
    lines.append(QStringLiteral("Exec=") + execLine(association_.executable, verb.option));
  }
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString DesktopAssociation::desktopEntryId() const { return QFileInfo(desktopEntryPath()).fileName(); }

QString DesktopAssociation::defaultsListPath() const { return configHome_ + QStringLiteral("/mimeapps.list"); }

// Order is precedence. With config folder /c, data folder /d and the desktop gnome:
// /c/gnome-mimeapps.list, /c/mimeapps.list, /d/applications/gnome-mimeapps.list,
// /d/applications/mimeapps.list.
QStringList DesktopAssociation::listsInLookupOrder() const {
  QStringList lists;
  for (const QString& folder : {configHome_, dataHome_ + QStringLiteral("/applications")}) {
    for (const QString& desktop : desktops_)
      lists.append(folder + QLatin1Char('/') + desktop + QStringLiteral("-mimeapps.list"));
    lists.append(folder + QStringLiteral("/mimeapps.list"));
  }
  return lists;
}

bool DesktopAssociation::packageWritten() const { return holds(mimePackagePath(), mimePackageXml().toUtf8()); }

bool DesktopAssociation::entryWritten() const { return holds(desktopEntryPath(), desktopEntryText().toUtf8()); }

bool DesktopAssociation::writePackage(QString& failure) const {
  return writePart(mimePackagePath(), mimePackageXml().toUtf8(), failure);
}

bool DesktopAssociation::writeEntry(QString& failure) const {
  return writePart(desktopEntryPath(), desktopEntryText().toUtf8(), failure);
}

// The package goes first because it defines the type the entry refers to. If it fails, the entry
// is not tried and `failure` speaks of the package's folder.
bool DesktopAssociation::write(QString& failure) const { return writePackage(failure) && writeEntry(failure); }

bool DesktopAssociation::makeDefault(QString& failure) const {
  // A standing choice of the user's counts as success and leaves `failure` untouched. All the
  // lists are consulted, but the one written below is mimeapps.list in the config folder.
  if (!mimeTypeChoicesOf(listsInLookupOrder(), mimeType()).leaveDefaultTo(desktopEntryId())) return true;
  return makeDefaultApplication(defaultsListPath(), mimeType(), desktopEntryId(), failure);
}

// The tool writes one file per type, <mime>/<media>/<subtype>.xml, each time it runs.
bool DesktopAssociation::mimeDatabaseCurrent() const {
  const QFileInfo package(mimePackagePath());
  // The slash in the MIME type supplies the media folder: application/x-foo is looked for as
  // mime/application/x-foo.xml.
  const QFileInfo built(dataHome_ + QStringLiteral("/mime/") + mimeType() + QStringLiteral(".xml"));
  // Equal times count as current, since a tool run right after the write may leave the same
  // timestamp.
  return !package.exists() || (built.isFile() && built.lastModified() >= package.lastModified());
}

bool DesktopAssociation::desktopCacheCurrent() const {
  if (!QFileInfo::exists(desktopEntryPath())) return true;
  const PlainFile cache = ReadPlainFile(QFileInfo(desktopEntryPath()).absolutePath() + QStringLiteral("/mimeinfo.cache"),
                                        kMostMimeAppsListBytes);
  // A missing or unreadable cache counts as out of date, which makes refresh() rebuild it.
  return cache.status == PlainFileStatus::Read &&
         mimeTypeChoicesIn(cache.bytes, mimeType(), QByteArrayLiteral("[MIME Cache]")).added.contains(desktopEntryId());
}

void DesktopAssociation::refresh() const {
  const QString mimeTool = processes().findProgram(QStringLiteral("update-mime-database"));
  // The program is looked up first and the state checked before anything is run, so no process
  // starts when the database is current. A missing tool is passed over silently and a failed one
  // is logged; neither stops the step for the desktop cache.
  if (!mimeTool.isEmpty() && !mimeDatabaseCurrent() &&
      !processes().run(mimeTool, {dataHome_ + QStringLiteral("/mime")}))
    qCWarning(programLog, "update-mime-database could not rebuild %s/mime", qPrintable(dataHome_));
  const QString desktopTool = processes().findProgram(QStringLiteral("update-desktop-database"));
  if (!desktopTool.isEmpty() && !desktopCacheCurrent() &&
      !processes().run(desktopTool, {dataHome_ + QStringLiteral("/applications")}))
    qCWarning(programLog, "update-desktop-database could not rebuild %s/applications", qPrintable(dataHome_));
}

bool DesktopAssociation::heldByAnotherProgram() const {
  const QString named = writtenExecutable();
  if (named.isEmpty() || named == association_.executable) return false;
  // A bare name cannot be checked as a path, so it is taken to be present.
  if (!QFileInfo(named).isAbsolute()) return true;
  const QFileInfo program(named);
  if (!program.isFile() || !program.isExecutable()) return false;  // gone: the files are free
  // Canonical paths resolve links, so a link to this very program is not another one. If this
  // association's own executable does not exist, its canonical path is empty and the entry counts
  // as held.
  return program.canonicalFilePath() != QFileInfo(association_.executable).canonicalFilePath();
}

QString DesktopAssociation::opener() const {
  return desktopOpenerOf(mimeType(), xdgFoldersWith(dataHome_, configHome_));
}

QString DesktopAssociation::writtenExecutable() const {
  QFile file(desktopEntryPath());
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  bool mainGroup = false;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    // The action groups have Exec lines too, with a verb's option in them; tracking the group
    // keeps the search to the main one.
    if (line.startsWith(u'[')) mainGroup = line == QLatin1String("[Desktop Entry]");
    else if (mainGroup && line.startsWith(QLatin1String("Exec=")))
      return desktopExecArguments(line.mid(5)).value(0);
  }
  return {};
}

}  // namespace tavlero
