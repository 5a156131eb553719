#pragma once
// A scatter picture's places and prizes in the picture-properties window. A
// scatter pays nothing for one; its prizes for three, four and five scale with
// its lowest paying prize, and it may pay a pair of 1 only while its prize for
// three is what its stop counts imply.

#include "editors/PictureWindowState.h"

#include <QString>

namespace tavlero {

// Sets the prize boxes of a scatter; with recompute, suggests its prizes from
// its stops on reel 1.
void RefreshScatterPrizes(PictureWindowState& state, GameDefinition& def, bool recompute);

// The edited picture takes the first free scatter place, gets suggested
// prizes and stops paying middle threes.
void ClaimScatterPlace(PictureWindowState& state, GameDefinition& def);

// "Picture is a Scatter" ticked or unticked. Unticking gives the picture
// default prizes and moves a second scatter into the first place.
void SetPictureScatter(PictureWindowState& state, GameDefinition& def, bool ticked);

// "Right to left pays" of a scatter, which also means it pays no pair.
// Returns the refusal for the box's tooltip, or "".
QString SetScatterRightToLeft(PictureWindowState& state, GameDefinition& def, bool ticked);

// A scatter's prize for three (countIndex 8) or for a pair (countIndex 7),
// value v before the arrow, is raised or lowered; the prizes for more scale
// with it, halves to the even neighbour.
void RescaleScatterPrizes(PictureWindowState& state, GameDefinition& def, bool raised, int countIndex, int v);

// w x numerator / denominator to the nearest whole number, a half to the even one.
int ScaleHalfEven(int w, int numerator, int denominator);

}  // namespace tavlero
