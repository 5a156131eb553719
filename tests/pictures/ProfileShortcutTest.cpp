// The profile shortcut: a .desktop file whose every value is escaped, written
// under the user's applications directory, with another name asked for when
// one is taken.
#include "pictures/DesktopEntry.h"
#include "pictures/ProfileShortcut.h"
#include "pictures/TextPrompt.h"
#include "platform/MessageService.h"
#include "support/ScopedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavlero::pictures {
namespace {

TEST(DesktopEntry, StringValuesCannotBreakTheirLine) {
  struct Case {
    QString value;
    // Empty when the value has no written form, as with the bell and delete characters below.
    std::optional<QString> written;
  };
  // Leading spaces each become \s, while the space inside "My Games" stays. Quotes and percent
  // signs pass unchanged here; they matter only in Exec arguments, tested next.
  const std::vector<Case> cases = {
      {"Newdir", "Newdir"},
      {"My Games", "My Games"},
      {"  lead", "\\s\\slead"},
      {"a\\b", "a\\\\b"},
      {"two\nlines", "two\\nlines"},
      {"tab\there", "tab\\there"},
      {"cr\rhere", "cr\\rhere"},
      {"quote\"s and 'single' 100%", "quote\"s and 'single' 100%"},
      {QStringLiteral("Spi\u00e9l \u4e00 \u00c5"), QStringLiteral("Spi\u00e9l \u4e00 \u00c5")},
      {QString("bell") + QChar(7), std::nullopt},
      {QString("del") + QChar(0x7f), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(DesktopEntryString(c.value), c.written) << c.value.toStdString();
}

TEST(DesktopEntry, ExecArgumentsAreQuotedThenEscaped) {
  struct Case {
    QString argument;
    QString written;
  };
  // Two layers apply in order. Quoting puts a backslash before a double quote, dollar, backtick or
  // backslash, then string escaping doubles each backslash: a"b becomes a\"b and then a\\"b, and a
  // single backslash ends up as four. A newline is touched only by the second layer, so it gets
  // one backslash. A percent sign is doubled because Exec reads a single one as the start of a
  // field code.
  const std::vector<Case> cases = {
      {"/usr/bin/tavlero", "\"/usr/bin/tavlero\""},
      {"/opt/my games/tavlero", "\"/opt/my games/tavlero\""},
      {"/opt/a\"b/t", "\"/opt/a\\\\\"b/t\""},
      {"/opt/$HOME/`x`/t", "\"/opt/\\\\$HOME/\\\\`x\\\\`/t\""},
      {"/opt/back\\slash/t", "\"/opt/back\\\\\\\\slash/t\""},
      {"/opt/100%/t", "\"/opt/100%%/t\""},
      {"/opt/new\nline/t", "\"/opt/new\\nline/t\""},
      {QStringLiteral("/opt/\u00fcber/t"), QStringLiteral("\"/opt/\u00fcber/t\"")},
  };
  for (const Case& c : cases) EXPECT_EQ(DesktopExecArgument(c.argument), c.written) << c.argument.toStdString();
}

TEST(DesktopEntry, AProfileWithANewlineStaysInItsKeys) {
  const auto text = ProfileDesktopEntry({"Evil\nExec=rm", "/games/Evil\nExec=rm", "/usr/bin/tavlero"});
  ASSERT_TRUE(text);
  // The whole list is compared, so a newline that got through would show as an extra Exec line,
  // and a change in the order of the keys fails too.
  const QStringList lines = text->split('\n', Qt::SkipEmptyParts);
  EXPECT_EQ(lines, (QStringList{"[Desktop Entry]", "Type=Application", "Name=Evil\\nExec=rm",
                                "Comment=Tavlero Profile", "Exec=\"/usr/bin/tavlero\"",
                                "Path=/games/Evil\\nExec=rm", "Terminal=false", "Categories=Game;"}));
}

class ProfileShortcutTest : public ::testing::Test {
 protected:
  // Must run before anything asks for the folder: the shortcut code finds it through this
  // variable, and setting it keeps the tests out of the user's real applications directory.
  void SetUp() override { environment.set("XDG_DATA_HOME", home.filePath("data").toUtf8()); }
  // Ends with a slash because the tests append file names to it directly.
  QString folder() const { return home.filePath("data/applications/tavlero/"); }
  // Gives an empty string when the file cannot be opened, so a shortcut that was not written fails
  // the contains checks.
  QString read(const QString& name) const {
    QFile file(folder() + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  // Declared first and so destroyed last, after the members below.
  QTemporaryDir home;
  tavlero::test::ScopedEnvironment environment;
  // Collects the messages shown, so a test can count them and read their texts.
  ScopedScriptedMessages boxes;
  // Keeps each question in asked and replies from answers in turn; an empty answer stands for
  // Cancel.
  ScopedScriptedPrompt prompts;
};

TEST_F(ProfileShortcutTest, WritesTheProfilesEntryUnderTheApplicationsDirectory) {
  EXPECT_EQ(profileShortcutFolder(), folder());
  CreateProfileShortcut("/games/My Profile/", "/usr/bin/tavlero");
  const QString text = read("My Profile.desktop");
  // The newlines on both sides make this match a whole line. The name is the last part of the
  // directory, and the trailing slash is dropped from Path.
  EXPECT_TRUE(text.contains("\nName=My Profile\n"));
  EXPECT_TRUE(text.contains("\nComment=Tavlero Profile\n"));
  EXPECT_TRUE(text.contains("\nPath=/games/My Profile\n"));
  EXPECT_TRUE(text.contains("\nExec=\"/usr/bin/tavlero\"\n"));
  // A free name needs neither a message nor a question.
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(prompts.asked.empty());
}

// The check box's tooltip speaks of the menu entry this desktop gets and the
// folder it is written to, not of a Windows place.
TEST_F(ProfileShortcutTest, TheTooltipNamesTheMenuEntryAndItsFolder) {
  const QString tooltip = profileShortcutTooltip();
  EXPECT_EQ(tooltip, "Create an entry in the applications menu, under Games, named after the save directory (in " +
                         folder() + ")");
  EXPECT_FALSE(tooltip.contains("Programs\\"));
  // With the folder under the home directory, the tooltip shortens that part to ~. The variable
  // now points at the real home, so a shortcut must not be created after this line in this test.
  environment.set("XDG_DATA_HOME", QDir::homePath().toUtf8() + "/.local/share");
  EXPECT_EQ(profileShortcutTooltip(), "Create an entry in the applications menu, under Games, named after the save "
                                      "directory (in ~/.local/share/applications/tavlero/)");
}

TEST_F(ProfileShortcutTest, ATakenNameAsksForAnother) {
  CreateProfileShortcut("/games/Newdir/", "/usr/bin/tavlero");
  // The same name asks again, a path is refused, "Mine" is taken too and asked
  // about in turn, "Yours" is free.
  CreateProfileShortcut("/games/Mine/", "/usr/bin/tavlero");
  // Five questions use up five answers. Newdir is taken, and so is Newdir.desktop, which names the
  // same file; a/b brings the one message box; Mine is taken as well; Yours ends the loop.
  prompts.answers = {QString("Newdir"), QString("Newdir.desktop"), QString("a/b"), QString("Mine"), QString("Yours")};
  CreateProfileShortcut("/games/Newdir/", "/usr/bin/tavlero");
  // Stops the test here if the count is wrong, since the lines below index into the list.
  ASSERT_EQ(prompts.asked.size(), 5u);
  EXPECT_EQ(prompts.asked[0].title, "New Shortcut Name");
  EXPECT_EQ(prompts.asked[0].defaultText, "New Shortcut Name");
  EXPECT_EQ(prompts.asked[0].prompt,
            "A shortcut with the name Newdir.desktop already exists. Please type in another name for it:  click OK, "
            "or click Cancel to overwrite the existing shortcut.");
  // The last question names Mine.desktop: the text follows the name just typed, not the one the
  // profile began with.
  EXPECT_TRUE(prompts.asked[4].prompt.startsWith("A shortcut with the name Mine.desktop already exists."));
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "Invalid Characters, please retry");
  EXPECT_TRUE(read("Yours.desktop").contains("\nName=Yours\n"));
  // The typed name changes the file and its Name, while Path still leads to the profile.
  // Mine.desktop, only asked about, keeps its own path.
  EXPECT_TRUE(read("Yours.desktop").contains("\nPath=/games/Newdir\n"));
  EXPECT_TRUE(read("Mine.desktop").contains("\nPath=/games/Mine\n"));

  // Cancel overwrites the taken name.
  prompts.answers = {std::nullopt};
  // Another directory with the same last part, so it claims the same file name, Newdir.desktop.
  CreateProfileShortcut("/other/Newdir/", "/usr/bin/tavlero");
  EXPECT_TRUE(read("Newdir.desktop").contains("\nPath=/other/Newdir\n"));
  // Newdir, Mine and Yours: neither the refused a/b nor the overwriting added a file.
  EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 3);
}

TEST_F(ProfileShortcutTest, AFolderThatCannotBeMadeIsReported) {
  QFile blocker(home.filePath("data"));
  // A plain file in the way makes creating the directory fail whatever rights the tests run with,
  // which removing write permission would not do for root.
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the directory should be
  blocker.close();
  CreateProfileShortcut("/games/Newdir/", "/usr/bin/tavlero");
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "The shortcut folder " + folder() + " could not be created; no shortcut.");
}

TEST_F(ProfileShortcutTest, AProfilePathWithAControlCharacterGetsNoShortcut) {
  CreateProfileShortcut(QString("/games/bell") + QChar(7) + "/", "/usr/bin/tavlero");
  ASSERT_EQ(boxes.shown.size(), 1u);
  // Only the end is compared, as the text before it is not what this test is about.
  EXPECT_TRUE(boxes.shown[0].text.endsWith("holds characters a shortcut cannot hold; no shortcut."));
  // The refusal comes before the directory is made, so nothing is left behind.
  EXPECT_FALSE(QDir(folder()).exists());
}

TEST_F(ProfileShortcutTest, ATakenNameThatIsALinkIsReplacedNotWrittenThrough) {
  QTemporaryDir outside;
  const QString precious = outside.filePath("startup");
  QFile file(precious);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("precious");
  // Closing writes the content out and lets the same object be opened for reading further down.
  file.close();
  // No shortcut has been created yet in this test, and the link needs its directory to exist.
  ASSERT_TRUE(QDir().mkpath(folder()));
  ASSERT_TRUE(QFile::link(precious, folder() + "Newdir.desktop"));
  prompts.answers = {std::nullopt};  // Cancel: overwrite the taken name
  CreateProfileShortcut("/games/Newdir/", "/usr/bin/tavlero");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Opening the taken name for writing would follow the link and empty this file, so the old entry
  // has to be replaced as a directory entry. The checks below confirm that a regular file with the
  // new content took its place.
  EXPECT_EQ(file.readAll(), QByteArray("precious"));
  EXPECT_FALSE(QFileInfo(folder() + "Newdir.desktop").isSymLink());
  EXPECT_TRUE(read("Newdir.desktop").contains("\nPath=/games/Newdir\n"));
}

}  // namespace
}  // namespace tavlero::pictures
