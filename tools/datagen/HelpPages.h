#pragma once
// The help pages: one HTML page per help context of the program's windows,
// and the default topic (index.html) shown after the first start.

#include "Sounds.h"

#include <vector>

namespace tavlero::datagen {

std::vector<NamedFile> helpPages();

}  // namespace tavlero::datagen
