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
// the first load does. Where the user's list of default programs cannot be
// changed, the rest is registered all the same and a box says why the game
// is not the files' default.
void RegisterGameFiles();

// The association of the game files, written once by the program that first
// loaded its own data, may name a program that is gone since (a build folder
// removed, a copy moved): it is then written again for the running program.
// One that names a program still there is made the files' default when no
// choice of the user's stands for them; one that names no program is left
// alone. A default that cannot be made is only logged: the first start told.
void RenewOrphanedGameFileAssociation();

// The first load of the program's own data (baseDataFlag 1, or an older
// layout): the file association, the generic profile, the speed class.
void ApplyFirstLoad();

// Empties sound and music names whose files are gone, falling back to the
// default files (and switching sound or music off when those are gone too).
void DropMissingMediaFiles();

}  // namespace tavlero
