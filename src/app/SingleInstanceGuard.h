#pragma once
// The single-instance guard of a start: taken before the program writes
// anything (the default profile's first copy included), so a second start at
// once only says that the game runs.

namespace tavlero {

// True when this process holds the guard, taken now or earlier in this run;
// false when another copy holds it, after saying so once. A guard that cannot
// be made at all tells nothing of another copy, and the start goes on.
bool HoldSingleInstanceGuard();

}  // namespace tavlero
