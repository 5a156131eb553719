// Where a box stands: over the active window, else (between two screens,
// where none is active) over a window that stands, such as the loading
// banner, which would otherwise cover it; over nothing when nothing stands.
#include "platform/gui/DialogPlacement.h"

#include "support/WidgetApplication.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>
#include <gtest/gtest.h>

namespace tavlero::gui {
namespace {

// What is on the desktop when the box opens. In HiddenScreenOnly the screen was shown and active
// first, then hidden.
enum class Standing { ActiveScreen, BannerOnly, HiddenScreenOnly, Nothing };

struct Placement {
  // Becomes the suffix of the generated test name, so it must be unique and hold only letters,
  // digits and underscores.
  const char* name;
  Standing standing;
};

class DialogPlacementTest : public ::testing::TestWithParam<Placement> {
 protected:
  void SetUp() override { tavlero::test::widgetApplication(); }
};

TEST_P(DialogPlacementTest, TheBoxStandsOverWhatStands) {
  const Standing standing = GetParam().standing;
  QWidget screen;
  QWidget banner(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
  // The two windows lie well apart, centred at (189, 129) and (499, 349), so a box centred over
  // the wrong one cannot pass the 2-pixel tolerance below.
  screen.setGeometry(40, 30, 300, 200);
  banner.setGeometry(400, 300, 200, 100);
  if (standing == Standing::BannerOnly || standing == Standing::ActiveScreen) banner.show();
  if (standing == Standing::ActiveScreen || standing == Standing::HiddenScreenOnly) {
    screen.show();
    screen.activateWindow();
    // Activation arrives through the event loop, so it gets up to 50 passes; the assertion ends
    // the case if it never comes.
    for (int i = 0; i < 50 && QApplication::activeWindow() != &screen; ++i) QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &screen);
  }
  if (standing == Standing::HiddenScreenOnly) screen.hide();
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  // A shown banner may have become active by itself. Clearing this leaves PlaceOverWindow no
  // active window to go by.
  if (standing != Standing::ActiveScreen) QApplication::setActiveWindow(nullptr);

  QDialog box;
  PlaceOverWindow(box);
  box.resize(120, 60);
  box.show();
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  // Read while the box is still shown. A null parent covers both no native window and no transient
  // parent.
  const QWindow* parent = box.windowHandle() ? box.windowHandle()->transientParent() : nullptr;
  const QPoint centre = box.geometry().center();
  box.hide();
  switch (standing) {
    case Standing::ActiveScreen:
      EXPECT_EQ(parent, screen.windowHandle());
      EXPECT_LE((centre - screen.geometry().center()).manhattanLength(), 2);
      break;
    case Standing::BannerOnly:
      EXPECT_EQ(parent, banner.windowHandle());
      EXPECT_LE((centre - banner.geometry().center()).manhattanLength(), 2);
      break;
    // A hidden window counts as absent, even one that was active a moment before.
    case Standing::HiddenScreenOnly:
    case Standing::Nothing: EXPECT_EQ(parent, nullptr); break;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, DialogPlacementTest,
                         ::testing::Values(Placement{"ActiveScreen", Standing::ActiveScreen},
                                           Placement{"BannerOnly", Standing::BannerOnly},
                                           Placement{"HiddenScreenOnly", Standing::HiddenScreenOnly},
                                           Placement{"Nothing", Standing::Nothing}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavlero::gui
