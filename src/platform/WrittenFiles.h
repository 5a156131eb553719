#pragma once
// The working files this run of the program wrote, such as the quote picture
// q0.bmp of a profile. A file of the same name that the user keeps in a
// folder is theirs: only a file this run wrote is ever removed as a working file.

#include <QString>

namespace tavlero {

// Remembers that this run wrote the file at `path`.
void noteWrittenFile(const QString& path);
// Forgets it again, once it is gone.
void forgetWrittenFile(const QString& path);
// Deletes the file when this run wrote it and forgets it; a file this run did
// not write stays. True when it was removed.
bool removeWrittenFile(const QString& path);
// Deletes every file this run wrote that is still there, as the program
// ends: the Quit of a window removes its own, but the end of the desktop
// session does not wait for one.
void removeWrittenFiles();

}  // namespace tavlero
