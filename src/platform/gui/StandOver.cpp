#include "platform/gui/StandOver.h"

#include <QWidget>
#include <QWindow>

namespace tavlero::gui {

void StandOver(QWidget& window, const QWidget* under) {
  if (under) under = under->window();
  if (!under || under == &window || !under->windowHandle()) return;
  // The window's own platform window, made now, takes the tie.
  window.winId();
  if (QWindow* handle = window.windowHandle()) handle->setTransientParent(under->windowHandle());
}

void BringToFront(QWidget& window) {
  window.raise();
  window.activateWindow();
}

}  // namespace tavlero::gui
