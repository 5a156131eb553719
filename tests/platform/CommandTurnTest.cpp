// One command at a time: what starts while another command is on its way,
// and when a window unloaded meanwhile is deleted.
#include "platform/gui/CommandTurn.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace tavlero::gui {
namespace {

class CommandTurnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, nullptr);
    gate.emplace();
    first = new QWidget;
    second = new QWidget;
    first->show();
    second->show();
  }
  void TearDown() override {
    delete first.data();
    delete second.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gate.reset();
  }

  // Runs `command` as a command of `window`; true when it ran.
  static bool ran(QWidget* window, const std::function<void()>& command = [] {}) {
    bool done = false;
    RunCommand(window, [&] {
      command();
      done = true;
    });
    return done;
  }

  int argc = 0;
  std::unique_ptr<QApplication> app;
  std::optional<InputGate> gate;
  QPointer<QWidget> first;
  QPointer<QWidget> second;
};

TEST_F(CommandTurnTest, ACommandRunsWhenNoneIsOnItsWay) {
  EXPECT_TRUE(ran(first));
  EXPECT_TRUE(ran(second));
  EXPECT_FALSE(InputHold::held()) << "a command holds input only while it is on its way";
}

// What comes from the event loop while a command lets it run (a button's
// delayed click, a deferred menu entry, a timer) is dropped, from any window.
TEST_F(CommandTurnTest, ACommandThatComesWhileAnotherLetsTheEventLoopRunIsDropped) {
  int late = 0;
  const bool firstRan = ran(first, [&] {
    QTimer::singleShot(0, second, [&] { late += ran(second) ? 1 : 0; });
    QTimer::singleShot(0, first, [&] { late += ran(first) ? 1 : 0; });
    ProcessEventsHoldingInput();
  });
  EXPECT_TRUE(firstRan);
  EXPECT_EQ(late, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(late, 0) << "dropped, not run afterwards";
}

// A key that clicks a button, a command that runs another's step: the
// command on its way runs it itself.
TEST_F(CommandTurnTest, ACommandMayRunAnotherDirectly) {
  auto* button = new QPushButton(first);
  bool clicked = false;
  QObject::connect(button, &QPushButton::clicked, first, [&] { clicked = ran(first); });
  EXPECT_TRUE(ran(first, [&] { button->click(); }));
  EXPECT_TRUE(clicked);
  EXPECT_TRUE(ran(first, [&] { EXPECT_TRUE(ran(second)); }));
}

TEST_F(CommandTurnTest, TheDialogACommandOpensTakesItsOwnCommands) {
  bool inDialog = false;
  bool behind = true;
  ran(first, [&] {
    QDialog question;
    question.setWindowModality(Qt::ApplicationModal);
    QTimer::singleShot(0, &question, [&] {
      inDialog = ran(&question);
      behind = ran(second);
      question.accept();
    });
    const InputHold loop;
    question.exec();
  });
  EXPECT_TRUE(inDialog) << "the question's own buttons act";
  EXPECT_FALSE(behind) << "the windows behind the question do not";
}

TEST_F(CommandTurnTest, AWindowPutAwayStartsNoCommandButOneNotYetShownDoes) {
  QWidget notShown;
  EXPECT_TRUE(ran(&notShown)) << "a window driven before it shows (as tests do) is not put away";
  first->hide();
  EXPECT_FALSE(ran(first)) << "a click that comes after its window was left";
  // The command that puts its window away goes on to its end.
  EXPECT_TRUE(ran(second, [&] {
    second->hide();
    EXPECT_TRUE(ran(second));
  }));
}

// A window unloaded while a command of its own is on its way (the session
// ending under its question) is deleted once that command has ended.
TEST_F(CommandTurnTest, AWindowInUseIsDeletedOnlyOnceItsCommandHasEnded) {
  bool aliveAfterTheLoop = false;
  ran(first, [&] {
    first->hide();
    first->deleteLater();
    ProcessEventsHoldingInput();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    aliveAfterTheLoop = !first.isNull();
    EXPECT_TRUE(WindowInUse(first));
  });
  EXPECT_TRUE(aliveAfterTheLoop);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull()) << "deleted once the command ended";
  // A window not in use goes at once.
  second->deleteLater();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(second.isNull());
}

TEST_F(CommandTurnTest, AKeptWindowWaitsForItsLastKeep) {
  {
    const WindowKeep outer(first);
    {
      const WindowKeep inner(first);
      first->deleteLater();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first.isNull()) << "the outer keep still stands";
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
}

}  // namespace
}  // namespace tavlero::gui
