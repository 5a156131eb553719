#include "platform/CRegistry.h"
#include "platform/DesktopAssociation.h"
#include "platform/MessageService.h"

#include "RegistryTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace tavlero;

namespace {

QString readText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The attribute of the first element of that name in a shared-mime-info package.
QString xmlAttribute(const QString& xml, const QString& element, const QString& attribute) {
  QXmlStreamReader reader(xml);
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && reader.name() == element) return reader.attributes().value(attribute).toString();
  }
  return reader.hasError() ? QStringLiteral("<xml error>") : QString();
}

class CRegistryAssociation : public ::testing::Test {
 protected:
  // The program's own first-run registration.
  bool registerProgram(const QString& exePath) {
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
  processes.installed = QStringList{QStringLiteral("update-mime-database"), QStringLiteral("update-desktop-database")};
  ASSERT_TRUE(registerProgram(QStringLiteral("/opt/tavlero/bin/tavlero")));

  const QString xml = readText(mimePackage());
  EXPECT_EQ(xmlAttribute(xml, QStringLiteral("mime-type"), QStringLiteral("type")),
            QStringLiteral("application/x-tavlero"));
  EXPECT_EQ(xmlAttribute(xml, QStringLiteral("glob"), QStringLiteral("pattern")), QStringLiteral("*.kvx"));
  EXPECT_TRUE(xml.contains(QStringLiteral("<comment>Tavlero</comment>")));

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
  EXPECT_EQ(processes.calls[0].arguments, QStringList{sandbox.path(QStringLiteral("data/mime"))});
  EXPECT_EQ(processes.calls[1].program, QStringLiteral("/usr/bin/update-desktop-database"));
  EXPECT_EQ(processes.calls[1].arguments, QStringList{sandbox.path(QStringLiteral("data/applications"))});
  EXPECT_FALSE(processes.calls[0].detached);
  // No rights are asked for and nothing else is said.
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(context.shownErrors.empty());
}

TEST_F(CRegistryAssociation, ToolsThatAreNotInstalledAreLeftOut) {
  ASSERT_TRUE(registerProgram(QStringLiteral("/opt/tavlero/bin/tavlero")));
  EXPECT_TRUE(processes.calls.empty());
  EXPECT_TRUE(QFileInfo::exists(mimePackage()));
  EXPECT_TRUE(QFileInfo::exists(desktopEntry()));
}

TEST_F(CRegistryAssociation, ExecArgumentsAreQuotedAsDesktopEntriesAsk) {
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
  ASSERT_TRUE(registerProgram(QStringLiteral("  \"/opt/My Games/ta\\vlero\"  ")));
  // A backslash is escaped once for the Exec quoting and once for the file's string value.
  EXPECT_TRUE(readText(desktopEntry()).contains(QStringLiteral("Exec=\"/opt/My Games/ta\\\\\\\\vlero\" %f\n")))
      << readText(desktopEntry()).toStdString();
}

// A later start reads back which program the written association opens the
// files with, whatever the characters of its path.
TEST_F(CRegistryAssociation, TheWrittenProgramIsReadBackAsItWasGiven) {
  const DesktopAssociation written(FileAssociation{{}, QStringLiteral("Tavlero"), {}, QStringLiteral("kvx"), {}, false});
  EXPECT_EQ(written.writtenExecutable(), QString()) << "nothing written yet";
  for (const char* path : {"/opt/tavlero/bin/tavlero", "/opt/My Games/tavlero", "/opt/a\"b", "/opt/$HOME/a`id`",
                           "/opt/a\\b", "/opt/100%/tavlero", "/opt/tab\there"}) {
    ASSERT_TRUE(registerProgram(QString::fromLatin1(path)));
    EXPECT_EQ(written.writtenExecutable(), QString::fromLatin1(path));
  }
}

TEST_F(CRegistryAssociation, ExecValuesAreSplitAsLaunchersSplitThem) {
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
  EXPECT_FALSE(registerProgram(QStringLiteral("  ")));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Something went wrong: sExePath is empty."));
  EXPECT_FALSE(QFileInfo::exists(mimePackage()));
  EXPECT_FALSE(QFileInfo::exists(desktopEntry()));
}

TEST_F(CRegistryAssociation, AWriteFailureShowsTheErrorBoxAndAnswersFalse) {
  processes.installed = QStringList{QStringLiteral("update-mime-database")};
  // A file where the MIME folder belongs: the package cannot be written.
  QFile blocker(sandbox.path(QStringLiteral("data/mime")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_FALSE(registerProgram(QStringLiteral("/opt/tavlero/bin/tavlero")));
  ASSERT_EQ(context.shownErrors.size(), 1u);
  EXPECT_EQ(context.shownErrors[0].number, kRegistryWriteError);
  EXPECT_TRUE(context.shownErrors[0].description.contains(sandbox.path(QStringLiteral("data/mime"))));
  EXPECT_EQ(context.shownErrors[0].source, QStringLiteral("test_platform.cRegistry"));
  EXPECT_TRUE(processes.calls.empty()) << "nothing to refresh";
}

// The program GIO opens the type with, as file managers ask it, in the
// sandbox's folders alone; empty when none. nullopt when gio is not installed.
std::optional<QString> gioDefault(const test::XdgSandbox& sandbox) {
  const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
  if (gio.isEmpty()) return std::nullopt;
  QProcess query;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_DATA_DIRS"), sandbox.path(QStringLiteral("no system data")));
  env.insert(QStringLiteral("XDG_CONFIG_DIRS"), sandbox.path(QStringLiteral("no system config")));
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  query.setProcessEnvironment(env);
  query.start(gio, {QStringLiteral("mime"), QStringLiteral("application/x-tavlero")});
  // Only catches a hang; gio answers at once.
  if (!query.waitForFinished(60000)) return QStringLiteral("<gio did not answer>");
  const QString first = QString::fromLocal8Bit(query.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
  if (!first.startsWith(QLatin1String("Default application for"))) return QString();
  return first.section(QStringLiteral(": "), -1).trimmed();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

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
  processes.installed = QStringList{QStringLiteral("update-mime-database"), QStringLiteral("update-desktop-database")};
  test::ScopedEnvironment desktops;
  const QString list = sandbox.path(QStringLiteral("config/mimeapps.list"));
  const QString dotfile = sandbox.path(QStringLiteral("dotfiles/mimeapps.list"));
  const QByteArray ours = "application/x-tavlero=tavlero-kvx.desktop";
  const QByteArray users = "[Default Applications]\ntext/plain=editor.desktop\n";
  const auto lay = [](const QString& path, const QByteArray& bytes) {
    return [path, bytes] { return writeFile(path, bytes); };
  };
  const struct {
    const char* name;
    const char* currentDesktop;
    std::function<bool()> lay;
    QByteArray listAfter;  // read through a link; "<none>" when there is no file to read
    const char* why;       // in the failure; nullptr when none
    // Without the desktop's cache, which the stand-in's refresh does not
    // write, GIO finds the game's entry through the list alone.
    const char* opensWith;
  } cases[] = {
      {"no list yet", "", [] { return true; }, "[Default Applications]\n" + ours + "\n", nullptr,
       "tavlero-kvx.desktop"},
      {"a list of the user's", "", lay(list, users), users + ours + "\n", nullptr, "tavlero-kvx.desktop"},
      {"a linked list", "",
       [&] { return writeFile(dotfile, users) && QFile::link(dotfile, list); }, users + ours + "\n", nullptr,
       "tavlero-kvx.desktop"},
      {"a read-only list", "",
       [&] { return writeFile(list, users) && QFile::setPermissions(list, QFile::ReadOwner | QFile::ReadGroup); },
       users, "is read-only", ""},
      {"a link to nothing", "", [&] { return QFile::link(dotfile, list); }, "<none>", "which does not exist", ""},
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
    for (const char* folder : {"config", "data", "dotfiles"}) {
      ASSERT_TRUE(QDir(sandbox.path(QString::fromLatin1(folder))).removeRecursively());
      ASSERT_TRUE(QDir().mkpath(sandbox.path(QString::fromLatin1(folder))));
    }
    // A program the user may choose instead; it claims no type itself.
    ASSERT_TRUE(writeFile(sandbox.path(QStringLiteral("data/applications/other.desktop")),
                          "[Desktop Entry]\nType=Application\nName=Other\nExec=true %f\n"));
    desktops.set("XDG_CURRENT_DESKTOP", c.currentDesktop);
    ASSERT_TRUE(c.lay());
    const bool wasLink = QFileInfo(list).isSymLink();
    processes.calls.clear();

    ASSERT_TRUE(registerProgram(program));
    EXPECT_TRUE(QFileInfo(mimePackage()).isFile());
    EXPECT_TRUE(QFileInfo(desktopEntry()).isFile());
    EXPECT_EQ(processes.calls.size(), 2u) << "the desktop's caches are rebuilt all the same";
    EXPECT_TRUE(context.shownErrors.empty()) << "no error box, no error number";
    EXPECT_TRUE(boxes.shown.empty());
    const QString failure = reg.DefaultProgramFailure();
    if (c.why) {
      EXPECT_TRUE(failure.contains(QString::fromLatin1(c.why)) && failure.contains(list)) << failure.toStdString();
    } else {
      EXPECT_EQ(failure, QString());
    }
    EXPECT_EQ(readBytes(list), c.listAfter);
    EXPECT_EQ(QFileInfo(list).isSymLink(), wasLink);
    EXPECT_EQ(QDir(sandbox.path(QStringLiteral("config"))).entryList({QStringLiteral("mimeapps.list.*")},
                                                                     QDir::AllEntries | QDir::Hidden),
              QStringList()) << "no half-written list is left beside it";
    if (const auto opensWith = gioDefault(sandbox)) {
      EXPECT_EQ(*opensWith, QString::fromLatin1(c.opensWith));
    }
  }
}

TEST_F(CRegistryAssociation, AnExtensionThatIsNoFileNameEndingIsRefused) {
  for (const char* extension : {"", "k*x", "a/b", "kvx;x"}) {
    context.shownErrors.clear();
    EXPECT_FALSE(reg.CreateEXEAssociation(QStringLiteral("/opt/t/tavlero"), QStringLiteral("Tavlero"),
                                          QStringLiteral("Tavlero"), QString::fromLatin1(extension), QString(), false,
                                          QString(), false, QString(), false, QString(), 0))
        << extension;
    EXPECT_EQ(context.shownErrors.size(), 1u) << extension;
  }
  EXPECT_FALSE(QFileInfo::exists(sandbox.path(QStringLiteral("data/applications"))));
}

// The real tool reads the package we write: the extension lands in its glob table.
TEST(CRegistryAssociationTool, TheMimeDatabaseAcceptsThePackage) {
  if (QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
    GTEST_SKIP() << "update-mime-database is not installed";
  test::XdgSandbox sandbox;
  ScopedScriptedMessages boxes;
  cRegistry reg;
  ASSERT_TRUE(reg.CreateEXEAssociation(QStringLiteral("/opt/tavlero/bin/tavlero"), QStringLiteral("Tavlero"),
                                       QStringLiteral("Tavlero"), QStringLiteral("kvx"), QStringLiteral("&Open"),
                                       false, QString(), false, QString(), false, QString(), 0));
  const QString globs = readText(sandbox.path(QStringLiteral("data/mime/globs2")));
  EXPECT_TRUE(globs.contains(QStringLiteral(":application/x-tavlero:*.kvx"))) << globs.toStdString();
}

}  // namespace
