#include "platform/gui/DesktopShowing.h"

#include "platform/gui/ApplicationWatch.h"
#include "platform/gui/StandOver.h"
#include "platform/gui/WindowManagerWatch.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace tavlero::gui {
namespace {

const char kWatchName[] = "DesktopShowing";

class DesktopWatch : public QObject {
 public:
  explicit DesktopWatch(QGuiApplication& application) : QObject(&application) {
    setObjectName(QLatin1String(kWatchName));
    // The window manager gave one of the windows the keys itself once the
    // showing ended (openbox does), or the player did: a window it brings
    // back later is the player's to bring.
    connect(&application, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
      if (!shown_ && WindowWidget(window)) stopWatching();
    });
  }

  bool shown() const { return shown_; }

  void tell(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    if (shown) {
      stopWatching();
      // The toolkit hears of the activation's moving away only later.
      held_ = QApplication::activeWindow();
      broughtBack_ = false;
      if (held_) startWatching();
    } else if (broughtBack_) {
      bringBack();
    }
  }

 protected:
  // Watches for the window manager bringing back a window of the ties that
  // held the keys: IceWM may do so just before it says the showing ended.
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() != QEvent::WindowStateChange || !receiver->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(receiver);
    const bool broughtBack =
        static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized && !window->isMinimized();
    if (!broughtBack || !held_ || &WindowAtTheBottom(*window) != &WindowAtTheBottom(*held_)) return false;
    broughtBack_ = true;
    if (!shown_) bringBack();
    return false;
  }

 private:
  // Once the window manager has done with the end of the showing: it brings
  // back the other windows of the ties too, in an order of its own, and may
  // hand the keys to another program (IceWM does).
  void bringBack() {
    stopWatching();
    QWidget* bottom = held_ ? &WindowAtTheBottom(*held_) : nullptr;
    if (!bottom) return;
    AfterTheWindowManager(*bottom, [bottom = QPointer<QWidget>(bottom)] {
      if (bottom && bottom->isVisible() && !DesktopShown()) BringBackWithWindowsOver(*bottom);
    });
  }

  void startWatching() {
    if (watching_) return;
    QCoreApplication::instance()->installEventFilter(this);
    watching_ = true;
  }

  void stopWatching() {
    if (!watching_) return;
    QCoreApplication::instance()->removeEventFilter(this);
    watching_ = false;
  }

  bool shown_ = false;
  bool watching_ = false;
  bool broughtBack_ = false;
  QPointer<QWidget> held_;
};

DesktopWatch* watch(bool make) {
  auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!application) return nullptr;
  auto* found = ApplicationWatch<DesktopWatch>(kWatchName);
  return found || !make ? found : new DesktopWatch(*application);
}

}  // namespace

bool DesktopShown() {
  const DesktopWatch* desktop = watch(false);
  return desktop && desktop->shown();
}

void TellDesktopShown(bool shown) {
  if (DesktopWatch* desktop = watch(shown)) desktop->tell(shown);
}

}  // namespace tavlero::gui
