/*
 * Applies clicks on the "Free Spins (1)" page, whose choices are a pattern option per row and five
 * boxes. freeSpinChoiceCount holds the number of rows with a pattern plus the number of checked
 * boxes, and the steps below keep it in line with the controls. The first choice claims a
 * free-spin slot, opens "Free Spins (2)" and closes "Free Games"; when the count falls to 0 this
 * is undone and the slot is freed. Each class has its own offer of options and boxes, and its own
 * boxes that follow a row's option.
 */
#include "editors/FreeSpinOptions.h"

#include "editors/FeatureSlots.h"

namespace tavlero {

namespace {

// A click handed to the enable and disable steps: a pattern option of a row
// with its value, or a box (row of the box, value the box index).
struct SpinClick {
  int row;
  int value;
  bool fromBox;
};

// Looks the row up on each call, because claiming or releasing slot B changes which row is meant.
// Don't keep the reference across either step.
int& entry(PictureWindowState& state, int k) { return state.localFreeSpinsParams[freeSpinSlotIndex(state)][k]; }

// Unchecks and disables the boxes, zeroing their entries; a checked box
// stops counting.
void clearBoxes(PictureWindowState& state, const std::vector<int>& boxes) {
  for (int box : boxes) {
    FeatureControl& control = state.pages.chkspin[box];
    entry(state, freeSpinBoxEntry(box)) = 0;
    // Has to read the check mark before it is cleared below, or the count would stay too high.
    if (control.checked) --state.freeSpinChoiceCount;
    control.checked = false;
    control.enabled = false;
  }
}

void enableBoxes(PictureWindowState& state, const std::vector<int>& boxes) {
  for (int box : boxes) state.pages.chkspin[box].enabled = true;
}

void enablePattern(PictureWindowState& state, const SpinClick& click, int c) {
  const int k = freeSpinRowEntry(click.row);
  // Only a row that had no pattern adds a choice. Going from starting reels with box 0 checked
  // (count 2) to any reel adds nothing here, and clearing the box then leaves 1.
  if (entry(state, k) == 0) ++state.freeSpinChoiceCount;
  // Starting reels opens these boxes; any reel clears them, because the two cannot stand together.
  const std::vector<int> boxes = c == 0 ? FreeSpinBoxGroup(click.row) : FreeSpinDependentBoxes(c, click.row);
  if (c != 0) entry(state, k) = click.value;
  if (click.value == StartingReels) {
    enableBoxes(state, boxes);
  } else {
    clearBoxes(state, boxes);
  }
}

// A checked box takes the place of the row's any-reel option: the row moves
// to its starting-reels option when the class has one, else to none.
void boxTakesRow(PictureWindowState& state, int box) {
  FeaturePages& pages = state.pages;
  const int row = freeSpinRowOfBox(box);
  // The box adds a choice beside a row that has no pattern or has starting reels.
  if (pages.chosenSpinOption(row) != AnyReel) {
    ++state.freeSpinChoiceCount;
    return;
  }
  // Class 16 with pairs on any reel has count 1; checking box 1 moves the row to starting reels
  // and gives 2. Class 10 has no such option for pairs, so box 0 replaces the row's choice and the
  // count stays 1.
  if (pages.spinOptions[row][StartingReels].visible) {
    entry(state, freeSpinRowEntry(row)) = StartingReels;
    pages.chooseSpinOption(row, StartingReels);
    ++state.freeSpinChoiceCount;
  } else {
    pages.chooseSpinOption(row, NoFreeSpin);
    entry(state, freeSpinRowEntry(row)) = NoFreeSpin;
  }
}

void EnableFreeSpinOption(PictureWindowState& state, GameDefinition& def, const SpinClick& click) {
  // A state of 3 is kept, so further choices don't make "Free Spins (2)" reload over edited
  // values.
  if (state.freeSpinVerifyState == 0) state.freeSpinVerifyState = 1;
  const int c = pictureClass(state, def);
  if (!click.fromBox) enablePattern(state, click, c);
  // A box passes entry 0, which claims the slot without writing a value; ClickFreeSpinBox writes
  // the box's entry afterwards.
  ClaimFreeSpinSlot(state, def, click.fromBox ? 0 : freeSpinRowEntry(click.row), click.value);
  if (click.fromBox) boxTakesRow(state, click.value);
  if (state.freeSpinChoiceCount == 1) {
    state.tabEnabled[FreeSpinsTwoTab] = true;
    state.tabEnabled[FreeGamesTab] = false;
  }
}

// The last choice is gone: the sequence rules are cleared, "Free Spins (2)"
// closes, "Free Games" may open again and the slot is freed.
void removeLastChoice(PictureWindowState& state, GameDefinition& def) {
  // Leaving 3 stops "General" from storing the second page and makes that page load from the copy
  // when it is next entered.
  state.freeSpinVerifyState = 0;
  for (int i : {4, 5, 6}) state.pages.mischkgamespin[i].checked = false;
  // Must come before the release below, after which entry() may refer to the other row.
  for (int k = 9; k <= 15; ++k) entry(state, k) = 0;
  state.tabEnabled[FreeSpinsTwoTab] = false;
  const int c = pictureClass(state, def);
  // Classes 1 to 5 have no free games, and a claimed slot B means both free-game slots are taken.
  if (def.featureSlotBClaimed[0] == kFalse && (c == 0 || c >= 6)) state.tabEnabled[FreeGamesTab] = true;
  ReleaseFreeSpinSlot(state, def);
}

void DisableFreeSpinOption(PictureWindowState& state, GameDefinition& def, const SpinClick& click) {
  if (!click.fromBox) {
    int& rowEntry = entry(state, freeSpinRowEntry(click.row));
    // Choosing none on a row that already has none must not lower the count.
    if (rowEntry > 0) {
      --state.freeSpinChoiceCount;
      rowEntry = 0;
    }
    // Takes the row's whole group, not just the class's dependent boxes, so none leaves no box of
    // the row checked.
    clearBoxes(state, FreeSpinBoxGroup(click.row));
  }
  if (state.freeSpinChoiceCount < 1) removeLastChoice(state, def);
}

}  // namespace

std::vector<int> FreeSpinBoxGroup(int row) {
  switch (row) {
    case PairsRow:
      return {0, 1};
    case TriplesRow:
      return {2, 3};
    default:
      return {4};
  }
}

// The boxes that a row's options open and clear. An offered box can be missing here and is then
// independent of the options, such as box 1 of class 16 or box 4 of class 14.
std::vector<int> FreeSpinDependentBoxes(int reelClass, int row) {
  switch (reelClass) {
    case 0:
      return FreeSpinBoxGroup(row);
    case 7:
    case 10:
    case 15:
      return row == PairsRow ? std::vector<int>{0} : row == TriplesRow ? std::vector<int>{2} : std::vector<int>{};
    case 8:
    case 11:
    case 13:
      return row == PairsRow ? std::vector<int>{1} : row == TriplesRow ? std::vector<int>{3} : std::vector<int>{};
    case 14:
    case 17:
      return row == FoursRow ? std::vector<int>{} : FreeSpinBoxGroup(row);
    default:
      return {};
  }
}

FreeSpinOffer FreeSpinOfferFor(int reelClass) {
  // Per row: starting reels, any reel; then the five boxes.
  struct Row {
    bool start, any;
  };
  // Turns the per-row pairs into one array per option. Class 6, with both, start and none, gives
  // starting reels {true, true, false} and any reel {true, false, false}.
  auto offer = [](Row pairs, Row triples, Row fours, std::array<bool, 5> boxes) {
    return FreeSpinOffer{{pairs.start, triples.start, fours.start}, {pairs.any, triples.any, fours.any}, boxes};
  };
  constexpr Row none{false, false}, start{true, false}, any{false, true}, both{true, true};
  switch (reelClass) {
    case 2: return offer(start, none, none, {});
    case 3: return offer(none, none, none, {true, false, false, false, false});
    case 4:
    case 5: return offer(any, none, none, {});
    case 6: return offer(both, start, none, {});
    case 7: return offer(any, none, none, {true, false, true, false, false});
    case 8: return offer(any, none, none, {false, true, false, true, false});
    case 9: return offer(both, any, none, {});
    case 10: return offer(any, any, none, {true, false, false, false, false});
    case 11: return offer(any, any, none, {false, true, false, false, false});
    case 12: return offer(any, any, none, {});
    case 13: return offer(both, both, start, {false, true, false, true, false});
    case 14: return offer(any, any, none, {true, true, true, true, true});
    case 15: return offer(both, any, any, {true, false, false, false, false});
    case 16: return offer(both, both, any, {false, true, false, false, false});
    case 17: return offer(any, any, any, {true, true, true, false, false});
    default:  // class 0 (and class 1, whose page is never open)
      return offer(both, both, both, {true, true, true, true, true});
  }
}

void ChooseFreeSpinOption(PictureWindowState& state, GameDefinition& def, int row, int value) {
  if (row < PairsRow || row > FoursRow || value < NoFreeSpin || value > AnyReel) return;
  state.pages.chooseSpinOption(row, value);
  const SpinClick click{row, value, false};
  if (value == NoFreeSpin) {
    DisableFreeSpinOption(state, def, click);
  } else {
    EnableFreeSpinOption(state, def, click);
  }
}

void ClickFreeSpinBox(PictureWindowState& state, GameDefinition& def, int box, bool checked) {
  if (box < 0 || box >= static_cast<int>(state.pages.chkspin.size())) return;
  state.pages.chkspin[box].checked = checked;
  const SpinClick click{freeSpinRowOfBox(box), box, true};
  if (checked) {
    EnableFreeSpinOption(state, def, click);
  } else {
    // Lowered here because DisableFreeSpinOption counts down only for rows; at 0 it then removes
    // the last choice.
    --state.freeSpinChoiceCount;
    DisableFreeSpinOption(state, def, click);
  }
  // Written last because the claim may have moved the picture to slot B: an earlier write would
  // land in row 0 instead of row 1.
  entry(state, freeSpinBoxEntry(box)) = checked ? 1 : 0;
}

}  // namespace tavlero
