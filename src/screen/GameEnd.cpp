/*
 * Ends a game that has reached its limit. EndGameOnLimit settles the limit's name, stores the
 * cash, stops the timers and reels and calls ShowEndOfGame, which draws the ending itself or, when
 * the title is merged into the wallpaper, leaves it to the state machine. The congratulation comes
 * last, once the end state is in place.
 */
#include "screen/GameEnd.h"

#include "platform/MessageService.h"
#include "platform/gui/Colours.h"
#include "platform/gui/StyledButton.h"
#include "screen/Playdesk.h"
#include "screen/ReelDisplay.h"
#include "screen/TitleBanner.h"
#include "screen/TitleBox.h"
#include "store/SettingSlots.h"

#include <algorithm>

namespace tavlero::screen {
namespace {

const QString kEndOfGame = QStringLiteral("End_of_Game");
const QString kEndOfGameTip = QStringLiteral("End_of_Game. A new one can be started from the Configuration Panel.");

}  // namespace

QString NameReachedLimit(const QString& callerName, int cash) {
  const SettingsArray& s = game().gameSettings;
  const int limit = s[slot::gameLimit];
  struct Figure {
    int first;
    int second;
    const char* name;
  };
  // During or outside free features: the rows 3..5 and 0..2 of the prize statistics.
  const Figure figures[] = {{75, 63, "Substitute prize limit"},
                            {71, 59, "Scatter prize limit"},
                            {79, 67, "Naturals prize limit"},
                            {slot::jackpotPaidTotal, slot::jackpotPaidTotal, "Jackpot limit"},
                            {slot::moneyBackPaidTotal, slot::moneyBackPaidTotal, "Money Back limit"}};
  // The array order decides when several figures sit at the limit: substitute prizes win over
  // scatter prizes, and cash is tested only after them all.
  for (const Figure& f : figures) {
    if (s[f.first] == limit || s[f.second] == limit) return QString::fromLatin1(f.name);
  }
  // Only equality counts: with a limit of 10000, a cash of 10400 does not match here.
  if (cash == limit) return QStringLiteral("Cash limit");
  if (s[slot::linesPlayedSum] == limit) return QStringLiteral("Multiline");
  return callerName;
}

QString CongratulationsText(const QString& limitName, int gameLimit) {
  return QStringLiteral("Congratulations, you have successfully completed your game!. The specified ") + limitName +
         QStringLiteral(" of ") + QString::number(gameLimit) +
         QStringLiteral(" in your Game Stats has been reached. You will need to start a new game by clicking the "
                        "start new Game button on the main Configuration Panel. Good luck and thank you for playing!");
}

GameEnd::GameEnd(Playdesk& desk) : desk_(desk) {}

void GameEnd::EndGameOnLimit(QString& name) {
  SettingsArray& s = game().gameSettings;
  DeskVariables& v = desk_.v;
  name = NameReachedLimit(name, v.cash);
  // Without cash, savedCash and gameOver stay as they were. With 10400 against a limit of 10000,
  // savedCash becomes 10000 while v.cash keeps 10400.
  if (v.cash > 0) {
    // The game keeps the cash the player really has, at most the limit.
    s[slot::savedCash] = std::min(v.cash, s[slot::gameLimit]);
    s[slot::gameOver] = 1;
  }
  SetCaption(desk_.ui.lblmisc[4], name + QLatin1Char('!'));
  DeskTimers& t = desk_.timers;
  // These stops must come before ShowEndOfGame, which may start waitimer again for the merged
  // title. stop() keeps each interval, so a later start() still works.
  for (GameTimer* timer : {&t.waitimer, &t.Prizemeter, &t.gamespinwait, &t.jackpot, &t.timoneyback}) timer->stop();
  desk_.reels().stop();
  v.freeSpinNumber = 0;
  v.freeGameNumber = 0;
  ShowEndOfGame();
  messages().show(CongratulationsText(name, s[slot::gameLimit]));
}

void GameEnd::ShowEndOfGame() {
  const SettingsArray& s = game().gameSettings;
  TitleBanner& title = desk_.title();
  desk_.ui.TA->setEnabled(false);
  const int back = s[slot::titleBackColour];
  if (back == -1) {
    if (title.merged()) {
      desk_.ui.TA->hide();
      play().spinStage = StageTitle;
      // start() does nothing at an interval of 0 or less, so this path relies on a positive
      // speedClass.
      desk_.timers.waitimer.setInterval(s[slot::speedClass] * 2);
      desk_.timers.waitimer.start();
      return;
    }
    title.TileTitleBitmap();
  } else {
    desk_.ui.TA->clearTo(gui::colourFromBgr(back));
  }
  title.DrawTitle(kEndOfGame, desk_.v.titleStyle);
  desk_.ui.lblmisc[4]->setToolTip(kEndOfGameTip);
  for (auto* button : desk_.ui.Candy) button->setToolTip(kEndOfGameTip);
  desk_.activatectrls();
}

}  // namespace tavlero::screen
