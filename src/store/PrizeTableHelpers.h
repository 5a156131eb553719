#pragma once
// What a picture can pay and the default and order of its prizes. Pictures
// are valued in their numbering order: picture 1 is the most valuable, and
// more of a kind pays more. The loop bound is auxPictureCount.

#include "store/GameRecords.h"

namespace tavlero {

void SetPictureCount(int count, GameDefinition& def = game());

// found := picture when the picture can pay in column 6..10 (scatters never
// can; the reel-presence class limits the columns). Returns found != -1.
bool CanPictureWinColumn(int column, int picture, int& found, const GameDefinition& def = game());

// Writes a default prize for the picture in the column: the nearest payable
// neighbour's prize, else 1000, 100, 10, 1 or 0 by the column.
void SetDefaultPrize(int column, int picture, GameDefinition& def = game());

// Whether the prize of `picture` in the column (just raised or lowered) keeps
// the prize order.
bool CheckPrizeOrder(bool raised, int column, int picture, const GameDefinition& def = game());
inline bool CheckPrizeOrder(bool raised, int column) {
  return CheckPrizeOrder(raised, column, play().currentPictureNumber);
}

// A picture paying in any position pays no other way: choosing it clears
// right to left and middle threes, and a stored row holding them together
// is read the same way, so play and the return calculations agree on it.
void NormalisePayFlags(std::array<int, kPrizeColumns>& row);

// featurePictureSlotsUsed := 1 + the last used place of featurePictureOrder,
// 0 when none; count gets the same value.
void CountFeaturePictures(int& count, GameDefinition& def = game());

}  // namespace tavlero
