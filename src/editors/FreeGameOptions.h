#pragma once
// The "Free Games" page: switching the feature on and off, choosing its start
// pattern and pattern boxes, and the rules of the sequence. Each reel class of
// picture is offered its own patterns; the first choice claims a free-game
// slot and shows the defaults 1, 0, 5, 0.

#include "editors/PictureWindowState.h"

namespace tavlero {

// "Enable Free Game Feature" clicked to checked or unchecked.
void ClickEnableFreeGame(PictureWindowState& state, GameDefinition& def, bool checked);

// optfreegame123 (anyReel false) or optfreegameany (anyReel true) chosen.
void ChooseFreeGameStart(PictureWindowState& state, GameDefinition& def, bool anyReel);

// A check box of either feature page (mischkgamespin 0..6) clicked.
void ClickFeatureBox(PictureWindowState& state, GameDefinition& def, int index, bool checked);

// Enables the value controls with their defaults when the feature was off,
// then sets the class's pattern boxes for the start pattern.
void EnableFreeGameControls(PictureWindowState& state, const GameDefinition& def, bool anyReel);

// Disables the value controls and frees the picture's free-game slot.
void ReleaseFreeGameControls(PictureWindowState& state, GameDefinition& def);

// Shows, enables and sets from the working copy the patterns the class offers.
void ShowFreeGameOptionsForClass(PictureWindowState& state, const GameDefinition& def);

// The patterns a class is offered: the two start options and pattern boxes 2 and 3.
struct FreeGameOffer {
  bool option123 = false;
  bool optionAny = false;
  bool box2 = false;
  bool box3 = false;
};
FreeGameOffer FreeGameOfferFor(int reelClass);

}  // namespace tavlero
