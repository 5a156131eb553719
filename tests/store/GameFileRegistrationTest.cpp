// The game files' registration at the first load and at every start: a part
// that cannot be written is told once in words and completed by a later
// start; the box about the default shows only where the desktop would open
// the files with another program; the copy registered keeps them while it is
// there; the user's choices stand.

#include "store/GameLoadSteps.h"

#include "platform/DesktopAssociation.h"
#include "platform/MessageService.h"
#include "platform/RegistryTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>

namespace tavlero {
namespace {

const QString kLineToCopy = QStringLiteral("application/x-tavlero=tavlero-kvx.desktop");

class GameFileRegistration : public ::testing::Test {
 protected:
  void SetUp() override {
    sandbox.isolateSystemFolders();
    test::standInCacheTools(processes);
  }
  QString list() const { return sandbox.path(QStringLiteral("config/mimeapps.list")); }
  static bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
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
  // Another program the system's configuration makes the files' default.
  bool systemDefaultIsAnother() const {
    return writeFile(sandbox.path(QStringLiteral("system data/applications/other.desktop")),
                     "[Desktop Entry]\nType=Application\nName=Other\nExec=true %f\n") &&
           writeFile(sandbox.path(QStringLiteral("system config/mimeapps.list")),
                     "[Default Applications]\napplication/x-tavlero=other.desktop\n");
  }
  // A first start registers the files at the first load; every other start
  // checks the registration instead.
  void firstStart() const { RegisterGameFiles(); }

  test::XdgSandbox sandbox;
  test::RecordingProcesses processes;
  test::FakeRegistryContext context;
  ScopedScriptedMessages boxes;
  const DesktopAssociation gameFiles{FileAssociation{{}, "Tavlero", "Tavlero", "kvx", {}, true}};
};

bool readOnly(const QString& folder) {
  return QDir().mkpath(folder) && QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
}
bool writable(const QString& folder) {
  return QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A folder the registration cannot write: the first start says so once,
// plainly; later starts try again without a word, and the first that can
// write completes the registration and has the desktop take it in.
TEST_F(GameFileRegistration, AnUnwritableFolderIsToldOnceAndALaterStartCompletesTheRegistration) {
  const QString data = sandbox.path(QStringLiteral("data"));
  const struct {
    const char* name;
    QString blocked;
    QStringList told;
  } cases[] = {
      {"the applications folder", data + "/applications",
       {"The folder " + data + "/applications is read-only: make it writable for you."}},
      {"the data folder", data,
       {"The folder " + data + "/mime/packages cannot be made, as the folder " + data + " is read-only",
        "The folder " + data + "/applications cannot be made, as the folder " + data + " is read-only"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(writable(data) && QDir(data).removeRecursively() && QDir().mkpath(data));
    ASSERT_TRUE(QFile::remove(list()) || !QFileInfo::exists(list()));
    ASSERT_TRUE(readOnly(c.blocked));
    boxes.shown.clear();
    processes.calls.clear();

    firstStart();
    ASSERT_EQ(boxes.shown.size(), 1u);
    const QString told = boxes.shown[0].text;
    EXPECT_TRUE(told.startsWith("Tavlero could not register game files (.kvx) with your desktop, so they do not "
                                "open with the game. "))
        << told.toStdString();
    for (const QString& part : c.told) EXPECT_TRUE(told.contains(part)) << told.toStdString();
    EXPECT_TRUE(told.endsWith("The game plays as usual, and registers them at its first start after that."))
        << told.toStdString();
    EXPECT_FALSE(told.contains(QRegularExpression("[0-9]{3}|Number|Error"))) << told.toStdString();
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(context.shownErrors.empty()) << "no error box, no error number";
    EXPECT_FALSE(QFileInfo::exists(gameFiles.desktopEntryPath()));
    EXPECT_EQ(readList(), "<none>") << "no default for an entry that is not there";

    processes.calls.clear();
    KeepGameFilesRegistered();
    EXPECT_EQ(boxes.shown.size(), 1u) << "a later start tries again without a word";

    ASSERT_TRUE(writable(c.blocked));
    processes.calls.clear();
    KeepGameFilesRegistered();
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(gameFiles.packageWritten());
    EXPECT_FALSE(gameFiles.writtenExecutable().isEmpty());
    EXPECT_TRUE(gameFiles.mimeDatabaseCurrent() && gameFiles.desktopCacheCurrent());
    EXPECT_FALSE(processes.calls.empty()) << "the desktop's caches are rebuilt";
    EXPECT_EQ(readList(), "[Default Applications]\n" + kLineToCopy.toUtf8() + "\n");
    EXPECT_EQ(gameFiles.opener(), gameFiles.desktopEntryId());

    processes.calls.clear();
    KeepGameFilesRegistered();
    EXPECT_TRUE(processes.calls.empty()) << "a registration that stands is left as it is";
  }
}

// The box about the default shows only where the desktop would open the
// files with another program; its line to copy stands on a line of its
// own, and no line is asked for where a folder stands in the list's place.
TEST_F(GameFileRegistration, TheBoxAboutTheDefaultShowsOnlyWhereAnotherProgramWouldOpenTheFiles) {
  const QByteArray users = "[Default Applications]\ntext/plain=editor.desktop\n";
  const QString dotfile = sandbox.path(QStringLiteral("dotfiles/mimeapps.list"));
  const auto readOnlyList = [&] {
    return writeFile(list(), users) && QFile::setPermissions(list(), QFile::ReadOwner | QFile::ReadGroup);
  };
  const struct {
    const char* name;
    std::function<bool()> lay;
    QStringList told;  // empty: no box
    bool linePlease;   // the box ends with the line to copy
  } cases[] = {
      {"a read-only list", readOnlyList, {}, false},
      {"a link to nothing", [&] { return QFile::link(dotfile, list()); }, {}, false},
      {"a folder in its place", [&] { return QDir().mkpath(list()); }, {}, false},
      {"a read-only list, another program the system's default",
       [&] { return readOnlyList() && systemDefaultIsAnother(); },
       {"Your list of default programs, " + list() + ", is read-only.", "The game plays as usual.",
        "add this line to the group [Default Applications] of " + list() + ":\n\n"},
       true},
      {"a link to nothing, another program the system's default",
       [&] { return QFile::link(dotfile, list()) && systemDefaultIsAnother(); },
       {"is a link to " + dotfile + ", which does not exist."}, true},
      {"a folder in its place, another program the system's default",
       [&] { return QDir().mkpath(list()) && systemDefaultIsAnother(); },
       {"A folder stands where your list of default programs belongs: " + list() + ".",
        "move that folder away: the game then makes itself their program at its next start."},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* folder : {"config", "data", "dotfiles", "system config", "system data"}) {
      ASSERT_TRUE(QDir(sandbox.path(QString::fromLatin1(folder))).removeRecursively());
      ASSERT_TRUE(QDir().mkpath(sandbox.path(QString::fromLatin1(folder))));
    }
    ASSERT_TRUE(c.lay());
    const QByteArray listBefore = readList();
    boxes.shown.clear();

    firstStart();
    KeepGameFilesRegistered();
    EXPECT_TRUE(gameFiles.packageWritten());
    EXPECT_TRUE(gameFiles.mimeDatabaseCurrent() && gameFiles.desktopCacheCurrent());
    EXPECT_EQ(readList(), listBefore);
    EXPECT_TRUE(context.shownErrors.empty());
    if (c.told.isEmpty()) {
      EXPECT_TRUE(boxes.shown.empty()) << boxes.shown[0].text.toStdString();
      EXPECT_EQ(gameFiles.opener(), gameFiles.desktopEntryId()) << "the game opens its files all the same";
      continue;
    }
    EXPECT_EQ(gameFiles.opener(), QStringLiteral("other.desktop"));
    ASSERT_EQ(boxes.shown.size(), 1u) << "said once, by the first load";
    const QString told = boxes.shown[0].text;
    EXPECT_TRUE(told.startsWith("Tavlero could not make itself the program that opens game files (.kvx). "))
        << told.toStdString();
    for (const QString& part : c.told) EXPECT_TRUE(told.contains(part)) << told.toStdString();
    EXPECT_FALSE(told.contains(QRegularExpression("Number|Error"))) << told.toStdString();
    EXPECT_EQ(told.endsWith("\n\n" + kLineToCopy), c.linePlease) << told.toStdString();
    EXPECT_EQ(told.count(QStringLiteral("tavlero-kvx.desktop")), c.linePlease ? 1 : 0) << told.toStdString();
  }
}

// The copy of the program that the registration names keeps the files while
// it is there, even at another copy's first load; once it is gone, the
// next start registers them for the program that runs.
TEST_F(GameFileRegistration, TheCopyRegisteredKeepsTheFilesWhileItIsThere) {
  registeredFor(QStringLiteral("/bin/sh"));
  firstStart();
  EXPECT_EQ(gameFiles.writtenExecutable(), QStringLiteral("/bin/sh"));
  EXPECT_TRUE(gameFiles.mimeDatabaseCurrent() && gameFiles.desktopCacheCurrent());
  EXPECT_EQ(readList(), "[Default Applications]\n" + kLineToCopy.toUtf8() + "\n");

  const QString removed = sandbox.path(QStringLiteral("removed build/bin/tavlero"));
  registeredFor(removed);
  KeepGameFilesRegistered();
  EXPECT_FALSE(gameFiles.writtenExecutable().isEmpty());
  EXPECT_NE(gameFiles.writtenExecutable(), removed);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(context.shownErrors.empty());
}

// Each start keeps a choice of the user's that the list holds outside
// [Default Applications], and fills in the default where none stands.
TEST_F(GameFileRegistration, EachStartFollowsTheUsersChoices) {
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
    ASSERT_TRUE(writeFile(list(), c.before));
    KeepGameFilesRegistered();
    EXPECT_EQ(readList(), c.after);
  }
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace tavlero
