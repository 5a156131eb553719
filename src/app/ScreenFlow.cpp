/*
 * Keeps one process-wide table of open and close functions, indexed by FlowWindow; an empty slot
 * makes the call answer false.
 */
#include "app/ScreenFlow.h"

#include <array>

namespace tavlero {

namespace {

struct WindowHandlers {
  std::function<void(int)> open;
  std::function<void()> close;
};

// Relies on QuoteEditor staying the last enumerator; one added after it would index past the
// array.
constexpr int kWindowCount = static_cast<int>(FlowWindow::QuoteEditor) + 1;

std::array<WindowHandlers, kWindowCount>& table() {
  static std::array<WindowHandlers, kWindowCount> handlers;
  return handlers;
}

WindowHandlers& handlersOf(FlowWindow window) { return table()[static_cast<int>(window)]; }

}  // namespace

void setWindowOpener(FlowWindow window, std::function<void(int)> open) { handlersOf(window).open = std::move(open); }

void setWindowCloser(FlowWindow window, std::function<void()> close) { handlersOf(window).close = std::move(close); }

bool openWindow(FlowWindow window, int argument) {
  // A copy: the opener may replace its own handlers while it runs.
  const auto open = handlersOf(window).open;
  if (!open) return false;
  open(argument);
  return true;
}

bool closeWindow(FlowWindow window) {
  // Copied like the opener: a closer that clears or replaces its own entry would otherwise destroy
  // the function while it runs.
  const auto close = handlersOf(window).close;
  if (!close) return false;
  close();
  return true;
}

bool windowIsWired(FlowWindow window) { return static_cast<bool>(handlersOf(window).open); }

void clearWindowHandlers() { table().fill(WindowHandlers{}); }

}  // namespace tavlero
