#pragma once
// Which pictures the edited picture may substitute for, and whether it may
// become a scatter. A refusal is a message for the clicked thumbnail's
// tooltip; nothing changes then.

#include "editors/PictureWindowState.h"

#include <QString>

namespace tavlero {

// For every count both pictures can pay: the substituted picture's prize <=
// the substituter's prize <= the substituted picture's prize for one more.
// firstColumn is the first column the edited picture can pay by its class.
bool CheckSubstitutePrizeRange(const GameDefinition& def, int current, int substituted, int firstColumn);

// First prize column a picture of this reel class can pay: 7, 10, 9 or 8.
int FirstPayableColumn(int reelClass);

// Recounts substitutedCount; true when the picture may become a scatter: it
// substitutes for none and has no substituter, the reel configuration marked
// it, and it stands 1, 2 or 4 times on every reel.
bool IsScatterEligible(PictureWindowState& state, const GameDefinition& def);

struct SubstituteClick {
  bool switchedOn = false;
  bool switchedOff = false;
  QString refusal;  // the thumbnail's tooltip when refused
};

// A click on picture q's thumbnail: switches the substitution off, or on when
// the nine rules pass.
SubstituteClick PickSubstitute(PictureWindowState& state, GameDefinition& def, int q);

// "reel1".."reel5" of a substituter: the edited picture and the pictures it
// substitutes for take part on the reel or not. False (the box goes back)
// when it would leave no reel with stops of the picture to substitute on.
bool SetSubstituteReel(PictureWindowState& state, GameDefinition& def, int reel, bool ticked);

}  // namespace tavlero
