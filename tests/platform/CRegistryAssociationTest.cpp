#include "platform/CRegistry.h"
#include "platform/DesktopAssociation.h"
#include "platform/MessageService.h"

#include "RegistryTestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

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
