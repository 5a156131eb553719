#include "platform/gui/StandOver.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace tavlero::gui {
namespace {

const char kGreyedWatchName[] = "GreyedWindowsHandOn";

// A popup (a menu, a combo's list) is tied to its window too, but the window
// manager does not manage it: it stands over nothing.
bool managed(const QWidget& window) {
  const Qt::WindowType type = window.windowType();
  return type != Qt::Popup && type != Qt::ToolTip;
}

QWidget* widgetOf(const QWindow* handle) {
  if (!handle) return nullptr;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->windowHandle() == handle) return window;
  return nullptr;
}

// The shown windows tied over `under`, in the order they were made.
std::vector<QWidget*> windowsOver(const QWidget& under) {
  std::vector<QWidget*> over;
  const QWindow* handle = under.windowHandle();
  if (!handle) return over;
  for (const QWindow* window : QGuiApplication::topLevelWindows()) {
    if (window->transientParent() != handle) continue;
    QWidget* widget = widgetOf(window);
    if (widget && widget != &under && widget->isVisible() && managed(*widget)) over.push_back(widget);
  }
  return over;
}

// A tie that loops back (a window tied over one tied over it) ends the walk.
int deepestTie() { return static_cast<int>(QGuiApplication::topLevelWindows().size()); }

void showAgain(QWidget& window) {
  if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
}

void bringBackOver(QWidget& under, int depth) {
  if (depth > deepestTie()) return;
  for (QWidget* window : windowsOver(under)) {
    showAgain(*window);
    window->raise();
    bringBackOver(*window, depth + 1);
  }
}

// The window manager activated a greyed window: the window in front of it
// takes the activation, once the one under way has ended.
void handOnFromGreyed(const QWindow* activated) {
  const QWidget* window = widgetOf(activated);
  if (!window || window->isEnabled()) return;
  QWidget* front = WindowInFront(*window);
  if (!front) return;
  QTimer::singleShot(0, front, [front = QPointer<QWidget>(front)] {
    if (front && front->isVisible()) BringToFront(*front);
  });
}

// Once an application: from the first window tied over another on.
void watchGreyedWindows() {
  auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!application || application->findChild<QObject*>(QLatin1String(kGreyedWatchName), Qt::FindDirectChildrenOnly))
    return;
  auto* watch = new QObject(application);
  watch->setObjectName(QLatin1String(kGreyedWatchName));
  QObject::connect(application, &QGuiApplication::focusWindowChanged, watch, &handOnFromGreyed);
}

}  // namespace

void StandOver(QWidget& window, const QWidget* under) {
  if (under) under = under->window();
  if (!under || under == &window || !under->windowHandle()) return;
  // The window's own platform window, made now, takes the tie.
  window.winId();
  if (QWindow* handle = window.windowHandle()) handle->setTransientParent(under->windowHandle());
  watchGreyedWindows();
}

QWidget* WindowInFront(const QWidget& under) {
  QWidget* front = nullptr;
  for (int depth = 0; depth <= deepestTie(); ++depth) {
    const std::vector<QWidget*> over = windowsOver(front ? *front : under);
    if (over.empty()) break;
    front = over.back();
  }
  return front;
}

void BringToFront(QWidget& window) {
  showAgain(window);
  window.raise();
  window.activateWindow();
}

void BringBackWindowsOver(QWidget& window) {
  bringBackOver(window, 0);
  QWidget* front = WindowInFront(window);
  BringToFront(front ? *front : window);
}

}  // namespace tavlero::gui
