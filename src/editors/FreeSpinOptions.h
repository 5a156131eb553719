#pragma once
// The "Free Spins (1)" page: the pattern rows (pairs, triples, fours; none,
// starting reels or any reel) and the five extra-position boxes. The first
// choice claims a free-spin slot, enables "Free Spins (2)" and takes "Free
// Games" away; the last one removed gives them back and frees the slot.
// freeSpinChoiceCount counts the rows and boxes in force.

#include "editors/PictureWindowState.h"

#include <vector>

namespace tavlero {

// An option of a pattern row chosen (value 0 none, 1 starting reels, 2 any reel).
void ChooseFreeSpinOption(PictureWindowState& state, GameDefinition& def, int row, int value);

// An extra-position box chkspin(0..4) clicked.
void ClickFreeSpinBox(PictureWindowState& state, GameDefinition& def, int box, bool checked);

// The entry of the parameter set of a pattern row (1, 4, 7) and of a box (2, 3, 5, 6, 8).
constexpr int freeSpinRowEntry(int row) { return 1 + 3 * row; }
constexpr int freeSpinBoxEntry(int box) { return box < 2 ? 2 + box : box < 4 ? 3 + box : 8; }
constexpr int freeSpinRowOfBox(int box) { return box < 2 ? PairsRow : box < 4 ? TriplesRow : FoursRow; }

// The boxes that belong to a pattern row.
std::vector<int> FreeSpinBoxGroup(int row);

// What "Free Spins (1)" offers a class: per row its starting-reels and
// any-reel options, and the five boxes.
struct FreeSpinOffer {
  std::array<bool, 3> startingReels{};
  std::array<bool, 3> anyReel{};
  std::array<bool, 5> boxes{};
};
FreeSpinOffer FreeSpinOfferFor(int reelClass);

// The boxes a row's value enables (starting reels) or clears (any reel), by class.
std::vector<int> FreeSpinDependentBoxes(int reelClass, int row);

}  // namespace tavlero
