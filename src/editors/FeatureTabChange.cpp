/*
 * Moves the picture window's values between the page state and the working copies as pages change.
 * Entering a feature page fills its controls from the row of the slot the picture owns; entering
 * "General" writes the pages back, and accepting from a feature page goes through that same step.
 * freeSpinVerifyState ties the two directions together for "Free Spins (2)": at 3 the page has
 * been filled, so its controls may be stored and must not be filled again. The entry numbers
 * written by the store functions have to match those read by the enter functions.
 */
#include "editors/FeatureTabChange.h"

#include "editors/FeatureSlots.h"
#include "editors/FreeGameOptions.h"
#include "editors/FreeSpinOptions.h"

#include <algorithm>

namespace tavlero {

namespace {

constexpr int kHelpContextOfGeneral = 8;

// A value label read back as a whole number; one never given a value reads 0.
int labelValue(const FeaturePages& pages, int label) { return std::max(pages.lblgamspn[label], 0); }

// Works on entries 1 to 9 of the slot's row: 1 is the start option (1 or 2), 2 and 3 are the
// pattern boxes of the same numbers, 4 and 5 are boxes 0 and 1, and 6 to 9 are labels 0 to 3.
void storeFreeGamesPage(PictureWindowState& state, GameDefinition& def) {
  FeaturePages& pages = state.pages;
  const auto& box = pages.mischkgamespin;
  if (!pages.optfreegame123.checked && !pages.optfreegameany.checked && !box[2].checked && !box[3].checked) {
    // Switched on with nothing chosen: the feature goes off again.
    if (pages.chkenablefreegame.checked) ClickEnableFreeGame(state, def, false);
    // When the feature was on and held a slot, the click above has just zeroed its row; storing
    // the labels now would put values back into it.
    return;
  }
  auto& entries = state.localFreeGamesParams[freeGameSlotIndex(state)];
  // A class that has pattern boxes but no start option leaves entry 1 as it was.
  if (pages.optfreegame123.checked) entries[1] = 1;
  else if (pages.optfreegameany.checked) entries[1] = 2;
  entries[2] = box[2].checked ? 1 : 0;
  entries[3] = box[3].checked ? 1 : 0;
  entries[4] = box[0].checked ? 1 : 0;
  entries[5] = box[1].checked ? 1 : 0;
  for (int i = 0; i < 4; ++i) entries[6 + i] = labelValue(pages, i);
  // The any-reel option excludes the pattern boxes. For classes 0 and 13 choosing it only disables
  // them, so a check mark can remain: with entry 1 at 2 and box 3 checked, entry 3 was set to 1
  // above and returns to 0 here.
  if (entries[1] == 2) entries[2] = entries[3] = 0;
}

void storeFreeSpinsTwoPage(PictureWindowState& state) {
  const FeaturePages& pages = state.pages;
  auto& entries = state.localFreeSpinsParams[freeSpinSlotIndex(state)];
  for (int i = 0; i < 4; ++i) entries[12 + i] = labelValue(pages, 4 + i);
  for (int i = 0; i < 3; ++i) entries[9 + i] = pages.mischkgamespin[4 + i].checked ? 1 : 0;
}

void enterGeneral(PictureWindowState& state, GameDefinition& def, int previous) {
  if (previous == FreeGamesTab) storeFreeGamesPage(state, def);
  // Depends on the state and not on the page just left, because the controls keep their last
  // edited values after the user moves on. Below 3 they have not been filled from the copy, and
  // storing them would overwrite entries 9 to 15.
  if (state.freeSpinVerifyState == 3) storeFreeSpinsTwoPage(state);
}

// A stored set with zeros shows these in their place.
void fallBack(int& value, int shown) {
  if (value == 0) value = shown;
}

// Makes the offered patterns visible without enabling them, so they can be seen before the feature
// is switched on.
void showFreeGamesClassControls(FeaturePages& pages, int c) {
  const FreeGameOffer offer = FreeGameOfferFor(c);
  if (offer.option123) pages.optfreegame123.visible = true;
  if (offer.optionAny) pages.optfreegameany.visible = true;
  if (offer.box2) pages.mischkgamespin[2].visible = true;
  if (offer.box3) pages.mischkgamespin[3].visible = true;
}

void enterFreeGames(PictureWindowState& state, const GameDefinition& def) {
  FeaturePages& pages = state.pages;
  const int c = pictureClass(state, def);
  showFreeGamesClassControls(pages, c);
  if (!ownsFreeGameSlot(state)) return;
  const auto& entries = state.localFreeGamesParams[freeGameSlotIndex(state)];
  pages.chkenablefreegame.checked = true;
  // Class 0 is set up here because ShowFreeGameOptionsForClass has no case for it. Boxes 2 and 3
  // open only when entry 1 is 1, since the any-reel option is stored with zeros for them.
  if (c == 0) {
    pages.optfreegame123 = {true, true, entries[1] == 1};
    pages.optfreegameany = {true, true, entries[1] != 1};
    for (int i : {2, 3}) {
      pages.mischkgamespin[i].visible = true;
      if (entries[1] == 1) {
        pages.mischkgamespin[i].enabled = true;
        pages.mischkgamespin[i].checked = entries[i] != 0;
      }
    }
  } else {
    ShowFreeGameOptionsForClass(state, def);
  }
  // Each pass fills two labels: i = 1 copies entry 7 to label 1 and entry 9 to label 3.
  for (int i : {0, 1}) {
    pages.lblfreegameEnabled[i] = pages.lblfreegameEnabled[i + 2] = true;
    pages.lblgamspnEnabled[i] = pages.lblgamspnEnabled[i + 2] = true;
    pages.lblgamspn[i] = entries[6 + i];
    pages.lblgamspn[i + 2] = entries[8 + i];
    pages.spngamspnEnabled[i] = true;
    pages.mischkgamespin[i].enabled = true;
    pages.mischkgamespin[i].checked = entries[4 + i] != 0;
  }
  pages.spngamspnEnabled[2] = true;
  // The limit's spin box works only while box 1, kept in entry 5, is checked; clickLimitBox keeps
  // the same rule for clicks.
  pages.spngamspnEnabled[3] = entries[5] == 1;
  pages.lblfreegameEnabled[4] = true;
  // Entries 6 to 9 holding 0, 0, 0, 0 appear as 2, 0, 5, 0, and the next store takes the shown
  // numbers into the copy.
  fallBack(pages.lblgamspn[0], 2);
  fallBack(pages.lblgamspn[2], 5);
}

void showFreeSpinsClassControls(FeaturePages& pages, int c) {
  // Class 0 shows its boxes but leaves them disabled until a starting-reels option or a stored box
  // opens their group. Other classes get their offered boxes enabled at once below.
  if (c == 0) {
    for (FeatureControl& box : pages.chkspin) box.visible = true;
    return;
  }
  pages.noneCaptionsSelect = true;
  if (c == 1) return;
  const FreeSpinOffer offer = FreeSpinOfferFor(c);
  for (int row = PairsRow; row <= FoursRow; ++row) {
    pages.spinOptions[row][StartingReels].visible = offer.startingReels[row];
    pages.spinOptions[row][AnyReel].visible = offer.anyReel[row];
  }
  for (int box = 0; box < 5; ++box) {
    if (!offer.boxes[box]) continue;
    pages.chkspin[box].visible = true;
    pages.chkspin[box].enabled = true;
  }
}

void enableGroup(FeaturePages& pages, int row) {
  for (int box : FreeSpinBoxGroup(row)) pages.chkspin[box].enabled = true;
}

void enterFreeSpinsOne(PictureWindowState& state, const GameDefinition& def) {
  FeaturePages& pages = state.pages;
  showFreeSpinsClassControls(pages, pictureClass(state, def));
  if (!ownsFreeSpinSlot(state)) return;
  const auto& entries = state.localFreeSpinsParams[freeSpinSlotIndex(state)];
  // Clamped because chooseSpinOption checks the option equal to the value; a stored number outside
  // 0 to 2 would leave the row with no option chosen.
  for (int row = PairsRow; row <= FoursRow; ++row)
    pages.chooseSpinOption(row, std::clamp(entries[freeSpinRowEntry(row)], 0, 2));
  // Counted afresh on each entry, or coming back to the page would add to the old total. A row
  // entry above 0 and a box entry of 1 count one each, so pairs at 1 with box 0 stored gives 2.
  // The click rules open and close pages by this number.
  state.freeSpinChoiceCount = 0;
  for (int row = PairsRow; row <= FoursRow; ++row) {
    const int value = entries[freeSpinRowEntry(row)];
    if (value > 0) ++state.freeSpinChoiceCount;
    if (value == StartingReels) enableGroup(pages, row);
  }
  for (int box = 0; box < 5; ++box) {
    if (entries[freeSpinBoxEntry(box)] != 1) continue;
    enableGroup(pages, freeSpinRowOfBox(box));
    ++state.freeSpinChoiceCount;
    pages.chkspin[box].checked = true;
  }
}

void enterFreeSpinsTwo(PictureWindowState& state) {
  if (state.freeSpinVerifyState == 3) return;  // keeps the values last edited here
  state.freeSpinVerifyState = 3;
  FeaturePages& pages = state.pages;
  const auto& entries = state.localFreeSpinsParams[freeSpinSlotIndex(state)];
  for (int i = 0; i < 3; ++i) pages.mischkgamespin[4 + i].checked = entries[9 + i] != 0;
  pages.spngamspnEnabled[12] = entries[11] == 1;
  for (int i = 0; i < 4; ++i) pages.lblgamspn[4 + i] = entries[12 + i];
  // Zeros in entries 12 to 15 appear as 1, 0, 3, 0. With the state now 3, entering "General"
  // stores these numbers.
  fallBack(pages.lblgamspn[6], 3);
  fallBack(pages.lblgamspn[4], 1);
}

}  // namespace

void ChangeFeatureTab(PictureWindowState& state, GameDefinition& def, int previous, int now) {
  state.helpContext = kHelpContextOfGeneral + now;
  switch (now) {
    case GeneralTab:
      enterGeneral(state, def, previous);
      break;
    case FreeGamesTab:
      enterFreeGames(state, def);
      break;
    case FreeSpinsOneTab:
      enterFreeSpinsOne(state, def);
      break;
    case FreeSpinsTwoTab:
      enterFreeSpinsTwo(state);
      break;
    default:
      break;
  }
}

// Storing has to come first because it can still change ownership: a "Free Games" page switched on
// without a pattern gives up the feature before the window is accepted. With "General" in front,
// entering it has already taken the values.
AcceptResult AcceptFromPage(PictureWindowState& state, GameDefinition& def, int shown) {
  if (shown != GeneralTab) ChangeFeatureTab(state, def, shown, GeneralTab);
  return AcceptPictureWindow(state, def);
}

}  // namespace tavlero
