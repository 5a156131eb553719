#pragma once
// The steps of a game load that follow reading the rows: first-load set-up
// of the program's own data, and files that have gone missing.

namespace tavlero {

// The first load of the program's own data (baseDataFlag 1, or an older
// layout): the file association, the generic profile, the speed class.
void ApplyFirstLoad();

// Empties sound and music names whose files are gone, falling back to the
// default files (and switching sound or music off when those are gone too).
void DropMissingMediaFiles();

}  // namespace tavlero
