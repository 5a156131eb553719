#pragma once
// Values written into a freedesktop .desktop file. Every value goes through
// these, so no directory or name can end a line and start a key of its own.

#include <QString>
#include <optional>

namespace tavlero::pictures {

// A value of type string: "\" doubled, newline, tab and carriage return
// written as \n, \t, \r, a leading blank as \s. nullopt for the other control
// characters, which a .desktop file cannot hold at all.
std::optional<QString> DesktopEntryString(const QString& value);

// One argument of an Exec line: in double quotes, with ", `, $ and \ escaped
// by a backslash and % doubled, then escaped as a string value.
std::optional<QString> DesktopExecArgument(const QString& argument);

struct ProfileShortcutEntry {
  QString name;        // shown in the menu
  QString profile;     // the working directory the game starts in
  QString program;     // the game's executable
};

// The whole file; nullopt when a value holds a character it cannot hold.
std::optional<QString> ProfileDesktopEntry(const ProfileShortcutEntry& entry);

}  // namespace tavlero::pictures
