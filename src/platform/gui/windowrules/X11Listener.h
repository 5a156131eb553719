#pragma once
// What the X server and its window manager say, heard in the order they said
// it: the root window's word on "show desktop" (_NET_SHOWING_DESKTOP) and on
// the active window (_NET_ACTIVE_WINDOW), the focus reaching one of the
// program's windows, and the window manager changing one's state (WM_STATE).
// A focus the window manager passes to a window it has put down is no
// activation the player chose. The toolkit tells its own windows' activations later,
// out of that order, so the turn follows this word where there is one.
//
// It also asks the window manager for a round trip: a request it answers once
// it has done with what it had begun before (xfwm4 starts showing the desktop
// by activating a window of the program). Each answer is matched to its
// request. Only a window manager that answers is waited for: one that has
// left a request unanswered for a quarter of a second (kwin, fluxbox) is not,
// until it answers one again (a window manager started or replaced later).

#include <QObject>

#include <functional>
#include <memory>


namespace tavlero::gui {

class X11Listener : public QObject {
 public:
  struct Told {
    std::function<void(bool shown)> showing;
    // The active window is one of the program's, or another program's.
    std::function<void(bool programs)> activeWindow;
    // The window manager changes the state (minimised or not) of the
    // program's window of this id; the toolkit tells which state later.
    std::function<void(quint64 window)> stateChanging;
    // The window manager activated, or offered the focus to, the program's
    // window of this id, which a modal window blocks and which it has not put
    // down. The toolkit hears nothing of a blocked window's focus: it would
    // ask the window manager to activate the modal window at once, whoever's
    // turn it is, which brings it back from minimised (xfwm4 passes the focus
    // through the program's windows as it shows the desktop). The program
    // hands such an activation on in its turn.
    std::function<void(quint64 window)> blockedActivated;
  };

  // The listener of the application's X server; nullptr off X11 (a Wayland
  // compositor, offscreen).
  static X11Listener* Make(QObject& owner, Told told);

  ~X11Listener() override;

  // True while the root window says the desktop is shown.
  bool desktopShown() const;

  // Runs `then` once the window manager has answered, or at once (the event
  // loop's next turn) where it does not answer; nothing when `context` is gone.
  void afterTheWindowManager(QObject& context, std::function<void()> then);

 private:
  class Private;
  X11Listener(QObject& owner, std::unique_ptr<Private> listening);
  std::unique_ptr<Private> d_;
};

}  // namespace tavlero::gui
