#pragma once
// The quote sounds: thumbnail n plays <name>.wav from the program directory,
// named after entry n of the thumbnail names (the drinks share "cocktail" and
// "pour"). One short sound for each name the shipped thumbnails use.

#include "Sounds.h"

namespace tavlero::datagen {

std::vector<NamedFile> quoteSounds();

}  // namespace tavlero::datagen
