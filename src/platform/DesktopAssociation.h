#pragma once
// The freedesktop form of a file association for the user alone: a MIME type
// that claims the extension (shared-mime-info package XML) and a hidden
// desktop entry that opens such files with the program, both under the
// user's XDG data directory, and that entry made the type's default in the
// user's mimeapps.list, as the program registered becomes the class of the
// extension, unless the user chose otherwise for the type in a list the
// desktop reads first. No rights beyond the user's own are needed.

#include <QList>
#include <QString>
#include <QStringList>

namespace tavlero {

struct FileAssociation {
  // A verb besides opening, e.g. printing: its menu text and the switch put before the file.
  struct Verb {
    QString id;
    QString menuText;
    QString option;
  };
  QString executable;   // the program's path, unquoted
  QString className;    // names the MIME type and the desktop entry
  QString description;
  QString extension;    // without its dot
  QList<Verb> verbs;
  bool withIcon = false;
};

class DesktopAssociation {
 public:
  // dataHome, configHome empty: the user's XDG data and config directories.
  // The desktops whose own lists count are those of $XDG_CURRENT_DESKTOP.
  explicit DesktopAssociation(FileAssociation association, QString dataHome = {}, QString configHome = {});

  // False when the extension or the class name cannot name a file pattern or a file.
  bool valid() const;
  QString mimeType() const;
  QString mimePackagePath() const;
  QString desktopEntryPath() const;
  QString desktopEntryId() const;    // the entry's file name, as the lists name it
  QString defaultsListPath() const;  // the user's mimeapps.list
  // Every list the desktop (GIO) reads the type's programs from in the
  // user's folders, the first first: in the config folder and then in the
  // data folder's applications, each current desktop's
  // <desktop>-mimeapps.list before mimeapps.list.
  QStringList listsInLookupOrder() const;
  QString mimePackageXml() const;
  QString desktopEntryText() const;

  // True when the file at mimePackagePath() / desktopEntryPath() holds what
  // this association writes there.
  bool packageWritten() const;
  bool entryWritten() const;
  // Writes the package / the entry, replaced whole. False, with a sentence
  // that names the folder, says what keeps the file out of it and what the
  // user can do, when it cannot be written.
  bool writePackage(QString& failure) const;
  bool writeEntry(QString& failure) const;
  // Both; on failure says which folder failed.
  bool write(QString& failure) const;
  // Makes the entry the type's default in the user's mimeapps.list unless a
  // choice of the user's stands for the type (see MimeTypeChoices). False,
  // with why in a sentence, when the list cannot be read or written.
  bool makeDefault(QString& failure) const;
  // The desktop's MIME database holds the type as the package now stands /
  // its cache of desktop entries names the entry for the type. True when
  // there is no package / no entry to take in.
  bool mimeDatabaseCurrent() const;
  bool desktopCacheCurrent() const;
  // Rebuilds those of the desktop's MIME database and application cache that
  // are not current, with their tools, when installed.
  void refresh() const;
  // The program that the desktop entry already written at desktopEntryPath()
  // opens the files with; empty when there is no entry or it names none.
  QString writtenExecutable() const;
  // True when that entry names a program other than this association's that
  // is still there (a bare name, found on a launcher's PATH, counts as there).
  bool heldByAnotherProgram() const;
  // The desktop id of the program the desktop opens the type with now (see
  // MimeTypeOpener); empty when none.
  QString opener() const;

 private:
  QString fileStem() const;

  FileAssociation association_;
  QString dataHome_;
  QString configHome_;
  QStringList desktops_;  // lowercased, the first first
};

// A string value as a desktop entry file holds it, its escapes (\s, \n, \t,
// \r, \\) undone; any other backslash stays, for the Exec quoting to read.
QString desktopStringValue(const QString& value);
// An argument of an Exec line, quoted and escaped as the desktop entry format asks.
QString desktopExecArgument(const QString& argument);
// The arguments of an Exec value as a desktop entry file holds it: its string
// escapes and its quoting undone, "%%" read as "%"; field codes (%f) stay.
QStringList desktopExecArguments(const QString& value);

}  // namespace tavlero
