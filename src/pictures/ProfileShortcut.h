#pragma once
// The menu shortcut of a profile: a .desktop file in the user's applications
// directory, in its "tavlero" folder, that starts the game with the profile
// as its working directory.

#include <QString>

namespace tavlero::pictures {

// The folder the shortcuts go in, with a trailing "/"; empty when the user
// has no applications directory.
QString profileShortcutFolder();

// What "Create Shortcut" makes, in this desktop's words: the menu entry and
// the folder its file goes in.
QString profileShortcutTooltip();

// Writes the shortcut of the profile in saveDirectory, starting program. When
// a shortcut of that name exists, asks for another name (Cancel overwrites
// it). Every failure is told; none stops the caller.
void CreateProfileShortcut(const QString& saveDirectory, const QString& program);

}  // namespace tavlero::pictures
