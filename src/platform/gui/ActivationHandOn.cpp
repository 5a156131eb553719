#include "platform/gui/ActivationHandOn.h"

#include "platform/gui/ProgramTurn.h"
#include "platform/gui/StandOver.h"
#include "platform/gui/WindowsOverInSight.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace tavlero::gui {
namespace {

const char kWatchName[] = "ActivationHandOn";

// The toolkit waits a tenth of a second for the window manager to name the
// next active window before it lets the activation of a closed window go;
// the hand-on after a close looks once that wait is over, so that what the
// toolkit does then cannot undo it.
constexpr int kAfterTheToolkitsWaitMs = 250;

// The modal window that blocks `window`, or nullptr.
QWindow* blockingModal(const QWindow& window) {
  QWindow* modal = QGuiApplication::modalWindow();
  if (!modal || !modal->isVisible()) return nullptr;
  // The modal window itself, and the windows over it (its boxes), take keys.
  for (const QWindow* tie = &window; tie; tie = tie->transientParent())
    if (tie == modal) return nullptr;
  if (modal->modality() == Qt::ApplicationModal) return modal;
  for (const QWindow* tie = modal->transientParent(); tie; tie = tie->transientParent())
    if (tie == &window) return modal;
  return nullptr;
}

// Once the activation under way has ended.
void bringToFrontLater(QWidget* window) {
  QTimer::singleShot(0, window, [window = QPointer<QWidget>(window)] {
    if (window && window->isVisible()) BringToFront(*window);
  });
}

class ActivationWatch : public QObject {
 public:
  explicit ActivationWatch(QGuiApplication& application) : QObject(&application) {
    setObjectName(QLatin1String(kWatchName));
    connect(&application, &QGuiApplication::focusWindowChanged, this, &ActivationWatch::activated);
  }

 private:
  void activated(QWindow* window) {
    QWidget* widget = WindowWidget(window);
    if (!widget) return;
    if (QWidget* front = ActivationGoesTo(*widget)) return bringToFrontLater(front);
    // A menu or a list that closes hands the keys back to its window itself.
    const bool popup = window->type() == Qt::Popup || window->type() == Qt::ToolTip;
    if (window->transientParent() && !popup)
      connect(window, &QWindow::visibleChanged, this, &ActivationWatch::shownOrHidden, Qt::UniqueConnection);
  }

  void shownOrHidden(bool shown) {
    auto* closed = qobject_cast<QWindow*>(sender());
    if (shown || !closed || QGuiApplication::focusWindow() != closed) return;
    QTimer::singleShot(kAfterTheToolkitsWaitMs, this,
                       [under = QPointer<QWindow>(closed->transientParent())] {
                         // A window of the program that has taken the activation meanwhile keeps it.
                         const QWindow* active = QGuiApplication::focusWindow();
                         if (active && active->isVisible()) return;
                         if (QWidget* below = WindowWidget(under))
                           if (QWidget* front = ActivationAfterClosing(*below)) BringToFrontInTheTurnTaken(*front);
                       });
  }
};

}  // namespace

void WatchActivations() {
  auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!application || application->findChild<QObject*>(QLatin1String(kWatchName), Qt::FindDirectChildrenOnly))
    return;
  WatchTheTurn();
  KeepWindowsOverInSight();
  new ActivationWatch(*application);
}

QWidget* ActivationGoesTo(const QWidget& window) {
  if (const QWindow* handle = window.windowHandle())
    if (QWidget* modal = WindowWidget(blockingModal(*handle))) {
      QWidget* front = WindowInFront(*modal);
      return front ? front : modal;
    }
  return window.isEnabled() ? nullptr : WindowInFront(window);
}

QWidget* ActivationAfterClosing(QWidget& under) {
  if (!under.isVisible()) return nullptr;
  // The windows in sight are all tied, one over another, to the one at the bottom.
  QWidget& bottom = WindowAtTheBottom(under);
  std::vector<QWidget*> ties = WindowsOver(bottom);
  ties.push_back(&bottom);
  for (QWidget* window : ShownWindows())
    if (std::find(ties.begin(), ties.end(), window) == ties.end()) return nullptr;
  QWidget* front = WindowInFront(under);
  return front ? front : &under;
}

}  // namespace tavlero::gui
