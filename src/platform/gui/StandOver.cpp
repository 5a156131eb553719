#include "platform/gui/StandOver.h"

#include "platform/gui/ActivationHandOn.h"
#include "platform/gui/ProgramTurn.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace tavlero::gui {
namespace {

// A popup (a menu, a combo's list) is tied to its window too, but the window
// manager does not manage it: it stands over nothing.
bool managed(const QWidget& window) {
  const Qt::WindowType type = window.windowType();
  return type != Qt::Popup && type != Qt::ToolTip;
}

// The shown windows tied over `under`, in the order they were made.
std::vector<QWidget*> windowsTiedOver(const QWidget& under) {
  std::vector<QWidget*> over;
  const QWindow* handle = under.windowHandle();
  if (!handle) return over;
  for (const QWindow* window : QGuiApplication::topLevelWindows()) {
    if (window->transientParent() != handle) continue;
    QWidget* widget = WindowWidget(window);
    if (widget && widget != &under && widget->isVisible() && managed(*widget)) over.push_back(widget);
  }
  return over;
}

// A tie that loops back (a window tied over one tied over it) ends the walk.
int deepestTie() { return static_cast<int>(QGuiApplication::topLevelWindows().size()); }

void showAgain(QWidget& window) {
  if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
}

// Each window before the windows over it.
void collectOver(const QWidget& under, int depth, std::vector<QWidget*>& over) {
  if (depth > deepestTie()) return;
  for (QWidget* window : windowsTiedOver(under)) {
    over.push_back(window);
    collectOver(*window, depth + 1, over);
  }
}

}  // namespace

void StandOver(QWidget& window, const QWidget* under) {
  if (under) under = under->window();
  if (!under || under == &window || !under->windowHandle()) return;
  // The window's own platform window, made now, takes the tie.
  window.winId();
  if (QWindow* handle = window.windowHandle()) handle->setTransientParent(under->windowHandle());
  WatchActivations();
}

QWidget* WindowWidget(const QWindow* handle) {
  if (!handle) return nullptr;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->windowHandle() == handle) return window;
  return nullptr;
}

QWidget& WindowAtTheBottom(QWidget& window) {
  QWidget* bottom = &window;
  for (int depth = deepestTie(); depth > 0; --depth) {
    const QWindow* handle = bottom->windowHandle();
    QWidget* below = handle ? WindowWidget(handle->transientParent()) : nullptr;
    if (!below) break;
    bottom = below;
  }
  return *bottom;
}

std::vector<QWidget*> WindowsOver(const QWidget& under) {
  std::vector<QWidget*> over;
  collectOver(under, 0, over);
  return over;
}

std::vector<QWidget*> ShownWindows() {
  std::vector<QWidget*> shown;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && managed(*window)) shown.push_back(window);
  return shown;
}

QWidget* WindowInFront(const QWidget& under) {
  QWidget* front = nullptr;
  for (int depth = 0; depth <= deepestTie(); ++depth) {
    const std::vector<QWidget*> over = windowsTiedOver(front ? *front : under);
    if (over.empty()) break;
    front = over.back();
  }
  return front;
}

void BringToFrontInTheTurnTaken(QWidget& window) {
  showAgain(window);
  window.raise();
  window.activateWindow();
}

void BringToFront(QWidget& window) {
  if (ProgramHasTheTurn()) BringToFrontInTheTurnTaken(window);
}

bool TiesDown(QWidget& window) {
  QWidget& bottom = WindowAtTheBottom(window);
  if (!bottom.isVisible()) return false;
  const std::vector<QWidget*> over = WindowsOver(bottom);
  return bottom.isMinimized() ||
         std::any_of(over.begin(), over.end(), [](const QWidget* each) { return each->isMinimized(); });
}

void BringBackWithWindowsOver(QWidget& window) {
  // Where it stood, in front of other programs' windows, and each window over
  // it above the window it stands over.
  BringToFrontInTheTurnTaken(window);
  for (QWidget* over : WindowsOver(window)) {
    showAgain(*over);
    over->raise();
  }
  if (QWidget* front = WindowInFront(window)) front->activateWindow();
}

}  // namespace tavlero::gui
