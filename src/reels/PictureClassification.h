#pragma once
// Every picture's reel-presence class (prize column 0), decided by the set of
// reels that carry it, with the pay rules such a picture can use. A picture
// on fewer than five reels loses the prizes it can never reach and any free
// game or free spin slot it owned.

#include "store/ReelConfiguration.h"

namespace tavlero::reels {

// Reels as a bit mask: bit r - 1 stands for reel r (1..5).
using ReelSet = unsigned;

struct PresenceRule {
  int presenceClass = 0;
  unsigned flagColumns = 0;  // bit c set: pay-rule flag column c (1..5) is set to 1
};

// The class and flags of a picture carried by the reels in the set. All five
// reels and none both give class 0 with no flags to set.
PresenceRule PresenceRuleFor(ReelSet reels);

// The reels on which the picture has stops.
ReelSet ReelsCarrying(int picture, const ReelConfiguration::Counts& counts);

// Rebuilds the scatter register (larger scatter first) and classifies
// pictures 1..n: column 0, flags 1..5 and prizes 6..9. Column 10 is never
// touched; draws nothing.
void ClassifyPictures(int n, const ReelConfiguration::Counts& counts, GameDefinition& def);

}  // namespace tavlero::reels
