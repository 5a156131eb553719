#include "platform/gui/ActivationHandOn.h"

#include "platform/gui/ApplicationWatch.h"
#include "platform/gui/ProgramTurn.h"
#include "platform/gui/StandOver.h"
#include "platform/gui/WindowsOverInSight.h"
#include "platform/gui/WindowManagerWatch.h"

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

// The window at the bottom of the ties and every window over it, once the
// activation under way has ended.
void bringBackTiesLater(QWidget& window) {
  QWidget& bottom = WindowAtTheBottom(window);
  AfterTheWindowManager(bottom, [bottom = QPointer<QWidget>(&bottom)] {
    if (bottom && bottom->isVisible() && ProgramHasTheTurn()) BringBackWithWindowsOver(*bottom);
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
    if (TiesDown(*widget)) return bringBackTiesLater(*widget);
    if (QWidget* front = ActivationGoesTo(*widget)) return BringToFrontAfterTheActivation(*front);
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
  if (!application || ApplicationWatch<QObject>(kWatchName)) return;
  WatchTheTurn();
  WatchTheWindowManager();
  KeepWindowsOverInSight();
  new ActivationWatch(*application);
}

void BringToFrontAfterTheActivation(QWidget& window) {
  AfterTheWindowManager(window, [window = QPointer<QWidget>(&window)] {
    if (window && window->isVisible()) BringToFront(*window);
  });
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
