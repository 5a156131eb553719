/*
 * Drives the splash window through loading, showing and unloading, and reads its labels and frame
 * back by object name. One form serves both as the full splash and as a narrow loading banner, and
 * the code passed to ShowLoadingMessage picks which. The form, the screen scale and the game
 * settings are global, so the fixture unloads the form around each test and puts the scale back.
 * The width limit for screens is checked apart from it, as a plain function.
 */
#include "app/frmSplsh.h"

#include "AppTestSupport.h"
#include "platform/MessageService.h"
#include "platform/gui/Twips.h"
#include "stats/Zhidden.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>

namespace tavlero {
namespace {

class SplashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::guiApplication();
    QCoreApplication::setApplicationVersion("3.14.2");
    savedScale = gui::screenScale();
    unloadSplash();
  }
  void TearDown() override {
    unloadSplash();
    unloadZhidden();
    gui::screenScale() = savedScale;
  }

  // Needs a loaded splash, since splashForm() is null without one. The result is null when no
  // child has both this name and this type.
  template <typename T>
  static T* child(const char* name) {
    return splashForm()->findChild<T*>(QString::fromLatin1(name));
  }

  ScopedScriptedMessages boxes;
  gui::ScreenScale savedScale;
};

TEST_F(SplashTest, LoadTurnsStartUpIntoFreshStartAndLabelsTheSplash) {
  game().gameSettings[slot::screenFlowState] = -4;
  loadSplash();
  EXPECT_EQ(game().gameSettings[slot::screenFlowState], 0);
  EXPECT_EQ(child<QLabel>("lblVersion")->text(), "Version 3.14.2");
  EXPECT_EQ(child<QLabel>("lblProductName")->text(), "Tavlero");
  // The platform it names is this one, and its caption shows whole on the frame.
  const QLabel* platform = child<QLabel>("lblPlatform");
  EXPECT_EQ(platform->text(), "Linux desktop");
  EXPECT_EQ(platform->toolTip(), "Linux with Qt 6: GNOME, KDE Plasma, Xfce and other desktops, on X11 or Wayland.");
  // geometry() is in the parent's coordinates, so this comparison holds only while the label sits
  // directly on the frame.
  EXPECT_TRUE(child<QFrame>("FramSplsh")->rect().contains(platform->geometry()));
  // The form has not been shown yet, so isVisible() would be false for every child. isVisibleTo()
  // tells whether the label would appear with the form.
  EXPECT_FALSE(child<QLabel>("lblconfigload")->isVisibleTo(splashForm()));

  unloadSplash();
  game().gameSettings[slot::screenFlowState] = 2;  // only start-up's value is changed
  loadSplash();
  EXPECT_EQ(game().gameSettings[slot::screenFlowState], 2);
}

TEST_F(SplashTest, LoadingASecondTimeKeepsTheOneWindow) {
  frmSplsh& first = loadSplash();
  EXPECT_EQ(&loadSplash(), &first);
  unloadSplash();
  EXPECT_EQ(splashForm(), nullptr);
  unloadSplash();  // not loaded: nothing happens
}

TEST_F(SplashTest, FullSplashKeepsItsFrameAndSize) {
  ShowLoadingMessage(3000);
  frmSplsh* splash = splashForm();
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->isVisible());
  EXPECT_TRUE(child<QFrame>("FramSplsh")->isVisible());
  EXPECT_EQ(splash->size(), QSize(gui::twipsToPixelsX(5235), gui::twipsToPixelsY(2850)));
  EXPECT_TRUE(boxes.shown.empty());  // the offscreen screen is wide enough
  EXPECT_EQ(play().resolutionOk, kTrue);
}

TEST_F(SplashTest, BannerCodesSetCaptionAndHeight) {
  // Three different factors make a mix-up show: the banner's width and height must both use 1.25.
  gui::screenScale() = {1.5f, 1.25f, 1.0f};
  const struct {
    int code;
    const char* caption;
  } cases[] = {
      {430, "Loading Thumbnail DB ......"},
      {440, "Loading Game ......"},
      {450, "Please Wait ......"},
      {500, "Please Wait ......"},  // an unknown code keeps the caption it finds
  };
  // The splash stays loaded between cases, so their order matters: 500 finds the caption that 450
  // left. The code is also the height in twips before scaling, so 440 gives 440 * 1.25 = 550.
  for (const auto& c : cases) {
    ShowLoadingMessage(c.code);
    EXPECT_EQ(child<QLabel>("lblconfigload")->text(), c.caption) << c.code;
    EXPECT_EQ(splashForm()->height(), gui::twipsToPixelsY(c.code * 1.25)) << c.code;
    EXPECT_FALSE(child<QFrame>("FramSplsh")->isVisible());
    EXPECT_TRUE(child<QLabel>("lblconfigload")->isVisible());
  }
}

TEST_F(SplashTest, RepeatedBannersKeepOneWidth) {
  gui::screenScale() = {1.5f, 1.25f, 1.0f};
  ShowLoadingMessage(440);
  const int width = splashForm()->width();
  EXPECT_EQ(width, gui::twipsToPixelsX(5235 * 1.25));
  // The width must come from the design value each time: 5235 * 1.25 = 6543.75 twips. Scaling the
  // current width again would give 8179.6875 at the next banner.
  for (int i = 0; i < 3; ++i) ShowLoadingMessage(450);
  EXPECT_EQ(splashForm()->width(), width);
  EXPECT_EQ(child<QLabel>("lblconfigload")->width(), width);
}

TEST_F(SplashTest, Code460KeepsTheDesignCaptionAndUnloadsTheMenuWindow) {
  for (bool menuLoaded : {true, false}) {
    // A fresh form is needed, because this code sets no caption and would show one left by an
    // earlier banner.
    unloadSplash();
    if (menuLoaded) loadZhidden();
    ShowLoadingMessage(460);
    EXPECT_EQ(child<QLabel>("lblconfigload")->text(), "Loading Profile Configuration Mgr ....");
    EXPECT_EQ(zhiddenForm(), nullptr);
  }
}

// The limit itself is refused, so 641 is the first width accepted.
TEST(ResolutionTest, ScreensUpTo640PixelsWideAreRefused) {
  EXPECT_FALSE(ResolutionAccepted(320));
  EXPECT_FALSE(ResolutionAccepted(640));
  EXPECT_TRUE(ResolutionAccepted(641));
  EXPECT_TRUE(ResolutionAccepted(800));
}

}  // namespace
}  // namespace tavlero
