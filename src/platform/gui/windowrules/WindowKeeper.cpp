#include "platform/gui/windowrules/WindowKeeper.h"

#include "platform/gui/windowrules/WindowRule.h"
#include "platform/gui/windowrules/WindowSystem.h"
#include "platform/gui/windowrules/WindowTies.h"

#include <QApplication>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <vector>

namespace tavlero::gui {
namespace {

const char kKeeperName[] = "WindowKeeper";
const char kHoldsInSight[] = "tavleroHoldsInSight";
const char kTurnAtItsState[] = "tavleroTurnAtItsState";

void showAgain(QWidget& window) {
  if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
}

// Shown again, raised and made active: the window manager has activated
// another window, which the toolkit may not have been told of (a blocked one).
void bringForward(QWidget& window) {
  showAgain(window);
  window.raise();
  window.activateWindow();
}

// True when a window standing over `bottom` is minimised.
bool overDown(const QWidget& bottom) {
  const std::vector<QWidget*> over = WindowsOver(bottom);
  return std::any_of(over.begin(), over.end(), [](const QWidget* each) { return each->isMinimized(); });
}

// The window that takes the keys of a tie: the one in front (that in front of
// the modal window, when one blocks it).
QWidget& keysOf(QWidget& bottom) {
  QWidget* front = WindowInFront(bottom);
  if (!front) front = &bottom;
  QWidget* on = ActivationGoesTo(*front);
  return on ? *on : *front;
}

class Keeper : public QObject, public WindowSystemListener {
 public:
  Keeper() : QObject(QCoreApplication::instance()) {
    setObjectName(QLatin1String(kKeeperName));
    if (WindowWidget(QGuiApplication::focusWindow())) turn_.activated(true);
    system_ = new WindowSystem(*this, *this);
  }

  bool programsTurn() const { return turn_.programs(); }
  WindowSystem& system() { return *system_; }

  void askToTheFront(QWidget& window) {
    TieHeard asked;
    asked.askedToTheFront = true;
    hear(window, asked).asked = &window;
  }

  void activated(QWidget& window) override {
    lastActive_ = &window;
    TieHeard activation;
    activation.activated = true;
    hear(window, activation).activated = &window;
  }

  void activeWindowIs(Active active) override {
    turn_.activated(active == Active::Programs);
    // A showing ended in another program: the program waits for it no more.
    if (active == Active::AnotherPrograms) awaitingTheKeys_ = broughtBack_ = nullptr;
  }

  void playersInput() override {
    turn_.playersInput();
    broughtBack_ = nullptr;
  }

  void showing(bool shown) override {
    if (shown && !showing_) {
      awaitingTheKeys_ = turn_.programs() && lastActive_ ? &WindowAtTheBottom(*lastActive_) : nullptr;
      turn_.showingStarted();
      // A window manager minimises the windows before it says the showing
      // started (IceWM, xfwm4): those minimises are the showing's.
      for (QWidget* window : QApplication::topLevelWidgets())
        if (window->property(kTurnAtItsState).isValid()) window->setProperty(kTurnAtItsState, false);
      for (Pending& tie : pending_)
        if (tie.turnAtTheMinimise) tie.turnAtTheMinimise = false;
    }
    showing_ = shown;
  }

  void stateChanging(QWidget& window) override {
    window.setProperty(kTurnAtItsState, turn_.programs());
  }

  void minimised(QWidget& window) override {
    TieHeard minimise;
    (&WindowAtTheBottom(window) == &window ? minimise.bottomMinimised : minimise.overMinimised) = true;
    // Judged in the turn as the window manager minimised it: it may give
    // another program the keys as it does.
    const QVariant turn = window.property(kTurnAtItsState);
    hear(window, minimise).turnAtTheMinimise = turn.isValid() ? turn.toBool() : turn_.programs();
  }

  void backInSight(QWidget& window) override {
    TieHeard back;
    back.backInSight = true;
    hear(window, back);
  }

  void closedWhileActive(QWidget& under) override {
    TieHeard closed;
    closed.closedWhileActive = true;
    hear(under, closed).under = &under;
  }

 private:
  // What was heard of one tie since the program last acted on it.
  struct Pending {
    QPointer<QWidget> bottom;
    TieHeard heard;
    QPointer<QWidget> activated;
    QPointer<QWidget> asked;
    QPointer<QWidget> under;
    std::optional<bool> turnAtTheMinimise;
  };

  Pending& hear(QWidget& window, const TieHeard& what) {
    QWidget* bottom = &WindowAtTheBottom(window);
    auto found = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& each) { return each.bottom == bottom; });
    if (found == pending_.end()) found = pending_.insert(pending_.end(), Pending{bottom, {}, {}, {}, {}, {}});
    found->heard |= what;
    // One decision a tie, once the window manager has done with what it
    // was doing: a showing it starts by activating a window of the program,
    // a minimise of the windows over the one it minimised.
    if (!settling_) {
      settling_ = true;
      system_->afterTheWindowManager(*this, [this] { settle(); });
    }
    return *found;
  }

  void settle() {
    settling_ = false;
    std::vector<Pending> due;
    due.swap(pending_);
    for (const Pending& tie : due)
      if (tie.bottom && tie.bottom->isVisible()) decide(tie);
  }

  TieNow tieNow(const Pending& tie) const {
    QWidget& bottom = *tie.bottom;
    TieNow now;
    now.bottomDown = bottom.isMinimized();
    now.overDown = overDown(bottom);
    now.bottomHoldsInSight = bottom.property(kHoldsInSight).toBool();
    now.activeTakesNoKeys = tie.activated && ActivationGoesTo(*tie.activated);
    now.awaitsTheKeys = awaitingTheKeys_ == &bottom || broughtBack_ == &bottom;
    now.frontActive = QApplication::activeWindow() == &keysOf(bottom);
    return now;
  }

  void decide(const Pending& tie) {
    const Deed deed = DecideForTie(tie.heard, tieNow(tie), tie.turnAtTheMinimise.value_or(turn_.programs()));
    // The first activation of the program's windows ends the wait.
    if (tie.heard.activated) awaitingTheKeys_ = nullptr;
    QWidget& bottom = *tie.bottom;
    switch (deed) {
      case Deed::Leave: return;
      case Deed::ShowAgain:
        awaitingTheKeys_ = &bottom;
        return showTieAgain(bottom);
      case Deed::BringBack:
        // A window manager that activates a window it maps after the
        // program's activation (fluxbox) is answered once, not in turns.
        broughtBack_ = broughtBack_ == &bottom ? nullptr : &bottom;
        return bringBack(bottom, tie.asked);
      case Deed::HandOn: return handOn(tie);
    }
  }

  static void showTieAgain(QWidget& bottom) {
    showAgain(bottom);
    for (QWidget* over : WindowsOver(bottom)) showAgain(*over);
  }

  // Each window raised over the one it stands over, the keys to the one asked
  // or the one in front: one activation. A window shown again is mapped
  // first, and raised once the window manager has done with mapping it (it
  // may raise and activate what it maps).
  void bringBack(QWidget& bottom, QWidget* asked) {
    const auto raiseAndActivate = [bottom = QPointer<QWidget>(&bottom), asked = QPointer<QWidget>(asked)] {
      if (!bottom || !bottom->isVisible()) return;
      bottom->raise();
      for (QWidget* over : WindowsOver(*bottom)) over->raise();
      QWidget* keys = asked ? ActivationGoesTo(*asked) : nullptr;
      if (!keys) keys = asked ? asked.data() : &keysOf(*bottom);
      if (QApplication::activeWindow() != keys) keys->activateWindow();
    };
    if (!bottom.isMinimized() && !overDown(bottom)) return raiseAndActivate();
    showTieAgain(bottom);
    system_->afterTheWindowManager(*this, raiseAndActivate);
  }

  static void handOn(const Pending& tie) {
    QWidget* to = nullptr;
    if (tie.heard.closedWhileActive && tie.under) to = ActivationAfterClosing(*tie.under);
    else if (tie.activated) to = ActivationGoesTo(*tie.activated);
    if (to) bringForward(*to);
  }

  WindowSystem* system_ = nullptr;
  PlayersTurn turn_;
  bool showing_ = false;
  bool settling_ = false;
  QPointer<QWidget> lastActive_;
  // The bottom of the tie that awaits the keys (TieNow), until a window of
  // the program or another program's takes the activation.
  QPointer<QWidget> awaitingTheKeys_;
  // The bottom of the tie the program last brought back, until the player's
  // input or another program's activation: the window manager's own
  // activation of a window of it then is handed on to the window in front.
  QPointer<QWidget> broughtBack_;
  std::vector<Pending> pending_;
};

Keeper* keeper() {
  QCoreApplication* application = QCoreApplication::instance();
  if (!qobject_cast<QGuiApplication*>(application)) return nullptr;
  auto* found = application->findChild<Keeper*>(QLatin1String(kKeeperName), Qt::FindDirectChildrenOnly);
  return found ? found : new Keeper;
}

}  // namespace

void WatchWindows() { keeper(); }

bool ProgramHasTheTurn() {
  const Keeper* keeping = keeper();
  return keeping && keeping->programsTurn();
}

void BringToFront(QWidget& window) {
  if (Keeper* keeping = keeper()) keeping->askToTheFront(window);
}

void HoldInSight(QWidget& window) {
  window.setProperty(kHoldsInSight, true);
  WatchWindows();
}

void AfterTheWindowManager(QObject& context, std::function<void()> then) {
  if (Keeper* keeping = keeper()) keeping->system().afterTheWindowManager(context, std::move(then));
}

void TellDesktopShown(bool shown) {
  if (Keeper* keeping = keeper()) keeping->showing(shown);
}

}  // namespace tavlero::gui
