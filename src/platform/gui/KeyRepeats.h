#pragma once
// A key held down acts once. Its automatic repeats reach only the window
// its first press reached, and only when that press was taken: a screen that
// a press opened, or went back to, never takes the repeats as presses of
// its own. Nor does a repeat trigger a shortcut (a button's Alt+letter
// included), press a button, or act as Escape.

class QEvent;
class QKeyEvent;
class QObject;

namespace tavlero::gui {

// True when the key press is an automatic repeat of a key held down. The
// window system sends some repeats as a release and a press at one moment,
// which the toolkit does not always mark as a repeat; the gate, which sees
// the release, knows them.
bool IsKeyRepeat(const QKeyEvent& key);

// The gate's rule for key repeats: true when the event must be dropped.
bool KeyRepeatDropped(QObject* receiver, const QEvent& event);

// Told of every event the gate sees, with whether it dropped it: a key's
// first press is remembered.
void NoteKeyPress(QObject* receiver, const QEvent& event, bool dropped);

}  // namespace tavlero::gui
