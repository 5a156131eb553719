// The program a file type opens with, read from the lists, the desktop
// caches and the desktop entries of every XDG folder as GIO reads them; where
// gio is installed, each case is checked against what `gio mime` says too.

#include "platform/MimeTypeOpener.h"

#include "RegistryTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>
#include <vector>

namespace tavlero {
namespace {

// The two helpers below spell this type out in their own text instead of using the constant, so a
// change here must be made there too, or the lists written would speak of another type than the
// one asked for.
const QString kType = QStringLiteral("application/x-tavlero");

// Makes the parent folders first, because opening a QFile for writing creates none, and paths such
// as "data/applications/vendor/other.desktop" start from an empty folder. A short write counts as
// failure. The file closes on return, so the bytes are out of Qt's buffer before anything reads
// them.
bool writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A desktop entry whose Exec line starts `program`.
QByteArray entry(const QByteArray& program, const QByteArray& more = {}) {
  // The quotes keep a program path with spaces in it one argument. `more` follows the Exec line
  // directly and so belongs to the same group; it has to bring its own line ends, as in
  // "TryExec=$GONE\n".
  return "[Desktop Entry]\nType=Application\nName=A program\nExec=\"" + program + "\" %f\n" + more;
}

// `ids` is the whole value, closing semicolon included: "other.desktop;" gives the line
// "application/x-tavlero=other.desktop;".
QByteArray cacheNaming(const QByteArray& ids) { return "[MIME Cache]\napplication/x-tavlero=" + ids + "\n"; }
// Takes a single id without a semicolon. The same text serves mimeapps.list, a desktop's own list
// and the old defaults.list, which differ in name and folder.
QByteArray defaultOf(const QByteArray& id) { return "[Default Applications]\napplication/x-tavlero=" + id + "\n"; }

// One state of the disk and the environment, with the answer expected of it. Each case is complete
// in itself, since the folders are emptied in between.
struct OpenerCase {
  const char* name;
  // Goes into XDG_CURRENT_DESKTOP as it stands, so several desktops are parted by colons; "" sets
  // the variable to an empty value.
  const char* currentDesktop;
  // Files by their path in the sandbox; "$PROGRAM" in them is a program that
  // is there, "$GONE" one that is not.
  std::vector<std::pair<const char*, QByteArray>> files;
  // A desktop id, not a program's path; "" means that nothing opens the type.
  const char* opensWith;
};

TEST(MimeTypeOpener, FollowsTheListsCachesAndEntriesAsGioDoes) {
  // Both entries start the same existing program, so only the id can tell which of them was
  // chosen.
  const QByteArray game = entry("$PROGRAM");
  const QByteArray other = entry("$PROGRAM");
  // "data" and "config" are the user's folders, "system data" and "system config" the system's.
  // The placeholders stay in the text until the loop below, because the sandbox, and with it the
  // real paths, does not exist yet.
  const std::vector<OpenerCase> cases = {
      {"nothing installed", "", {}, ""},
      {"the entry and the cache that names it", "",
       {{"data/applications/tavlero-kvx.desktop", game},
        {"data/applications/mimeinfo.cache", cacheNaming("tavlero-kvx.desktop;")}},
       "tavlero-kvx.desktop"},
      // The entry's own MimeType line counts only through a cache.
      {"the entry without a cache", "",
       {{"data/applications/tavlero-kvx.desktop", game + "MimeType=application/x-tavlero;\n"}}, ""},
      {"a default in the user's list over the cache", "",
       {{"data/applications/tavlero-kvx.desktop", game},
        {"data/applications/mimeinfo.cache", cacheNaming("tavlero-kvx.desktop;")},
        {"system data/applications/other.desktop", other},
        {"config/mimeapps.list", defaultOf("other.desktop")}},
       "other.desktop"},
      {"a default that is not installed is passed over", "",
       {{"data/applications/tavlero-kvx.desktop", game},
        {"data/applications/mimeinfo.cache", cacheNaming("tavlero-kvx.desktop;")},
        {"config/mimeapps.list", defaultOf("other.desktop")}},
       "tavlero-kvx.desktop"},
      {"a default of the system's configuration", "",
       {{"data/applications/tavlero-kvx.desktop", game},
        {"data/applications/mimeinfo.cache", cacheNaming("tavlero-kvx.desktop;")},
        {"system data/applications/other.desktop", other},
        {"system config/mimeapps.list", defaultOf("other.desktop")}},
       "other.desktop"},
      {"a default in the system's old defaults.list", "",
       {{"data/applications/tavlero-kvx.desktop", game},
        {"data/applications/mimeinfo.cache", cacheNaming("tavlero-kvx.desktop;")},
        {"system data/applications/other.desktop", other},
        {"system data/applications/defaults.list", defaultOf("other.desktop")}},
       "other.desktop"},
      {"the user's cache before the system's", "",
       {{"data/applications/tavlero-kvx.desktop", game},
        {"data/applications/mimeinfo.cache", cacheNaming("tavlero-kvx.desktop;")},
        {"system data/applications/other.desktop", other},
        {"system data/applications/mimeinfo.cache", cacheNaming("other.desktop;")}},
       "tavlero-kvx.desktop"},
      {"removed in the user's configuration", "",
       {{"data/applications/tavlero-kvx.desktop", game},
        {"data/applications/mimeinfo.cache", cacheNaming("tavlero-kvx.desktop;")},
        {"system data/applications/other.desktop", other},
        {"system data/applications/mimeinfo.cache", cacheNaming("other.desktop;")},
        {"config/mimeapps.list", "[Removed Associations]\napplication/x-tavlero=tavlero-kvx.desktop;\n"}},
       "other.desktop"},
      // GIO takes a folder's first list that adds the type whole, so a cache
      // beside the list that removes the program adds it all the same.
      {"removed in the list beside the cache that adds it", "",
       {{"data/applications/tavlero-kvx.desktop", game},
        {"data/applications/mimeinfo.cache", cacheNaming("tavlero-kvx.desktop;")},
        {"data/applications/mimeapps.list", "[Removed Associations]\napplication/x-tavlero=tavlero-kvx.desktop;\n"}},
       "tavlero-kvx.desktop"},
      {"another program added ahead", "",
       {{"data/applications/tavlero-kvx.desktop", game},
        {"data/applications/mimeinfo.cache", cacheNaming("tavlero-kvx.desktop;")},
        {"system data/applications/other.desktop", other},
        {"config/mimeapps.list", "[Added Associations]\napplication/x-tavlero=other.desktop;\n"}},
       "other.desktop"},
      {"a default in the running desktop's list", "Budgie:GNOME",
       {{"data/applications/tavlero-kvx.desktop", game},
        {"data/applications/mimeinfo.cache", cacheNaming("tavlero-kvx.desktop;")},
        {"system data/applications/other.desktop", other},
        {"config/gnome-mimeapps.list", defaultOf("other.desktop")}},
       "other.desktop"},
      // Only the plain mimeapps.list may add programs.
      {"an addition in the running desktop's list", "GNOME",
       {{"data/applications/tavlero-kvx.desktop", game},
        {"data/applications/mimeinfo.cache", cacheNaming("tavlero-kvx.desktop;")},
        {"system data/applications/other.desktop", other},
        {"config/gnome-mimeapps.list", "[Added Associations]\napplication/x-tavlero=other.desktop;\n"}},
       "tavlero-kvx.desktop"},
      {"the program of the entry gone", "",
       {{"data/applications/tavlero-kvx.desktop", entry("$GONE")},
        {"data/applications/mimeinfo.cache", cacheNaming("tavlero-kvx.desktop;")},
        {"system data/applications/other.desktop", other},
        {"system data/applications/mimeinfo.cache", cacheNaming("other.desktop;")}},
       "other.desktop"},
      {"a TryExec that is not there", "",
       {{"data/applications/tavlero-kvx.desktop", game + "TryExec=$GONE\n"},
        {"data/applications/mimeinfo.cache", cacheNaming("tavlero-kvx.desktop;")}},
       ""},
      {"an entry of another kind", "",
       {{"data/applications/tavlero-kvx.desktop", "[Desktop Entry]\nType=Link\nName=A link\nURL=file:///\n"},
        {"data/applications/mimeinfo.cache", cacheNaming("tavlero-kvx.desktop;")}},
       ""},
      // An entry of the user's hides the system's of the same id, and what
      // the system's cache says of it.
      {"a system entry hidden by the user's", "",
       {{"data/applications/other.desktop", "[Desktop Entry]\nType=Application\nName=Mine\nExec=$GONE\n"},
        {"system data/applications/other.desktop", other},
        {"system data/applications/mimeinfo.cache", cacheNaming("other.desktop;")}},
       ""},
      {"an entry in a sub-folder", "",
       {{"system data/applications/vendor/other.desktop", other},
        {"system data/applications/mimeinfo.cache", cacheNaming("vendor-other.desktop;")}},
       "vendor-other.desktop"},
  };

  test::XdgSandbox sandbox;
  // Has to come before the folders are looked up: xdgFoldersWith is handed only the user's two and
  // takes the system's from the environment.
  sandbox.isolateSystemFolders();
  test::ScopedEnvironment desktops;
  // Lies outside the four folders that are emptied for each case, so it is written once and lasts
  // for all of them.
  const QString program = sandbox.path(QStringLiteral("program/tavlero"));
  ASSERT_TRUE(writeFile(program, "#!/bin/sh\n"));
  // An entry counts only if its program can be run, and a freshly written file has no execute
  // permission; without this the cases that expect an id would find nothing.
  ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  for (const OpenerCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* folder : {"config", "data", "system config", "system data"}) {
      // Removing a folder that is not there succeeds too, so the first case needs no special
      // treatment. Each folder is then made again, since the environment goes on pointing at it.
      ASSERT_TRUE(QDir(sandbox.path(QString::fromLatin1(folder))).removeRecursively());
      ASSERT_TRUE(QDir().mkpath(sandbox.path(QString::fromLatin1(folder))));
    }
    for (const auto& [path, bytes] : c.files) {
      // Works on a copy, as the case itself is const. With the sandbox at /tmp/s, Exec="$PROGRAM"
      // %f becomes Exec="/tmp/s/program/tavlero" %f.
      QByteArray text = bytes;
      text.replace("$PROGRAM", QFile::encodeName(program));
      // No case makes a folder "gone", so this path leads nowhere, whether it stands in Exec or in
      // TryExec.
      text.replace("$GONE", QFile::encodeName(sandbox.path(QStringLiteral("gone/tavlero"))));
      ASSERT_TRUE(writeFile(sandbox.path(QString::fromLatin1(path)), text));
    }
    // Set before the folders are built, which is when the desktops are read. With "Budgie:GNOME"
    // there is no list for the first name, so the default has to come from gnome-mimeapps.list,
    // found through the second name in lower case.
    desktops.set("XDG_CURRENT_DESKTOP", c.currentDesktop);

    // Built anew for each case because the desktops are part of it. The two folders passed are
    // those XDG_DATA_HOME and XDG_CONFIG_HOME name, so gio, which has only the environment to go
    // by, reads the same files.
    const XdgFolders folders =
        xdgFoldersWith(sandbox.path(QStringLiteral("data")), sandbox.path(QStringLiteral("config")));
    EXPECT_EQ(desktopOpenerOf(kType, folders), QString::fromLatin1(c.opensWith));
    // Without gio this is nullopt and the check falls away. An installed gio that knows no program
    // gives an empty string, which matches "", while one that hangs gives a text that matches no
    // case. Each call starts a new process, so nothing is remembered from the case before.
    if (const auto gio = test::gioOpener(kType)) {
      EXPECT_EQ(*gio, QString::fromLatin1(c.opensWith)) << "gio mime disagrees";
    }
  }
}

// The system folders are those of the environment, GIO's own where it names none.
TEST(MimeTypeOpener, TakesTheSystemFoldersFromTheEnvironment) {
  test::ScopedEnvironment environment;
  // The test makes none of these folders; it compares the paths as text.
  environment.set("XDG_DATA_DIRS", "/opt/a/share:/usr/share");
  environment.set("XDG_CONFIG_DIRS", "/opt/a/etc");
  environment.set("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
  XdgFolders folders = xdgFoldersWith(QStringLiteral("/h/data"), QStringLiteral("/h/config"));
  // The order of the variable is kept, as it decides which folder comes first.
  EXPECT_EQ(folders.dataDirs, (QStringList{"/opt/a/share", "/usr/share"}));
  EXPECT_EQ(folders.configDirs, QStringList{"/opt/a/etc"});
  // The names come out in lower case, the form in which they begin a list's file name, as in
  // gnome-mimeapps.list.
  EXPECT_EQ(folders.desktops, (QStringList{"ubuntu", "gnome"}));
  EXPECT_EQ(folders.dataHome, QStringLiteral("/h/data"));

  // One variable is set but empty and the others are not set at all: both count as naming nothing
  // and bring in the defaults.
  environment.set("XDG_DATA_DIRS", "");
  environment.unset("XDG_CONFIG_DIRS");
  environment.unset("XDG_CURRENT_DESKTOP");
  folders = xdgFoldersWith(QStringLiteral("/h/data"), QStringLiteral("/h/config"));
  // The closing slashes are part of the defaults and are compared too, unlike the folders above,
  // which come back as the variable gave them.
  EXPECT_EQ(folders.dataDirs, (QStringList{"/usr/local/share/", "/usr/share/"}));
  EXPECT_EQ(folders.configDirs, QStringList{"/etc/xdg"});
  // There is no default desktop; without the variable only the plain lists are left to read.
  EXPECT_TRUE(folders.desktops.isEmpty());
}

}  // namespace
}  // namespace tavlero
