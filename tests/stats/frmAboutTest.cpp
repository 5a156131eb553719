/*
 * These tests drive the statistics page in-process: a test fills the program-wide settings, opens
 * the page through loadAboutForm, clicks its buttons and reads back labels, settings and the
 * pageLeft signal. The fixture resets those settings and fixes the clock before a test, then
 * unloads the page and the information window after it. Settings must be written before the page
 * opens when its opening figures are under test. Buttons, labels and bet lists are addressed by
 * index, so the numbers here are tied to the page's layout.
 */
#include "stats/frmAbout.h"
#include "stats/InformationViews.h"

#include "StatsTestSupport.h"
#include "platform/CRegistry.h"
#include "platform/Clock.h"
#include "platform/MessageService.h"
#include "platform/RegistryTestSupport.h"
#include "platform/ProgramPaths.h"
#include "stats/HallOfFameView.h"
#include "stats/Zhidden.h"
#include "store/DatabaseAccess.h"
#include "store/SettingSlots.h"
#include "support/LabelFit.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tavlero::stats {
namespace {

// A fixed moment lets the header's date and time be compared with text the test formats itself.
const QDateTime kNow(QDate(2026, 3, 9), QTime(14, 25, 0));

// Settings, store state and play state are shared by the whole process, so SetUp rebuilds what the
// page reads. The chosen figures are the source of the texts expected below: a test that changes
// one must do so before open().
class frmAboutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::statsApplication();
    setClockForTesting([] { return kNow; });
    SettingsArray& s = game().gameSettings;
    // Starting from an empty array keeps one test's resets and counters out of the next, and
    // leaves unnamed slots at zero.
    s = SettingsArray{};
    s[slot::gameLimit] = 100000000;
    s[slot::paidSpinsPlayed] = 200;
    s[slot::betTotalPlayed] = 1000;
    s[slot::linesPlayedSum] = 400;
    s[slot::prizeStatRows + 2] = 950;
    s[slot::prizeStatRows + 3] = 30;
    s[slot::prizeStatCounts] = 15;
    s[slot::returnWhole] = 92;
    s[slot::returnFraction] = 5;
    s[slot::noPrizeChanceWhole] = 70;
    s[slot::moneyBackSpins] = 4;
    s[slot::betMultiplierChoices] = 1;
    s[slot::betMultiplierChoices + 1] = 2;
    s[slot::betMultiplierChoices + 2] = 5;
    // The separator is set here so that "92.5" does not depend on what an earlier test left in the
    // store state.
    storeState().decimalSeparator = QStringLiteral(".");
    play().hiddenFormMode = 0;
  }
  void TearDown() override {
    unloadAboutForm();
    unloadZhidden();
    // Without a running event loop, widgets given to deleteLater would linger, so their deletion
    // is carried out here, after both unloads have had the chance to post it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setClockForTesting({});
  }

  // loadAboutForm returns null while a page is already open, so a test that opens the page twice
  // must close the first one before calling this again.
  frmAbout& open() {
    frmAbout* page = loadAboutForm();
    EXPECT_NE(page, nullptr);
    return *page;
  }
  static QString text(frmAbout& page, int label) { return page.lblstats(label)->text(); }
  // Records every pageLeft of the page.
  static std::shared_ptr<std::vector<bool>> watchLeaving(frmAbout& page) {
    // The lambda holds its own share of the list, so the list can still be read after the page has
    // closed and been destroyed.
    auto left = std::make_shared<std::vector<bool>>();
    QObject::connect(&page, &frmAbout::pageLeft, [left](bool exitScreen) { left->push_back(exitScreen); });
    return left;
  }

  ScopedScriptedMessages boxes;
};

TEST_F(frmAboutTest, OpeningShowsThePageWithItsHeaderAndFigures) {
  loadZhidden();  // the game screen's menu holder gives way to the page
  frmAbout& page = open();
  EXPECT_EQ(zhiddenForm(), nullptr);
  EXPECT_EQ(aboutForm(), &page);
  EXPECT_EQ(loadAboutForm(), nullptr) << "a second page is refused";
  EXPECT_TRUE(page.isVisible());
  EXPECT_EQ(page.windowTitle(), "About Tavlero");
  EXPECT_EQ(text(page, 5), "Tavlero");
  EXPECT_TRUE(text(page, 6).startsWith("Version "));
  // The expected text uses the system locale too, so the comparison holds whatever date format the
  // machine has.
  const QLocale locale = QLocale::system();
  EXPECT_EQ(text(page, 123), locale.toString(kNow.date(), QLocale::ShortFormat) + ' ' +
                                 locale.toString(kNow.time(), QLocale::ShortFormat));
  // Whole part 92 and fraction 5 are joined as they stand, giving 92.5 and not 92.05.
  EXPECT_EQ(text(page, 10), "92.5");
  EXPECT_EQ(text(page, 11), "70.000");
  EXPECT_TRUE(page.lblstats(9)->isHidden());  // no value with money back stored
  // Counts are padded to nine digits, so 200 reads 000000200.
  EXPECT_EQ(text(page, 16), "000000200");
  EXPECT_EQ(text(page, 26), "100");
  EXPECT_EQ(text(page, 77), "Free Spin & Free Game no-win bonus pay ~  SVOG");
  EXPECT_EQ(text(page, 113), "& Bet Total");
  EXPECT_EQ(page.cmdfrmabout(1)->text(), "&Back to Game");
  EXPECT_TRUE(page.cmdfrmabout(4)->isEnabled());
  EXPECT_TRUE(page.cmdfrmabout(0)->isEnabled());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(page.Betsummary(i)->isEnabled()) << i;
  // The buttons follow the views the information window has.
  EXPECT_TRUE(page.cmdfrmabout(2)->isEnabled());
  EXPECT_TRUE(page.cmdfrmabout(5)->isEnabled());
  // Opening from the game records the bet total of 1000 as the last one seen. The exit screen test
  // below expects the opposite.
  EXPECT_EQ(game().gameSettings[slot::totalBetAtLastView], 1000);
}

// A value of game at its display limit reads as the panel shows it: the
// return may lie far beyond the stored figure.
TEST_F(frmAboutTest, AFigureAtItsDisplayLimitReadsAsOnThePanel) {
  SettingsArray& s = game().gameSettings;
  s[slot::returnWhole] = 999;
  s[slot::returnFraction] = 99;
  s[slot::moneyBackReturnWhole] = 999;
  s[slot::moneyBackReturnFraction] = 99;
  frmAbout& page = open();
  // 999 and 99 together are the display limit, so the label gets a ">" in front of 999.99. Both
  // return labels are at their longest here, which makes it a good moment to check that texts fit.
  EXPECT_EQ(text(page, 10), ">999.99");
  EXPECT_EQ(text(page, 9), ">999.99");
  tavlero::test::ExpectLabelsFit(page, "statistics page");
}

TEST_F(frmAboutTest, ThePageFitsTheSmallestScreen) {
  frmAbout& page = open();
  EXPECT_LE(page.width(), 800);
  EXPECT_LE(page.height(), 600);
}

TEST_F(frmAboutTest, EnterAndEscapeLeaveForTheGame) {
  for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
    frmAbout& page = open();
    const auto left = watchLeaving(page);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&page, &press);
    // The assertion ends the test on an empty list, which front() must not be called on.
    ASSERT_EQ(left->size(), 1u) << key;
    EXPECT_FALSE(left->front());
    EXPECT_EQ(aboutForm(), nullptr);
    // The closed page is deleted now, so the second key starts with no remains of the first page.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(frmAboutTest, InformationViewsOpenedFromThePageCloseWithIt) {
  QTemporaryDir profile;
  storeState().dataDirPrefix = profile.path() + QLatin1Char('/');
  game().gameStrings[slot::hallOfFameDirectory] = storeState().dataDirPrefix;
  const QString hall = profile.filePath(QStringLiteral("Hallfame.kvx"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(TAVLERO_SHARE_DIR "/Hallfame.kvx"), hall));
  // QFile::copy carries the permissions over, and an installed file may be read-only, so the owner
  // is given write access.
  QFile(hall).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  for (int button : {2, 5}) {  // "&Device Info ...", "Hall_of_Fame"
    SCOPED_TRACE(button);
    frmAbout& page = open();
    page.findChild<QPushButton*>(QStringLiteral("cmdfrmabout_%1").arg(button))->click();
    ASSERT_NE(zhiddenForm(), nullptr);
    ASSERT_TRUE(zhiddenForm()->isVisible());
    page.findChild<QPushButton*>(QStringLiteral("cmdfrmabout_1"))->click();  // "&Back to Game"
    EXPECT_EQ(aboutForm(), nullptr);
    EXPECT_EQ(zhiddenForm(), nullptr);
    EXPECT_EQ(play().hiddenFormMode, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The session is released before the temporary directory goes out of scope and is removed with
  // the database in it.
  releaseDatabaseSession();
}

TEST_F(frmAboutTest, ExitScreenQuitsTheGameAndReleasesTheGuard) {
  tavlero::test::XdgSandbox sandbox;
  // False means that nobody else held the guard and that this call has taken it.
  ASSERT_FALSE(appRegistry().MutexChk());  // this program holds the guard
  SettingsArray& s = game().gameSettings;
  // A flow state of -2 makes the page open as the exit screen.
  s[slot::screenFlowState] = -2;
  s[slot::moneyBackSpins] = 0;
  frmAbout& page = open();
  EXPECT_TRUE(page.exitScreen());
  EXPECT_EQ(page.cmdfrmabout(1)->text(), "Quit Game");
  EXPECT_FALSE(page.cmdfrmabout(4)->isEnabled());
  EXPECT_FALSE(page.cmdfrmabout(0)->isEnabled());  // money back off
  EXPECT_EQ(text(page, 26), "100");
  // The game was saved before the page opened: the last view stays as saved.
  EXPECT_EQ(s[slot::totalBetAtLastView], 0);
  EXPECT_EQ(s[slot::totalPaidAtLastView], 0);
  EXPECT_EQ(s[slot::previousShares], 0);

  const auto left = watchLeaving(page);
  page.cmdfrmabout(1)->click();
  ASSERT_EQ(left->size(), 1u);
  // True marks leaving from the exit screen; going back to the game sends false.
  EXPECT_TRUE(left->front());
  EXPECT_EQ(aboutForm(), nullptr);
  // A second registry object can take the guard only if quitting let go of it. It then gives the
  // guard back so that later tests find it free.
  cRegistry next;
  EXPECT_FALSE(next.MutexChk()) << "the guard was released";
  next.CloseMutexhandle();
}

// The first click merely asks, the second clears the figures and raises the reset count from 4 to
// 5, and a third has no effect.
TEST_F(frmAboutTest, ResetTakesTwoClicksAndThenStaysDone) {
  game().gameSettings[slot::statsResetCount] = 4;
  frmAbout& page = open();
  QPushButton* reset = page.cmdfrmabout(4);
  EXPECT_EQ(reset->text(), "&Reset Stats Now");
  reset->click();
  EXPECT_EQ(reset->text(), "Sure?");
  EXPECT_EQ(game().gameSettings[slot::paidSpinsPlayed], 200);
  reset->click();
  EXPECT_EQ(reset->text(), "Done");
  EXPECT_EQ(game().gameSettings[slot::paidSpinsPlayed], 0);
  EXPECT_EQ(game().gameSettings[slot::statsResetCount], 5);
  EXPECT_EQ(text(page, 125), "000000005");
  EXPECT_TRUE(page.lblstats(16)->isHidden());
  // A fresh nonzero count makes a repeated reset visible: it would turn 3 back into 0.
  game().gameSettings[slot::paidSpinsPlayed] = 3;
  reset->click();
  EXPECT_EQ(reset->text(), "Done");
  EXPECT_EQ(game().gameSettings[slot::paidSpinsPlayed], 3);
  EXPECT_EQ(play().handlersEnabled, kTrue);
}

TEST_F(frmAboutTest, GenerateNowListsTheStrategiesOnce) {
  frmAbout& page = open();
  QPushButton* generate = page.cmdfrmabout(0);
  generate->click();
  EXPECT_EQ(generate->text(), "&Generate now");
  EXPECT_FALSE(generate->isEnabled());
  QComboBox* totals = page.Betsummary(2);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(page.Betsummary(i)->isEnabled()) << i;
  // Four spins at the top bet of 5 make 20, and the lowest total listed is three bets of 1 plus
  // one of 5, which is 8. That gives 20 - 8 + 1 = 13 totals, and "ANY" makes 14 entries.
  ASSERT_EQ(totals->count(), 1 + (4 * 5 - (3 + 5)) + 1);  // "ANY", 8 .. 20
  EXPECT_EQ(totals->currentText(), "ANY");
  EXPECT_EQ(totals->itemText(1), "8");
  EXPECT_GT(page.Betsummary(0)->count(), 1);
  EXPECT_GE(page.Betsummary(1)->count(), 1);
  EXPECT_EQ(totals->toolTip(), "Select a bet total. Reselecting \"ANY\" can take some time to process!");

  // One total: its runs only; 8 is spent only as 1, 1, 1 and 5.
  totals->setCurrentIndex(1);
  // Index 1 is the total 8. The handler is called directly, with 2 naming the list of totals.
  page.Betsummary_Click(2);
  ASSERT_EQ(page.Betsummary(0)->count(), 1);
  EXPECT_EQ(page.Betsummary(0)->currentText(), "1 ,1 ,1 ,5");
  EXPECT_EQ(page.Betsummary(1)->currentText(), "1 ,1 ,1 ,5");
  EXPECT_FALSE(text(page, 9).trimmed().isEmpty());
  EXPECT_EQ(play().handlersEnabled, kTrue);
}

// With the second and third multipliers cleared only the bet of 1 is left, so there are no
// different runs to compare. Money back stays on, which keeps the button clickable at first.
TEST_F(frmAboutTest, GenerateNowWithOneBetIsUnavailable) {
  game().gameSettings[slot::betMultiplierChoices + 1] = 0;
  game().gameSettings[slot::betMultiplierChoices + 2] = 0;
  frmAbout& page = open();
  page.cmdfrmabout(0)->click();
  EXPECT_EQ(page.cmdfrmabout(0)->text(), "Unavailable");
  EXPECT_FALSE(page.cmdfrmabout(0)->isEnabled());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(page.Betsummary(i)->isEnabled()) << i;
}

TEST_F(frmAboutTest, SysinfoStartsAViewerThroughTheLauncher) {
  // The launcher records the command line, and its table of installed programs decides what can be
  // found, so the result does not depend on the machine.
  test::RecordingLauncher launcher;
  launcher.installed[QStringLiteral("hardinfo")] = QStringLiteral("/usr/bin/hardinfo");
  frmAbout& page = open();
  page.cmdfrmabout(3)->click();
  EXPECT_EQ(launcher.started, QStringList{"/usr/bin/hardinfo"});
}

TEST_F(frmAboutTest, OnAFreshInstallationHallOfFameShowsTheSeededEmptyHall) {
  tavlero::test::XdgSandbox sandbox;
  const QString own = userDataDirectory() + QStringLiteral("/Hallfame.kvx");
  ASSERT_FALSE(QFileInfo::exists(own));
  // The hall's directory is the user's own data directory, the one place where a missing hall is
  // created. The next test points elsewhere and expects no file.
  game().gameStrings[slot::hallOfFameDirectory] = userDataDirectory() + QLatin1Char('/');
  frmAbout& page = open();
  page.cmdfrmabout(5)->click();
  Zhidden* window = zhiddenForm();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->hallOfFame(), nullptr);
  EXPECT_EQ(window->hallOfFame()->heading(), "Hall_Of_Fame");
  EXPECT_EQ(window->hallOfFame()->rowCount(), 0);
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();
  EXPECT_TRUE(QFileInfo::exists(own));
}

TEST_F(frmAboutTest, AHallOfFameMissingElsewhereIsNotMadeThere) {
  tavlero::test::XdgSandbox sandbox;
  const QString elsewhere = sandbox.path(QStringLiteral("chosen"));
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  game().gameStrings[slot::hallOfFameDirectory] = elsewhere + QLatin1Char('/');
  frmAbout& page = open();
  page.cmdfrmabout(5)->click();
  ASSERT_NE(zhiddenForm(), nullptr);
  EXPECT_EQ(zhiddenForm()->hallOfFame()->heading(), "Not Found");
  EXPECT_FALSE(QFileInfo::exists(elsewhere + QStringLiteral("/Hallfame.kvx")));
  // The user's own directory must stay without a hall as well: the missing file is not replaced by
  // one made there.
  EXPECT_FALSE(QFileInfo::exists(userDataDirectory() + QStringLiteral("/Hallfame.kvx")));
}

}  // namespace
}  // namespace tavlero::stats
