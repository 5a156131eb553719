#include "platform/gui/DialogPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>

namespace tavlero::gui {
namespace {

bool standsAlone(const QWidget& window) {
  const Qt::WindowType type = window.windowType();
  return window.isVisible() && !window.parentWidget() && type != Qt::Popup && type != Qt::ToolTip;
}

// The active window, else (between two screens, where none is active) one
// that stands: the loading banner, which would otherwise cover the box.
const QWidget* windowToStandOver(const QDialog& dialog) {
  const QWidget* active = QApplication::activeWindow();
  if (active && active != &dialog) return active;
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window != &dialog && standsAlone(*window)) return window;
  return nullptr;
}

}  // namespace

void PlaceOverWindow(QDialog& dialog, const QWidget* window) {
  if (!window) window = windowToStandOver(dialog);
  if (!window || window == &dialog || !window->windowHandle()) return;
  // The dialog's own platform window, made now, takes the transient parent;
  // the toolkit then centres the dialog on it when it shows.
  dialog.winId();
  if (QWindow* handle = dialog.windowHandle()) handle->setTransientParent(window->windowHandle());
}

}  // namespace tavlero::gui
