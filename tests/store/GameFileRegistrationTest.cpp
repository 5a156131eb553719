// The game files' registration at the first load and its renewal at later
// starts, where the user's list of default programs may not be changed: the
// rest is registered, the first load says why in words, a renewal says
// nothing on screen, and both leave the user's choices as they stand.

#include "store/GameLoadSteps.h"

#include "platform/DesktopAssociation.h"
#include "platform/MessageService.h"
#include "platform/RegistryTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace tavlero {
namespace {

class GameFileRegistration : public ::testing::Test {
 protected:
  void SetUp() override {
    processes.installed =
        QStringList{QStringLiteral("update-mime-database"), QStringLiteral("update-desktop-database")};
  }
  QString list() const { return sandbox.path(QStringLiteral("config/mimeapps.list")); }
  bool writeList(const QByteArray& bytes) const {
    QFile file(list());
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
  }
  QByteArray readList() const {
    QFile file(list());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
  }
  // An association written earlier for `program`, as an earlier start left it.
  void registeredFor(const QString& program) const {
    QString failure;
    ASSERT_TRUE(DesktopAssociation(FileAssociation{program, "Tavlero", "Tavlero", "kvx", {}, true}).write(failure))
        << failure.toStdString();
  }

  test::XdgSandbox sandbox;
  test::RecordingProcesses processes;
  test::FakeRegistryContext context;
  ScopedScriptedMessages boxes;
  const DesktopAssociation gameFiles{FileAssociation{{}, "Tavlero", "Tavlero", "kvx", {}, true}};
};

TEST_F(GameFileRegistration, AReadOnlyListIsToldOnceInWordsAndTheRestIsRegistered) {
  const QByteArray users = "[Default Applications]\ntext/plain=editor.desktop\n";
  ASSERT_TRUE(writeList(users) && QFile::setPermissions(list(), QFile::ReadOwner));

  RegisterGameFiles();
  ASSERT_EQ(boxes.shown.size(), 1u);
  const QString told = boxes.shown[0].text;
  EXPECT_TRUE(told.startsWith("Tavlero could not make itself the program that opens game files (.kvx). "))
      << told.toStdString();
  for (const QString& part : {QStringLiteral("Your list of default programs, ") + list() + ", is read-only.",
                              QStringLiteral("The game plays as usual."),
                              QStringLiteral("\"application/x-tavlero=tavlero-kvx.desktop\"")})
    EXPECT_TRUE(told.contains(part)) << told.toStdString();
  EXPECT_FALSE(told.contains(QRegularExpression("Number|Error"))) << told.toStdString();
  EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::Ok);
  EXPECT_TRUE(context.shownErrors.empty());
  EXPECT_TRUE(QFileInfo(gameFiles.mimePackagePath()).isFile());
  EXPECT_TRUE(QFileInfo(gameFiles.desktopEntryPath()).isFile());
  EXPECT_EQ(processes.calls.size(), 2u) << "the desktop's caches are rebuilt";
  EXPECT_EQ(readList(), users);

  // Later starts try again without a box: for a program still there, and
  // for one that is gone, whose registration is written for this one.
  registeredFor(QStringLiteral("/bin/sh"));
  RenewOrphanedGameFileAssociation();
  registeredFor(sandbox.path(QStringLiteral("removed build/bin/tavlero")));
  RenewOrphanedGameFileAssociation();
  EXPECT_NE(gameFiles.writtenExecutable(), sandbox.path(QStringLiteral("removed build/bin/tavlero")));
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(context.shownErrors.empty());
  EXPECT_EQ(readList(), users);
}

// The renewal at each start keeps a choice of the user's that the list
// holds outside [Default Applications], and fills in the default where none stands.
TEST_F(GameFileRegistration, TheRenewalFollowsTheUsersChoices) {
  const struct {
    const char* name;
    QByteArray before;
    QByteArray after;
  } cases[] = {
      {"the game removed from the type", "[Removed Associations]\napplication/x-tavlero=tavlero-kvx.desktop;\n",
       "[Removed Associations]\napplication/x-tavlero=tavlero-kvx.desktop;\n"},
      {"another program added", "[Added Associations]\napplication/x-tavlero=other.desktop;\n",
       "[Added Associations]\napplication/x-tavlero=other.desktop;\n"},
      {"no choice", "[Added Associations]\ntext/plain=other.desktop;\n",
       "[Added Associations]\ntext/plain=other.desktop;\n\n[Default Applications]\n"
       "application/x-tavlero=tavlero-kvx.desktop\n"},
  };
  registeredFor(QStringLiteral("/bin/sh"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(writeList(c.before));
    RenewOrphanedGameFileAssociation();
    EXPECT_EQ(readList(), c.after);
  }
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace tavlero
