#pragma once
// The names of the quote thumbnail pictures. Entry n names thumbnail n in the
// bitmap finder and is the stem of its quote sound (<name>.wav in the program
// directory). Entries 1..452 are filled at start-up; 0 and 453..500 stay empty.

#include <QString>
#include <array>

namespace tavlero {

constexpr int kThumbnailNameSlots = 500;
constexpr int kThumbnailNamesFilled = 452;

using ThumbnailNameTable = std::array<QString, kThumbnailNameSlots + 1>;

// The process-wide table.
ThumbnailNameTable& thumbnailNames();

// Fills entries 1..452 with their names and empties the rest.
void FillThumbnailNames(ThumbnailNameTable& table);

}  // namespace tavlero
