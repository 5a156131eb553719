// The game files' default program in the user's mimeapps.list: one line of
// ours, the user's own lines and choices untouched.

#include "platform/MimeAppsList.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

namespace tavlero {
namespace {

// The expected texts below spell out this type and the entry name, so a change here means changing
// them too.
const QString kType = QStringLiteral("application/x-tavlero");
const QString kEntry = QStringLiteral("tavlero-kvx.desktop");

// Works on bytes alone and touches no file, so the cases can compare whole lists, line ends
// included.
QByteArray withOurs(const QByteArray& list) { return withDefaultApplication(list, kType, kEntry); }

// Each case gives a whole list before and after, so a change to a line of the user's fails as
// surely as a missing line of ours. Our line goes after the last entry of the defaults group,
// ahead of the blank line and the comment that lead to the next group. Where there is no such
// group, one is added at the end after a blank line. A key with an empty value is filled in place,
// with no second line added.
TEST(MimeAppsList, OurDefaultIsOneLineAmongTheUsersOwn) {
  const struct {
    const char* name;
    QByteArray before;
    QByteArray after;
  } cases[] = {
      {"no list yet", "", "[Default Applications]\napplication/x-tavlero=tavlero-kvx.desktop\n"},
      {"no defaults group", "[Added Associations]\ntext/plain=editor.desktop;\n",
       "[Added Associations]\ntext/plain=editor.desktop;\n\n"
       "[Default Applications]\napplication/x-tavlero=tavlero-kvx.desktop\n"},
      {"a defaults group before another",
       "# mine\n[Default Applications]\ntext/plain=editor.desktop\n\n# the next group\n[Added Associations]\n"
       "image/png=viewer.desktop;\n",
       "# mine\n[Default Applications]\ntext/plain=editor.desktop\napplication/x-tavlero=tavlero-kvx.desktop\n\n"
       "# the next group\n[Added Associations]\nimage/png=viewer.desktop;\n"},
      {"an empty defaults group", "[Default Applications]\n[Removed Associations]\n",
       "[Default Applications]\napplication/x-tavlero=tavlero-kvx.desktop\n[Removed Associations]\n"},
      {"no line end at the end", "[Default Applications]\ntext/plain=editor.desktop",
       "[Default Applications]\ntext/plain=editor.desktop\napplication/x-tavlero=tavlero-kvx.desktop\n"},
      {"the type named with no program, Windows line ends",
       "[Default Applications]\r\napplication/x-tavlero=\r\ntext/plain=editor.desktop\r\n",
       "[Default Applications]\r\napplication/x-tavlero=tavlero-kvx.desktop\r\ntext/plain=editor.desktop\r\n"},
      {"the type in another group only", "[Added Associations]\napplication/x-tavlero=other.desktop;\n",
       "[Added Associations]\napplication/x-tavlero=other.desktop;\n\n"
       "[Default Applications]\napplication/x-tavlero=tavlero-kvx.desktop\n"},
      // A list written on Windows or by a tool that ends lines so gets our lines ended the same way.
      {"Windows line ends, a defaults group", "[Default Applications]\r\ntext/plain=editor.desktop\r\n\r\n[Other]\r\n",
       "[Default Applications]\r\ntext/plain=editor.desktop\r\napplication/x-tavlero=tavlero-kvx.desktop\r\n\r\n"
       "[Other]\r\n"},
      {"Windows line ends, no defaults group", "[Added Associations]\r\ntext/plain=editor.desktop;",
       "[Added Associations]\r\ntext/plain=editor.desktop;\r\n\r\n"
       "[Default Applications]\r\napplication/x-tavlero=tavlero-kvx.desktop\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(withOurs(c.before), c.after) << c.name;
}

// A default counts as chosen when a program is named, whichever it is, and the list must then come
// back unchanged. Spaces around the equals sign, a closing semicolon and an empty first item make
// no difference. In the last list the choice sits in a second group of the same name, so looking
// at the first group alone would add a line wrongly.
TEST(MimeAppsList, ADefaultAlreadyChosenStands) {
  for (const QByteArray& list : {
           QByteArray("[Default Applications]\napplication/x-tavlero=other.desktop;\n"),
           QByteArray("[Default Applications]\napplication/x-tavlero = other.desktop\n"),
           QByteArray("[Default Applications]\napplication/x-tavlero=tavlero-kvx.desktop\n"),
           QByteArray("[Default Applications]\ntext/plain=a.desktop\n[Other]\n[Default Applications]\n"
                      "application/x-tavlero=;other.desktop;\n"),
       })
    EXPECT_EQ(withOurs(list), list) << list.constData();
}

// The temporary folder is new for each test and removed with the fixture, so these tests never
// touch the real list of whoever runs them.
class MimeAppsListFile : public ::testing::Test {
 protected:
  // Builds a name below the temporary folder and creates nothing; folders in between have to be
  // made by the test.
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  // Creates the file or replaces its content, and reports a short write as a failure. It makes no
  // folders, so the parent must exist.
  static bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
  }
  // Returns a marker that matches no expected list, so a file that cannot be opened is not
  // mistaken for an empty one.
  static QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
  }
  QTemporaryDir dir;
};

TEST_F(MimeAppsListFile, AListKeptElsewhereThroughALinkIsWrittenWhereItLies) {
  const QString real = path("dotfiles/mimeapps.list");
  ASSERT_TRUE(QDir().mkpath(path("dotfiles")) && QDir().mkpath(path("config")));
  QFile file(real);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[Default Applications]\ntext/plain=editor.desktop\n");
  // Closing writes out what QFile still buffers; the list has to be complete on disk before it is
  // read by name below.
  file.close();
  const QString link = path("config/mimeapps.list");
  ASSERT_TRUE(QFile::link(real, link));
  QString failure;
  ASSERT_TRUE(makeDefaultApplication(link, kType, kEntry, failure)) << failure.toStdString();
  // Replacing the file at the link's path would leave a plain file there and the real list
  // unchanged. Both checks are needed: the link is still a link, and the new line is in the file
  // it points to.
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(read(real), "[Default Applications]\ntext/plain=editor.desktop\napplication/x-tavlero=tavlero-kvx.desktop\n");
}

// A list the game may not change stays as it was, byte for byte, and the
// failure says why in words, naming the list.
TEST_F(MimeAppsListFile, AListThatCannotBeChangedIsLeftAsItWasAndSaysWhy) {
  // Names no default for our type, so there is a line to add, and a change that did go through
  // would show as a difference in the bytes.
  const QByteArray users = "[Default Applications]\ntext/plain=editor.desktop\n";
  const QString list = path("config/mimeapps.list");
  const struct {
    const char* name;
    // Builds the case's starting state and returns false when that fails, so a setup that did not
    // work stops the test before anything is judged.
    std::function<bool()> make;
    const char* why;
  } cases[] = {
      {"read-only",
       [&] {
         return write(list, users) && QFile::setPermissions(list, QFile::ReadOwner | QFile::ReadGroup);
       },
       "is read-only."},
      {"a link to nothing", [&] { return QFile::link(path("dotfiles/gone.list"), list); },
       "is a link to "},
      {"a link to a read-only list",
       [&] {
         // The list is written before its permissions are cut, since it could not be opened for
         // writing afterwards. The link is made last and leads to the read-only file.
         return QDir().mkpath(path("dotfiles")) && write(path("dotfiles/mimeapps.list"), users) &&
                QFile::setPermissions(path("dotfiles/mimeapps.list"), QFile::ReadOwner) &&
                QFile::link(path("dotfiles/mimeapps.list"), list);
       },
       "is read-only."},
      {"a folder in its place", [&] { return QDir().mkpath(list); }, "A folder stands where"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case left, since all of them use the same paths. Removing a folder
    // that does not exist succeeds, so the first round passes too.
    ASSERT_TRUE(QDir(path("config")).removeRecursively() && QDir(path("dotfiles")).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(path("config")));
    ASSERT_TRUE(c.make());
    const QFileInfo before(list);
    QString failure;
    EXPECT_FALSE(makeDefaultApplication(list, kType, kEntry, failure));
    EXPECT_TRUE(failure.contains(list)) << failure.toStdString();
    EXPECT_TRUE(failure.contains(QString::fromLatin1(c.why))) << failure.toStdString();
    const QFileInfo after(list);
    EXPECT_EQ(after.isSymLink(), before.isSymLink());
    EXPECT_EQ(after.isDir(), before.isDir());
    // isFile follows links, so the bytes are compared for the read-only list and for the link to
    // one. The dangling link and the folder have no content to compare.
    if (before.isFile()) {
      EXPECT_EQ(read(list), users);
    }
    EXPECT_FALSE(QFileInfo::exists(path("dotfiles/gone.list"))) << "nothing is made where a link points";
    // Hidden takes in names that begin with a dot, and System takes in links to nothing, which Qt
    // otherwise leaves out. Without System, the case of the dangling link would count 0 entries
    // instead of 1.
    const QDir::Filters all = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    EXPECT_EQ(QDir(path("config")).entryList(all).size(), 1) << "nothing is left beside the list";
  }
}

// Neither the folder nor the file exists at the start. The result is the same text that an empty
// list gives: the group heading and our one line, with no blank line before them.
TEST_F(MimeAppsListFile, AMissingListAndItsFolderAreMade) {
  QString failure;
  ASSERT_TRUE(makeDefaultApplication(path("new config/mimeapps.list"), kType, kEntry, failure))
      << failure.toStdString();
  EXPECT_EQ(read(path("new config/mimeapps.list")),
            "[Default Applications]\napplication/x-tavlero=tavlero-kvx.desktop\n");
}

}  // namespace
}  // namespace tavlero
