#pragma once
// How large a picture file may be before it is decoded. Picture files come
// from anywhere on the disk; their declared size is checked before any pixel
// memory is taken, so a damaged or hostile header cannot exhaust memory.

#include <QtGlobal>

namespace tavlero::pictures {

struct PictureLimits {
  int maxSide = 16384;              // pixels, either direction
  int maxMegabytes = 256;           // decoded image memory
  qint64 maxFileBytes = 64ll << 20; // metafiles are read whole into memory
};

// True when a picture of width x height 32-bit pixels fits the limits.
bool fitsLimits(const PictureLimits& limits, long long width, long long height);

}  // namespace tavlero::pictures
