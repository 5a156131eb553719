#include "platform/gui/WindowsOverInSight.h"

#include "platform/gui/StandOver.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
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
    if (&bottom == window) return false;
    // Once the window manager's change has been taken in: it may be
    // minimising the bottom window too, which then stays down with them.
    QTimer::singleShot(0, this, [bottom = QPointer<QWidget>(&bottom)] {
      if (bottom && bottom->isVisible() && !bottom->isMinimized()) ShowAgainWindowsOver(*bottom);
    });
    return false;
  }
};

}  // namespace

void KeepWindowsOverInSight() {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application || application->findChild<QObject*>(QLatin1String(kWatchName), Qt::FindDirectChildrenOnly))
    return;
  new InSightWatch(*application);
}

}  // namespace tavlero::gui
