// Every window the program shows over another of its windows has that window
// as its transient parent, so the window manager keeps it above whatever the
// player clicks; neither is the other's child, so each keeps its own
// lifetime. The window's type is one the window system keeps above its
// parent (a dialog or a tool window): a plain window's tie is not passed on.
// (The bitmap finder, which opens only over a large quote library, is checked
// with the quote editor's tests.)
#include "ScreenRoutes.h"

#include "support/WindowUnder.h"
#include "screen/ClickableImage.h"

#include <QTest>

namespace tavlero::screen::test {
namespace {

enum class Over { PictureInfo, HallOfFame, DeviceReport, PictureProperties, GeneralOptions, QuoteEditor };

struct Standing {
  const char* name;
  Over over;
};

bool typeStandsOver(const QWidget& window) {
  const Qt::WindowType type = window.windowType();
  return type == Qt::Dialog || type == Qt::Tool || type == Qt::SplashScreen;
}

class WindowsOverWindowsTest : public WindowsEndToEnd, public ::testing::WithParamInterface<Standing> {
 protected:
  // Opens the window the case is about; answers it and the window it stands over.
  std::pair<QWidget*, QWidget*> open(Over over, Playdesk& desk) {
    switch (over) {
      case Over::PictureInfo:
        QTest::mouseClick(desk.ui.imgprizethumb[0], Qt::LeftButton);
        settle();
        return {zhiddenForm(), playdeskForm()};
      case Over::HallOfFame: reach(Screen::HallOfFame, desk); return {zhiddenForm(), stats::aboutForm()};
      case Over::DeviceReport:
        reach(Screen::Statistics, desk);
        if (stats::aboutForm()) stats::aboutForm()->cmdfrmabout(2)->click();
        settle();
        return {zhiddenForm(), stats::aboutForm()};
      case Over::PictureProperties:
        reach(Screen::PictureProperties, desk);
        return {sstabForm(), editors::gametypeForm()};
      case Over::GeneralOptions:
        reach(Screen::Options, desk);
        return {options::Genopts::instance(), editors::gametypeForm()};
      case Over::QuoteEditor: {
        // The quote editor over the options over the panel.
        reach(Screen::Options, desk);
        options::Genopts* options = options::Genopts::instance();
        if (!options) return {nullptr, nullptr};
        auto* configure = options->findChild<QPushButton*>(QStringLiteral("cmdgenopts_5"));
        if (!configure || !configure->isEnabled()) return {nullptr, nullptr};
        configure->click();
        settle();
        return {quotes::quotebrsForm(), options};
      }
    }
    return {nullptr, nullptr};
  }
};

TEST_P(WindowsOverWindowsTest, TheWindowStandsOverTheWindowThatOpenedIt) {
  Playdesk& desk = start();
  const auto [window, under] = open(GetParam().over, desk);
  ASSERT_NE(window, nullptr) << GetParam().name << " did not open";
  ASSERT_NE(under, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(under->isVisible());
  QWidget* const standsOver = tavlero::test::WindowUnder(*window);
  EXPECT_EQ(standsOver, under) << "stands over " << namesOf({standsOver});
  EXPECT_TRUE(typeStandsOver(*window)) << "window type " << window->windowType();
  EXPECT_EQ(window->parentWidget(), nullptr) << "the window keeps its own lifetime";
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowsOverWindowsTest,
                         ::testing::Values(Standing{"PictureInfoOverTheGameScreen", Over::PictureInfo},
                                           Standing{"HallOfFameOverTheStatisticsPage", Over::HallOfFame},
                                           Standing{"DeviceReportOverTheStatisticsPage", Over::DeviceReport},
                                           Standing{"PicturePropertiesOverThePanel", Over::PictureProperties},
                                           Standing{"GeneralOptionsOverThePanel", Over::GeneralOptions},
                                           Standing{"QuoteEditorOverTheOptions", Over::QuoteEditor}),
                         [](const auto& info) { return std::string(info.param.name); });

// The loading banner stands over the window whose command it waits for.
TEST_F(WindowsEndToEnd, TheLoadingBannerStandsOverTheWindowItWaitsFor) {
  Playdesk& desk = start();
  reach(Screen::Panel, desk);
  editors::GameTypePanel* panel = editors::gametypeForm();
  ASSERT_NE(panel, nullptr);
  makeActive(*panel);
  ASSERT_EQ(QApplication::activeWindow(), panel);
  ShowLoadingMessage(450);
  frmSplsh* banner = splashForm();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(tavlero::test::WindowUnder(*banner), panel);
  unloadSplash();
}

}  // namespace
}  // namespace tavlero::screen::test
