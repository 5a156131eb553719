#pragma once
// The picture-properties window's working state, kept while it is open. The
// rules of the window (loading, substitute picking, pay options, prize steps,
// scatter prizes, Accept) act on this and the game definition; the window
// shows the result and forwards its clicks.

#include "editors/FeaturePages.h"
#include "store/GameRecords.h"
#include "store/ReelConfiguration.h"

#include <array>

namespace tavlero {

enum PictureTab : int { GeneralTab = 0, FreeGamesTab = 1, FreeSpinsOneTab = 2, FreeSpinsTwoTab = 3 };

// Prize rows of the General page: row 0 is X5 (column 6) .. row 4 X1 (column 10).
constexpr int prizeRowOf(int column) { return column - fiveOfAKindColumn; }

struct PictureWindowState {
  int picture = 0;  // the picture being edited (currentPictureNumber)

  // Feature slots: 0 free games A, 1 free games B, 2 free spins A, 3 free spins B.
  std::array<bool, 4> ownsFeatureSlot{};
  std::array<std::array<int, 10>, 2> localFreeGamesParams{};  // [slot][k 1..9]
  std::array<std::array<int, 16>, 2> localFreeSpinsParams{};  // [slot][k 1..15]
  int freeGameSlotsOfOthers = 0;  // 0 none, 1 slot A, 2 slot B held by another picture
  int freeSpinSlotsOfOthers = 0;
  // 0 no free spins, 1 chosen and not yet verified, 2 opened with free spins,
  // 3 "Free Spins (2)" shown.
  int freeSpinVerifyState = 0;
  int freeSpinChoiceCount = 0;  // free-spin pattern rows and boxes in force
  FeaturePages pages;
  int helpContext = 8;  // the help topic of the page shown: 8 + the page

  int scatterPlace1 = 0;  // the pictures of the window's two scatter places, 0 empty
  int scatterPlace2 = 0;
  bool scatterRaiseBlocked = false;  // no scatter prize may be raised
  int substitutedCount = 0;          // pictures the edited picture substitutes for

  ReelConfiguration reels;  // the window's copy: reels.count pictures, reels.counts[picture][reel]

  // What the rules switch on and off on the pages.
  std::array<bool, 4> tabEnabled{true, true, true, true};
  std::array<bool, 5> prizeRowEnabled{true, true, true, true, true};  // X5..X1 rows
  std::array<bool, 5> prizeBoxEnabled{true, true, true, true, true};  // their spin boxes
  std::array<bool, 5> reelBoxEnabled{};  // "reel1".."reel5"
  // The boxes "Picture is a Scatter" (0) and the two further pay rules (1, 2).
  std::array<bool, 3> payBoxEnabled{false, true, true};
  bool positionalOptionEnabled = true;  // the option beside "Any position pays"

  int pictureCount() const { return reels.count; }
  int stops(int picture, int reel) const { return reels.counts[picture][reel]; }
  bool hasStopsOn(int reel) const { return stops(picture, reel) > 0; }
};

}  // namespace tavlero
