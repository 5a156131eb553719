#include "platform/CRegistry.h"

#include "RegistryTestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace tavlero;

namespace {

const char* const kHolderVariable = "TAVLERO_TEST_HOLD_INSTANCE_GUARD";

// Started again as a second copy with kHolderVariable set, this program takes
// the guard before any test runs, says whether it got it, and holds it until
// its input closes or it is killed.
const bool kRunsAsHolder = [] {
  if (!qEnvironmentVariableIsSet(kHolderVariable)) return false;
  static cRegistry holder;
  std::fputs(holder.MutexChk() ? "refused\n" : "held\n", stdout);
  std::fflush(stdout);
  char c;
  while (::read(STDIN_FILENO, &c, 1) > 0) {
  }
  ::_exit(0);
}();

TEST(CRegistryMutex, ASecondGuardInTheSameProcessIsRefused) {
  test::XdgSandbox sandbox;
  cRegistry first, second, bystander;
  EXPECT_FALSE(first.MutexChk());
  EXPECT_TRUE(second.MutexChk());
  EXPECT_TRUE(first.MutexChk()) << "the guard exists while its holder asks again";
  bystander.CloseMutexhandle();  // holds nothing: releases nothing
  EXPECT_TRUE(second.MutexChk());
  first.CloseMutexhandle();
  EXPECT_FALSE(second.MutexChk());
  second.CloseMutexhandle();
}

TEST(CRegistryMutex, TheLockLivesInTheRuntimeDirectoryWhileHeld) {
  test::XdgSandbox sandbox;
  EXPECT_TRUE(cRegistry::mutexLockPath().startsWith(sandbox.path(QStringLiteral("runtime/"))));
  {
    cRegistry holder;
    ASSERT_FALSE(holder.MutexChk());
    EXPECT_TRUE(QFileInfo::exists(cRegistry::mutexLockPath()));
  }
  EXPECT_FALSE(QFileInfo::exists(cRegistry::mutexLockPath())) << "an object that ends releases its guard";
}

class CRegistrySecondCopy : public ::testing::Test {
 protected:
  // Starts this test program as a copy that takes the guard; returns its first line.
  QString startHolder() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kHolderVariable), QStringLiteral("1"));
    holder.setProcessEnvironment(environment);
    holder.start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")), {QStringLiteral("--gtest_filter=-*")});
    if (!holder.waitForStarted()) return {};
    while (!holder.canReadLine() && holder.waitForReadyRead()) {
    }
    return QString::fromLatin1(holder.readLine()).trimmed();
  }

  test::XdgSandbox sandbox;
  QProcess holder;
};

TEST_F(CRegistrySecondCopy, IsRefusedWhileTheFirstRunsAndACrashedHolderBlocksNothing) {
  ASSERT_EQ(startHolder(), QStringLiteral("held"));
  {
    cRegistry secondCopy;
    EXPECT_TRUE(secondCopy.MutexChk());
  }
  EXPECT_EQ(holder.state(), QProcess::Running) << "the first copy is left alone";
  EXPECT_TRUE(QFileInfo::exists(cRegistry::mutexLockPath()));

  holder.kill();  // no chance to release anything
  ASSERT_TRUE(holder.waitForFinished());
  ASSERT_TRUE(QFileInfo::exists(cRegistry::mutexLockPath())) << "the dead copy left its lock behind";
  cRegistry nextStart;
  EXPECT_FALSE(nextStart.MutexChk());
}

TEST_F(CRegistrySecondCopy, AStartAfterTheFirstEndedCleanlyIsAllowed) {
  ASSERT_EQ(startHolder(), QStringLiteral("held"));
  holder.closeWriteChannel();
  ASSERT_TRUE(holder.waitForFinished());
  cRegistry nextStart;
  EXPECT_FALSE(nextStart.MutexChk());
}

}  // namespace
