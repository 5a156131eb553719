#pragma once
// The list of shipped files with their contents, and writing or checking
// them in a directory.

#include "Sounds.h"

#include <vector>

namespace tavlero::datagen {

std::vector<NamedFile> shippedFiles();

// Writes every file whose content differs (through a temporary file and a
// rename). Returns 0, or 1 when a file could not be written.
int writeFiles(const std::vector<NamedFile>& files, const QString& directory);

// Lists every file that is missing or differs in what the program reads
// from it (see ContentComparison.h). Returns 0 when none does.
int checkFiles(const std::vector<NamedFile>& files, const QString& directory);

}  // namespace tavlero::datagen
