// Start-up on real profiles: the shipped default profile copied to a
// temporary user data directory, loaded through the store.

#include "AppTestSupport.h"
#include "app/ProfileStart.h"
#include "app/StartUp.h"
#include "app/UnattendedStart.h"
#include "app/frmSplsh.h"
#include "platform/CRegistry.h"
#include "platform/DesktopAssociation.h"
#include "platform/DialogService.h"
#include "platform/HelpTopics.h"
#include "platform/MessageService.h"
#include "platform/ProgramPaths.h"
#include "platform/gui/WidgetDialogService.h"
#include "platform/gui/WidgetMessageService.h"
#include "platform/gui/WidgetSystemDesktop.h"
#include "platform/sound/RecordingAudioBackend.h"
#include "screen/DeskLoader.h"
#include "screen/PlaydeskPort.h"
#include "store/GameDatabase.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"
#include "support/FolderListing.h"
#include "support/ScopedEnvironment.h"
#include "support/StandInOpener.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <unistd.h>

namespace tavlero {
namespace {

// The value of one Lorng row of a game database.
int storedSetting(const QString& database, int slot) {
  sqlite3* db = nullptr;
  int value = -12345;
  if (sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* row = nullptr;
    const QByteArray sql = "SELECT Lorng FROM Inpoot WHERE RowNumber = " + QByteArray::number(345 + slot);
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &row, nullptr) == SQLITE_OK && sqlite3_step(row) == SQLITE_ROW)
      value = sqlite3_column_int(row, 0);
    sqlite3_finalize(row);
  }
  sqlite3_close(db);
  return value;
}

// The widgets' desktop, whose opening of documents is what a test watches,
// on the fixed screen of a fake desktop.
class WatchedWidgetDesktop : public WidgetSystemDesktop {
 public:
  explicit WatchedWidgetDesktop(const SystemDesktop& screen)
      : WidgetSystemDesktop(test::kLongOpenerWatch), screen_(screen) {}
  std::optional<MonitorRects> monitorNearest(const QObject* window) const override {
    return screen_.monitorNearest(window);
  }
  DeviceCaps deviceCaps(const QObject* deviceContext) const override { return screen_.deviceCaps(deviceContext); }
  QSizeF toolkitScreenTwips() const override { return screen_.toolkitScreenTwips(); }

 private:
  const SystemDesktop& screen_;
};

class StartUpProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::guiApplication();
    ASSERT_TRUE(home.isValid());
    previousDirectory = QDir::currentPath();
    environment.set("TAVLERO_SHARE_DIR", test::shippedDirectory().toLocal8Bit());
    environment.set("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
    environment.set("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    environment.set("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    // The tests ask for these themselves; a shell that exported them changes nothing.
    environment.unset("TAVLERO_PROFILE");
    environment.unset("TAVLERO_QUIT_AFTER_START");
    play().handlersEnabled = kFalse;
  }
  void TearDown() override {
    ShutDownProgram(screen);
    QDir::setCurrent(previousDirectory);
  }

  QStringList boxTexts() const {
    QStringList texts;
    for (const auto& box : boxes.shown) texts << box.text;
    return texts;
  }

  QTemporaryDir home;
  test::ScopedEnvironment environment;
  QString previousDirectory;
  test::RecordingProcesses processes;
  test::ScreenDesktop desktop;
  ScopedRecordingAudio audio;
  ScopedScriptedMessages boxes;
  ScopedScriptedDialogs fileDialogs;
  screen::PlaydeskPort screen;
};

TEST_F(StartUpProfileTest, LauncherStartsInTheSeededDefaultProfile) {
  environment.set("TAVLERO_PROFILE", "Default");
  ASSERT_TRUE(EnterStartingProfile({}));
  EXPECT_EQ(QDir::currentPath(), QDir(defaultProfileDirectory()).canonicalPath());
  ASSERT_TRUE(Main(screen));
  EXPECT_TRUE(fileDialogs.openRequests.empty());
  ASSERT_NE(screen.window(), nullptr);
  EXPECT_TRUE(screen.window()->isVisible());
  EXPECT_EQ(game().gameStrings[slot::gameTitle], "Tavlero_Game!");
  EXPECT_EQ(storeState().dataDirPrefix, QDir::currentPath() + "/");
}

// A game file opened from the desktop: a file manager starts the program
// wherever it likes (the user's home) with the file's path as its one
// argument, and the program plays the machine of the file's folder.
TEST_F(StartUpProfileTest, AGameFileHandedOverMakesItsFolderThePlayedProfile) {
  ASSERT_TRUE(seedDefaultProfile());
  const QString machine = home.path() + "/My machine";
  ASSERT_TRUE(QDir().mkpath(machine));
  for (const QString& name : QDir(defaultProfileDirectory()).entryList(QDir::Files))
    ASSERT_TRUE(QFile::copy(defaultProfileDirectory() + "/" + name, machine + "/" + name)) << name.toStdString();
  ASSERT_TRUE(QFile::link(machine + "/Slotdata.kvx", home.path() + "/On the desktop.kvx"));
  const QString elsewhere = home.path() + "/elsewhere";
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  const QString machineFolder = QDir(machine).canonicalPath();
  const struct {
    const char* name;
    QStringList arguments;
    const char* profile;  // TAVLERO_PROFILE
    QString startsIn;
  } cases[] = {
      {"the game file", {machine + "/Slotdata.kvx"}, nullptr, machineFolder},
      {"a path relative to the starting folder", {"../My machine/Slotdata.kvx"}, nullptr, machineFolder},
      {"a link to it", {home.path() + "/On the desktop.kvx"}, nullptr, machineFolder},
      {"the file, with the default profile asked for", {machine + "/Slotdata.kvx"}, "Default", machineFolder},
      {"no argument", {}, nullptr, QDir(elsewhere).canonicalPath()},
      {"a file that is not there", {machine + "/Gone.kvx"}, nullptr, QDir(elsewhere).canonicalPath()},
      {"a folder", {machine}, nullptr, QDir(elsewhere).canonicalPath()},
      {"two files", {machine + "/Slotdata.kvx", machine + "/Slotdata.kvx"}, nullptr, QDir(elsewhere).canonicalPath()},
      {"no file, the default profile asked for", {}, "Default", QDir(defaultProfileDirectory()).canonicalPath()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(QDir::setCurrent(elsewhere));
    if (c.profile) environment.set("TAVLERO_PROFILE", c.profile);
    else environment.unset("TAVLERO_PROFILE");
    QString error;
    EXPECT_TRUE(EnterStartingProfile(c.arguments, &error)) << error.toStdString();
    EXPECT_EQ(QDir::currentPath(), c.startsIn);
  }

  // Started so, the machine of the file plays without a question.
  ASSERT_TRUE(QDir::setCurrent(elsewhere));
  environment.unset("TAVLERO_PROFILE");
  ASSERT_TRUE(EnterStartingProfile({machine + "/Slotdata.kvx"}));
  ASSERT_TRUE(Main(screen));
  EXPECT_TRUE(fileDialogs.openRequests.empty());
  EXPECT_EQ(storeState().dataDirPrefix, machineFolder + "/");
}

// Only a profile's own game file opens its machine: any other path handed
// over (another file, a folder, a path that names nothing) is refused, named
// in the text, and no folder is entered. A name in other letters than the
// folder's game file says which file that is.
TEST_F(StartUpProfileTest, OnlyAProfilesGameFileOpens) {
  ASSERT_TRUE(seedDefaultProfile());
  const QString machine = home.path() + "/Zweites";
  const QString copies = home.path() + "/Kopie";
  const QString elsewhere = home.path() + "/elsewhere";
  for (const QString& folder : {machine, copies, elsewhere, home.path() + "/lower"}) ASSERT_TRUE(QDir().mkpath(folder));
  const QString gameFile = defaultProfileDirectory() + "/Slotdata.kvx";
  for (const char* copy : {"Zweites/Slotdata.kvx", "Zweites/Hallfame.kvx", "Zweites/SLOTDATA.KVX",
                           "Kopie/Kopie von Zweites.kvx", "lower/slotdata.KVX", "Kopie/notes.txt"})
    ASSERT_TRUE(QFile::copy(gameFile, home.path() + "/" + copy)) << copy;
  ASSERT_TRUE(QFile::link(machine + "/Slotdata.kvx", home.path() + "/On the desktop.kvx"));
  ASSERT_TRUE(QFile::link(copies + "/Kopie von Zweites.kvx", home.path() + "/Slotdata.kvx"));
  ASSERT_TRUE(QFile::link(home.path() + "/Gone/Slotdata.kvx", home.path() + "/Dangling.kvx"));
  // The same file by another name in other letters, as a file system that
  // ignores case shows it.
  ASSERT_EQ(::link(QFile::encodeName(defaultProfileDirectory() + "/Slotdata.kvx").constData(),
                   QFile::encodeName(defaultProfileDirectory() + "/SLOTDATA.kvx").constData()),
            0);
  const QString machineFolder = QDir(machine).canonicalPath();
  const auto notOne = [](const QString& path) {
    return "Tavlero does not open \"" + path +
           "\": a machine opens from the Slotdata.kvx in its folder, and this file is not one.";
  };
  const QString opensFrom = " A machine opens from the Slotdata.kvx in its profile's folder.";
  const auto noFile = [&](const QString& path) {
    return "Tavlero cannot open \"" + path + "\": there is no such file." + opensFrom;
  };
  const auto folder = [&](const QString& path) {
    return "Tavlero cannot open \"" + path + "\": it is a folder." + opensFrom;
  };
  const QString otherLetters =
      " The name differs only in letter case from this folder's game file, \"" + machine + "/Slotdata.kvx\": open "
      "that one.";
  const struct {
    const char* name;
    QStringList arguments;
    QString startsIn;  // empty: refused
    QString said;      // the refusal
  } cases[] = {
      {"the machine's game file", {machine + "/Slotdata.kvx"}, machineFolder, {}},
      {"a link of another name to it", {home.path() + "/On the desktop.kvx"}, machineFolder, {}},
      {"its name in other letters, the same file",
       {defaultProfileDirectory() + "/SLOTDATA.kvx"},
       QDir(defaultProfileDirectory()).canonicalPath(),
       {}},
      {"a copy under another name", {"../Kopie/Kopie von Zweites.kvx"}, {}, notOne(copies + "/Kopie von Zweites.kvx")},
      {"the Hall of Fame beside a machine", {machine + "/Hallfame.kvx"}, {}, notOne(machine + "/Hallfame.kvx")},
      {"another file whose name differs in letters only",
       {machine + "/SLOTDATA.KVX"},
       {},
       notOne(machine + "/SLOTDATA.KVX") + otherLetters},
      {"the name in other letters alone", {home.path() + "/lower/slotdata.KVX"}, {},
       notOne(home.path() + "/lower/slotdata.KVX")},
      {"a link named Slotdata.kvx to another file", {home.path() + "/Slotdata.kvx"}, {},
       notOne(home.path() + "/Slotdata.kvx")},
      {"a file of another kind", {copies + "/notes.txt"}, {}, notOne(copies + "/notes.txt")},
      {"a file that is not there", {machine + "/Gone.kvx"}, {}, noFile(machine + "/Gone.kvx")},
      {"a relative path that names nothing", {"../Kopie/Slotdata.kvx"}, {}, noFile(copies + "/Slotdata.kvx")},
      {"the game file's name in other letters, no such file",
       {machine + "/slotdata.kvx"},
       {},
       noFile(machine + "/slotdata.kvx") + otherLetters},
      {"a link to nothing", {home.path() + "/Dangling.kvx"}, {}, noFile(home.path() + "/Dangling.kvx")},
      {"an empty path", {""}, {}, noFile("")},
      {"a profile's folder",
       {machine},
       {},
       folder(machine) + " To play its machine, open \"" + machine + "/Slotdata.kvx\"."},
      {"the folder written with a slash", {machine + "/"}, {},
       folder(machine) + " To play its machine, open \"" + machine + "/Slotdata.kvx\"."},
      {"a folder without a machine", {"."}, {}, folder(elsewhere)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(QDir::setCurrent(elsewhere));
    EXPECT_EQ(RefusedGameFileText(c.arguments).toStdString(), c.said.toStdString());
    EXPECT_EQ(OpenedGameFileFolder(c.arguments).toStdString(), c.startsIn.toStdString());
  }
  // Nothing handed over, or more than the one path the program reads: nothing to refuse.
  for (const QStringList& arguments : {QStringList(), QStringList{machine + "/Gone.kvx", machine},
                                       QStringList{machine + "/Hallfame.kvx", machine + "/Hallfame.kvx"}})
    EXPECT_TRUE(RefusedGameFileText(arguments).isEmpty()) << arguments.join(' ').toStdString();
}

// A profile in a folder that cannot be written (the installed shipped
// profile, a shared or mounted one) is named as such, with the way out; no
// retry is offered, and nothing is written. The folder is refused by its
// permission bits, which hold for the superuser too.
TEST_F(StartUpProfileTest, AProfileWhoseFolderCannotBeWrittenIsToldAndLeftAsItWas) {
  ASSERT_TRUE(seedDefaultProfile());
  const QString shared = home.path() + "/Shared machine";
  ASSERT_TRUE(QDir().mkpath(shared));
  for (const QString& name : QDir(defaultProfileDirectory()).entryList(QDir::Files))
    ASSERT_TRUE(QFile::copy(defaultProfileDirectory() + "/" + name, shared + "/" + name)) << name.toStdString();
  const auto writable =
      qScopeGuard([&] { QFile::setPermissions(shared, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
  ASSERT_TRUE(QFile::setPermissions(shared, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                                QFile::ReadOther | QFile::ExeOther));
  const QString folder = QDir(shared).canonicalPath();
  const struct {
    const char* name;
    QString startIn;
    QStringList chosen;  // in the Open dialog
  } cases[] = {
      {"started in the folder", shared, {}},
      {"chosen in the Open dialog", home.path(), {shared + "/Slotdata.kvx"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.shown.clear();
    fileDialogs.openRequests.clear();
    for (const QString& file : c.chosen) fileDialogs.files.push_back(file);
    ASSERT_TRUE(QDir::setCurrent(c.startIn));
    const QString before = test::filesUnder(home.path());
    EXPECT_FALSE(Main(screen));
    EXPECT_EQ(boxTexts().join('|').toStdString(), screen::ReadOnlyProfileText(folder).toStdString());
    EXPECT_EQ(fileDialogs.openRequests.size(), c.chosen.size());
    EXPECT_EQ(screen.window(), nullptr);
    EXPECT_EQ(test::filesUnder(home.path()).toStdString(), before.toStdString());
  }
}

// The program's own data, where new profiles are copied from, is never played,
// even where it can be written (an install into a folder of the user's):
// however it is reached, it is refused with the ways to play its machine, and
// not a byte in it changes; no help page of a first start opens.
TEST_F(StartUpProfileTest, TheProgramsOwnDataIsNeverPlayedAndLeftAsItWas) {
  const QString data = home.path() + "/my games/share/tavlero";
  ASSERT_TRUE(copyMissingFiles(test::shippedDirectory(), data));
  environment.set("TAVLERO_SHARE_DIR", data.toLocal8Bit());
  ASSERT_TRUE(QFile::link(data, home.path() + "/link to the data"));
  // A profile of the user's whose game file is a link into the data.
  const QString linking = home.path() + "/Linking";
  ASSERT_TRUE(copyMissingFiles(data + "/Default", linking));
  ASSERT_TRUE(QFile::remove(linking + "/Slotdata.kvx"));
  ASSERT_TRUE(QFile::link(data + "/Default/Slotdata.kvx", linking + "/Slotdata.kvx"));
  const QString shipped = QDir(data + "/Default").canonicalPath();
  const QString dataAsShipped = test::filesAndBytesUnder(data);
  const struct {
    const char* name;
    QString startIn;
    QStringList arguments;
    QStringList chosen;  // in the Open dialog
    QString folder;      // the one named
  } cases[] = {
      {"started in its default profile", data + "/Default", {}, {}, shipped},
      {"started there through a link", home.path() + "/link to the data/Default", {}, {}, shipped},
      {"its game file handed over", home.path(), {data + "/Default/Slotdata.kvx"}, {}, shipped},
      {"handed over through ..", data + "/help", {"../Default/../Default/Slotdata.kvx"}, {}, shipped},
      {"handed over through a link", home.path(), {home.path() + "/link to the data/Default/Slotdata.kvx"}, {},
       shipped},
      {"chosen in the Open dialog started in the data", data, {}, {data + "/Default/Slotdata.kvx"}, shipped},
      {"chosen in the Open dialog through a link", home.path(), {},
       {home.path() + "/link to the data/Default/Slotdata.kvx"}, shipped},
      {"a profile whose game file links into it", linking, {}, {}, shipped},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.shown.clear();
    fileDialogs.openRequests.clear();
    desktop.opened.clear();
    for (const QString& file : c.chosen) fileDialogs.files.push_back(file);
    ASSERT_TRUE(QDir::setCurrent(c.startIn));
    const QString before = test::filesAndBytesUnder(home.path());
    ASSERT_TRUE(RefusedGameFileText(c.arguments).isEmpty());
    ASSERT_TRUE(EnterStartingProfile(c.arguments));
    EXPECT_FALSE(Main(screen));
    EXPECT_EQ(boxTexts().join('|').toStdString(), screen::ProgramDataProfileText(c.folder).toStdString());
    EXPECT_EQ(fileDialogs.openRequests.size(), c.chosen.size());
    EXPECT_EQ(screen.window(), nullptr);
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_EQ(test::filesAndBytesUnder(home.path()).toStdString(), before.toStdString());
  }
  EXPECT_EQ(screen::ProgramDataProfileText(shipped).toStdString(),
            "The folder \"" + shipped.toStdString() +
                "\" is part of the program's own data, which new profiles are copied from, so its machine is not "
                "played there.\n\nTo play the machine that comes with the game, start Tavlero from its menu entry "
                "(or with TAVLERO_PROFILE=Default): it plays your own copy of it, in your default profile \"" +
                defaultProfileDirectory().toStdString() +
                "\". To play this folder's machine, copy the folder to a place of yours, such as your home folder, "
                "and open the Slotdata.kvx in the copy.");

  // The way the text gives: the default profile, a copy of the machine. Its
  // first start, saved, writes nothing in the data either.
  environment.set("TAVLERO_PROFILE", "Default");
  ASSERT_TRUE(QDir::setCurrent(home.path()));
  ASSERT_TRUE(EnterStartingProfile({}));
  ASSERT_TRUE(Main(screen));
  EXPECT_EQ(storeState().dataDirPrefix, QDir(defaultProfileDirectory()).canonicalPath() + "/");
  EXPECT_EQ(desktop.opened, QStringList{helpPagePath(0)});
  ASSERT_TRUE(SaveGameInputs());
  ShutDownProgram(screen);
  EXPECT_EQ(test::filesAndBytesUnder(data).toStdString(), dataAsShipped.toStdString());

  // Installed where the game keeps the user's files, the default profile is
  // the program's own data: refused, with the way out, and not seeded into.
  environment.set("XDG_DATA_HOME", (home.path() + "/my games/share").toLocal8Bit());
  ASSERT_EQ(QDir(userDataDirectory()).canonicalPath(), QDir(data).canonicalPath());
  boxes.shown.clear();
  ASSERT_TRUE(QDir::setCurrent(home.path()));
  ASSERT_TRUE(EnterStartingProfile({}));
  EXPECT_FALSE(Main(screen));
  EXPECT_EQ(boxTexts().join('|').toStdString(),
            "The folder \"" + shipped.toStdString() +
                "\" is part of the program's own data, which new profiles are copied from, so its machine is not "
                "played there.\n\nThe game is installed in the folder where it keeps your own files, \"" +
                userDataDirectory().toStdString() +
                "\", so your default profile would be its own data too. Install the game into another folder and "
                "start it from there.");
  EXPECT_EQ(test::filesAndBytesUnder(data).toStdString(), dataAsShipped.toStdString());
}

TEST_F(StartUpProfileTest, FirstRunShowsHelpOnceTheReelsAreCachedAndTheNextSaveStoresIt) {
  ASSERT_TRUE(seedDefaultProfile());
  QDir::setCurrent(defaultProfileDirectory());
  const QString database = defaultProfileDirectory() + "/Slotdata.kvx";
  ASSERT_EQ(storedSetting(database, slot::baseDataFlag), 1);
  ASSERT_TRUE(Main(screen));
  EXPECT_EQ(play().skipDirectionDraw, kTrue);  // the game screen cached its reels
  EXPECT_EQ(desktop.opened, QStringList{helpPagePath(0)});
  EXPECT_EQ(game().gameSettings[slot::baseDataFlag], 0);
  EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join('|').toStdString();
  ASSERT_TRUE(SaveGameInputs());  // as leaving the game screen does
  EXPECT_EQ(storedSetting(database, slot::baseDataFlag), 0);
  EXPECT_EQ(storedSetting(database, slot::savedCash), 250);

  // The next start is no first run any more: no help.
  ShutDownProgram(screen);
  desktop.opened.clear();
  ASSERT_TRUE(Main(screen));
  EXPECT_EQ(game().gameSettings[slot::baseDataFlag], 0);
  EXPECT_TRUE(desktop.opened.isEmpty());
}

// A script's check (TAVLERO_QUIT_AFTER_START) on a desktop starts the program
// as the player would; its first start shows no help page in a browser. A
// watched first start hands the page to the desktop's opener, and when the
// opener can show it nowhere, the box says where the page is.
TEST_F(StartUpProfileTest, TheFirstStartsHelpPageGoesToTheOpenerOnlyWhenSomebodyWatches) {
  ASSERT_TRUE(seedDefaultProfile());
  QDir::setCurrent(defaultProfileDirectory());
  const struct {
    const char* name;
    bool unattended;
    int openerStatus;
    QStringList boxes;
  } cases[] = {
      {"watched", false, 0, {}},
      {"watched, no program to show the page", false, 3, {NoHelpViewerText(helpPagePath(0))}},
      {"unattended", true, 3, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The first run ends in memory only: the file still asks for it.
    ASSERT_EQ(storedSetting(defaultProfileDirectory() + "/Slotdata.kvx", slot::baseDataFlag), 1);
    test::StandInOpener opener(c.openerStatus);
    ASSERT_TRUE(opener.ready());
    WidgetMessageService messageService;
    WidgetDialogService dialogService;
    WatchedWidgetDesktop widgetDesktop(desktop);
    if (c.unattended) {
      environment.set("TAVLERO_QUIT_AFTER_START", "1");
      ASSERT_TRUE(UnattendedStart());
      AttendNobody(messageService, dialogService, widgetDesktop, [](int) {});
    }
    setSystemDesktop(&widgetDesktop);
    const bool started = Main(screen);
    const bool openerEnded = test::processEventsUntil([&] { return widgetDesktop.openersRunning() == 0; });
    setSystemDesktop(&desktop);
    ASSERT_TRUE(started);
    ASSERT_TRUE(openerEnded);
    // The unattended start leaves the first run to the next start.
    EXPECT_EQ(game().gameSettings[slot::baseDataFlag], c.unattended ? 1 : 0);
    EXPECT_EQ(opener.arguments().join('|').toStdString(), c.unattended ? "" : helpPagePath(0).toStdString());
    EXPECT_EQ(boxTexts().join('|').toStdString(), c.boxes.join('|').toStdString());
    ShutDownProgram(screen);
    boxes.shown.clear();
  }
}

// The first run waits for the first start a person sees: a script's check
// before it saves the game as always, the first run still to come, and the
// next start, watched, shows the help page and ends the first run.
TEST_F(StartUpProfileTest, AnUnattendedFirstStartLeavesTheFirstRunToTheNextStart) {
  ASSERT_TRUE(seedDefaultProfile());
  QDir::setCurrent(defaultProfileDirectory());
  const QString database = defaultProfileDirectory() + "/Slotdata.kvx";
  environment.set("TAVLERO_QUIT_AFTER_START", "1");
  ASSERT_TRUE(Main(screen));
  EXPECT_TRUE(desktop.opened.isEmpty());
  EXPECT_EQ(game().gameSettings[slot::baseDataFlag], 1);
  ASSERT_TRUE(SaveGameInputs());  // as its leaving the game screen does
  EXPECT_EQ(storedSetting(database, slot::baseDataFlag), 1);
  EXPECT_EQ(storedSetting(database, slot::savedCash), 250);
  ShutDownProgram(screen);

  environment.unset("TAVLERO_QUIT_AFTER_START");
  ASSERT_TRUE(Main(screen));
  EXPECT_EQ(desktop.opened, QStringList{helpPagePath(0)});
  EXPECT_EQ(game().gameSettings[slot::baseDataFlag], 0);
  EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join('|').toStdString();
  ASSERT_TRUE(SaveGameInputs());
  EXPECT_EQ(storedSetting(database, slot::baseDataFlag), 0);
}

// The association of the game files is written at the first start for the
// program that runs; a later start writes it again when it is missing (a
// first start could not write it) or the program it names is gone (the build
// folder or the copy it named was removed); another copy still there keeps it.
TEST_F(StartUpProfileTest, AnAssociationMissingOrNamingAGoneProgramIsWrittenForTheRunningOne) {
  ASSERT_TRUE(seedDefaultProfile());
  QDir::setCurrent(defaultProfileDirectory());
  ASSERT_TRUE(Main(screen));  // the first start
  ASSERT_TRUE(SaveGameInputs());
  ShutDownProgram(screen);
  const DesktopAssociation association(FileAssociation{{}, "Tavlero", "Tavlero", "kvx", {}, true},
                                       home.path() + "/data");
  const QString running = QCoreApplication::applicationFilePath();
  ASSERT_EQ(association.writtenExecutable(), running);

  const QString otherCopy = home.path() + "/other copy/tavlero";
  QDir().mkpath(home.path() + "/other copy");
  QFile program(otherCopy);
  ASSERT_TRUE(program.open(QIODevice::WriteOnly));
  program.close();
  program.setPermissions(program.permissions() | QFile::ExeOwner);
  const struct {
    const char* name;
    QString written;  // empty: no association
    QString afterStart;
  } cases[] = {
      {"a gone program", home.path() + "/removed build/bin/tavlero", running},
      {"another copy still there", otherCopy, otherCopy},
      {"none", QString(), running},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(association.desktopEntryPath());
    QFile::remove(association.mimePackagePath());
    if (!c.written.isEmpty()) {
      FileAssociation earlier{c.written, "Tavlero", "Tavlero", "kvx", {}, true};
      QString failure;
      ASSERT_TRUE(DesktopAssociation(earlier, home.path() + "/data").write(failure)) << failure.toStdString();
    }
    // As an association written by a build that set no default leaves it.
    QFile::remove(association.defaultsListPath());
    ASSERT_TRUE(Main(screen));
    EXPECT_EQ(association.writtenExecutable(), c.afterStart);
    EXPECT_TRUE(QFileInfo::exists(association.mimePackagePath()));
    QFile defaults(association.defaultsListPath());
    const QByteArray list = defaults.open(QIODevice::ReadOnly) ? defaults.readAll() : QByteArray();
    EXPECT_EQ(list, QByteArray("[Default Applications]\napplication/x-tavlero=tavlero-kvx.desktop\n"));
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join('|').toStdString();
    ShutDownProgram(screen);
  }
}

TEST_F(StartUpProfileTest, ProfileWithoutGameDatabaseAsksAndCancellingEndsCleanly) {
  QDir::setCurrent(home.path());
  EXPECT_FALSE(Main(screen));
  ASSERT_EQ(fileDialogs.openRequests.size(), 1u);
  EXPECT_EQ(fileDialogs.openRequests[0].filter, "Tavlero (Slotdata.kvx)|Slotdata.kvx|All Files (*.*)|*.*");
  EXPECT_EQ(fileDialogs.openRequests[0].initialDirectory, QDir::currentPath());
  EXPECT_EQ(boxTexts(), QStringList{"Request to open Slotdata.kvx cancelled!"});
  EXPECT_EQ(screen.window(), nullptr);
  EXPECT_EQ(splashForm(), nullptr);
  EXPECT_EQ(play().startingUp, kFalse);
  cRegistry other;
  EXPECT_FALSE(other.MutexChk());  // the guard was released
  other.CloseMutexhandle();
}

TEST_F(StartUpProfileTest, ChosenGameDatabaseMakesItsDirectoryTheProfile) {
  ASSERT_TRUE(seedDefaultProfile());
  QDir::setCurrent(home.path());
  fileDialogs.files.push_back(defaultProfileDirectory() + "/Slotdata.kvx");
  ASSERT_TRUE(Main(screen));
  EXPECT_EQ(QDir::currentPath(), QDir(defaultProfileDirectory()).canonicalPath());
  EXPECT_EQ(storeState().dataDirPrefix, QDir::currentPath() + "/");
}

TEST_F(StartUpProfileTest, AFileOfAnotherNameIsRefused) {
  ASSERT_TRUE(seedDefaultProfile());
  QDir::setCurrent(home.path());
  QDir(home.path()).mkdir("other");
  QFile::copy(defaultProfileDirectory() + "/Slotdata.kvx", home.path() + "/other/slotdata.kvx");
  fileDialogs.files.push_back(home.path() + "/other/slotdata.kvx");
  EXPECT_FALSE(Main(screen));
  EXPECT_EQ(boxTexts(), QStringList{"Please respecify Slotdata.kvx!"});
  EXPECT_EQ(screen.window(), nullptr);
}

// A game database that is no database, however short, an empty one too, is
// refused by the open with its reason, whether the game starts in its folder
// or is handed its path: no Open dialog, nothing written anywhere, and
// start-up ends cleanly.
TEST_F(StartUpProfileTest, AGameDatabaseThatIsNoDatabaseIsReportedAndKept) {
  const QString machine = home.path() + "/machine";
  const QString elsewhere = home.path() + "/elsewhere";
  for (const QString& folder : {machine, elsewhere}) ASSERT_TRUE(QDir().mkpath(folder));
  const QString gameFile = QDir(machine).canonicalPath() + "/Slotdata.kvx";
  const QByteArray contents[] = {QByteArray(), QByteArray("Tavlero notes: none"),
                                 QByteArray("[profile]\nname=mine\n").repeated(461)};
  for (const bool handedOver : {true, false}) {
    for (const QByteArray& content : contents) {
      SCOPED_TRACE((handedOver ? "handed over, " : "started in its folder, ") + std::to_string(content.size()) +
                   " bytes");
      boxes.shown.clear();
      fileDialogs.openRequests.clear();
      QFile file(gameFile);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(content);
      file.close();
      const QString before = test::filesAndBytesUnder(home.path());

      ASSERT_TRUE(QDir::setCurrent(handedOver ? elsewhere : machine));
      ASSERT_TRUE(EnterStartingProfile(handedOver ? QStringList{gameFile} : QStringList()));
      EXPECT_FALSE(Main(screen));
      EXPECT_TRUE(fileDialogs.openRequests.empty());
      EXPECT_EQ(boxTexts().join('|').toStdString(),
                ("The following Error occurred:\r\n\r\nUnrecognized database format '" + gameFile +
                 "'.\r\nNumber: 3343|Input file not accepted! Cannot continue.")
                    .toStdString());
      EXPECT_EQ(screen.window(), nullptr);
      EXPECT_EQ(splashForm(), nullptr);
      EXPECT_EQ(test::filesAndBytesUnder(home.path()).toStdString(), before.toStdString());
      cRegistry other;
      EXPECT_FALSE(other.MutexChk());  // the guard was released
      other.CloseMutexhandle();
    }
  }
}

}  // namespace
}  // namespace tavlero

