#include "platform/gui/WindowsOverInSight.h"

#include "platform/gui/ApplicationWatch.h"
#include "platform/gui/DesktopShowing.h"
#include "platform/gui/ProgramTurn.h"
#include "platform/gui/StandOver.h"
#include "platform/gui/WindowManagerWatch.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace tavlero::gui {
namespace {

const char kWatchName[] = "WindowsOverInSight";

class InSightWatch : public QObject {
 public:
  explicit InSightWatch(QCoreApplication& application) : QObject(&application) {
    setObjectName(QLatin1String(kWatchName));
    application.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() != QEvent::WindowStateChange || !receiver->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(receiver);
    if (!window->isWindow() || !window->isMinimized()) return false;
    QWidget& bottom = WindowAtTheBottom(*window);
    if (&bottom == window || !ProgramHasTheTurn()) return false;
    // Once the window manager has done with what it was doing: it may be
    // minimising the bottom window too, which then stays down with them, or
    // showing the desktop, when they all stay down.
    AfterTheWindowManager(*this, [bottom = QPointer<QWidget>(&bottom)] {
      if (bottom && bottom->isVisible() && !bottom->isMinimized() && !DesktopShown()) BringBackWithWindowsOver(*bottom);
    });
    return false;
  }
};

}  // namespace

void KeepWindowsOverInSight() {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application || ApplicationWatch<QObject>(kWatchName)) return;
  new InSightWatch(*application);
}

}  // namespace tavlero::gui
