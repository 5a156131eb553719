#pragma once
// Where the three databases and the scratch files of a compaction live.

#include <QString>

namespace tavlero {

// The Hall of Fame database: hallOfFameDirectory (string 4) followed by
// "Hallfame.kvx". An empty string 4 is first set to the profile directory,
// and the change stays in the string.
QString hallOfFameDatabasePath();

struct CompactionFiles {
  QString database;  // the file compacted
  QString scratch;   // "Testcopy.kvx" beside it, the copy that is test-opened
  QString target;    // "Compacted.kvx" beside it, the compacted result
};

// By compaction mode: 1 the Hall of Fame, 2 the quotes database in the
// directory of databasePath, 3 the game database of the profile; any other
// mode names no file. An unknown directory is the profile directory.
CompactionFiles compactionFiles(int mode);

}  // namespace tavlero
