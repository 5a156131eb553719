// The desktop's opener as the game runs it: a child watched from the event
// loop, never waited for, told to the caller once when the opening is over,
// failed or not. Each test runs a stand-in opener on a scratch PATH.

#include "platform/DocumentOpener.h"
#include "support/ScopedEnvironment.h"
#include "support/StandInOpener.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <signal.h>
#include <vector>

namespace tavlero {
namespace {

using test::StandInOpener;

using test::kLongOpenerWatch;

class DocumentOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "test_platform";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) app_ = std::make_unique<QCoreApplication>(argc, argv);
  }

  // Opens `document` and runs the event loop until the opener has ended;
  // what the caller was told, each time it was.
  static std::vector<bool> settlingsOfAnOpening(DocumentOpener& opener, const QString& document) {
    std::vector<bool> told;
    EXPECT_TRUE(opener.open(document, [&told](bool failed) { told.push_back(failed); }));
    EXPECT_TRUE(test::processEventsUntil([&] { return opener.running() == 0 && !told.empty(); }));
    QCoreApplication::processEvents();
    return told;
  }

  std::unique_ptr<QCoreApplication> app_;
};

TEST_F(DocumentOpenerTest, TheOpenersEndIsToldOnceWithWhetherItFailed) {
  const struct {
    const char* name;
    int status;
    QByteArray shebang;
    bool failed;
  } cases[] = {
      {"shown", 0, "#!/bin/sh", false},
      {"no method available", 3, "#!/bin/sh", true},
      {"any other failure", 1, "#!/bin/sh", true},
      {"killed", -SIGKILL, "#!/bin/sh", true},
      {"cannot be started", 0, "#!/nonexistent/interpreter", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StandInOpener standIn(c.status, StandInOpener::Ends::AtOnce, c.shebang);
    ASSERT_TRUE(standIn.ready());
    DocumentOpener opener(kLongOpenerWatch);
    EXPECT_EQ(settlingsOfAnOpening(opener, QStringLiteral("/usr/share/doc/page.html")), std::vector<bool>{c.failed});
  }
}

// The path reaches the opener as one argument, whatever it holds: no shell
// ever reads it.
TEST_F(DocumentOpenerTest, TheDocumentIsTheOpenersOneArgument) {
  StandInOpener standIn(0);
  ASSERT_TRUE(standIn.ready());
  const QString document =
      standIn.folder() + QStringLiteral("/my help 'page' \"two\"; $(touch taken) `touch taken` && -x.html");
  DocumentOpener opener(kLongOpenerWatch);
  EXPECT_EQ(settlingsOfAnOpening(opener, document), std::vector<bool>{false});
  EXPECT_EQ(standIn.arguments(), QStringList{document}) << standIn.arguments().join('|').toStdString();
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("taken")));
  EXPECT_FALSE(QFileInfo::exists(standIn.folder() + QStringLiteral("/taken")));
}

TEST_F(DocumentOpenerTest, WithoutAnOpenerNothingStartsAndTheCallerKnowsAtOnce) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  test::ScopedEnvironment path("PATH", QFile::encodeName(empty.path()));
  DocumentOpener opener(kLongOpenerWatch);
  int told = 0;
  EXPECT_FALSE(opener.open(QStringLiteral("/usr/share/doc/page.html"), [&told](bool) { ++told; }));
  EXPECT_EQ(opener.running(), 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(told, 0);
}

// An opener that waits on the viewer it started: nothing is told while it
// runs and is watched. Its end within the watch is told, failed or not. Once
// the watch has passed the opening is over, told as not failed: a failure
// after it belongs to a viewer that has long shown the page, and is not told.
TEST_F(DocumentOpenerTest, AnOpenerThatStaysRunningIsSettledByItsEndOrByItsWatch) {
  const struct {
    const char* name;
    std::chrono::milliseconds watch;
    int status;
    std::vector<bool> toldWhileRunning;
    std::vector<bool> toldAtTheEnd;
  } cases[] = {
      {"ends well", kLongOpenerWatch, 0, {}, {false}},
      {"fails within the watch", kLongOpenerWatch, 3, {}, {true}},
      {"fails after the watch", std::chrono::milliseconds(0), 3, {false}, {false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StandInOpener standIn(0, StandInOpener::Ends::WhenReleased);
    ASSERT_TRUE(standIn.ready());
    DocumentOpener opener(c.watch);
    std::vector<bool> told;
    ASSERT_TRUE(opener.open(QStringLiteral("/usr/share/doc/page.html"), [&told](bool failed) { told.push_back(failed); }));
    ASSERT_TRUE(test::processEventsUntil([&] { return standIn.started(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(opener.running(), 1);
    EXPECT_EQ(told, c.toldWhileRunning);
    ASSERT_TRUE(standIn.release(c.status));
    ASSERT_TRUE(test::processEventsUntil([&] { return opener.running() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(told, c.toldAtTheEnd);
  }
}

// The game leaving stops an opener still running, and tells nothing of it.
TEST_F(DocumentOpenerTest, AnOpenerStillRunningWhenTheGameLeavesIsStoppedSilently) {
  StandInOpener standIn(0, StandInOpener::Ends::WhenReleased);
  ASSERT_TRUE(standIn.ready());
  int told = 0;
  qint64 pid = 0;
  {
    DocumentOpener opener(kLongOpenerWatch);
    ASSERT_TRUE(opener.open(QStringLiteral("/usr/share/doc/page.html"), [&told](bool) { ++told; }));
    ASSERT_TRUE(test::processEventsUntil([&] { return standIn.started() && standIn.pid() > 0; }));
    pid = standIn.pid();
  }
  EXPECT_EQ(told, 0);
  EXPECT_NE(::kill(static_cast<pid_t>(pid), 0), 0) << "the opener was stopped and reaped";
  QCoreApplication::processEvents();
  EXPECT_EQ(told, 0);
}

}  // namespace
}  // namespace tavlero
