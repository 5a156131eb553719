#pragma once
// Every window is shown at a fixed size and centred on its screen. On this
// system there is no taskbar to hide: the taskbar procedures act as they do on
// the newer systems, where only the window's own position changes.

#include <QPixmap>

class QWidget;

namespace tavlero {

// Holds the window at its present size; the window system can no longer
// close, minimise, maximise or restore it. Locking again takes the new size.
bool LockFormSize(QWidget& frm);

// Centres the window across its screen, and down it when the screen has more
// than 225 twips (times screenScaleY) to spare and keepTop is false; hides it
// when hide is true.
void CenterForm(QWidget& frm, bool hide, bool keepTop);

// There is no taskbar window to find here: always false.
bool FindTaskbar();

void ShowOrHideWindow(QWidget* window, bool hide);

// Moves the window to the top of the screen when keepTop is false and the
// screen is scaled up (screenScaleX above 1). frm may be null.
void SetTaskbarForForm(QWidget* frm, bool hide, bool keepTop);

// A rectangle of the window's image (window coordinates, pixels).
QPixmap CaptureWindowPicture(QWidget& window, int x, int y, int width, int height);

}  // namespace tavlero
