/*
 * Turns a click on a picture's slot into a scatter mark, a removed mark or a written refusal.
 * ClickScatterSlot tidies up after the previous click, then removes an existing mark or asks
 * ScatterRefusal, which changes nothing. A mark is held in the label, the stops per picture and
 * the mark flag, which must agree.
 */
#include "reels/ScatterMarking.h"

#include "reels/CountEditing.h"
#include "store/ScatterRegister.h"

namespace tavlero::reels {

QString ScatterRefusal(const ReelConfigState& state, int picture, const GameDefinition& def) {
  const int n = state.pictureCount();
  int marked = 0;
  for (int p = 1; p <= n; ++p)
    if (state.scatterStopsOfPicture[p] > 0) ++marked;
  // The first rule that fails decides the text, so the order of these tests matters.
  if (marked >= 2) return kTooManyScatters;
  for (int q = 1; q <= n; ++q)
    if (def.substitutesFor[picture][q] != kFalse || def.substitutesFor[q][picture] != kFalse)
      return kScatterInSubstitution;
  if (state.reelsWithPicture[picture - 1] < kReels) return kScatterNotOnEveryReel;
  if (!IsScatterOnlyCombo(state.count(picture, 1), state.count(picture, 2), state.count(picture, 3),
                          state.count(picture, 4), state.count(picture, 5)))
    return kScatterPattern;
  return {};
}

void ClickScatterSlot(ReelConfigState& state, int picture, const GameDefinition& def) {
  if (picture < 1 || picture > state.pictureCount()) return;
  // A refusal goes at the next click on a valid slot, while the label of a marked picture stays.
  if (state.lastScatterClick > 0) {
    ScatterLabelState& last = state.scatterLabels[state.lastScatterClick - 1];
    if (last.caption != kScatterCaption) last.visible = false;
  }
  state.lastScatterClick = picture;
  if (state.scatterStopsOfPicture[picture] >= 1) {
    UnmarkScatter(state, picture);
    return;
  }
  ScatterLabelState& label = state.scatterLabels[picture - 1];
  const QString refusal = ScatterRefusal(state, picture, def);
  label.visible = true;
  if (!refusal.isEmpty()) {
    label.caption = refusal;
    return;
  }
  label.caption = kScatterCaption;
  // Reel 1 can stand for all five, because an accepted picture has the same count on each.
  state.scatterStopsOfPicture[picture] = state.count(picture, 1);
  state.scatterMarks[picture - 1] = true;
  // New counts on a single reel could break that equality while the mark remained.
  EnableRegenButtons(state, false);
}

}  // namespace tavlero::reels
