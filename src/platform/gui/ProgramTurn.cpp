#include "platform/gui/ProgramTurn.h"

#include "platform/gui/ApplicationWatch.h"
#include "platform/gui/DesktopShowing.h"
#include "platform/gui/StandOver.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace tavlero::gui {
namespace {

const char kWatchName[] = "ProgramTurn";

bool playersPress(const QEvent& event) {
  if (!event.spontaneous()) return false;
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
      return true;
    default:
      return false;
  }
}

// Every window of the program shows its widgets.
bool programsOwn(const QWindow* window) { return WindowWidget(window) != nullptr; }

class TurnWatch : public QObject {
 public:
  explicit TurnWatch(QGuiApplication& application)
      : QObject(&application), held_(programsOwn(QGuiApplication::focusWindow())) {
    setObjectName(QLatin1String(kWatchName));
    application.installEventFilter(this);
    // An activation, of one of the program's windows or away from them all,
    // ends the turn a press gave: from then on the activation tells. A window
    // of the program that closes while active leaves the keys with the
    // program until the window system moves them (the toolkit forgets the
    // active window at once, and says nothing).
    connect(&application, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
      pressed_ = false;
      held_ = programsOwn(window);
    });
    connect(&application, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
      if (state == Qt::ApplicationActive) return;
      pressed_ = false;
      held_ = false;
    });
  }

  // The toolkit names the window it activates before it tells the windows,
  // and tells them before it says the activation moved: inside the
  // activation's own events the program has the turn already.
  bool hasTheTurn() const { return programsOwn(QGuiApplication::focusWindow()) || held_ || pressed_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (playersPress(*event)) pressed_ = true;
    return false;
  }

 private:
  bool held_ = false;
  bool pressed_ = false;
};

TurnWatch* watch() { return ApplicationWatch<TurnWatch>(kWatchName); }

}  // namespace

void WatchTheTurn() {
  auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (application && !watch()) new TurnWatch(*application);
}

bool ProgramHasTheTurn() {
  if (DesktopShown()) return false;
  if (const TurnWatch* turn = watch()) return turn->hasTheTurn();
  return programsOwn(QGuiApplication::focusWindow());
}

}  // namespace tavlero::gui
