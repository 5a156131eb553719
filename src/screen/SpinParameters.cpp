/*
 * Turns random draws into the entries of a shared parameter table. Divisors become step sizes, a
 * drawn column picks a first step row, and the music order picks a track slot. Row 0 mixes turn
 * counts with the track and quote entries, so the order of the calls decides what a read of it
 * returns.
 */
#include "screen/SpinParameters.h"

#include "platform/RandomSource.h"

#include <cmath>

namespace tavlero::screen {
namespace {

// Int(2R + base), computed in double so that the float draw cannot round up.
int drawDivisor(RandomSource& random, int base) {
  return static_cast<int>(std::floor(2.0 * random.next() + base));
}

int roundedQuotient(int pitch, int divisor) {
  return static_cast<int>(std::nearbyint(static_cast<double>(pitch) / divisor));
}

}  // namespace

void DrawStepSizes(SpinParameterTable& table, int pitch, RandomSource& random) {
  for (int i = 0; i <= 24; ++i) {
    table[1][i] = roundedQuotient(pitch, drawDivisor(random, 2));
    table[2][i] = roundedQuotient(pitch, drawDivisor(random, 1));
    table[3][i] = roundedQuotient(pitch, drawDivisor(random, 3));
    table[4][i] = roundedQuotient(pitch, drawDivisor(random, 4));
  }
  for (int reel = 0; reel <= 4; ++reel) table[0][reel] = drawDivisor(random, 4);
}

int DrawFirstStepRow(const SpinParameterTable& table, int sequenceSelector, RandomSource& random) {
  // With selector 0 a draw of 0.5 gives floor(1.5) + 0 + 1, column 2.
  const int column = static_cast<int>(std::floor(3.0 * random.next())) + sequenceSelector + 1;
  return (column >= 0 && column <= 24) ? table[0][column] : 0;
}

void DrawBackgroundTrack(SpinParameterTable& table, int order, int trackCount, RandomSource& random) {
  int& track = table[0][kNextTrackEntry];
  if (order < 0) {
    random.next();
    track = static_cast<int>(std::floor(random.next() * trackCount + kFirstBackgroundTrack));
    return;
  }
  if (order > 0) {
    // Order 1 is slot 44, order 2 is slot 45.
    track = trackCount == 0 ? -1 : order + kFirstBackgroundTrack - 1;
  } else {
    track = -1;
  }
  // The value is dropped; the draw just moves the random sequence on.
  random.next();
}

}  // namespace tavlero::screen
