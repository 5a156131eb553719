/*
 * Validates one text box edit and writes it to the string slot that box maps to. The slot is
 * resolved first, so the array is never indexed with -1, and a refused edit leaves it untouched.
 */
#include "options/OptionTextRule.h"

#include "helpers/SharedHelpers.h"
#include "store/SettingSlots.h"

namespace tavlero::options {

int textBoxSlot(int box, int prizeRangeIndex) {
  if (box >= 0 && box <= 3) return slot::gameTitle + box;
  if (box >= 4 && box <= 7) return slot::welcomeMessage + (box - 4);
  // The range index matters only for this box: index 3 edits winCaptions + 3, and one outside 0..8
  // falls through to -1.
  if (box == 8 && prizeRangeIndex >= 0 && prizeRangeIndex <= 8)
    return slot::winCaptions + prizeRangeIndex;
  return -1;
}

int textBoxLimit(int box) { return box <= 3 ? 20 : 30; }

TextRuleResult applyTextRule(int box, const QString& text, int prizeRangeIndex,
                             StringsArray& strings) {
  TextRuleResult result;
  const int s = textBoxSlot(box, prizeRangeIndex);
  if (s < 0) return result;
  if (text.isEmpty() || !ValidateText(2, text)) {
    result.shown = strings[s];
    return result;
  }
  // A cut still counts as accepted: 25 characters in box 0 store the first 20.
  const int limit = textBoxLimit(box);
  result.accepted = true;
  result.shown = text.left(limit);
  if (text.size() > limit)
    result.tooltip = QStringLiteral("%1 Characters or less").arg(limit);
  strings[s] = result.shown;
  return result;
}

}  // namespace tavlero::options
