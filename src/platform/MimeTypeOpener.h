#pragma once
// The program a file type opens with on this desktop, found the way GIO
// (the library behind file managers and `gio open`) finds it: the defaults
// named in the lists of every XDG folder first, then the programs the lists
// and the desktop caches (mimeinfo.cache) add, less those removed, and of
// these the first whose desktop entry is there and whose program can start.
// The desktop entries' own MimeType lines count only through the caches.

#include <QString>
#include <QStringList>

namespace tavlero {

// The folders GIO reads, the first first.
struct XdgFolders {
  QString configHome;      // $XDG_CONFIG_HOME
  QStringList configDirs;  // $XDG_CONFIG_DIRS
  QString dataHome;        // $XDG_DATA_HOME
  QStringList dataDirs;    // $XDG_DATA_DIRS
  QStringList desktops;    // $XDG_CURRENT_DESKTOP, in lower case
};

// The system folders and desktops of the environment, with these homes.
XdgFolders xdgFoldersWith(const QString& dataHome, const QString& configHome);

// The desktop id (as "tavlero-kvx.desktop") of the program that opens files
// of `mimeType` itself; empty when none does. A type with no program of its
// own may still open with one of its parent type's: that is not its own.
QString desktopOpenerOf(const QString& mimeType, const XdgFolders& folders);

}  // namespace tavlero
