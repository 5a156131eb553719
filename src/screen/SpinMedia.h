#pragma once
// RandomiseSpinAndMedia: before every spin (and once at load) the step
// sizes and turn counts of the animation, the first step row, the next
// background track and the next quote are drawn, in that order.

namespace tavlero::screen {

class Playdesk;

void RandomiseSpinAndMedia(Playdesk& desk);

// How many background tracks (strings 44..50) have a name.
int CountBackgroundTracks();

}  // namespace tavlero::screen
