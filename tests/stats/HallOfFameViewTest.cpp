/*
 * Drives the real Hall of Fame window against files in a temporary profile. A test writes a file
 * with makeHall or makePlayedGame, opens the view, sends keys, clicks or bar changes, and reads
 * the cells back. The writing connection must be closed before the view opens, and the view must
 * be closed before the file is opened exclusively or replaced. Later tests use missing, foreign
 * and damaged files and check the heading, the messages and what is left on disk.
 */
#include "stats/HallOfFameView.h"

#include "StatsTestSupport.h"
#include "platform/DatabaseConnection.h"
#include "platform/DatabasePassword.h"
#include "platform/DatabaseTestFiles.h"
#include "platform/MessageService.h"
#include "platform/gui/Colours.h"
#include "stats/HallOfFameGrid.h"
#include "stats/InformationViews.h"
#include "stats/Zhidden.h"
#include "store/DatabaseAccess.h"
#include "store/GameRecords.h"
#include "store/HallOfFame.h"
#include "store/SettingSlots.h"
#include "support/KeyPress.h"
#include "support/LabelFit.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavlero {
namespace {

class HallOfFameViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The application object has to exist before a widget is made, so this comes first.
    stats::test::statsApplication();
    unloadZhidden();
    game() = GameDefinition{};
    storeState() = StoreState{};
    play().hiddenFormMode = 0;
    storeState().dataDirPrefix = profile.path() + QLatin1Char('/');
    // The Hall of Fame folder is the profile's own data folder here. That matters when the file is
    // missing: it is created in this folder, but not in another one the user chose.
    game().gameStrings[slot::hallOfFameDirectory] = storeState().dataDirPrefix;
    hall = profile.path() + QStringLiteral("/Hallfame.kvx");
  }
  void TearDown() override {
    // The window goes first because its view may still be using the session that is released next.
    unloadZhidden();
    releaseDatabaseSession();
  }

  // The shipped, empty Hall of Fame with `rows` rows: row n starts with n
  // cash and is played by "P<n>".
  void makeHall(int rows) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVLERO_SHARE_DIR "/Hallfame.kvx"), hall));
    QFile(hall).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    DatabaseConnection db;
    ASSERT_FALSE(db.openExclusive(hall, databasePassword()).pending());
    for (int n = 1; n <= rows; ++n) {
      HallRow row;
      // The first player's name is written as markup, so a label that read it as rich text would
      // show bold type instead of the tags.
      row.player = n == 1 ? QStringLiteral("<b>bold</b>") : QStringLiteral("P%1").arg(n);
      row.startCash = n;
      row.endCash = n;
      row.date = QDate(2026, 12, 14);
      // Only row 2 has a negative VOG, which the test of horizontal positions looks up by its text
      // and colour.
      row.vog = n == 2 ? -95.5 : 92;
      ASSERT_FALSE(AppendHallRow(db, row).pending());
    }
  }

  // The shipped Hall of Fame with two games as play leaves them: large and
  // many-digit figures, a date of two-digit day and month; the second game's
  // sampled return has the longest text fifteen digits give.
  void makePlayedGame() {
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVLERO_SHARE_DIR "/Hallfame.kvx"), hall));
    QFile(hall).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    DatabaseConnection db;
    ASSERT_FALSE(db.openExclusive(hall, databasePassword()).pending());
    HallRow row;
    row.player = QStringLiteral("Ann");
    row.game = QStringLiteral("Lucky");
    row.startCash = 250;
    row.endCash = 100000000;
    row.date = QDate(2026, 12, 28);
    row.spinTotal = 1234567;
    row.svog = 1200.0 / 31.0;
    row.vog = 95.158f;
    row.monteCarlo = 5000000;
    ASSERT_FALSE(AppendHallRow(db, row).pending());
    // The second row reuses the first and changes only the sampled return, so all its other
    // figures are the same.
    row.svog = 100.0 / 300000.0;
    ASSERT_FALSE(AppendHallRow(db, row).pending());
  }

  // The reference is valid until the window closes, so it must not be used after closeWithOk.
  static Zhidden& openHall() {
    EXPECT_TRUE(stats::OpenInformationView(stats::InformationView::HallOfFame));
    return *zhiddenForm();
  }
  static HallOfFameView& view() { return *zhiddenForm()->hallOfFame(); }
  static void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The key goes to the OK button and not to the grid, so these tests also prove that the view
    // gets keys pressed there.
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers);
    QApplication::sendEvent(zhiddenForm()->okButton(), &press);
  }
  static void closeWithOk() { stats::test::mouseClick(zhiddenForm()->okButton(), Qt::LeftButton); }
  // Cells are numbered down each column, ten to a column: column 6, row 1 is cell 61. Columns and
  // rows here are those on the screen, not fields or rows of the file.
  static QString cellText(int column, int row) { return view().cell(10 * column + row)->text(); }
  // The file is free again: nothing of the view holds it.
  void expectFileFree() {
    DatabaseConnection db;
    // An exclusive opening fails while another connection still holds the file, so success shows
    // that the view has let go of it.
    EXPECT_FALSE(db.openExclusive(hall, databasePassword()).pending());
  }

  QTemporaryDir profile;
  QString hall;
  ScopedScriptedMessages boxes;
};

TEST_F(HallOfFameViewTest, OpensOnTheFirstTenRowsWithTitlesAndPlainTexts) {
  makeHall(25);
  Zhidden& window = openHall();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.isEnabled());
  EXPECT_EQ(window.windowTitle(), "Tavlero: Hall_Of_Fame");
  EXPECT_EQ(window.helpTopic(), 3);
  EXPECT_EQ(view().heading(), "Hall_Of_Fame");
  EXPECT_EQ(view().rowCount(), 25);
  EXPECT_EQ(view().title(6)->text(), "Spin Total");
  EXPECT_TRUE(view().title(7)->isHidden());
  EXPECT_EQ(cellText(0, 0), "<b>bold</b>");
  EXPECT_EQ(view().cell(0)->textFormat(), Qt::PlainText);
  EXPECT_EQ(cellText(2, 9), "10");
  // Cell 70 is the first cell of the eighth column, which is not shown at position 0.
  EXPECT_TRUE(view().cell(70)->isHidden());
  QScrollBar* bar = view().verticalBar();
  EXPECT_TRUE(bar->isVisibleTo(&window));
  EXPECT_EQ(bar->maximum(), 15);
  EXPECT_EQ(bar->pageStep(), 2);
}

// The heading shows its whole text, and at every horizontal position each
// column, the last "MonteCarlo" one included, lies whole inside the grid's
// frame, which stays clear of the vertical bar and inside the window.
TEST_F(HallOfFameViewTest, TheHeadingAndEveryColumnShowWhole) {
  // Twelve rows show the vertical bar and five do not, so the layout is checked both with and
  // without it.
  for (int rows : {12, 5}) {
    // QFile::copy does not overwrite, so the file of the previous round has to go before makeHall
    // copies a new one.
    QFile::remove(hall);
    makeHall(rows);
    Zhidden& window = openHall();
    const auto* heading = window.findChild<QLabel*>(QStringLiteral("lblzhidd_0"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), "Hall_Of_Fame");
    EXPECT_LE(QFontMetrics(heading->font()).horizontalAdvance(heading->text()), heading->contentsRect().width());
    EXPECT_TRUE(heading->parentWidget()->rect().contains(heading->geometry()));
    const auto* frame = window.findChild<QFrame*>(QStringLiteral("Cellz"));
    ASSERT_NE(frame, nullptr);
    for (int position = 0; position <= 7; ++position) {
      view().horizontalBar()->setValue(position);
      // The frame's rectangle is converted to window coordinates, because its own geometry is
      // relative to its parent.
      const QRect frameInWindow(frame->mapTo(&window, QPoint(0, 0)), frame->size());
      EXPECT_TRUE(window.rect().contains(frameInWindow)) << rows << " rows, position " << position;
      if (view().verticalBar()->isVisible()) {
        EXPECT_FALSE(frameInWindow.intersects(view().verticalBar()->geometry())) << position;
      }
      for (int c = 0; c < 8; ++c) {
        const QLabel* title = view().title(c);
        // Positions 0 and 1 show seven columns, so the eighth title is hidden there and has no
        // place to check.
        if (title->isHidden()) continue;
        EXPECT_TRUE(frame->rect().contains(title->geometry()))
            << rows << " rows, position " << position << ", " << title->text().toStdString();
        EXPECT_LE(QFontMetrics(title->font()).horizontalAdvance(title->text()), title->contentsRect().width())
            << title->text().toStdString();
        for (int r = 0; r < std::min(rows, 10); ++r)
          EXPECT_TRUE(frame->rect().contains(view().cell(10 * c + r)->geometry())) << position << " " << c << " " << r;
      }
    }
    // The loop ended at position 7, where column 7 is field 7 + 7 = 14, the last one.
    EXPECT_EQ(view().title(7)->text(), "MonteCarlo");
    closeWithOk();
    // No event loop runs here, so the closed window is deleted by hand before the next round
    // replaces the file.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A game's figures as play leaves them (a sampled return of 12 paid on 31
// bet is 38.709677419354...) are read whole in their cells at every
// horizontal position, not cut at both ends of the cell, the sampled return
// to fifteen significant digits.
TEST_F(HallOfFameViewTest, EveryFigureOfAPlayedGameFitsItsCell) {
  makePlayedGame();
  openHall();
  const auto& titles = HallColumnTitles();
  for (int position = 0; position <= 7; ++position) {
    view().horizontalBar()->setValue(position);
    for (int c = 0; c < HallColumnsShown(position); ++c) {
      const int field = position + c;
      if (field == 0 || field == 1 || field == 5) continue;  // names and the date are texts
      for (int r = 0; r < 2; ++r) {
        const QLabel* cell = view().cell(10 * c + r);
        EXPECT_LE(QFontMetrics(cell->font()).horizontalAdvance(cell->text()), cell->contentsRect().width())
            << titles[field].toStdString() << " \"" << cell->text().toStdString() << "\"";
      }
    }
  }
  // The view still stands at position 7, where column 5 is field 12, the sampled return.
  EXPECT_EQ(cellText(5, 0), "38.7096774193548");
  EXPECT_EQ(cellText(5, 1), "0.000333333333333333");
  // Cells 50 and 60 are the same row in two neighbouring columns, so the long figure must fit
  // through a wider column and not through smaller type.
  EXPECT_EQ(view().cell(50)->font(), view().cell(60)->font()) << "in the font of the other figures";
}

TEST_F(HallOfFameViewTest, PagingStopsAtBothEnds) {
  makeHall(25);
  openHall();
  // From row 14 a page of 2 would reach 16, but 25 rows allow 15 at most. The ten rows shown are
  // then P16 to P25.
  view().verticalBar()->setValue(14);
  key(Qt::Key_PageDown);
  EXPECT_EQ(view().firstShownRow(), 15);
  EXPECT_EQ(cellText(0, 0), "P16");
  EXPECT_EQ(cellText(0, 9), "P25");
  key(Qt::Key_Down);
  EXPECT_EQ(view().firstShownRow(), 15);
  key(Qt::Key_8, Qt::KeypadModifier);  // Page Up on the keypad
  // A page up from 15 moves the same 2 rows back, to 13.
  EXPECT_EQ(view().firstShownRow(), 13);
  key(Qt::Key_Home);
  EXPECT_EQ(view().firstShownRow(), 0);
  key(Qt::Key_Up);
  EXPECT_EQ(view().firstShownRow(), 0);
  EXPECT_EQ(cellText(0, 0), "<b>bold</b>");
}

TEST_F(HallOfFameViewTest, HorizontalPositionsMoveColumnsAndTitles) {
  makeHall(3);
  openHall();
  key(Qt::Key_Right);
  key(Qt::Key_Right);
  // At position 2 the first column is field 2, the start cash, and the eighth column appears with
  // its title and cells.
  EXPECT_EQ(view().firstShownField(), 2);
  EXPECT_EQ(view().title(0)->text(), "Start Cash");
  EXPECT_EQ(view().title(7)->text(), "General Chg");
  EXPECT_FALSE(view().title(7)->isHidden());
  EXPECT_FALSE(view().cell(70)->isHidden());
  EXPECT_EQ(cellText(0, 1), "2");
  // VOG (field 13, column 6 at position 7) shows without its sign, in orange.
  key(Qt::Key_End);
  EXPECT_EQ(cellText(6, 1), "95.5");
  EXPECT_EQ(view().cellColour(61), kHallFairColour);
  key(Qt::Key_Left);
  // End stopped at 7, so a single step left must give 6 and not a position further back.
  EXPECT_EQ(view().firstShownField(), 6);
  key(Qt::Key_Delete);
  EXPECT_EQ(view().firstShownField(), 0);
}

TEST_F(HallOfFameViewTest, FewRowsHideTheBarAndTheRowsBelow) {
  makeHall(7);
  openHall();
  EXPECT_FALSE(view().verticalBar()->isVisibleTo(zhiddenForm()));
  EXPECT_FALSE(view().cell(6)->isHidden());
  EXPECT_TRUE(view().cell(7)->isHidden());
  EXPECT_TRUE(view().cell(9)->isHidden());
  // Without a bar there is nowhere to scroll, so both keys must leave the first row at the top.
  key(Qt::Key_PageDown);
  key(Qt::Key_Down);
  EXPECT_EQ(view().firstShownRow(), 0);
}

TEST_F(HallOfFameViewTest, ACellClickHighlightsUntilTheNextClickOrKey) {
  makeHall(3);
  openHall();
  // The cell's own colour is read before the click so that it can be compared once the yellow has
  // gone.
  const int own = view().cellColour(0);
  stats::test::mouseClick(view().cell(0), Qt::LeftButton);
  EXPECT_EQ(view().cell(0)->palette().color(QPalette::Window), QColor(Qt::yellow));
  stats::test::mouseClick(view().cell(1), Qt::LeftButton);
  EXPECT_EQ(view().cell(0)->palette().color(QPalette::Window), gui::colourFromBgr(own));
  EXPECT_EQ(view().cell(1)->palette().color(QPalette::Window), QColor(Qt::yellow));
  // Only the left button highlights, so this cell must not turn yellow.
  stats::test::mouseClick(view().cell(2), Qt::RightButton);
  EXPECT_NE(view().cell(2)->palette().color(QPalette::Window), QColor(Qt::yellow));
  // A letter does not scroll, so this shows that the highlight ends with the key itself and not
  // with a refill of the cells.
  key(Qt::Key_A);
  EXPECT_EQ(view().cell(1)->palette().color(QPalette::Window), gui::colourFromBgr(view().cellColour(1)));
}

// Enter and Esc, pressed as a user presses them, leave the view where it
// was; OK closes it and lets the file go.
TEST_F(HallOfFameViewTest, EnterAndEscLeaveTheViewOpenAndOkClosesIt) {
  makeHall(25);
  Zhidden& window = openHall();
  // The view is moved to row 2 first, so a key that reset or reopened it would show as a return to
  // row 0.
  key(Qt::Key_PageDown);
  for (int qtKey : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    ASSERT_TRUE(tavlero::test::pressInActiveWindow(window, qtKey));
    ASSERT_EQ(zhiddenForm(), &window) << qtKey;
    // The mode holds 2 while the Hall of Fame is open and returns to 0 when OK closes it.
    EXPECT_EQ(play().hiddenFormMode, 2) << qtKey;
    EXPECT_TRUE(view().databaseOpen()) << qtKey;
    EXPECT_EQ(view().firstShownRow(), 2) << qtKey;
  }
  closeWithOk();
  EXPECT_EQ(zhiddenForm(), nullptr);
  EXPECT_EQ(play().hiddenFormMode, 0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  expectFileFree();
}

TEST_F(HallOfFameViewTest, EmptyTableShowsAnEmptyGrid) {
  makeHall(0);
  Zhidden& window = openHall();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(view().heading(), "Hall_Of_Fame");
  EXPECT_TRUE(view().cell(0)->isHidden());
  // A table without rows is a normal state, so it is shown without a message.
  EXPECT_TRUE(boxes.shown.empty());
  closeWithOk();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  expectFileFree();
}

TEST_F(HallOfFameViewTest, MissingFileInAChosenFolderShowsNotFoundAndOkCloses) {
  QTemporaryDir chosen;
  // Only the Hall of Fame folder is changed and the data folder stays the profile's, which makes
  // this a folder the user chose. Its missing file is reported and not created.
  game().gameStrings[slot::hallOfFameDirectory] = chosen.path() + QLatin1Char('/');
  Zhidden& window = openHall();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(view().heading(), "Not Found");
  EXPECT_FALSE(view().databaseOpen());
  // The mode is already 0 though the window is still up, and OK must close it all the same.
  EXPECT_EQ(play().hiddenFormMode, 0);
  EXPECT_FALSE(QFile::exists(chosen.filePath(QStringLiteral("Hallfame.kvx"))));
  stats::test::mouseClick(window.okButton(), Qt::LeftButton);
  EXPECT_EQ(zhiddenForm(), nullptr);
}

TEST_F(HallOfFameViewTest, TheProfilesOwnHallOfFameStartsEmptyWhenFirstShown) {
  // Makes sure that the file found at the end was made by opening the view.
  ASSERT_FALSE(QFile::exists(hall));
  openHall();
  EXPECT_EQ(view().heading(), "Hall_Of_Fame");
  EXPECT_EQ(view().rowCount(), 0);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(QFile::exists(hall));
}

TEST_F(HallOfFameViewTest, DamagedOrForeignFileLeavesNoDatabaseOpen) {
  // The first round uses bytes that are no database and the second a readable database without the
  // Hall table. Both must show a message and leave no database open.
  for (bool damaged : {true, false}) {
    QFile::remove(hall);
    if (damaged) {
      test::writeFileBytes(hall, QByteArray(4096, 'x'));
      // Only the damaged file is given an answer, since it leads to the repair question.
      boxes.queue(MessageAnswer::No);  // no repair
    } else {
      test::makeInpootDatabase(hall, 3);  // ours, but without the Hall table
    }
    Zhidden& window = openHall();
    EXPECT_TRUE(window.isVisible()) << damaged;
    EXPECT_NE(view().heading(), "Hall_Of_Fame") << damaged;
    EXPECT_FALSE(view().databaseOpen()) << damaged;
    EXPECT_FALSE(boxes.shown.empty()) << damaged;
    EXPECT_EQ(openedDatabase(), nullptr);
    boxes.shown.clear();
    closeWithOk();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The bytes of the damaged round are no database and could not be opened at all, so only the
    // foreign file can show that it was released.
    if (!damaged) expectFileFree();
  }
}

// Text in a number column is found once, at the opening, without reading the
// text: the file is damaged, and the grid never pages over it.
TEST_F(HallOfFameViewTest, ALongTextInANumberColumnIsDamagedAtOpeningAndRepairedToZero) {
  makeHall(12);
  {
    DatabaseConnection db;
    ASSERT_FALSE(db.openExclusive(hall, databasePassword()).pending());
    // In SQLite's printf the precision repeats the character, so this puts a text of three million
    // letters into one number cell.
    ASSERT_FALSE(db.execute("UPDATE Hall SET Startcash = printf('%.*c', 3000000, 'x') WHERE Player = 'P5'").pending());
  }
  const QByteArray original = test::fileBytes(hall);
  // Refusing comes first because it must leave the file untouched, which gives the second round
  // the same damage to repair.
  for (const bool repair : {false, true}) {
    boxes.queue(repair ? MessageAnswer::Yes : MessageAnswer::No);
    boxes.shown.clear();
    openHall();
    ASSERT_FALSE(boxes.shown.empty()) << repair;
    EXPECT_TRUE(boxes.shown[0].text.endsWith(QStringLiteral("Attempt to Repair it?"))) << repair;
    if (!repair) {
      EXPECT_EQ(view().heading(), "Not Found");
      EXPECT_EQ(test::fileBytes(hall), original);
    } else {
      EXPECT_EQ(view().heading(), "Hall_Of_Fame");
      EXPECT_EQ(view().rowCount(), 12);
      EXPECT_EQ(cellText(2, 4), "0");  // P5's start cash
      // The row below keeps its 6, so the repair replaced only the damaged value and lost no row.
      EXPECT_EQ(cellText(2, 5), "6");
      // The repaired file takes the old name, and the damaged bytes must be found unchanged under
      // the second name.
      EXPECT_EQ(test::fileBytes(profile.path() + QStringLiteral("/Hallfame.damaged.kvx")), original);
    }
    closeWithOk();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A column missing from the table is found once, at the opening, like any
// other damage: the repair question instead of an error at every page.
TEST_F(HallOfFameViewTest, AMissingColumnIsDamagedAtOpeningAndRepairedEmpty) {
  makeHall(12);
  test::rawExec(hall, "ALTER TABLE Hall DROP COLUMN Endcash");
  const QByteArray original = test::fileBytes(hall);
  for (const bool repair : {false, true}) {
    boxes.queue(repair ? MessageAnswer::Yes : MessageAnswer::No);
    boxes.shown.clear();
    openHall();
    // Visits each position because every one reads its own columns. An error met while paging
    // would add a box here and break the checks on the messages below.
    for (int position = 0; position <= kHallLastPosition; ++position) view().horizontalBar()->setValue(position);
    ASSERT_FALSE(boxes.shown.empty()) << repair;
    EXPECT_TRUE(boxes.shown[0].text.endsWith(QStringLiteral("Attempt to Repair it?"))) << repair;
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("no column Endcash"))) << repair;
    for (const auto& box : boxes.shown) EXPECT_FALSE(box.text.contains(QStringLiteral("no such column"))) << repair;
    if (!repair) {
      // One box means that the question was asked once and that moving through the positions after
      // the refusal raised nothing more.
      EXPECT_EQ(boxes.shown.size(), 1u);
      EXPECT_EQ(view().heading(), "Not Found");
      EXPECT_EQ(test::fileBytes(hall), original);
    } else {
      EXPECT_EQ(view().heading(), "Hall_Of_Fame");
      EXPECT_EQ(view().rowCount(), 12);
      // The sweep ended at the last position, so the view goes back to 0, where columns 2 and 3
      // are start and end cash.
      view().horizontalBar()->setValue(0);
      EXPECT_EQ(cellText(2, 4), "5");  // P5's start cash
      EXPECT_EQ(cellText(3, 4), "0");  // its end cash, lost with the column
    }
    closeWithOk();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Through the shared fit check: a played game's row shows every cell's text
// inside the cell's lines at each horizontal position, the date's cell included.
TEST_F(HallOfFameViewTest, APlayedGamesRowShowsInsideItsCellsAtEveryPosition) {
  makePlayedGame();
  ASSERT_TRUE(stats::OpenInformationView(stats::InformationView::HallOfFame));
  Zhidden& window = *zhiddenForm();
  HallOfFameView& view = *window.hallOfFame();
  ASSERT_EQ(view.heading(), "Hall_Of_Fame");
  // Each position has its own columns and widths, so a text that fits at one may be cut at
  // another.
  for (int position = 0; position <= 7; ++position) {
    view.horizontalBar()->setValue(position);
    tavlero::test::ExpectLabelsFit(window, "position " + std::to_string(position));
  }
}

}  // namespace
}  // namespace tavlero
