/*
 * Turns the player's input on the game screen into actions, whether it comes from the keyboard,
 * the two buttons, the mouse, a thumbnail or the pop-up menu. Keys are translated by KeyOf, judged
 * by RouteKey and carried out by act(), while menu entries arrive by name and are judged by
 * MenuEntryActs. Both judgements rest on the snapshot that activity() takes of the timers,
 * counters and reels. The menu itself lives in a separate window that may be unloaded and loaded
 * again, so ConnectMenu() runs before each use of it.
 */
#include "screen/DeskCommands.h"

#include "app/SoundAndMusic.h"
#include "platform/RandomSource.h"
#include "platform/gui/CommandTurn.h"
#include "platform/gui/KeyRepeats.h"
#include "platform/gui/windowrules/WindowKeeper.h"
#include "screen/ClickableImage.h"
#include "screen/DeskLeaving.h"
#include "screen/MoneyBackDisplay.h"
#include "screen/NeighbourWindows.h"
#include "screen/PayoutMeter.h"
#include "screen/Playdesk.h"
#include "screen/RulesCalls.h"
#include "screen/ReelDisplay.h"
#include "screen/SpinPreparation.h"
#include "screen/SpinStateMachine.h"
#include "stats/Zhidden.h"
#include "store/SettingSlots.h"

#include <QAction>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <cmath>

namespace tavlero::screen {
namespace {

SettingsArray& settings() { return game().gameSettings; }

// How often an open pop-up menu looks again at what the screen refuses.
constexpr int kMenuFollowMs = 250;

void playBetSound() { PlaySoundEffect(game().gameStrings[slot::soundFiles + 1], false); }

void bringPictureInfoForward() {
  if (Zhidden* info = zhiddenForm()) gui::BringToFront(*info);
}

}  // namespace

DeskCommands::DeskCommands(Playdesk& desk) : desk_(desk) {}

// Built afresh at each call and never kept, since timers and counters change between events. The
// threshold of 10 matches ThumbnailClicked(), which stores the slot number plus 10.
DeskActivity DeskCommands::activity() const {
  const DeskTimers& t = desk_.timers;
  DeskActivity a;
  a.pictureInfoOpen = play().hiddenFormMode >= 10;
  a.meterRunning = t.Prizemeter.isActive();
  a.blinkRunning = t.jackpot.isActive() || t.timoneyback.isActive();
  a.sequenceRunning = desk_.v.freeSpinNumber > 0 || desk_.v.freeGameNumber > 0;
  a.waitimerRunning = t.waitimer.isActive();
  a.gamespinwaitRunning = t.gamespinwait.isActive();
  a.reelsTurning = desk_.machine().animating();
  a.spinStage = play().spinStage;
  return a;
}

void DeskCommands::Cyclemultibets() {
  DeskVariables& v = desk_.v;
  SettingsArray& s = settings();
  desk_.hideWinRays();
  SetLabelTextColour(desk_.ui.lblmisc[0], s[slot::wallpaperTextColour]);
  // The slot at betMultiplierIndex holds the index and the slots after it hold the multipliers, so
  // its address serves as an array counted from 1. With index 2 stored and a multiplier in the
  // third slot, the result is 3 and the bet is read from betMultiplierIndex + 3.
  const int index = NextBetMultiplierIndex(s[slot::betMultiplierIndex], &s[slot::betMultiplierIndex]);
  v.betMultiplier = s[slot::betMultiplierIndex + index];
  if (v.betMultiplier >= 1 && v.betMultiplier <= 10) {
    SetCaption(desk_.ui.lblmisc[0], QStringLiteral("BET %1X").arg(v.betMultiplier));
    desk_.fitBetCaption();
    s[slot::betMultiplierIndex] = index;
    playBetSound();
  }
  // With this setting on, a bet change also draws a new reel sequence: a draw of 0.6 gives 4 x 0.6
  // + 1 = 3.4, so sequence 3.
  if (s[slot::betToggleShufflesSpin] == 1) {
    desk_.reels().animation().sequenceSelector =
        static_cast<int>(std::floor(4.0 * randomSource().next() + 1));
  }
}

void DeskCommands::ChooseLines(int linesMinusOne) {
  playBetSound();
  settings()[slot::linesBetMinusOne] = linesMinusOne;
  desk_.indicln();
}

// StepCheat sees ordinary spins too, with false, and must hear of the spin before the preparation
// starts.
void DeskCommands::Spin(bool cheat) {
  StepCheat(cheat);
  desk_.preparation().Preparetospin();
}

void DeskCommands::act(DeskKey key) {
  switch (key) {
    case DeskKey::Line1: ChooseLines(0); break;
    case DeskKey::Line2: ChooseLines(1); break;
    case DeskKey::Line3: ChooseLines(2); break;
    case DeskKey::About: desk_.leaving().Frmaboutt(); break;
    case DeskKey::Cheat: Spin(true); break;
    case DeskKey::ChangeDirectory: desk_.leaving().Changedir(); break;
    case DeskKey::Music:
      // ConnectMenu() loads the menu window when needed; without it the pointer used in the next
      // statement could be null.
      ConnectMenu();
      zhiddenForm()->Musicc_Click();
      break;
    case DeskKey::QuoteSound:
      ConnectMenu();
      zhiddenForm()->Thumbb_Click();
      break;
    case DeskKey::Sound:
      ConnectMenu();
      zhiddenForm()->Soundd_Click();
      break;
    case DeskKey::Title: desk_.TA_Click(); break;
    case DeskKey::ChangeBet:
      Cyclemultibets();
      desk_.activatectrls();
      break;
    case DeskKey::Configuration: desk_.leaving().Configurationn(); break;
    case DeskKey::Spin: Spin(false); break;
    case DeskKey::Menu: PopUpMenu(); break;
    case DeskKey::Quit: desk_.leaving().Quitt(); break;
    case DeskKey::Help: OpenGameScreenHelp(); break;
    case DeskKey::None: break;
  }
}

void DeskCommands::KeyDown(QKeyEvent* event) {
  // Noted even for keys that are then refused, because leaving the screen reads this flag to
  // decide whether to unload the menu window.
  desk_.v.keyboardUsedLast = kTrue;
  // The keys belong to the player only once the controls are given back.
  if (!desk_.v.keyPreview && play().hiddenFormMode < 10) return;
  const DeskKey key = KeyOf(event->key(), event->modifiers() & Qt::KeypadModifier);
  switch (RouteKey(key, activity(), gui::IsKeyRepeat(*event))) {
    case KeyRoute::BringPictureInfoForward: bringPictureInfoForward(); break;
    case KeyRoute::FinishMeter: desk_.payout().FinishMeterNow(); break;
    case KeyRoute::EndBlink: desk_.moneyBack().HurryBlink(); break;
    case KeyRoute::Ignore: break;
    case KeyRoute::Act: act(key); break;
  }
}

// While the picture information shows, a left click only brings it forward and a right click does
// nothing here. Otherwise only the right button acts: a meter still counting is finished before
// the menu opens over it.
void DeskCommands::MouseDown(QMouseEvent* event) {
  desk_.v.keyboardUsedLast = kFalse;
  if (play().hiddenFormMode >= 10) {
    if (event->button() != Qt::RightButton) bringPictureInfoForward();
    return;
  }
  if (event->button() != Qt::RightButton) return;
  settings()[slot::screenFlowState] = 0;
  if (desk_.timers.Prizemeter.isActive()) desk_.payout().FinishMeterNow();
  desk_.timers.Prizeflash.stop();
  PopUpMenu();
}

void DeskCommands::MouseUp(QMouseEvent* event) {
  if (event->button() != Qt::RightButton) return;
  desk_.v.controlsLocked = kTrue;
  PopUpMenu();
}

void DeskCommands::DoubleClick() {
  desk_.v.controlsLocked = kTrue;
  PopUpMenu();
}

void DeskCommands::Activate() {
  if (play().hiddenFormMode >= 10) bringPictureInfoForward();
}

void DeskCommands::SpinButton() { Spin(false); }

void DeskCommands::BetButton() {
  Cyclemultibets();
  desk_.activatectrls();
}

void DeskCommands::ThumbnailClicked(int slot) {
  // The picture information replaces the menu window while it shows.
  if (!ShowPictureInformation(slot)) return;
  unloadZhidden();
  // Slot 3 gives 13, and from 10 upwards keys and clicks are sent to the picture information
  // instead of the game.
  play().hiddenFormMode = slot + 10;
  Zhidden& info = loadZhidden(&desk_);
  // The thumbnail's corner is mapped to screen coordinates, to match the desk's frame rectangle
  // passed beside it.
  const QWidget* thumbnail = desk_.ui.imgprizethumb[slot];
  info.placeBesideThumbnail(QRect(thumbnail->mapToGlobal(QPoint(0, 0)), thumbnail->size()),
                            desk_.frameGeometry());
}

void DeskCommands::QuoteClicked() { PlaySoundEffect(kQuoteSoundToken, false); }

void DeskCommands::ConnectMenu() {
  Zhidden& holder = loadZhidden();
  // The mark sits on the menu window, not in this class: a second call adds no double connections,
  // yet a freshly loaded window has no mark and is connected anew.
  if (holder.property("playdeskConnected").toBool()) return;
  holder.setProperty("playdeskConnected", true);
  for (const char* name : {"Spinner", "ChangeBet", "Changeln1", "Changeln2", "Changeln3", "Cheat",
                           "Configurationn", "ChangeDirectory", "Helpp", "Quitt", "About", "Titleadjust"}) {
    // These names must match the strings tested in menuEntry() and MenuEntryActs().
    QAction* action = holder.entry(QString::fromLatin1(name));
    if (!action) continue;
    const QString entry = QString::fromLatin1(name);
    QPointer<Playdesk> desk(&desk_);
    QObject::connect(action, &QAction::triggered, &desk_, [this, desk, entry] {
      if (!desk) return;
      const gui::CommandTurn turn(desk);
      if (turn) menuEntry(entry);
    });
  }
  QObject::connect(&holder, &Zhidden::musicTimerWanted, &desk_,
                   [this](bool on) { desk_.timers.midiplay.setEnabled(on); });
  // The menu may stay open while a spin ends: the entries follow the screen.
  auto* follow = new QTimer(holder.OptionZ());
  follow->setInterval(kMenuFollowMs);
  QObject::connect(follow, &QTimer::timeout, &desk_, [this] { GreyRefusedEntries(); });
  // The timer runs only while the menu is open, and as the menu's child it is destroyed with it.
  QObject::connect(holder.OptionZ(), &QMenu::aboutToShow, follow, qOverload<>(&QTimer::start));
  QObject::connect(holder.OptionZ(), &QMenu::aboutToHide, follow, &QTimer::stop);
}

void DeskCommands::GreyRefusedEntries() {
  Zhidden* holder = zhiddenForm();
  if (!holder) return;
  const DeskActivity now = activity();
  for (QAction* action : holder->OptionZ()->actions()) {
    // Actions without an object name keep their state. Names that MenuEntryActs does not list come
    // out enabled.
    if (!action->objectName().isEmpty()) action->setEnabled(MenuEntryActs(action->objectName(), now));
  }
}

void DeskCommands::PopUpMenu() {
  ConnectMenu();
  // Greyed before the menu shows, as the follow timer first fires only after a full interval.
  GreyRefusedEntries();
  if (Zhidden* holder = zhiddenForm()) holder->OptionZ()->popup(QCursor::pos());
}

void DeskCommands::menuEntry(const QString& name) {
  // Asked again at the click, since the greying may be up to one timer interval old.
  if (!MenuEntryActs(name, activity())) return;
  if (name == QLatin1String("Spinner")) {
    Spin(false);
  } else if (name == QLatin1String("ChangeBet")) {
    BetButton();
  } else if (name.startsWith(QLatin1String("Changeln"))) {
    // The last character is the line count: "Changeln3" gives 3, passed on as 2.
    ChooseLines(name.right(1).toInt() - 1);
    desk_.activatectrls();
  } else if (name == QLatin1String("Cheat")) {
    Spin(true);
  } else if (name == QLatin1String("Helpp")) {
    OpenGameScreenHelp();
  } else if (name == QLatin1String("Titleadjust")) {
    desk_.TA_Click();
  } else {
    // Leaving: the menu has closed before the game screen saves and goes, or
    // before the statistics page, which unloads the menu's holder, opens.
    QPointer<Playdesk> desk(&desk_);
    // The desk and the name are captured by value and `this` is not, because the desk may be
    // destroyed before the event loop gets here.
    QTimer::singleShot(0, &desk_, [desk, name] {
      if (!desk) return;
      // Dropped when another command is on its way by now.
      const gui::CommandTurn turn(desk);
      if (!turn) return;
      // About returns early, as opening the statistics page takes care of the menu's holder
      // itself.
      if (name == QLatin1String("About")) {
        desk->leaving().Frmaboutt();
        return;
      }
      if (name == QLatin1String("Configurationn")) desk->leaving().Configurationn();
      if (name == QLatin1String("ChangeDirectory")) desk->leaving().Changedir();
      if (name == QLatin1String("Quitt")) desk->leaving().Quitt();
      // UnloadGameForms() drops the menu window only when the keyboard was used last, so after a
      // mouse command it is unloaded here. Nothing may touch the desk by now, as leaving has
      // unloaded it.
      unloadZhidden();
    });
  }
}

}  // namespace tavlero::screen
