#pragma once
// A window that exists once lives in a guarded pointer, its slot. Unloading
// empties the slot at once, runs the window's own last steps, hides it and
// deletes it once control is back in the event loop (a window may be
// unloaded from one of its own handlers).

#include <QPointer>

namespace tavlero::gui {

template <class Window, class LastSteps>
void unloadWindow(QPointer<Window>& slot, LastSteps lastSteps) {
  Window* window = slot.data();
  slot = nullptr;
  if (!window) return;
  lastSteps(*window);
  window->hide();
  window->deleteLater();
}

template <class Window>
void unloadWindow(QPointer<Window>& slot) {
  unloadWindow(slot, [](Window&) {});
}

}  // namespace tavlero::gui
