// A script's check says only the program's own lines: those that go through
// the toolkit's log (a notice that the game files could not be registered,
// say) reach its standard error, the toolkit's own remarks do not.

#include "app/UnattendedStart.h"
#include "platform/ProgramLog.h"
#include "support/CapturedStandardError.h"

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>

namespace tavlero {
namespace {

TEST(UnattendedStart, OnlyTheProgramsOwnLinesAreSaid) {
  const QtMessageHandler previous = qInstallMessageHandler(nullptr);
  QString said;
  {
    const test::CapturedStandardError captured;
    KeepOnlyProgramLines();
    qCWarning(programLog, "The game files could not be registered.");
    qWarning("This plugin does not support raise()");
    qCritical("QStandardPaths: XDG_RUNTIME_DIR not set");
    said = captured.text();
  }
  qInstallMessageHandler(previous);
  EXPECT_TRUE(said.contains(QStringLiteral("The game files could not be registered."))) << said.toStdString();
  EXPECT_FALSE(said.contains(QStringLiteral("raise()"))) << said.toStdString();
  EXPECT_FALSE(said.contains(QStringLiteral("XDG_RUNTIME_DIR"))) << said.toStdString();
}

}  // namespace
}  // namespace tavlero
