#pragma once
// Everything the program hears of the window system and of the player, in one
// place: the toolkit's word on its windows (activated, minimised, back in
// sight, closed while active), the player's keys and clicks, and on X11 the
// X server's own word (X11Listener.h). What was heard is told to one
// listener, the window keeper, which keeps the turn and decides.

#include <QObject>

#include <functional>

class QWidget;
class QWindow;

namespace tavlero::gui {

class X11Listener;

class WindowSystemListener {
 public:
  // One of the program's managed windows took the activation.
  virtual void activated(QWidget& window) = 0;
  // Which window is active: one of the program's, another program's, or
  // none of the program's (the toolkit knows no more); in the order the
  // window system said it, where it says it (X11).
  enum class Active { Programs, AnotherPrograms, NoneOfThePrograms };
  virtual void activeWindowIs(Active active) = 0;
  virtual void playersInput() = 0;
  virtual void showing(bool shown) = 0;
  // The window system begins to change the window's state, in its order
  // (X11); what it changes to is told later.
  virtual void stateChanging(QWidget& window) = 0;
  // The window system minimised the window, or brought it back from minimised.
  virtual void minimised(QWidget& window) = 0;
  virtual void backInSight(QWidget& window) = 0;
  // The window over `under` closed while active, and the window system named
  // no window of the program active since.
  virtual void closedWhileActive(QWidget& under) = 0;

 protected:
  ~WindowSystemListener() = default;
};

class WindowSystem : public QObject {
 public:
  // Hears for `listener` from now on, for the life of `owner`, which holds
  // the listener.
  WindowSystem(WindowSystemListener& listener, QObject& owner);

  // Runs `then` once the window manager has done with what it was doing,
  // where it answers; in the event loop's next turn elsewhere. Nothing when
  // `context` is gone by then.
  void afterTheWindowManager(QObject& context, std::function<void()> then);

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  void focusMoved(QWindow* window);
  void shownOrHidden(bool shown);

  WindowSystemListener& listener_;
  X11Listener* x11_ = nullptr;
};

}  // namespace tavlero::gui
