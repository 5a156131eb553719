#pragma once
// The window another stands over: the top-level widget whose platform window
// is its transient parent.

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace tavlero::test {

// The window `window` is tied over, or nullptr.
inline QWidget* WindowUnder(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  const QWindow* under = handle ? handle->transientParent() : nullptr;
  if (!under) return nullptr;
  for (QWidget* candidate : QApplication::topLevelWidgets())
    if (candidate->windowHandle() == under) return candidate;
  return nullptr;
}

}  // namespace tavlero::test
