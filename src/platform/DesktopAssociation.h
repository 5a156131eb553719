#pragma once
// The freedesktop form of a file association for the user alone: a MIME type
// that claims the extension (shared-mime-info package XML) and a hidden
// desktop entry that opens such files with the program, both under the
// user's XDG data directory, and that entry made the type's default in the
// user's mimeapps.list, as the program registered becomes the class of the
// extension. No rights beyond the user's own are needed.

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
  explicit DesktopAssociation(FileAssociation association, QString dataHome = {}, QString configHome = {});

  // False when the extension or the class name cannot name a file pattern or a file.
  bool valid() const;
  QString mimeType() const;
  QString mimePackagePath() const;
  QString desktopEntryPath() const;
  QString defaultsListPath() const;  // the user's mimeapps.list
  QString mimePackageXml() const;
  QString desktopEntryText() const;

  // Writes both files, each replaced whole, and makes the entry the type's
  // default; on failure says what failed.
  bool write(QString& failure) const;
  // Makes the entry the type's default unless the user chose one already.
  bool makeDefault(QString& failure) const;
  // Rebuilds the desktop's MIME and application caches with their tools, when installed.
  void refresh() const;
  // The program that the desktop entry already written at desktopEntryPath()
  // opens the files with; empty when there is no entry or it names none.
  QString writtenExecutable() const;

 private:
  QString fileStem() const;

  FileAssociation association_;
  QString dataHome_;
  QString configHome_;
};

// An argument of an Exec line, quoted and escaped as the desktop entry format asks.
QString desktopExecArgument(const QString& argument);
// The arguments of an Exec value as a desktop entry file holds it: its string
// escapes and its quoting undone, "%%" read as "%"; field codes (%f) stay.
QStringList desktopExecArguments(const QString& value);

}  // namespace tavlero
