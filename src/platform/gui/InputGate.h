#pragma once
// Keys and clicks that come while the game changes screens. A command that
// changes screens may let the event loop run on its way (a loading banner, a
// wait for the reels); a key or click handled then would start a second
// command inside the first, on a screen that is on its way out. So while an
// InputHold stands, input is dropped, but what goes to a dialog or menu
// opened since (a question the command asks); a window put away (hidden)
// never takes a key or click that was still queued for it, but a closed
// popup's keys count as its window's (see PutAway); and a key held
// down acts once (see KeyRepeats.h). A window is deleted only once no command
// of its own is on its way (see CommandTurn.h).

#include <QObject>
#include <QPointer>

class QDialog;
class QEvent;
class QWidget;

namespace tavlero::gui {

// Installed on the application for as long as it lives.
class InputGate : public QObject {
 public:
  InputGate();
  ~InputGate() override;
  InputGate(const InputGate&) = delete;
  InputGate& operator=(const InputGate&) = delete;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;
};

// Stands while a command lets the event loop run, or (as a CommandTurn's)
// while a command is on its way. Holds nest.
class InputHold {
 public:
  InputHold();
  ~InputHold();
  InputHold(const InputHold&) = delete;
  InputHold& operator=(const InputHold&) = delete;

  // True while any hold stands.
  static bool held();
  // The innermost hold that stands, else nullptr.
  static const InputHold* innermost();

  // A command's hold (see CommandTurn.h), not an event loop's.
  bool isCommand() const { return command_; }
  // True when `window` is the modal dialog or the menu that has opened since
  // this hold began: a question the command asks is answered as usual.
  bool openedSince(const QWidget* window) const;

 protected:
  struct Command {};
  explicit InputHold(Command);

 private:
  QPointer<QWidget> modalBefore_;
  QPointer<QWidget> popupBefore_;
  bool command_ = false;
  InputHold* outer_ = nullptr;
};

// True when the program has hidden one of its own windows (not merely never
// shown it yet, as a window a test drives). The toolkit's popups are never
// put away: the keys that reach one after it closed are handed on.
bool PutAway(const QWidget& window);

// The gate's rule: true when the event is a key, click or other input (or a
// close request from the window manager) that its receiver must not get now.
bool InputDropped(QObject* receiver, const QEvent& event);

// Runs the events waiting (for at most maxMilliseconds when given) with input held.
void ProcessEventsHoldingInput(int maxMilliseconds = 0);

// Runs a modal dialog: only it (and what it opens) takes input until it is answered.
int ExecHoldingInput(QDialog& dialog);

}  // namespace tavlero::gui
