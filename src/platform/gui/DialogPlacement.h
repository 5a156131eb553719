#pragma once
// Boxes and dialogs belong to no window. A window owns what it parents and
// deletes it with itself, and a window may be unloaded (the desktop session
// ending, say) while a question asked over it stands; so a dialog is only
// placed over the window in front, as its transient: centred on it and kept
// above it by the window manager.

class QDialog;
class QWidget;

namespace tavlero::gui {

// Places the dialog, which has no parent, over `window` (when not given, the
// active window, else a window that stands, such as the loading banner
// between two screens); nothing when there is none.
void PlaceOverWindow(QDialog& dialog, const QWidget* window = nullptr);

}  // namespace tavlero::gui
