#include "app/WindowServices.h"

#include "AppTestSupport.h"
#include "platform/gui/Twips.h"
#include "platform/gui/windowrules/WindowKeeper.h"
#include "support/WindowActivation.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace tavlero {
namespace {

class WindowServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::guiApplication();
    savedScale = gui::screenScale();
  }
  void TearDown() override { gui::screenScale() = savedScale; }

  // A close request as the title-bar button, Alt+F4 or the window menu send
  // it; answers whether the window accepted it.
  static bool closeFromWindowSystem(QWidget& window) {
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::instance()->notify(&window, &event);
    return event.isAccepted();
  }

  static QRect screen() { return QGuiApplication::primaryScreen()->geometry(); }

  gui::ScreenScale savedScale;
};

TEST_F(WindowServicesTest, LockedWindowIgnoresTheWindowSystemsClose) {
  QWidget window;
  window.resize(300, 200);
  window.show();
  LockFormSize(window);
  EXPECT_FALSE(closeFromWindowSystem(window));
  EXPECT_TRUE(window.isVisible());

  window.close();  // the program itself may still close it
  EXPECT_FALSE(window.isVisible());
}

TEST_F(WindowServicesTest, UnlockedWindowClosesOnTheWindowSystemsClose) {
  QWidget window;
  window.show();
  EXPECT_TRUE(closeFromWindowSystem(window));
}

TEST_F(WindowServicesTest, LockedWindowComesBackFromMinimiseAndMaximise) {
  QWidget window;
  window.resize(300, 200);
  window.show();
  LockFormSize(window);
  // The player's own window: the minimise is asked in the program's turn.
  window.windowHandle()->requestActivate();
  QCoreApplication::processEvents();
  ASSERT_TRUE(window.isActiveWindow());
  for (Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized}) {
    // As the window manager sets it.
    window.windowHandle()->setWindowState(state);
    test::turnEventLoop();
    EXPECT_EQ(window.windowState(), Qt::WindowNoState) << state;
    EXPECT_EQ(window.size(), QSize(300, 200));
  }
}

// kwin minimises the windows that stand over a window with it. The locked
// window puts itself back, and brings them back with it, each over the one it
// stands over; the one in front takes the keys.
TEST_F(WindowServicesTest, ALockedWindowBringsBackTheWindowsMinimisedWithIt) {
  QWidget screen;
  screen.resize(300, 200);
  screen.show();
  LockFormSize(screen);
  QDialog information;
  gui::StandOver(information, &screen);
  information.show();
  QDialog box;
  gui::StandOver(box, &information);
  box.show();
  test::activateAsAClickDoes(box);
  ASSERT_TRUE(gui::ProgramHasTheTurn());

  const std::initializer_list<QWidget*> windows{&screen, &information, &box};
  for (QWidget* window : windows) test::minimiseAsTheWindowManagerDoes(*window);

  for (const QWidget* window : windows) {
    EXPECT_FALSE(window->isMinimized()) << window->metaObject()->className();
    EXPECT_TRUE(window->isVisible());
  }
  EXPECT_EQ(QApplication::activeWindow(), &box);
}

TEST_F(WindowServicesTest, EachWindowKeepsItsOwnLockedSize) {
  QWidget first;
  QWidget second;
  first.resize(300, 200);
  second.resize(120, 90);
  LockFormSize(first);
  LockFormSize(second);
  first.resize(500, 500);
  EXPECT_EQ(first.size(), QSize(300, 200));
  EXPECT_EQ(first.minimumSize(), first.maximumSize());
  EXPECT_EQ(second.size(), QSize(120, 90));

  // Locking again takes the size the window has by then.
  first.setFixedSize(310, 210);
  LockFormSize(first);
  first.resize(100, 100);
  EXPECT_EQ(first.size(), QSize(310, 210));
}

TEST_F(WindowServicesTest, CenterFormCentresAcrossAndDownWhenThereIsRoom) {
  QWidget window;
  window.setFixedSize(400, 300);
  window.move(3, 4);
  CenterForm(window, false, false);
  EXPECT_EQ(window.pos(), QPoint(screen().x() + (screen().width() - 400) / 2,
                                 screen().y() + (screen().height() - 300) / 2));
  EXPECT_FALSE(window.isVisible());
}

TEST_F(WindowServicesTest, CenterFormKeepsTheTopWithoutRoomOrWhenAsked) {
  gui::screenScale().y = 1.0f;
  const int tooLittle = static_cast<int>(225 / gui::twipsPerPixelY());  // exactly 225 twips to spare
  QWidget tall;
  tall.setFixedSize(200, screen().height() - tooLittle);
  tall.move(0, 7);
  CenterForm(tall, false, false);
  EXPECT_EQ(tall.y(), 7);
  EXPECT_EQ(tall.x(), screen().x() + (screen().width() - 200) / 2);

  QWidget kept;
  kept.setFixedSize(200, 100);
  kept.move(0, 9);
  CenterForm(kept, false, true);
  EXPECT_EQ(kept.y(), 9);

  // With the screen scaled up the margin grows too.
  gui::screenScale().y = 3.0f;
  QWidget scaled;
  scaled.setFixedSize(200, screen().height() - 2 * tooLittle);
  scaled.move(0, 5);
  CenterForm(scaled, false, false);
  EXPECT_EQ(scaled.y(), 5);
}

TEST_F(WindowServicesTest, CenterFormHidesWhenAsked) {
  QWidget window;
  window.show();
  CenterForm(window, true, false);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(WindowServicesTest, TaskbarIsNeverTouchedButScaledScreensGoToTheTop) {
  EXPECT_FALSE(FindTaskbar());
  QWidget window;
  window.setFixedSize(200, 100);
  const struct {
    float scaleX;
    bool keepTop;
    int expectedY;
  } cases[] = {{1.5f, false, 0}, {1.5f, true, 40}, {1.0f, false, 40}};
  for (const auto& c : cases) {
    gui::screenScale().x = c.scaleX;
    window.move(10, 40);
    SetTaskbarForForm(&window, true, c.keepTop);
    EXPECT_EQ(window.y(), screen().y() + c.expectedY - (c.expectedY ? screen().y() : 0)) << c.scaleX;
    EXPECT_EQ(window.x(), 10);
  }
  SetTaskbarForForm(nullptr, false, true);  // no window: nothing to do, no crash
}

TEST_F(WindowServicesTest, CaptureWindowPictureCopiesTheRectangle) {
  QWidget window;
  window.setFixedSize(100, 80);
  window.setStyleSheet("background: rgb(10, 200, 30);");
  window.setAttribute(Qt::WA_StyledBackground);
  const QPixmap picture = CaptureWindowPicture(window, 10, 20, 30, 40);
  ASSERT_EQ(picture.size(), QSize(30, 40));
  EXPECT_EQ(picture.toImage().pixelColor(5, 5), QColor(10, 200, 30));
}

}  // namespace
}  // namespace tavlero
