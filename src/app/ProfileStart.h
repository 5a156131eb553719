#pragma once
// The profile the program starts in is its current directory. A game file
// opened from the desktop (a file manager hands its path as the one
// argument) makes the file's folder the profile, as the folder a program
// opened through a file's association starts in. Only a profile's own game
// file, Slotdata.kvx, opens so: any other path handed over (another file, a
// folder, a path that names nothing) is refused before anything is opened or
// written. A desktop launcher cannot name the user's own default profile, so
// it asks for it with TAVLERO_PROFILE=Default: the shipped default profile is
// copied to the user data directory when it is not there yet, and the program
// starts in it.

#include <QString>
#include <QStringList>

namespace tavlero {

// The folder of the game file that `arguments` (the command line without the
// program's name) hand over: one argument that names its folder's
// Slotdata.kvx, or a link to one (the folder of the file the link names).
// Empty for anything else.
QString OpenedGameFileFolder(const QStringList& arguments);

// The text that refuses the one path `arguments` hand over when it is not a
// profile's Slotdata.kvx: another .kvx or a file of another kind, a folder, a
// path that names no file. A name that differs only in letter case from its
// folder's Slotdata.kvx names that file. Empty when nothing is refused (no
// argument, more than one, or a profile's game file).
QString RefusedGameFileText(const QStringList& arguments);

// Enters the folder of an opened game file, else acts on TAVLERO_PROFILE;
// with neither the current directory stays. False (with error) when the
// folder or the default profile could not be made or entered; start-up then
// goes on where it is.
bool EnterStartingProfile(const QStringList& arguments, QString* error = nullptr);

}  // namespace tavlero
