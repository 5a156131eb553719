#pragma once
// The steps of a game load that follow reading the rows: first-load set-up
// of the program's own data, and files that have gone missing.

#include <QString>

namespace tavlero {

// Paths into the program directory of a program that has moved since they
// were stored (an installed copy, a moved checkout): a wallpaper, title,
// sound or music path whose file is gone but whose file name is a file of
// the program directory is pointed there. Only those paths change, never a
// setting, so the profile does not count as changed.
void FindMovedProgramFiles();

// The program directory's file of the same name as `stored`, when `stored`
// names no file and that one exists; otherwise `stored` as it is. Either
// separator ends a directory, so a path written on another system is
// recognised too.
QString ProgramFileInPlaceOf(const QString& stored);

// Opens the game files (*.kvx) of this user with the running program, as
// the first load does, unless the copy of the program registered for them is
// still there (it keeps them). What is missing of the registration is
// written and taken in by the desktop's caches. A part that cannot be
// written, or a list of default programs that cannot be changed where the
// desktop would open the files with another program, is told in a box that
// says why and what to do.
void RegisterGameFiles();

// The same at every other start that plays, with nothing on screen: a
// registration that failed, or whose program has gone since (a build folder
// removed, a copy moved), is completed for the running program as soon as it
// can be.
void KeepGameFilesRegistered();

// The first load of the program's own data (baseDataFlag 1, or an older
// layout): the file association, the generic profile, the speed class.
void ApplyFirstLoad();

// Empties sound and music names whose files are gone, falling back to the
// default files (and switching sound or music off when those are gone too).
void DropMissingMediaFiles();

}  // namespace tavlero
