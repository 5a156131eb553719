#include "platform/gui/DialogPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>

namespace tavlero::gui {

void PlaceOverWindow(QDialog& dialog, const QWidget* window) {
  if (!window) window = QApplication::activeWindow();
  if (!window || window == &dialog || !window->windowHandle()) return;
  // The dialog's own platform window, made now, takes the transient parent;
  // the toolkit then centres the dialog on it when it shows.
  dialog.winId();
  if (QWindow* handle = dialog.windowHandle()) handle->setTransientParent(window->windowHandle());
}

}  // namespace tavlero::gui
