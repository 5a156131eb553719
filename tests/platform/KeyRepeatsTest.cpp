// A key held down acts once: its automatic repeats reach only the window its
// first press reached, and never trigger a shortcut, press a button or act as
// Escape.
#include "platform/gui/InputGate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace tavlero::gui {
namespace {

// A window that counts the keys it is given, and its F5 shortcut.
class Keys : public QWidget {
 public:
  Keys() {
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F5), this);
    QObject::connect(shortcut, &QShortcut::activated, this, [this] { ++shortcuts; });
  }
  int keys = 0;
  int shortcuts = 0;

 protected:
  void keyPressEvent(QKeyEvent*) override { ++keys; }
};

void makeActive(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
  for (int i = 0; i < 50 && QApplication::activeWindow() != &window; ++i) QCoreApplication::processEvents();
}

// As the window system gives them: each press is first offered to the shortcuts.
void press(QWidget& target, int key, bool repeat = false) {
  QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeat);
  QApplication::sendEvent(&target, &event);
}

void release(QWidget& target, int key) {
  QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(&target, &event);
}

class KeyRepeatsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, nullptr);
    gate.emplace();
    windows.emplace();
  }
  void TearDown() override {
    windows.reset();
    gate.reset();
  }

  int argc = 0;
  std::unique_ptr<QApplication> app;
  std::optional<InputGate> gate;
  struct Windows {
    Keys first;
    Keys second;
  };
  std::optional<Windows> windows;
  Keys& first() { return windows->first; }
  Keys& second() { return windows->second; }
};

TEST_F(KeyRepeatsTest, RepeatsActWhereTheFirstPressActed) {
  makeActive(first());
  press(first(), Qt::Key_Right);
  press(first(), Qt::Key_Right, true);
  press(first(), Qt::Key_Right, true);
  release(first(), Qt::Key_Right);
  EXPECT_EQ(first().keys, 3) << "a key held in the window it was pressed in repeats there";
}

// The press left one screen for another; its repeats are no press of the next.
TEST_F(KeyRepeatsTest, RepeatsThatReachAnotherWindowAreDropped) {
  makeActive(first());
  press(first(), Qt::Key_Return);
  makeActive(second());
  press(second(), Qt::Key_Return, true);
  press(second(), Qt::Key_Return, true);
  EXPECT_EQ(second().keys, 0);
  release(second(), Qt::Key_Return);
  press(second(), Qt::Key_Return);
  EXPECT_EQ(second().keys, 1) << "a new press acts";
}

// The window system sends some repeats as a release and a press at one
// moment, which the toolkit does not always mark as a repeat.
TEST_F(KeyRepeatsTest, AReleaseAndAPressAtOneMomentAreARepeat) {
  makeActive(first());
  press(first(), Qt::Key_Return);
  makeActive(second());
  for (quint64 moment = 100; moment < 103; ++moment) {
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    up.setTimestamp(moment);
    down.setTimestamp(moment);
    QApplication::sendEvent(&second(), &up);
    QApplication::sendEvent(&second(), &down);
  }
  EXPECT_EQ(second().keys, 0);
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  up.setTimestamp(200);
  QApplication::sendEvent(&second(), &up);
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  down.setTimestamp(350);
  QApplication::sendEvent(&second(), &down);
  EXPECT_EQ(second().keys, 1) << "a press after a release is a new press";
}

TEST_F(KeyRepeatsTest, RepeatsOfAPressDroppedDuringAHoldAreDropped) {
  makeActive(first());
  {
    const InputHold hold;
    press(first(), Qt::Key_Return);
  }
  press(first(), Qt::Key_Return, true);
  EXPECT_EQ(first().keys, 0);
}

TEST_F(KeyRepeatsTest, ARepeatNeverTriggersAShortcut) {
  makeActive(first());
  press(first(), Qt::Key_F5);
  ASSERT_EQ(first().shortcuts, 1) << "the press triggers it";
  press(first(), Qt::Key_F5, true);
  press(first(), Qt::Key_F5, true);
  EXPECT_EQ(first().shortcuts, 1);
  release(first(), Qt::Key_F5);
  press(first(), Qt::Key_F5);
  EXPECT_EQ(first().shortcuts, 2);
}

TEST_F(KeyRepeatsTest, ARepeatPressesNoButtonAndIsNoEscape) {
  makeActive(first());
  auto* button = new QPushButton(QStringLiteral("Go"), &first());
  button->setAutoDefault(true);
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
  button->setFocus();
  press(*button, Qt::Key_Return);
  press(*button, Qt::Key_Return, true);
  press(*button, Qt::Key_Return, true);
  EXPECT_EQ(clicks, 1);
  const int before = first().keys;
  press(first(), Qt::Key_Escape);
  press(first(), Qt::Key_Escape, true);
  EXPECT_EQ(first().keys, before + 1) << "Escape acts once";
}

}  // namespace
}  // namespace tavlero::gui
