/*
 * Drives an idle playdesk through its command, payout and money-back objects and checks the cash,
 * settings, labels and timers they leave behind. Tests that depend on particular choices write the
 * settings before loadIdle() and then act on the loaded desk. Some call the tick and step methods
 * by hand to look at single stages, while others set the game timer's pace to 0 and wait with
 * RunUntil for the timers to finish. The cash in desk->v, the prize meter's label and its timer
 * interval are the shared state in which a payout can be followed.
 */
#include "DeskFixture.h"

#include "platform/gui/Colours.h"
#include "screen/DeskCommands.h"
#include "screen/DeskLeaving.h"
#include "screen/MoneyBackDisplay.h"
#include "screen/PayoutMeter.h"
#include "screen/SpinStateMachine.h"
#include "stats/Zhidden.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>

namespace tavlero::screen::test {
namespace {

class DeskCommandsTest : public DeskFixture {
 protected:
  // Hands the key straight to KeyDown, so the result does not depend on which widget has the focus
  // or on event delivery.
  void press(int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    desk->commands().KeyDown(&event);
  }
  QString text(const char* name) { return control<QLabel>(name)->text(); }
  int colourOf(QLabel* label) { return LabelTextColour(label); }
  // Returns a reference into the game's own settings, so a test can both prepare and check a slot
  // through it.
  int& setting(int slotNumber) { return game().gameSettings[slotNumber]; }
};

TEST_F(DeskCommandsTest, OneLineLightsOnlyTheFirstPointers) {
  loadIdle();
  press(Qt::Key_1);
  EXPECT_EQ(setting(slot::linesBetMinusOne), 0);
  for (int i = 0; i < 6; ++i) {
    // One line lights pointers 0 and 1 in cyan and leaves the other four orange.
    EXPECT_EQ(desk->ui.shapes.pointerColours[i], i < 2 ? QColor(Qt::cyan) : QColor(0xFF, 0x80, 0x00)) << i;
  }
  // The setting holds the line count less one, so key 3 stores 2. All six pointers are then cyan,
  // two for each line.
  press(Qt::Key_3);
  EXPECT_EQ(setting(slot::linesBetMinusOne), 2);
  EXPECT_EQ(desk->v.totalBet, 3);
  for (const QColor& c : desk->ui.shapes.pointerColours) EXPECT_EQ(c, QColor(Qt::cyan));
}

TEST_F(DeskCommandsTest, BetChangeWrapsAtAnEmptyMultiplier) {
  setting(slot::betMultiplierChoices) = 1;
  setting(slot::betMultiplierChoices + 1) = 2;
  setting(slot::betMultiplierChoices + 2) = 5;
  // The zero ends the list of choices 1, 2, 5. The index counts from 1, so index 3 reads the third
  // choice and shows 5X. The next step would reach the zero and goes back to index 1 instead.
  setting(slot::betMultiplierChoices + 3) = 0;
  setting(slot::betMultiplierIndex) = 3;
  loadIdle();
  EXPECT_EQ(text("lblmisc_0"), QStringLiteral("BET 5X"));
  press(Qt::Key_Control);
  EXPECT_EQ(text("lblmisc_0"), QStringLiteral("BET 1X"));
  EXPECT_EQ(setting(slot::betMultiplierIndex), 1);
  EXPECT_EQ(desk->v.betMultiplier, 1);
  // The button steps through the same list as the Control key, here from 1X to 2X.
  desk->commands().BetButton();
  EXPECT_EQ(text("lblmisc_0"), QStringLiteral("BET 2X"));
}

TEST_F(DeskCommandsTest, KeysWaitWhileTheMeterRunsAndEscFinishesIt) {
  loadIdle();
  desk->v.betMultiplier = 1;
  // A line prize sum of 30 at multiplier 1 gives the 30 paid below, so the meter has to end at 250
  // + 30 = 280.
  desk->v.linePrizeSum = 30;
  desk->payout().PayPrize(30);
  ASSERT_TRUE(desk->timers.Prizemeter.isActive());
  // An accepted key 2 would store 1 here, so a setting still at 0 shows the key was dropped.
  press(Qt::Key_2);
  EXPECT_EQ(setting(slot::linesBetMinusOne), 0);  // ignored
  press(Qt::Key_Escape);                          // finishes the meter instead of quitting
  EXPECT_FALSE(desk->timers.Prizemeter.isActive());
  EXPECT_EQ(text("lblprizemeter_0"), QStringLiteral("000280"));
  EXPECT_NE(playdeskForm(), nullptr);
}

TEST_F(DeskCommandsTest, SpaceIsIgnoredWhileAFreeSequenceIsPending) {
  loadIdle();
  desk->v.freeGameNumber = 2;
  // Taken before the key press, so a bet deducted by a spin that should not start would show as a
  // difference.
  const int cash = desk->v.cash;
  press(Qt::Key_Space);
  EXPECT_EQ(desk->v.cash, cash);
  EXPECT_EQ(play().spinStage, 0);
}

TEST_F(DeskCommandsTest, MenuSpinDoesNothingDuringASpin) {
  loadIdle();
  desk->commands().ConnectMenu();
  QAction* spin = zhiddenForm()->entry(QStringLiteral("Spinner"));
  ASSERT_NE(spin, nullptr);
  desk->commands().SpinButton();
  ASSERT_EQ(play().spinStage, 1);
  // Read after the first spin has started, so its bet is already accounted for and only a second
  // spin could change the cash.
  const int cash = desk->v.cash;
  spin->trigger();
  EXPECT_EQ(desk->v.cash, cash);
  QAction* quit = zhiddenForm()->entry(QStringLiteral("Quitt"));
  quit->trigger();
  // Lets queued events run first, so that a form closed by a posted request would be gone before
  // the check.
  QCoreApplication::processEvents();
  EXPECT_NE(playdeskForm(), nullptr);  // leaving waits for the spin
}

TEST_F(DeskCommandsTest, WinShowsItsSizeAndCountsUpTheMeter) {
  loadIdle();
  desk->v.betMultiplier = 5;
  // 1000 in line prizes at multiplier 5 makes the 5000 paid below.
  desk->v.linePrizeSum = 1000;
  const int cash = desk->v.cash;
  GameTimer::setPace(0);
  desk->payout().PayPrize(5000);
  // The cash holds the whole win at once, while the meter label counts up to it afterwards, from
  // 250 to 5250.
  EXPECT_EQ(desk->v.cash, cash + 5000);
  EXPECT_EQ(desk->timers.Prizemeter.interval(), 18);
  EXPECT_EQ(std::count(desk->ui.shapes.rayVisible.begin(), desk->ui.shapes.rayVisible.end(), true), 48);
  EXPECT_EQ(text("lblmisc_4"), game().gameStrings[slot::winCaptions + 7]);
  EXPECT_EQ(text("lblmisc_0"), QStringLiteral("5X ="));
  EXPECT_EQ(text("lblprizemeter_1"), QStringLiteral("005000"));
  ASSERT_TRUE(RunUntil([&] { return !desk->timers.Prizemeter.isActive(); }));
  EXPECT_EQ(text("lblprizemeter_0"), QStringLiteral("005250"));
}

// A cheat's win counts up on the cash meter and is taken back: the meter
// then shows the cash the game holds, and a quit while it counts keeps none
// of the win.
TEST_F(DeskCommandsTest, ACheatWinIsTakenBackFromTheCashMeterToo) {
  loadIdle();
  const int cash = desk->v.cash;
  rulesContext().cheatPicture = 2;
  desk->v.betMultiplier = 1;
  desk->v.linePrizeSum = 40;
  desk->v.cheatPayment = 40;  // as the scoring of a cheat spin sets it
  GameTimer::setPace(0);
  desk->payout().PayPrize(40);
  EXPECT_EQ(text("lblmisc_4"), QStringLiteral("Cheater's Gold!"));
  ASSERT_TRUE(RunUntil([&] { return !desk->timers.Prizemeter.isActive(); }));
  EXPECT_EQ(desk->v.cash, cash);
  EXPECT_EQ(text("lblprizemeter_0"), QStringLiteral("%1").arg(cash, 6, 10, QLatin1Char('0')));
  EXPECT_EQ(text("lblprizemeter_1"), QStringLiteral("000040")) << "the win meter still shows the win";

  // The second payout is stepped by hand, so the wait timer must not be left running from the
  // first one.
  desk->timers.waitimer.stop();
  desk->v.cheatPayment = 40;
  desk->payout().PayPrize(40);
  // One step leaves the meter part of the way through the win. Leaving at this point must save the
  // cash from before the win, not that cash plus 40 or a part of it.
  desk->payout().StepPrizeMeter();
  desk->leaving().StopTimersAndKeepCash();
  EXPECT_EQ(setting(slot::savedCash), cash);
  rulesContext().cheatPicture = 0;
}

TEST_F(DeskCommandsTest, JackpotBlinksThenPaysBeforeTheLinePrizes) {
  loadIdle();
  desk->v.betMultiplier = 2;
  // Two amounts are due: the jackpot of 12 from featurePayout, then line prizes of 3 x 2 = 6.
  desk->v.linePrizeSum = 3;
  desk->v.featurePayout = 12;
  desk->v.blinkCount = 0;
  // With the jackpot timer already running, PayPrize leaves the prize meter stopped until the
  // blinking is over.
  desk->timers.jackpot.start();
  desk->payout().PayPrize(12);
  EXPECT_FALSE(desk->timers.Prizemeter.isActive());  // the blink starts it
  EXPECT_EQ(text("lblmisc_0"), QStringLiteral("WIN"));
  // Odd ticks show the activation text and even ticks the amount. The fifteenth tick ends the
  // blink and starts the meter, so its text is not checked.
  for (int tick = 1; tick <= 15; ++tick) {
    desk->moneyBack().JackpotTick();
    if (tick < 15) {
      EXPECT_EQ(text("lblmisc_2"), tick % 2 ? QStringLiteral("Jackpot Activated") : QStringLiteral("Amount Won = 12"));
    }
  }
  EXPECT_FALSE(desk->timers.jackpot.isActive());
  EXPECT_TRUE(desk->timers.Prizemeter.isActive());
  // Steps until the interval becomes the 1000 pause. The bound of 12 keeps the loop finite if the
  // pause never comes.
  for (int i = 0; i < 12 && desk->timers.Prizemeter.interval() != 1000; ++i) desk->payout().StepPrizeMeter();
  EXPECT_EQ(desk->timers.Prizemeter.interval(), 1000);  // the pause before the line prizes
  EXPECT_EQ(desk->v.cash, 250 + 12);
  // The step after the pause adds the line prizes, taking the cash from 262 to 268.
  desk->payout().StepPrizeMeter();
  EXPECT_EQ(desk->v.cash, 250 + 12 + 6);
  EXPECT_EQ(desk->timers.Prizemeter.interval(), 288);
}

TEST_F(DeskCommandsTest, MoneyBackRunAdvancesPaysAndBlinks) {
  setting(slot::moneyBackSpins) = 3;
  setting(slot::moneyBackThreshold) = 2;
  setting(slot::moneyBackStep) = 0;
  setting(slot::moneyBackPot) = 0;
  loadIdle();
  desk->v.totalBet = 5;
  const int lit = setting(slot::textHighlightColour);
  const int off = setting(slot::wallpaperTextColour);
  auto light = [&](int n) { return colourOf(desk->ui.lblmoneyback[n]); };
  // A call with 2, equal to the threshold, lights the first light with the pot at 0. Two calls
  // with 0 then bring the pot to 2 x 5 = 10 and move the light to the third. One more pays 3 x 5 =
  // 15 and sets the step back to 0.
  desk->moneyBack().AdvanceMoneyBack(2);
  EXPECT_EQ(light(0), lit);
  EXPECT_EQ(text("lblmisc_7"), QStringLiteral("0"));
  desk->moneyBack().AdvanceMoneyBack(0);
  desk->moneyBack().AdvanceMoneyBack(0);
  EXPECT_EQ(light(0), off);
  EXPECT_EQ(light(2), lit);
  EXPECT_EQ(text("lblmisc_7"), QStringLiteral("10"));
  desk->moneyBack().AdvanceMoneyBack(0);
  EXPECT_EQ(desk->v.featurePayout, 15);
  EXPECT_EQ(setting(slot::moneyBackLastPaid), 15);
  EXPECT_EQ(setting(slot::moneyBackLastSteps), 3);
  EXPECT_EQ(setting(slot::moneyBackStep), 0);
  EXPECT_TRUE(desk->timers.timoneyback.isActive());
  EXPECT_EQ(text("lblmisc_4"), game().gameStrings[slot::moneyBackCaption]);
  // "Money Paid Back" on ticks 1, 3, ..., Esc makes the next tick the last.
  desk->moneyBack().TimoneybackTick();
  EXPECT_EQ(text("lblmisc_1"), QStringLiteral("Money Paid Back"));
  desk->moneyBack().TimoneybackTick();
  EXPECT_EQ(text("lblmisc_1"), QString());
  desk->moneyBack().HurryBlink();
  // The last tick puts the status caption back and hands over to the prize meter, which counts the
  // payout.
  desk->moneyBack().TimoneybackTick();
  EXPECT_FALSE(desk->timers.timoneyback.isActive());
  EXPECT_EQ(text("lblmisc_1"), QStringLiteral("Money Back Status ....                POT ...."));
  EXPECT_TRUE(desk->timers.Prizemeter.isActive());
}

TEST_F(DeskCommandsTest, ThresholdZeroRelightsTheFirstLightAfterPaying) {
  setting(slot::moneyBackSpins) = 2;
  setting(slot::moneyBackThreshold) = 0;
  setting(slot::moneyBackStep) = 0;
  loadIdle();
  desk->v.totalBet = 1;
  // The third call pays 2 spins x bet 1 = 2. Its 0 also meets the threshold of 0, so a new run
  // begins in the same call and the step ends at 1 instead of 0.
  for (int i = 0; i < 3; ++i) desk->moneyBack().AdvanceMoneyBack(0);
  EXPECT_EQ(desk->v.featurePayout, 2);
  EXPECT_EQ(setting(slot::moneyBackStep), 1);
  EXPECT_EQ(colourOf(desk->ui.lblmoneyback[0]), setting(slot::textHighlightColour));
}

}  // namespace
}  // namespace tavlero::screen::test

#include "platform/ProgramPaths.h"
#include "platform/SystemDesktop.h"

#include <QMouseEvent>

namespace tavlero::screen::test {
namespace {

// Records the documents opened instead of opening them.
class RecordingDesktop : public SystemDesktop {
 public:
  std::optional<MonitorRects> monitorNearest(const QObject*) const override { return std::nullopt; }
  DeviceCaps deviceCaps(const QObject*) const override { return {}; }
  QSizeF toolkitScreenTwips() const override { return {}; }
  // Reports failure through the callback at once, yet returns true as if the request had been
  // accepted.
  bool openDocument(const QString& path, std::function<void(bool)> settled) const override {
    opened.push_back(path);
    if (settled) settled(false);
    return true;
  }
  // Mutable because openDocument is const in the interface and still has to record the path.
  mutable std::vector<QString> opened;
};

TEST_F(DeskCommandsTest, F1OpensTheGameScreensHelpPage) {
  RecordingDesktop desktop;
  setSystemDesktop(&desktop);
  loadIdle();
  press(Qt::Key_F1);
  // Taken out before the assertions, since a failing ASSERT returns early and the local desktop
  // must not stay installed once it is destroyed.
  setSystemDesktop(nullptr);
  ASSERT_EQ(desktop.opened.size(), 1u);
  EXPECT_EQ(desktop.opened[0], helpPagePath(1));
}

TEST_F(DeskCommandsTest, RightClickPopsUpTheMenuEvenDuringASpin) {
  loadIdle();
  desk->commands().SpinButton();
  ASSERT_EQ(play().spinStage, 1);
  // This local event hides the fixture's press() helper for the rest of the test.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton,
                    Qt::NoModifier);
  desk->commands().MouseDown(&press);
  ASSERT_NE(zhiddenForm(), nullptr);
  EXPECT_TRUE(zhiddenForm()->OptionZ()->isVisible());
  // A mouse press clears the flag that says the keyboard was used last.
  EXPECT_EQ(desk->v.keyboardUsedLast, kFalse);
  zhiddenForm()->OptionZ()->hide();
}

TEST_F(DeskCommandsTest, MenuGreysWhatItRefusesWhileTheGameRuns) {
  loadIdle();
  auto entry = [](const char* name) { return zhiddenForm()->entry(QString::fromLatin1(name)); };
  desk->commands().SpinButton();
  ASSERT_EQ(play().spinStage, 1);
  desk->commands().PopUpMenu();
  for (const char* name : {"Spinner", "ChangeBet", "Changeln2", "Cheat", "Quitt", "ChangeDirectory", "About"}) {
    EXPECT_FALSE(entry(name)->isEnabled()) << name;
  }
  for (const char* name : {"Soundd", "Thumbb", "Musicc", "Helpp"}) EXPECT_TRUE(entry(name)->isEnabled()) << name;
  // The open menu keeps looking; once the spin has ended the entries come back.
  const QTimer* follow = zhiddenForm()->OptionZ()->findChild<QTimer*>();
  ASSERT_NE(follow, nullptr);
  EXPECT_TRUE(follow->isActive());
  GameTimer::setPace(0);
  ASSERT_TRUE(RunUntil([&] { return DeskIdle(*desk); }));
  // Called directly so that the check need not wait for the menu's own timer to tick.
  desk->commands().GreyRefusedEntries();
  EXPECT_TRUE(entry("Spinner")->isEnabled());
  EXPECT_TRUE(entry("Quitt")->isEnabled());
  zhiddenForm()->OptionZ()->hide();
  // The timer runs only while the menu is open, so hiding the menu has to stop it.
  EXPECT_FALSE(follow->isActive());
}

}  // namespace
}  // namespace tavlero::screen::test

namespace tavlero::screen::test {
namespace {

// The bet caption and the win meter share a row: a blank of the caption's
// font always stands between them, whatever the multiplier.
TEST_F(DeskCommandsTest, BetCaptionStaysABlankClearOfTheWinMeter) {
  SetWorkAreaForTesting(QRect(0, 0, 1280, 1024));
  setting(slot::betMultiplierChoices) = 1;
  setting(slot::betMultiplierChoices + 1) = 10;
  setting(slot::betMultiplierIndex) = 1;
  loadIdle();
  const QLabel* bet = desk->ui.lblmisc[0];
  const QLabel* win = desk->ui.lblprizemeter[1];
  // The gap is measured in the caption's own font, so it follows the font size chosen for the
  // screen.
  const int blank = bet->fontMetrics().horizontalAdvance(QLatin1Char(' '));
  for (const char* caption : {"BET 1X", "BET 10X"}) {
    ASSERT_EQ(bet->text(), QString::fromLatin1(caption));
    // Confirms that the two labels overlap vertically. Without that, the horizontal check below
    // would prove nothing.
    ASSERT_TRUE(bet->geometry().bottom() > win->y() && win->geometry().bottom() > bet->y()) << caption;
    EXPECT_LE(bet->x() + bet->width() + blank, win->x()) << caption;
    // Moves from 1X to 10X for the second round, where the wider caption comes closest to the
    // meter.
    desk->commands().BetButton();
  }
}

}  // namespace
}  // namespace tavlero::screen::test
