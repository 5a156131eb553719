#pragma once
// What one picture may cost the picture decoder helper, beyond the limits the
// decoding itself checks: hard limits the kernel enforces on the helper, and
// the wall-clock waits of the game, which are only a safety net well above
// them (a helper that is stopped or starved still ends).

#include <algorithm>

namespace tavlero::pictures {

// Address space the helper may take beyond what it holds once started: the
// decoded picture (at most 128 MB under the default limits) and the decoder's
// own buffers.
constexpr long long kDecoderMegabytes = 224;
// Processor time after which a helper leaves once its reply is sent, so that
// its lifetime limit never runs short; the game starts a fresh one.
constexpr long kDecoderLifetimeCpuSeconds = 60;
// The game waits for a reply this many times the picture's processor time,
// and never less than the floor.
constexpr int kDecoderWallFactor = 5;
constexpr int kDecoderWallFloorMilliseconds = 10000;
// From the start of the helper to its first word.
constexpr int kDecoderStartMilliseconds = 10000;
// Starts of the helper lost to passing faults in a row (killed as it starts,
// refused by the system for the moment, not ready in time) before it is
// given up; and starts a session may lose to the start wait before it is
// given up for good: a helper that always hangs costs the session this many
// start waits, no more.
constexpr int kDecoderStartTries = 3;
// The pause before the second start of a row, and what each later pause
// adds to the one before (100 ms, then 200 ms): a system short of processes
// or memory gets a moment to recover, and the window is held up a few tenths
// of a second at most.
constexpr int kDecoderStartPauseMilliseconds = 100;
// A helper given up on passing faults is tried again at the first picture
// this long after.
constexpr int kDecoderRetryMilliseconds = 10000;

// True when a helper that a profiling signal ended had spent the picture's
// limit, so that the signal was its own timer's and not one from outside.
// The timer and the reap of the helper count processor time apart, and a
// loaded machine parts them: a process ended by its own timer was reaped
// short of its limit by at most 4 ms at limits of 1 to 200 ms; at 500 ms by
// 24 ms (load 40 on 8 processors); at 1 s by 77 ms (load 30); at 2 s by
// 80 ms (load 40), 106 ms (8 busy processes) and 126 ms (16 busy). A fifth
// of the limit, and never less than 200 ms, is allowed for it.
constexpr bool spentItsLimit(long long spentMicroseconds, long long limitMicroseconds) {
  return spentMicroseconds >= limitMicroseconds - std::max(limitMicroseconds / 5, 200000LL);
}

}  // namespace tavlero::pictures
