#include "platform/CRegistry.h"
#include "platform/DesktopAssociation.h"
#include "platform/MessageService.h"

#include "RegistryTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace tavlero;

namespace {

// A file that cannot be opened reads as an empty string, just like an empty file. Tests that must
// tell these apart ask QFileInfo or use readBytes.
QString readText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The attribute of the first element of that name in a shared-mime-info package.
QString xmlAttribute(const QString& xml, const QString& element, const QString& attribute) {
  QXmlStreamReader reader(xml);
  // The loop also ends at a syntax error, since the reader then counts as at its end. An element
  // found before the error is still returned; otherwise the error gives a text that no expected
  // value equals.
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && reader.name() == element) return reader.attributes().value(attribute).toString();
  }
  return reader.hasError() ? QStringLiteral("<xml error>") : QString();
}

// Members are built in the order they are declared and destroyed in reverse, so the sandbox stands
// before the registry is made and is still there when the registry goes.
class CRegistryAssociation : public ::testing::Test {
 protected:
  // The program's own first-run registration.
  bool registerProgram(const QString& exePath) {
    // The three extra verbs are switched off, so their labels leave no trace in the entry. The
    // icon index 0 is what gives the entry its Icon line; a negative one would leave it out.
    return reg.CreateEXEAssociation(exePath, QStringLiteral("Tavlero"), QStringLiteral("Tavlero"),
                                    QStringLiteral("kvx"), QStringLiteral("&Open"), false, QStringLiteral("&Print"),
                                    false, QStringLiteral("&New"), false, QString(), 0);
  }
  QString mimePackage() const { return sandbox.path(QStringLiteral("data/mime/packages/tavlero.xml")); }
  QString desktopEntry() const { return sandbox.path(QStringLiteral("data/applications/tavlero-kvx.desktop")); }

  test::XdgSandbox sandbox;
  test::RecordingProcesses processes;
  test::FakeRegistryContext context;
  ScopedScriptedMessages boxes;
  cRegistry reg;
};

TEST_F(CRegistryAssociation, RegistersTheGameFilesForTheUserAlone) {
  // Only tools named here are found by the recorder, which notes the calls for the checks below.
  // Without this line the registration would succeed with no calls.
  processes.installed = QStringList{QStringLiteral("update-mime-database"), QStringLiteral("update-desktop-database")};
  ASSERT_TRUE(registerProgram(QStringLiteral("/opt/tavlero/bin/tavlero")));

  const QString xml = readText(mimePackage());
  EXPECT_EQ(xmlAttribute(xml, QStringLiteral("mime-type"), QStringLiteral("type")),
            QStringLiteral("application/x-tavlero"));
  EXPECT_EQ(xmlAttribute(xml, QStringLiteral("glob"), QStringLiteral("pattern")), QStringLiteral("*.kvx"));
  EXPECT_TRUE(xml.contains(QStringLiteral("<comment>Tavlero</comment>")));

  // Split into lines so that the checks below compare whole lines: an Exec line with anything
  // extra before or after it would not match.
  const QStringList entry = readText(desktopEntry()).split(QLatin1Char('\n'));
  EXPECT_EQ(entry.value(0), QStringLiteral("[Desktop Entry]"));
  for (const char* line : {"Type=Application", "Name=Tavlero", "Exec=\"/opt/tavlero/bin/tavlero\" %f",
                           "MimeType=application/x-tavlero;", "NoDisplay=true", "Icon=tavlero"})
    EXPECT_TRUE(entry.contains(QString::fromLatin1(line))) << line;
  EXPECT_FALSE(readText(desktopEntry()).contains(QStringLiteral("Actions=")));
  // The entry opens the type by default, as the program registered is the extension's class.
  EXPECT_EQ(readText(sandbox.path(QStringLiteral("config/mimeapps.list"))),
            QStringLiteral("[Default Applications]\napplication/x-tavlero=tavlero-kvx.desktop\n"));

  // The desktop's caches are rebuilt for the user's own directories, by argument lists.
  ASSERT_EQ(processes.calls.size(), 2u);
  EXPECT_EQ(processes.calls[0].program, QStringLiteral("/usr/bin/update-mime-database"));
  // The tool gets the MIME folder itself, not the packages folder below it in which the package
  // was written.
  EXPECT_EQ(processes.calls[0].arguments, QStringList{sandbox.path(QStringLiteral("data/mime"))});
  EXPECT_EQ(processes.calls[1].program, QStringLiteral("/usr/bin/update-desktop-database"));
  EXPECT_EQ(processes.calls[1].arguments, QStringList{sandbox.path(QStringLiteral("data/applications"))});
  EXPECT_FALSE(processes.calls[0].detached);
  // No rights are asked for and nothing else is said.
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(context.shownErrors.empty());
}

TEST_F(CRegistryAssociation, ToolsThatAreNotInstalledAreLeftOut) {
  // No tool is named as installed in this test. The registration still succeeds, as both files are
  // written and only the rebuilding of the caches is passed over.
  ASSERT_TRUE(registerProgram(QStringLiteral("/opt/tavlero/bin/tavlero")));
  EXPECT_TRUE(processes.calls.empty());
  EXPECT_TRUE(QFileInfo::exists(mimePackage()));
  EXPECT_TRUE(QFileInfo::exists(desktopEntry()));
}

TEST_F(CRegistryAssociation, ExecArgumentsAreQuotedAsDesktopEntriesAsk) {
  // Inside the double quotes, a quote, dollar sign, backtick or backslash gets a backslash before
  // it. A percent sign is doubled instead, because a single one starts a field code such as %f.
  // These are the results of the Exec quoting alone; the escaping for the file's string value
  // comes on top when the entry is written.
  const std::pair<const char*, const char*> cases[] = {
      {"/opt/My Games/tavlero", "\"/opt/My Games/tavlero\""},
      {"/opt/a\"b", "\"/opt/a\\\"b\""},
      {"/opt/$HOME", "\"/opt/\\$HOME\""},
      {"/opt/a`id`", "\"/opt/a\\`id\\`\""},
      {"/opt/a\\b", "\"/opt/a\\\\b\""},
      {"/opt/100%", "\"/opt/100%%\""},
  };
  for (const auto& [argument, quoted] : cases)
    EXPECT_EQ(desktopExecArgument(QString::fromLatin1(argument)), QString::fromLatin1(quoted)) << argument;
}

TEST_F(CRegistryAssociation, AQuotedPathIsNotQuotedTwiceAndBackslashesSurviveTheFile) {
  // The blanks and the quotes around the path are taken off before it is quoted for the entry.
  // Were they kept, the quotes would be escaped as part of the file name.
  ASSERT_TRUE(registerProgram(QStringLiteral("  \"/opt/My Games/ta\\vlero\"  ")));
  // A backslash is escaped once for the Exec quoting and once for the file's string value.
  EXPECT_TRUE(readText(desktopEntry()).contains(QStringLiteral("Exec=\"/opt/My Games/ta\\\\\\\\vlero\" %f\n")))
      << readText(desktopEntry()).toStdString();
}

// A later start reads back which program the written association opens the
// files with, whatever the characters of its path.
TEST_F(CRegistryAssociation, TheWrittenProgramIsReadBackAsItWasGiven) {
  // This object is given no program path, so a path it returns can only come from the entry on
  // disk.
  const DesktopAssociation written(FileAssociation{{}, QStringLiteral("Tavlero"), {}, QStringLiteral("kvx"), {}, false});
  EXPECT_EQ(written.writtenExecutable(), QString()) << "nothing written yet";
  // The entry of one round is left for the next, so each registration must also replace the path
  // written before it. The last path holds a real tab character.
  for (const char* path : {"/opt/tavlero/bin/tavlero", "/opt/My Games/tavlero", "/opt/a\"b", "/opt/$HOME/a`id`",
                           "/opt/a\\b", "/opt/100%/tavlero", "/opt/tab\there"}) {
    ASSERT_TRUE(registerProgram(QString::fromLatin1(path)));
    EXPECT_EQ(written.writtenExecutable(), QString::fromLatin1(path));
  }
}

TEST_F(CRegistryAssociation, ExecValuesAreSplitAsLaunchersSplitThem) {
  // Splitting undoes two layers in turn, first the escapes of the file's string, then the quotes.
  // Several blanks part arguments only once, but an empty pair of quotes is an argument of its
  // own. A doubled percent sign becomes a single one, while the field code %f is passed on as it
  // is. An empty value gives an empty list, not a list with one empty argument.
  const std::pair<const char*, QStringList> cases[] = {
      {"tavlero %f", {"tavlero", "%f"}},
      {"env TAVLERO_PROFILE=Default \"/home/a b/.local/bin/tavlero\"",
       {"env", "TAVLERO_PROFILE=Default", "/home/a b/.local/bin/tavlero"}},
      // The file's string escapes come first: four backslashes in the file are one in the path.
      {"\"/x\\\\\\\\y\" \"\"  \"100%%\"", {"/x\\y", "", "100%"}},
      {"  \"/a\\\"q\\`\\$\"  ", {"/a\"q`$"}},
      {"", {}},
  };
  for (const auto& [value, arguments] : cases)
    EXPECT_EQ(desktopExecArguments(QString::fromLatin1(value)), arguments) << value;
}

TEST_F(CRegistryAssociation, ExtraVerbsBecomeDesktopActions) {
  // All three verbs are switched on with empty labels, so the names come from defaults: Print and
  // New, and for the install verb a name built from the extension. Each action passes its own
  // switch before the file, and the Actions line lists them in the order print, add, new.
  ASSERT_TRUE(reg.CreateEXEAssociation(QStringLiteral("/opt/t/tavlero"), QStringLiteral("Tavlero"),
                                       QStringLiteral("Tavlero"), QStringLiteral("kvx"), QString(), true, QString(),
                                       true, QString(), true, QString(), -1));
  const QString entry = readText(desktopEntry());
  EXPECT_TRUE(entry.contains(QStringLiteral("Actions=print;add;new;\n")));
  EXPECT_TRUE(entry.contains(QStringLiteral("[Desktop Action print]\nName=Print\nExec=\"/opt/t/tavlero\" \"/p\" %f")));
  EXPECT_TRUE(
      entry.contains(QStringLiteral("[Desktop Action add]\nName=Install kvx\nExec=\"/opt/t/tavlero\" \"/a\" %f")));
  EXPECT_TRUE(entry.contains(QStringLiteral("[Desktop Action new]\nName=New\nExec=\"/opt/t/tavlero\" \"/n\" %f")));
  EXPECT_FALSE(entry.contains(QStringLiteral("Icon="))) << "a negative icon index sets no icon";
}

TEST_F(CRegistryAssociation, AnEmptyProgramPathIsReportedAndNothingIsWritten) {
  // The path is blank rather than empty, which shows that it is trimmed before the test for
  // emptiness. The refusal comes before either file is written.
  EXPECT_FALSE(registerProgram(QStringLiteral("  ")));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Something went wrong: sExePath is empty."));
  EXPECT_FALSE(QFileInfo::exists(mimePackage()));
  EXPECT_FALSE(QFileInfo::exists(desktopEntry()));
}

// A part that cannot be written is said in words that name its folder and
// what to do, never as an error box with a number; what can be written is
// written and taken in by the desktop's caches, and a later registration
// completes the rest once the folder can be written.
TEST_F(CRegistryAssociation, AnUnwritableFolderIsNamedInWordsAndALaterRegistrationCompletesIt) {
  const QString data = sandbox.path(QStringLiteral("data"));
  const QString applications = data + QStringLiteral("/applications");
  const QString packages = data + QStringLiteral("/mime/packages");
  // Read and execute rights stay, so the folder can still be entered and looked into but nothing
  // can be created in it. Such mode bits do not bind the superuser: these rows need an ordinary
  // user.
  const auto readOnly = [](const QString& folder) {
    return QDir().mkpath(folder) && QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
  };
  const auto writable = [](const QString& folder) {
    return QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  };
  const auto fileInPlace = [](const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
  };
  // Each row blocks one place, says which words the failure must hold and which of the two files
  // still gets written, and then lifts the block. The two parts are independent: a blocked
  // applications folder leaves the package to be written, and a blocked MIME folder leaves the
  // entry.
  const struct {
    const char* name;
    std::function<bool()> block;
    std::function<bool()> unblock;
    QStringList told;  // each must stand in the failure
    bool packageWritten;
    bool entryWritten;
  } cases[] = {
      {"a read-only applications folder", [&] { return readOnly(applications); }, [&] { return writable(applications); },
       {"The folder " + applications + " is read-only: make it writable for you."}, true, false},
      {"a file where the applications folder belongs", [&] { return fileInPlace(applications); },
       [&] { return QFile::remove(applications); },
       {applications + " is a file where a folder belongs: move that file away."}, true, false},
      {"the MIME folder missing under a read-only one", [&] { return readOnly(data + "/mime"); },
       [&] { return writable(data + "/mime"); },
       {"The folder " + packages + " cannot be made, as the folder " + data +
        "/mime is read-only: make that folder writable for you."},
       false, true},
      {"a read-only data folder", [&] { return readOnly(data); }, [&] { return writable(data); },
       {"The folder " + packages + " cannot be made, as the folder " + data + " is read-only",
        "The folder " + applications + " cannot be made, as the folder " + data + " is read-only"},
       false, false},
  };
  test::standInCacheTools(processes);
  // Asks about the files on disk through an object separate from the registry under test, so the
  // answers do not rest on what the registry remembers. It must describe the same association as
  // registerProgram for the comparisons to hold.
  const DesktopAssociation gameFiles(FileAssociation{QStringLiteral("/opt/tavlero/bin/tavlero"), "Tavlero", "Tavlero",
                                                     "kvx", {}, true});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The write right is given back first, because a data folder left read-only by a row that
    // stopped early could not be emptied.
    ASSERT_TRUE(writable(data) && QDir(data).removeRecursively() && QDir().mkpath(data));
    processes.calls.clear();
    ASSERT_TRUE(c.block());

    // False means that at least one part is missing, not that nothing was done; the two checks
    // against the row's flags below show which part was written.
    EXPECT_FALSE(registerProgram(QStringLiteral("/opt/tavlero/bin/tavlero")));
    const QString failure = reg.RegistrationFailure();
    for (const QString& part : c.told) EXPECT_TRUE(failure.contains(part)) << failure.toStdString();
    EXPECT_FALSE(failure.contains(QRegularExpression("[0-9]{3}|Number|Error"))) << failure.toStdString();
    EXPECT_TRUE(context.shownErrors.empty()) << "no error box, no error number";
    EXPECT_TRUE(boxes.shown.empty()) << "the caller tells the user";
    EXPECT_EQ(gameFiles.packageWritten(), c.packageWritten);
    EXPECT_EQ(gameFiles.entryWritten(), c.entryWritten);
    // What was written is taken in all the same.
    EXPECT_TRUE(gameFiles.mimeDatabaseCurrent());
    // In the last row neither file was written, and both caches still count as current: the
    // question is whether a written part waits to be taken in, not whether the parts exist.
    EXPECT_TRUE(gameFiles.desktopCacheCurrent());

    ASSERT_TRUE(c.unblock());
    processes.calls.clear();
    EXPECT_TRUE(registerProgram(QStringLiteral("/opt/tavlero/bin/tavlero")));
    // The same registry object is used again, so a success must clear the failure text of the
    // attempt before it.
    EXPECT_EQ(reg.RegistrationFailure(), QString());
    EXPECT_TRUE(gameFiles.packageWritten() && gameFiles.entryWritten());
    EXPECT_TRUE(gameFiles.mimeDatabaseCurrent() && gameFiles.desktopCacheCurrent());
    // One call for each part that was missing: a blocked applications folder gives 0 + 1 = 1, the
    // read-only data folder 1 + 1 = 2. A cache already rebuilt in the first attempt is not rebuilt
    // here.
    EXPECT_EQ(processes.calls.size(), static_cast<size_t>(!c.packageWritten + !c.entryWritten))
        << "only the caches of the parts written now are rebuilt";
    // Once it stands, nothing is written or rebuilt again.
    processes.calls.clear();
    // An unchanged time shows that the entry was not written again, which a comparison of its
    // contents could not tell.
    const QDateTime entryTime = QFileInfo(desktopEntry()).lastModified();
    EXPECT_TRUE(registerProgram(QStringLiteral("/opt/tavlero/bin/tavlero")));
    EXPECT_TRUE(processes.calls.empty());
    EXPECT_EQ(QFileInfo(desktopEntry()).lastModified(), entryTime);
  }
  EXPECT_TRUE(context.shownErrors.empty());
  EXPECT_TRUE(boxes.shown.empty());
}

// Makes the missing parent folders, replaces old contents, and returns true only when every byte
// was accepted, so a row whose files could not be laid stops the test instead of giving a false
// result.
bool writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The marker keeps a file that cannot be opened apart from an empty one. A folder and a link that
// leads nowhere both give it.
QByteArray readBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// The game is made the files' default only where no choice of the user's
// stands for them in the lists the desktop reads, and the rest of the
// registration (package, entry, the desktop's caches) never waits on a list
// it cannot change. What GIO then opens the files with shows the user's
// choice kept.
TEST_F(CRegistryAssociation, TheDefaultIsMadeOnlyWhereNoChoiceOfTheUsersStands) {
  test::standInCacheTools(processes);
  // Without this, the default programs set on the machine running the test could decide what opens
  // the files. The rows that need a system default write their own under "system config".
  sandbox.isolateSystemFolders();
  test::ScopedEnvironment desktops;
  const QString list = sandbox.path(QStringLiteral("config/mimeapps.list"));
  const QString dotfile = sandbox.path(QStringLiteral("dotfiles/mimeapps.list"));
  const QByteArray ours = "application/x-tavlero=tavlero-kvx.desktop";
  const QByteArray users = "[Default Applications]\ntext/plain=editor.desktop\n";
  // Returns a function to be called later, because the folders are emptied at the start of each
  // round and files laid now would be lost. It captures copies, as the arguments given in the
  // table no longer exist when it runs.
  const auto lay = [](const QString& path, const QByteArray& bytes) {
    return [path, bytes] { return writeFile(path, bytes); };
  };
  // Each row gives the running desktop, the files to lay first, the exact bytes of the list
  // afterwards, a piece of the failure text and the entry that must open the files. An empty
  // opener means that none is left, as when the user has removed the game from the type.
  const struct {
    const char* name;
    const char* currentDesktop;
    std::function<bool()> lay;
    QByteArray listAfter;  // read through a link; "<none>" when there is no file to read
    // In the failure, which is left empty where the desktop opens the files
    // with the game all the same; nullptr when none.
    const char* why;
    const char* opensWith;
  } cases[] = {
      {"no list yet", "", [] { return true; }, "[Default Applications]\n" + ours + "\n", nullptr,
       "tavlero-kvx.desktop"},
      {"a list of the user's", "", lay(list, users), users + ours + "\n", nullptr, "tavlero-kvx.desktop"},
      {"a linked list", "",
       [&] { return writeFile(dotfile, users) && QFile::link(dotfile, list); }, users + ours + "\n", nullptr,
       "tavlero-kvx.desktop"},
      // Where the list cannot be changed, the desktop cache still names the
      // game, and no other program is chosen: the game opens the files.
      {"a read-only list", "",
       [&] { return writeFile(list, users) && QFile::setPermissions(list, QFile::ReadOwner | QFile::ReadGroup); },
       users, nullptr, "tavlero-kvx.desktop"},
      {"a link to nothing", "", [&] { return QFile::link(dotfile, list); }, "<none>", nullptr, "tavlero-kvx.desktop"},
      {"a folder in its place", "", [&] { return QDir().mkpath(list); }, "<none>", nullptr, "tavlero-kvx.desktop"},
      {"a read-only list and another program the system's default", "",
       [&] {
         // The system's list names another program, and the user's list, which would outrank it,
         // cannot be changed. The game therefore does not become the default, and the failure has
         // to say so.
         return writeFile(list, users) && QFile::setPermissions(list, QFile::ReadOwner | QFile::ReadGroup) &&
                writeFile(sandbox.path(QStringLiteral("system config/mimeapps.list")),
                          "[Default Applications]\napplication/x-tavlero=other.desktop\n");
       },
       users, "is read-only", "other.desktop"},
      {"a folder in its place and another program the system's default", "",
       [&] {
         // A folder cannot be read as a list or be given an entry, so the system's default stands
         // here as well.
         return QDir().mkpath(list) && writeFile(sandbox.path(QStringLiteral("system config/mimeapps.list")),
                                                 "[Default Applications]\napplication/x-tavlero=other.desktop\n");
       },
       "<none>", "A folder stands where your list of default programs belongs", "other.desktop"},
      {"the system's default where the list can be written", "",
       lay(sandbox.path(QStringLiteral("system config/mimeapps.list")),
           "[Default Applications]\napplication/x-tavlero=other.desktop\n"),
       "[Default Applications]\n" + ours + "\n", nullptr, "tavlero-kvx.desktop"},
      {"Added naming another program", "", lay(list, "[Added Associations]\napplication/x-tavlero=other.desktop;\n"),
       "[Added Associations]\napplication/x-tavlero=other.desktop;\n", nullptr, "other.desktop"},
      {"Added naming the game first", "",
       lay(list, "[Added Associations]\napplication/x-tavlero=tavlero-kvx.desktop;other.desktop;\n"),
       "[Added Associations]\napplication/x-tavlero=tavlero-kvx.desktop;other.desktop;\n\n"
       "[Default Applications]\n" + ours + "\n",
       nullptr, "tavlero-kvx.desktop"},
      {"Removed naming the game", "",
       lay(list, "[Removed Associations]\napplication/x-tavlero=tavlero-kvx.desktop;\n"),
       "[Removed Associations]\napplication/x-tavlero=tavlero-kvx.desktop;\n", nullptr, ""},
      {"a default in the running desktop's list", "Budgie:GNOME",
       lay(sandbox.path(QStringLiteral("config/gnome-mimeapps.list")),
           "[Default Applications]\napplication/x-tavlero=other.desktop\n"),
       "<none>", nullptr, "other.desktop"},
      {"a default in another desktop's list", "KDE",
       lay(sandbox.path(QStringLiteral("config/gnome-mimeapps.list")),
           "[Default Applications]\napplication/x-tavlero=other.desktop\n"),
       "[Default Applications]\n" + ours + "\n", nullptr, "tavlero-kvx.desktop"},
      {"Added naming another program in the data folder's list", "",
       lay(sandbox.path(QStringLiteral("data/applications/mimeapps.list")),
           "[Added Associations]\napplication/x-tavlero=other.desktop;\n"),
       "<none>", nullptr, "other.desktop"},
      {"Windows line ends", "", lay(list, "[Default Applications]\r\ntext/plain=editor.desktop\r\n"),
       "[Default Applications]\r\ntext/plain=editor.desktop\r\n" + ours + "\r\n", nullptr, "tavlero-kvx.desktop"},
  };
  // GIO offers only an entry whose program is there.
  const QString program = sandbox.path(QStringLiteral("program/tavlero"));
  ASSERT_TRUE(writeFile(program, "#!/bin/sh\n"));
  ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* folder : {"config", "data", "dotfiles", "system config"}) {
      // The laid files differ from row to row, so all four folders start empty. A read-only list
      // of an earlier row is no obstacle, since removing a file needs write rights on its folder,
      // not on the file.
      ASSERT_TRUE(QDir(sandbox.path(QString::fromLatin1(folder))).removeRecursively());
      ASSERT_TRUE(QDir().mkpath(sandbox.path(QString::fromLatin1(folder))));
    }
    // A program the user may choose instead; it claims no type itself.
    ASSERT_TRUE(writeFile(sandbox.path(QStringLiteral("data/applications/other.desktop")),
                          "[Desktop Entry]\nType=Application\nName=Other\nExec=true %f\n"));
    // The value is a list parted by colons, and its names also choose which lists are read:
    // "Budgie:GNOME" brings in gnome-mimeapps.list through its second name, so the default found
    // there is kept. Under "KDE" the same file has no say, and the game is made the default.
    desktops.set("XDG_CURRENT_DESKTOP", c.currentDesktop);
    ASSERT_TRUE(c.lay());
    // Noted before the registration, for the check that a link is still a link afterwards. The new
    // line must reach the file the link points to; a fresh file put in the link's place would cut
    // the user's list off from it.
    const bool wasLink = QFileInfo(list).isSymLink();
    processes.calls.clear();

    // Succeeds in every row, also where the list of defaults cannot be changed. That is told
    // apart, through DefaultProgramFailure.
    ASSERT_TRUE(registerProgram(program));
    EXPECT_TRUE(QFileInfo(mimePackage()).isFile());
    EXPECT_TRUE(QFileInfo(desktopEntry()).isFile());
    EXPECT_EQ(processes.calls.size(), 2u) << "the desktop's caches are rebuilt all the same";
    EXPECT_TRUE(context.shownErrors.empty()) << "no error box, no error number";
    EXPECT_TRUE(boxes.shown.empty());
    const QString failure = reg.DefaultProgramFailure();
    if (c.why) {
      // The text must give the reason and also the full path of the list, so that the user can
      // find what to change.
      EXPECT_TRUE(failure.contains(QString::fromLatin1(c.why)) && failure.contains(list)) << failure.toStdString();
    } else {
      EXPECT_EQ(failure, QString());
    }
    EXPECT_EQ(readBytes(list), c.listAfter);
    EXPECT_EQ(QFileInfo(list).isSymLink(), wasLink);
    // Catches files named after the list with something added, as left by a write that was begun
    // beside it and not finished.
    EXPECT_EQ(QDir(sandbox.path(QStringLiteral("config"))).entryList({QStringLiteral("mimeapps.list.*")},
                                                                     QDir::AllEntries | QDir::Hidden),
              QStringList()) << "no half-written list is left beside it";
    const DesktopAssociation gameFiles(FileAssociation{program, "Tavlero", "Tavlero", "kvx", {}, true});
    EXPECT_EQ(gameFiles.opener(), QString::fromLatin1(c.opensWith));
    // The desktop's own answer is compared only where one can be had; otherwise the check of
    // opener above stands alone.
    if (const auto opensWith = test::gioOpener(gameFiles.mimeType())) {
      EXPECT_EQ(*opensWith, QString::fromLatin1(c.opensWith)) << "gio mime disagrees";
    }
  }
}

TEST_F(CRegistryAssociation, AnExtensionThatIsNoFileNameEndingIsRefused) {
  // An empty extension, a wildcard, a path separator, and the semicolon that parts the items of a
  // list in a desktop entry.
  for (const char* extension : {"", "k*x", "a/b", "kvx;x"}) {
    // Cleared in each round, so that the count of 1 below belongs to this extension alone. Unlike
    // the empty program path, this refusal goes to the context's errors and not to a message box.
    context.shownErrors.clear();
    EXPECT_FALSE(reg.CreateEXEAssociation(QStringLiteral("/opt/t/tavlero"), QStringLiteral("Tavlero"),
                                          QStringLiteral("Tavlero"), QString::fromLatin1(extension), QString(), false,
                                          QString(), false, QString(), false, QString(), 0))
        << extension;
    EXPECT_EQ(context.shownErrors.size(), 1u) << extension;
  }
  // Not even the folder was made, so the extension is checked before anything is touched on disk.
  EXPECT_FALSE(QFileInfo::exists(sandbox.path(QStringLiteral("data/applications"))));
}

// The real tool reads the package we write: the extension lands in its glob table.
TEST(CRegistryAssociationTool, TheMimeDatabaseAcceptsThePackage) {
  if (QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
    GTEST_SKIP() << "update-mime-database is not installed";
  // No recorder of processes is set up here, so the registration starts the installed tool, on the
  // sandbox's own folders.
  test::XdgSandbox sandbox;
  ScopedScriptedMessages boxes;
  cRegistry reg;
  ASSERT_TRUE(reg.CreateEXEAssociation(QStringLiteral("/opt/tavlero/bin/tavlero"), QStringLiteral("Tavlero"),
                                       QStringLiteral("Tavlero"), QStringLiteral("kvx"), QStringLiteral("&Open"),
                                       false, QString(), false, QString(), false, QString(), 0));
  const QString globs = readText(sandbox.path(QStringLiteral("data/mime/globs2")));
  // A line of this table holds a weight, the type and the pattern, parted by colons. The text
  // searched for starts at the first colon, which leaves the weight open.
  EXPECT_TRUE(globs.contains(QStringLiteral(":application/x-tavlero:*.kvx"))) << globs.toStdString();
}

// The real tools leave what the registration reads back as current, and what
// the tests' stand-ins write: a registration that stands rebuilds nothing.
TEST(CRegistryAssociationTool, TheRealToolsLeaveTheCachesAsTheStandInsDo) {
  // Both tools are needed, as the test compares the outcome of each; one missing is enough to skip
  // it.
  for (const char* tool : {"update-mime-database", "update-desktop-database"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
      GTEST_SKIP() << tool << " is not installed";
  test::XdgSandbox sandbox;
  ScopedScriptedMessages boxes;
  const QString program = sandbox.path(QStringLiteral("program/tavlero"));
  ASSERT_TRUE(writeFile(program, "#!/bin/sh\n"));
  ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  const DesktopAssociation gameFiles(FileAssociation{program, "Tavlero", "Tavlero", "kvx", {}, true});
  cRegistry reg;
  const auto registerProgram = [&] {
    return reg.CreateEXEAssociation(program, QStringLiteral("Tavlero"), QStringLiteral("Tavlero"),
                                    QStringLiteral("kvx"), QStringLiteral("&Open"), false, QString(), false, QString(),
                                    false, QString(), 0);
  };
  ASSERT_TRUE(registerProgram());
  EXPECT_TRUE(gameFiles.mimeDatabaseCurrent());
  EXPECT_TRUE(gameFiles.desktopCacheCurrent());
  // The file that the MIME tool makes for this one type out of the package. Its time tells whether
  // the tool has run again.
  const QString built = sandbox.path(QStringLiteral("data/mime/application/x-tavlero.xml"));
  const QString cache = sandbox.path(QStringLiteral("data/applications/mimeinfo.cache"));
  const QDateTime builtTime = QFileInfo(built).lastModified();
  const QByteArray realCache = readBytes(cache);
  ASSERT_TRUE(registerProgram());
  EXPECT_EQ(QFileInfo(built).lastModified(), builtTime) << "a database that is current is not rebuilt";

  // From here on the recorder takes the place of the real tools, so this must come after the
  // registrations that need them.
  test::RecordingProcesses standIns;
  test::standInCacheTools(standIns);
  // Both results have to go first. With them in place the registration would find everything
  // current and start no tool, and the comparison below would only set the real cache against
  // itself.
  ASSERT_TRUE(QFile::remove(cache) && QFile::remove(built));
  ASSERT_TRUE(registerProgram());
  // The desktop cache must match byte for byte, while for the MIME database it is enough that the
  // type's file is there again.
  EXPECT_EQ(readBytes(cache), realCache);
  EXPECT_TRUE(QFileInfo(built).isFile());
}

}  // namespace
