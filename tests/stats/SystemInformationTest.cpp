/*
 * Checks how LaunchSystemInformation picks a viewer and what it tells the user when none starts.
 * The recording launcher decides which program names resolve to a path and whether a start
 * succeeds, and it keeps each start for comparison; the scripted message boxes keep the texts
 * shown. A path set in the registry is tried before the built-in list of viewers.
 */
#include "stats/SystemInformation.h"

#include "StatsTestSupport.h"
#include "platform/MessageService.h"
#include "platform/RegistryTestSupport.h"

#include <gtest/gtest.h>

namespace tavlero::stats {
namespace {

// The members are built anew for each test, so installed programs, recorded starts and message
// texts do not carry over.
class SystemInformationTest : public ::testing::Test {
 protected:
  tavlero::test::XdgSandbox sandbox;
  test::RecordingLauncher launcher;
  ScopedScriptedMessages boxes;
};

TEST_F(SystemInformationTest, StartsTheFirstViewerInstalledWithoutArguments) {
  const QStringList viewers = SystemInformationViewers();
  ASSERT_GE(viewers.size(), 2);
  // Only the second name resolves, so the search has to go past the first one to succeed.
  launcher.installed[viewers[1]] = QStringLiteral("/usr/bin/") + viewers[1];
  EXPECT_TRUE(LaunchSystemInformation());
  EXPECT_EQ(launcher.started, QStringList{QStringLiteral("/usr/bin/") + viewers[1]});
  EXPECT_TRUE(launcher.startedArguments.front().isEmpty());
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SystemInformationTest, NoViewerSaysWhy) {
  EXPECT_FALSE(LaunchSystemInformation());
  EXPECT_TRUE(launcher.started.isEmpty());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text,
            "System Information Is Unavailable At This Time (no system information viewer installed).");
}

TEST_F(SystemInformationTest, AViewerThatDoesNotStartIsReportedWithoutAReason) {
  launcher.installed[SystemInformationViewers().front()] = QStringLiteral("/usr/bin/viewer");
  // The viewer is found but its start fails. The message then has no reason in brackets, and the
  // space before the full stop remains.
  launcher.startSucceeds = false;
  EXPECT_FALSE(LaunchSystemInformation());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "System Information Is Unavailable At This Time .");
}

}  // namespace
}  // namespace tavlero::stats

#include "platform/CRegistry.h"

#include <QFile>

namespace tavlero::stats {
namespace {

TEST_F(SystemInformationTest, AViewerSetInTheRegistryComesFirst) {
  const QString path = sandbox.path(QStringLiteral("viewer"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("#!/bin/sh\n");
  file.close();
  // The registry path has to name a real file, and it is made executable so that it qualifies as a
  // program.
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  cRegistry registry;
  registry.ClassKey(HKEY_LOCAL_MACHINE);
  registry.SectionKey(QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"));
  registry.ValueKey(QStringLiteral("PATH"));
  registry.ValueType(1);  // text
  ASSERT_TRUE(registry.Value(QVariant(path)));
  // A listed viewer is installed as well, so the start of the registry path proves precedence and
  // not just a lack of alternatives.
  launcher.installed[SystemInformationViewers().front()] = QStringLiteral("/usr/bin/viewer");
  EXPECT_TRUE(LaunchSystemInformation());
  EXPECT_EQ(launcher.started, QStringList{path});

  // A setting that names no program is passed over.
  ASSERT_TRUE(registry.Value(QVariant(sandbox.path(QStringLiteral("missing")))));
  // The missing path is skipped without failing the launch, and the installed viewer from the list
  // starts instead.
  EXPECT_TRUE(LaunchSystemInformation());
  EXPECT_EQ(launcher.started.back(), "/usr/bin/viewer");
}

}  // namespace
}  // namespace tavlero::stats
