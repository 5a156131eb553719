/*
 * Drives the information window through its device report, picture view and bitmap finder by
 * clicking its own controls and pressing keys. play().hiddenFormMode selects the view before
 * loadZhidden() and carries the outcome back after the close: 0 for a plain close, or minus the
 * thumbnail number for a pick in the finder. Tests therefore end by reading zhiddenForm(), which
 * is null once the window has closed, and then the mode. The finder tests add thumbnail names and
 * a thumbnail count to the common fixture.
 */
#include "stats/Zhidden.h"

#include "StatsTestSupport.h"
#include "app/ThumbnailNames.h"
#include "platform/MessageService.h"
#include "platform/gui/Twips.h"
#include "stats/BitmapFinder.h"
#include "stats/InformationViews.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"
#include "support/KeyPress.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace tavlero {
namespace {

// The window, the game and the play state are reached through global accessors, so the fixture
// resets them before a test and unloads the window after it.
class InformationWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stats::test::statsApplication();
    unloadZhidden();
    game() = GameDefinition{};
    play().hiddenFormMode = 0;
  }
  void TearDown() override {
    unloadZhidden();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Unloads first, so the window is built for the mode given here. The returned reference must not
  // be used after the window has closed and deferred deletions have run.
  static Zhidden& openIn(int mode) {
    unloadZhidden();
    play().hiddenFormMode = mode;
    return loadZhidden();
  }
  // The key as a user presses it, in the window made active.
  static void press(int qtKey) { ASSERT_TRUE(tavlero::test::pressInActiveWindow(*zhiddenForm(), qtKey)); }
  ScopedScriptedMessages boxes;  // a notice of the processor clock, if any
};

TEST_F(InformationWindowTest, DeviceReportTogglesWithTheRightButtonAndClosesWithTheLeft) {
  ASSERT_TRUE(stats::OpenInformationView(stats::InformationView::DeviceReport));
  Zhidden& window = *zhiddenForm();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.helpTopic(), 4);
  // The expected size goes through the same twips conversion, separately for width and height, so
  // the check does not depend on the screen's resolution.
  EXPECT_EQ(window.size(), QSize(gui::twipsToPixelsX(4185), gui::twipsToPixelsY(8315)));
  EXPECT_EQ(window.windowTitle(), "Tavlero: Graphics Device Properties");
  EXPECT_EQ(window.okButton()->toolTip(), "Right Click for Graphical Debug Info...");
  EXPECT_TRUE(window.HiddenTitle()->toPlainText().startsWith("Raster Display"));
  EXPECT_TRUE(window.HiddenTitle()->isReadOnly());

  // The tooltip names the other report, the one that the next right click brings up, so title and
  // tooltip change in opposite directions.
  stats::test::mouseClick(window.okButton(), Qt::RightButton);
  EXPECT_EQ(window.windowTitle(), "Tavlero: Output for Debugging");
  EXPECT_EQ(window.okButton()->toolTip(), "Right Click for Graphical Device Info...");
  EXPECT_TRUE(window.HiddenTitle()->toPlainText().contains("Various Variables for Debugging Scaling Issues..."));
  // A right click must not leave the button drawn as pressed.
  EXPECT_FALSE(window.okButton()->isDown());

  stats::test::mouseClick(window.okButton(), Qt::RightButton);
  EXPECT_EQ(window.windowTitle(), "Tavlero: Graphics Device Properties");
  // Toggling refills the same window instead of loading another, which keeps the reference taken
  // above valid.
  EXPECT_EQ(zhiddenForm(), &window);

  stats::test::mouseClick(window.okButton(), Qt::LeftButton);
  EXPECT_EQ(zhiddenForm(), nullptr);
  EXPECT_EQ(play().hiddenFormMode, 0);
}

// Enter and Esc close neither the report nor the picture view: only the
// report's OK and a click on the picture view do.
TEST_F(InformationWindowTest, EnterAndEscLeaveTheReportAndThePictureViewOpen) {
  for (int mode : {1, 10}) {
    Zhidden& window = openIn(mode);
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
      press(key);
      // Must be fatal: press() dereferences zhiddenForm(), so going on after an unexpected close
      // would use a null pointer.
      ASSERT_EQ(zhiddenForm(), &window) << mode << " " << key;
      EXPECT_EQ(play().hiddenFormMode, mode) << key;
    }
    if (mode == 1) stats::test::mouseClick(window.okButton(), Qt::LeftButton);
    else stats::test::mouseClick(window.pictureLine(0), Qt::LeftButton);
    EXPECT_EQ(zhiddenForm(), nullptr) << mode;
    // Deletes the closed window before the loop opens the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(InformationWindowTest, PictureViewShowsItsLinesAndClosesOnAClick) {
  GameDefinition& def = game();
  def.pictureCount = 14;
  def.scatterCount = 2;
  // The second index holds the picture number. With 14 registered before 6, a lookup that sorted
  // the scatters would show picture 6 and fail below.
  def.scatterList[1][2] = 14;  // registered in falling order
  def.scatterList[2][2] = 6;
  def.prizeTable[14][1] = 1;
  // The mode is the thumbnail number plus 10, and thumbnails count from 0. With 14 pictures, 2 of
  // them scatters, thumbnails 0 to 11 are the ordinary pictures, so 22 - 10 = 12 is the first
  // scatter, picture 14.
  Zhidden& window = openIn(22);  // thumbnail 12: the first registered scatter
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), "Picture Info");
  EXPECT_EQ(window.helpTopic(), 17);
  EXPECT_EQ(window.pictureLine(0)->text(), "Pays Left to Right");
  EXPECT_EQ(window.pictureLine(1)->text(), "Pic 14 Substituting for no pictures");
  EXPECT_EQ(window.pictureLine(3)->text(), "No Free Games or Spins");
  // Qt's default format guesses whether a text is markup; plain text shows the line as it stands.
  EXPECT_EQ(window.pictureLine(0)->textFormat(), Qt::PlainText);
  // Clicks a different line from the test above, to show that closing is not tied to the top line.
  stats::test::mouseClick(window.pictureLine(2), Qt::LeftButton);
  EXPECT_EQ(zhiddenForm(), nullptr);
  EXPECT_EQ(play().hiddenFormMode, 0);
}

// Near the top left the window is offset by 50 twips to the left and 250 up; for a thumbnail low
// and to the right it moves 3750 left and 700 up. At 15 twips to the pixel, 3750 twips are 250
// pixels, giving x = 1200 - 250 = 950.
TEST_F(InformationWindowTest, PictureViewSitsBesideItsThumbnail) {
  Zhidden& window = openIn(10);
  const QRect area(0, 0, 1600, 1000);
  window.placeBesideThumbnail(QRect(100, 100, 27, 27), area);
  EXPECT_EQ(window.pos(), QPoint(100 - gui::twipsToPixelsX(50), 100 - gui::twipsToPixelsY(250)));
  window.placeBesideThumbnail(QRect(1200, 800, 27, 27), area);
  EXPECT_EQ(window.pos(), QPoint(1200 - gui::twipsToPixelsX(3750), 800 - gui::twipsToPixelsY(700)));
}

class FinderTest : public InformationWindowTest {
 protected:
  void SetUp() override {
    // The base must run first: it replaces game() with a fresh definition, which would wipe the
    // thumbnail count set below.
    InformationWindowTest::SetUp();
    FillThumbnailNames(thumbnailNames());
    game().gameSettings[slot::quoteThumbnailCount] = 150;
  }
};

// The pages step back by 70 thumbnails. With 150 of them the last page starts at 150 - 70 + 1 =
// 81, the one before at 11, and the next step would fall below 1, so it stops at 1. There the
// button changes its text, and one more click closes the window.
TEST_F(FinderTest, OpensOnTheLastPageInStoredOrderAndPagesBack) {
  Zhidden& window = openIn(-1);
  EXPECT_EQ(window.windowTitle(), "Tavlero: Bitmap Finder Screen");
  EXPECT_EQ(window.helpTopic(), 19);
  EXPECT_EQ(window.Cellz()->toolTip(), "unsorted");
  EXPECT_EQ(window.okButton()->text(), "Previous");
  // The spaces after the number are part of the check; without them "1" would also match 11 or
  // 150.
  EXPECT_TRUE(window.finderCell(0)->text().startsWith("81     "));
  stats::test::mouseClick(window.okButton(), Qt::LeftButton);
  EXPECT_TRUE(window.finderCell(0)->text().startsWith("11     "));
  stats::test::mouseClick(window.okButton(), Qt::LeftButton);
  EXPECT_TRUE(window.finderCell(0)->text().startsWith("1     "));
  EXPECT_EQ(window.okButton()->text(), "Back to Quote Thumbnails");
  press(Qt::Key_Return);  // only Esc acts
  EXPECT_EQ(zhiddenForm(), &window);
  stats::test::mouseClick(window.okButton(), Qt::LeftButton);
  EXPECT_EQ(zhiddenForm(), nullptr);
  EXPECT_EQ(play().hiddenFormMode, 0);
}

// In the device report a right click on this button switches the view; in the finder it must do
// nothing. Counting the child widgets catches controls added by mistake, even when the visible
// texts stay the same.
TEST_F(FinderTest, RightClickOnOkChangesNothing) {
  Zhidden& window = openIn(-1);
  const auto buttons = window.findChildren<QPushButton*>().size();
  const auto labels = window.findChildren<QLabel*>().size();
  stats::test::mouseClick(window.okButton(), Qt::RightButton);
  EXPECT_EQ(window.findChildren<QPushButton*>().size(), buttons);
  EXPECT_EQ(window.findChildren<QLabel*>().size(), labels);
  EXPECT_EQ(window.okButton()->text(), "Previous");
  EXPECT_TRUE(window.finderCell(0)->text().startsWith("81     "));
  // The OK and the cells shown still answer.
  stats::test::mouseClick(window.okButton(), Qt::LeftButton);
  EXPECT_TRUE(window.finderCell(0)->text().startsWith("11     "));
  // This page starts at 11 and is unsorted, so cell 3 is thumbnail 11 + 3 = 14, returned as -14.
  stats::test::mouseClick(window.finderCell(3), Qt::LeftButton);
  EXPECT_EQ(zhiddenForm(), nullptr);
  EXPECT_EQ(play().hiddenFormMode, -14);
}

TEST_F(FinderTest, FrameClickSortsAndALeftPickClosesWithTheThumbnail) {
  Zhidden& window = openIn(-1);
  stats::test::mouseClick(window.Cellz(), Qt::LeftButton, QPoint(2, window.Cellz()->height() - 2));
  EXPECT_EQ(window.Cellz()->toolTip(), "sorted");
  // After sorting, the cell's position no longer gives the thumbnail number, so the finder is
  // asked, and before the click, because the pick closes the window.
  const int thumbnail = window.finder()->thumbnailAt(5);
  stats::test::mouseClick(window.finderCell(5), Qt::LeftButton);
  EXPECT_EQ(zhiddenForm(), nullptr);
  EXPECT_EQ(play().hiddenFormMode, -thumbnail);
  // A thumbnail of 0 would make the mode 0, the same as closing without a pick.
  EXPECT_GT(thumbnail, 0);
}

TEST_F(FinderTest, OtherButtonAsksForTheExportAndStaysOpen) {
  Zhidden& window = openIn(-1);
  int asked = 0;
  QString text;
  QObject::connect(&window, &Zhidden::quotesExportRequested, [&](int thumbnail, const QString& name) {
    asked = thumbnail;
    text = name;
  });
  stats::test::mouseClick(window.finderCell(0), Qt::RightButton);
  EXPECT_EQ(asked, 81);
  // The name passed on is the number followed by the thumbnail name without its spaces. The
  // QString made here is a copy, so remove() leaves the stored name alone.
  EXPECT_EQ(text, QString::number(81) + QString(thumbnailNames()[81]).remove(' '));
  EXPECT_EQ(zhiddenForm(), &window);
  // Esc closes the finder without a pick, so the export request leaves no trace in the mode.
  press(Qt::Key_Escape);
  EXPECT_EQ(zhiddenForm(), nullptr);
  EXPECT_EQ(play().hiddenFormMode, 0);
}

}  // namespace
}  // namespace tavlero
