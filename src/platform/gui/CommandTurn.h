#pragma once
// One command at a time. A key, a click, a button's shortcut (whose click
// comes a moment later), a menu entry, an accessibility tool's press or a
// timer makes a window act; while one such command is on its way (it may let
// the event loop run: a loading banner, a question), no other starts, from
// any window: it is dropped, as the keys typed meanwhile are. A dialog the
// command opens takes its own commands as usual, and a command may run
// another directly (a key that clicks a button).
//
// A window unloaded while a command of its own is on its way (the command
// may be the one that unloads it, or the desktop session may end under a
// question it asks) is deleted once that command has ended, never under it.

#include "platform/gui/InputGate.h"

#include <optional>
#include <utility>

class QObject;
class QWidget;

namespace tavlero::gui {

// Keeps a window from being deleted while code of its own is on its way (a
// timer's tick that may ask a question): a deletion that comes meanwhile is
// done once the last keep of the window has ended.
class WindowKeep {
 public:
  explicit WindowKeep(QWidget* window);
  ~WindowKeep();
  WindowKeep(const WindowKeep&) = delete;
  WindowKeep& operator=(const WindowKeep&) = delete;

 private:
  const QWidget* kept_ = nullptr;
  QPointer<QWidget> window_;
};

// Taken first thing by a window's command:
//   const gui::CommandTurn turn(this);
//   if (!turn) return;
class CommandTurn {
 public:
  explicit CommandTurn(QWidget* window);
  ~CommandTurn();
  CommandTurn(const CommandTurn&) = delete;
  CommandTurn& operator=(const CommandTurn&) = delete;

  // False when another command is on its way: this one is dropped.
  explicit operator bool() const { return hold_.has_value(); }

 private:
  class Hold : public InputHold {
   public:
    Hold() : InputHold(Command{}) {}
  };
  std::optional<WindowKeep> keep_;
  std::optional<Hold> hold_;
};

// Runs `command` as a command of `window`, unless another is on its way.
template <class Command>
void RunCommand(QWidget* window, Command&& command) {
  const CommandTurn turn(window);
  if (turn) std::forward<Command>(command)();
}

// True when a command of `window` may start now.
bool CommandMayStart(const QWidget* window);

// True while a command of `window` (or a keep of it) is on its way.
bool WindowInUse(const QWidget* window);

// The gate's rule for a deletion that comes while a window is in use: true,
// and the deletion is done once its last command or keep has ended.
bool DeletionPutOff(QObject* object);

}  // namespace tavlero::gui
