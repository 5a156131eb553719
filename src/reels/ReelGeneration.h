#pragma once
// What a reel-strip generation came to: done, or the reason it was refused
// or gave up, with the reel and picture concerned.

#include <QString>

namespace tavlero::reels {

enum class GenerationFailure {
  none,
  pictureCount,      // the design does not have 3 to 14 pictures
  countOutOfRange,   // a stop count below 0 or above 24
  reelSum,           // a reel does not add up to 24 stops
  scatterCounts,     // a scatter without 1, 2 or 4 stops on every reel
  tooManyScatters,   // more than two scatter pictures
  noArrangement,     // the random source gave no arrangement of a reel
  scatterPlacement,  // every placement of a reel's scatters left a stop empty
};

struct ReelGeneration {
  GenerationFailure failure = GenerationFailure::none;
  int reel = 0;     // 1..5, 0 when no reel is concerned
  int picture = 0;  // 1..14, 0 when no picture is concerned
  int value = 0;    // the count, sum or picture count refused

  bool ok() const { return failure == GenerationFailure::none; }
  // True when nothing was changed: the inputs were refused at entry.
  bool refusedInputs() const;
  // The reason in words, empty when the generation was done.
  QString reason() const;
};

}  // namespace tavlero::reels
