#include "platform/gui/windowrules/WindowTies.h"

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

QWidget* widgetOf(const QWindow* handle) {
  if (!handle) return nullptr;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->windowHandle() == handle) return window;
  return nullptr;
}

// The shown windows tied over `under`, in the order they were made.
std::vector<QWidget*> windowsTiedOver(const QWidget& under) {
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

// Each window before the windows over it.
void collectOver(const QWidget& under, int depth, std::vector<QWidget*>& over) {
  if (depth > deepestTie()) return;
  for (QWidget* window : windowsTiedOver(under)) {
    over.push_back(window);
    collectOver(*window, depth + 1, over);
  }
}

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

}  // namespace

void StandOver(QWidget& window, const QWidget* under) {
  if (under) under = under->window();
  if (!under || under == &window || !under->windowHandle()) return;
  // The window's own platform window, made now, takes the tie.
  window.winId();
  if (QWindow* handle = window.windowHandle()) handle->setTransientParent(under->windowHandle());
}

QWidget* WindowWidget(const QWindow* handle) { return widgetOf(handle); }

QWidget& WindowAtTheBottom(QWidget& window) {
  QWidget* bottom = &window;
  for (int depth = deepestTie(); depth > 0; --depth) {
    const QWindow* handle = bottom->windowHandle();
    QWidget* below = handle ? widgetOf(handle->transientParent()) : nullptr;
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

bool BlockedByAModal(const QWindow& window) { return blockingModal(window) != nullptr; }

QWidget* ActivationGoesTo(const QWidget& window) {
  if (const QWindow* handle = window.windowHandle())
    if (QWidget* modal = widgetOf(blockingModal(*handle))) {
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
