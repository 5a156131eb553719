#pragma once
// The per-spin random parameters: step sizes of the four animation speeds,
// the staggered-start turn counts, the first step row and the next
// background track. The draws happen in a fixed order so that one seed
// repeats the same spins.

#include <array>

namespace tavlero {
class RandomSource;
}

namespace tavlero::screen {

// (0, 0..4) turn counts of the reels, (0, 5) next background track's string
// slot or -1, (0, 6) the chosen quote, (1..4, 0..24) step sizes of speeds 1..4.
using SpinParameterTable = std::array<std::array<int, 25>, 5>;

constexpr int kNextTrackEntry = 5;
constexpr int kQuoteEntry = 6;
constexpr int kFirstBackgroundTrack = 44;

// Step sizes pitch / divisor (rounded half to even) with divisors drawn per
// entry (speed 1: 2..3, 2: 1..2, 3: 3..4, 4: 4..5), then the five turn
// counts 4 or 5.
void DrawStepSizes(SpinParameterTable& table, int pitch, RandomSource& random);

// The first step row: entry (0, Int(3R) + selector + 1), read before the
// track and quote entries are renewed.
int DrawFirstStepRow(const SpinParameterTable& table, int sequenceSelector, RandomSource& random);

// The next background track by the music order: a random one of the tracks
// in varying order (below 0), the track in turn (above 0). Order 0 means the
// background never steps, so no track is chosen (-1). Two draws in varying
// order, one otherwise.
void DrawBackgroundTrack(SpinParameterTable& table, int order, int trackCount, RandomSource& random);

}  // namespace tavlero::screen
