/*
 * Applies clicks on the "Free Games" page to the controls, the working copy and the slot owners
 * together. Switching the feature on only offers the patterns of the picture's class; choosing the
 * first pattern enables the value controls and claims a slot, and dropping the last one releases
 * it. The choice is made through a start option or, for classes without one, through pattern boxes
 * 2 and 3. The numbers and the boxes of the sequence rules stay in the page state until a tab
 * change stores them.
 */
#include "editors/FreeGameOptions.h"

#include "editors/FeatureSlots.h"

namespace tavlero {

namespace {

// The not-reset boxes: box 1 frees the free-game limit, box 6 the free-spin one.
struct LimitBox {
  int box;
  int arrows;  // its spin box
  int label;   // its value label
};
constexpr LimitBox kLimitBoxes[] = {{1, 3, 3}, {6, 12, 7}};
constexpr int kLimitWhenChecked = 5;

// Visibility is left alone, since the class still offers the pattern.
void clearOption(FeatureControl& option) {
  option.enabled = false;
  option.checked = false;
}

// Checking box 6, for example, enables spin box 12 and puts 5 in label 7; unchecking it disables
// the spin box and puts 0 there.
void clickLimitBox(PictureWindowState& state, const LimitBox& limit, bool checked) {
  state.pages.spngamspnEnabled[limit.arrows] = checked;
  state.pages.lblgamspn[limit.label] = checked ? kLimitWhenChecked : 0;
}

// Pattern boxes 2 and 3 of a class that has no start options of its own.
void clickPatternBox(PictureWindowState& state, GameDefinition& def, int index, bool checked) {
  FeaturePages& pages = state.pages;
  const int c = pictureClass(state, def);
  const int s = state.ownsFeatureSlot[1] || state.ownsFeatureSlot[3] ? 1 : 0;
  if (c == 0) return;  // stored by the tab change
  // Class 13 claims its slot through the start options, so its box changes just the entry and must
  // neither claim nor release.
  if (c == 13) {
    state.localFreeGamesParams[s][index] = checked ? 1 : 0;
    return;
  }
  // Boxes 2 and 3 find each other as 5 - index. Of the classes that get this far, class 14 alone
  // is offered both: its first check claims the slot, its last uncheck releases it, and in between
  // only the entry changes. For the others otherChecked is false, so their single box claims and
  // releases.
  const bool otherChecked = c == 14 && pages.mischkgamespin[5 - index].checked;
  if (checked && otherChecked) {
    state.localFreeGamesParams[s][index] = 1;
  } else if (checked) {
    EnableFreeGameControls(state, def, false);
    ClaimFreeGameSlot(state, def, index, 1);
  } else if (otherChecked) {
    state.localFreeGamesParams[s][index] = 0;
  } else {
    // The enable box keeps its check mark here. If no pattern is chosen afterwards,
    // storeFreeGamesPage switches the feature off.
    ReleaseFreeGameControls(state, def);
  }
}

}  // namespace

// ShowFreeGameOptionsForClass repeats this table for classes 6 to 17 when it enables and checks
// the controls; a change to one has to be made in the other, or a pattern would be visible but
// unusable.
FreeGameOffer FreeGameOfferFor(int reelClass) {
  switch (reelClass) {
    case 6:
    case 16:
      return {true, false, false, false};
    case 7:
    case 17:
      return {false, false, true, false};
    case 8:
      return {false, false, false, true};
    case 9:
    case 10:
    case 11:
    case 12:
    case 15:
      return {false, true, false, false};
    case 13:
      return {true, true, false, true};
    case 14:
      return {false, false, true, true};
    default:  // class 0, and classes 1 to 5, which never reach the page
      return {true, true, true, true};
  }
}

void ClickEnableFreeGame(PictureWindowState& state, GameDefinition& def, bool checked) {
  FeaturePages& pages = state.pages;
  pages.chkenablefreegame.checked = checked;
  if (checked) {
    // Class 0 gets its start options enabled but unchosen; the slot is claimed in
    // ChooseFreeGameStart.
    if (pictureClass(state, def) == 0) {
      pages.optfreegame123.enabled = true;
      pages.optfreegameany.enabled = true;
    } else {
      ShowFreeGameOptionsForClass(state, def);
    }
    // One picture uses either free games or free spins, so switching one on closes the other's
    // page. The first free-spin choice closes "Free Games" in the same way.
    state.tabEnabled[FreeSpinsOneTab] = false;
    return;
  }
  // Cleared here because ReleaseFreeGameControls takes care of boxes 0 and 1 but not of the start
  // options or the pattern boxes.
  clearOption(pages.optfreegame123);
  clearOption(pages.optfreegameany);
  clearOption(pages.mischkgamespin[2]);
  clearOption(pages.mischkgamespin[3]);
  // With two free-spin slots held by other pictures a claim would be refused, so the page stays
  // closed.
  if (!state.ownsFeatureSlot[3] && state.freeSpinSlotsOfOthers != 2) state.tabEnabled[FreeSpinsOneTab] = true;
  ReleaseFreeGameControls(state, def);
}

void ChooseFreeGameStart(PictureWindowState& state, GameDefinition& def, bool anyReel) {
  state.pages.optfreegame123.checked = !anyReel;
  state.pages.optfreegameany.checked = anyReel;
  EnableFreeGameControls(state, def, anyReel);
  ClaimFreeGameSlot(state, def, 1, anyReel ? 2 : 1);
}

void ClickFeatureBox(PictureWindowState& state, GameDefinition& def, int index, bool checked) {
  if (index < 0 || index >= static_cast<int>(state.pages.mischkgamespin.size())) return;
  state.pages.mischkgamespin[index].checked = checked;
  // Boxes 0, 4 and 5 match neither rule below: a click changes their check mark, and the tab
  // change stores it.
  for (const LimitBox& limit : kLimitBoxes)
    if (limit.box == index) clickLimitBox(state, limit, checked);
  if (index == 2 || index == 3) clickPatternBox(state, def, index, checked);
}

void EnableFreeGameControls(PictureWindowState& state, const GameDefinition& def, bool anyReel) {
  FeaturePages& pages = state.pages;
  // Label 0 being disabled stands for the feature being off. Changing from one start pattern to
  // the other therefore keeps the numbers already edited, and the defaults return only after a
  // release. Spin box 3 is left out because box 1 controls it.
  if (!pages.lblgamspnEnabled[0]) {
    for (int i = 0; i < 4; ++i) pages.lblgamspnEnabled[i] = true;
    for (int i : {0, 1, 2}) pages.spngamspnEnabled[i] = true;
    for (int i : {0, 1, 3}) pages.mischkgamespin[i].enabled = true;
    pages.lblfreegameEnabled.fill(true);
    pages.lblgamspn[0] = 1;
    pages.lblgamspn[1] = 0;
    pages.lblgamspn[2] = 5;
    pages.lblgamspn[3] = 0;
  }
  switch (pictureClass(state, def)) {
    case 0:
    case 13:
      // Boxes 2 and 3 refine the starting-reels pattern only. Their check marks survive a change
      // to any reel, but storeFreeGamesPage drops them.
      pages.mischkgamespin[2].enabled = !anyReel;
      pages.mischkgamespin[3].enabled = !anyReel;
      break;
    case 7:
    case 17:
      pages.mischkgamespin[2].checked = !anyReel;
      break;
    case 8:
      pages.mischkgamespin[3].checked = !anyReel;
      break;
    case 14:
      if (anyReel) pages.mischkgamespin[2].checked = pages.mischkgamespin[3].checked = false;
      break;
    default:
      break;
  }
}

void ReleaseFreeGameControls(PictureWindowState& state, GameDefinition& def) {
  FeaturePages& pages = state.pages;
  // The i + 2 terms cover labels and spin boxes 2 and 3. The numbers stay in the labels; the next
  // EnableFreeGameControls replaces them with the defaults.
  for (int i : {0, 1}) {
    clearOption(pages.mischkgamespin[i]);
    pages.lblgamspnEnabled[i] = pages.lblgamspnEnabled[i + 2] = false;
    pages.spngamspnEnabled[i] = pages.spngamspnEnabled[i + 2] = false;
  }
  pages.lblfreegameEnabled.fill(false);
  ReleaseFreeGameSlot(state, def);
}

void ShowFreeGameOptionsForClass(PictureWindowState& state, const GameDefinition& def) {
  FeaturePages& pages = state.pages;
  const auto& entries = state.localFreeGamesParams[freeGameSlotIndex(state)];
  auto offer = [](FeatureControl& control, bool checked) {
    control.visible = control.enabled = true;
    control.checked = checked;
  };
  switch (pictureClass(state, def)) {
    case 6:
    case 16:
      offer(pages.optfreegame123, entries[1] == 1);
      break;
    case 7:
    case 17:
      offer(pages.mischkgamespin[2], entries[2] != 0);
      break;
    case 8:
      offer(pages.mischkgamespin[3], entries[3] != 0);
      break;
    case 13:
      // Neither start option is chosen before one is stored: a choice shown
      // without a claimed slot would be lost at Accept.
      offer(pages.optfreegame123, entries[1] == 1);
      offer(pages.optfreegameany, entries[1] == 2);
      // Box 3 opens only beside a stored starting-reels choice, as in EnableFreeGameControls.
      if (entries[1] == 1) pages.mischkgamespin[3].enabled = true;
      pages.mischkgamespin[3].checked = entries[3] != 0;
      break;
    case 14:
      offer(pages.mischkgamespin[2], entries[2] != 0);
      offer(pages.mischkgamespin[3], entries[3] != 0);
      break;
    case 9:
    case 10:
    case 11:
    case 12:
    case 15:
      offer(pages.optfreegameany, entries[1] == 2);
      break;
    default:
      break;
  }
}

}  // namespace tavlero
