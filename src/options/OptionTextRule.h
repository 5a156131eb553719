#pragma once
// What the text boxes of the options window store: boxes 0..3 (title, button
// titles, player) take at most 20 characters, boxes 4..8 (messages and the
// winning caption of the chosen prize range) at most 30.

#include <QString>

#include "store/GameRecords.h"

namespace tavlero::options {

constexpr int kTextBoxCount = 9;

// The gameStrings slot text box `box` edits; -1 for a box outside 0..8.
int textBoxSlot(int box, int prizeRangeIndex);
int textBoxLimit(int box);  // 20 or 30

struct TextRuleResult {
  bool accepted = false;  // false: a beep, and the box shows the stored text again
  QString shown;          // what the box shows afterwards
  QString tooltip;        // "20 Characters or less" after a cut, else empty
};

// Checks the box's new text and stores it. An over-long text is cut to the
// limit and the cut text is stored, so the box never shows something other
// than what is saved. Empty text or a character outside the text set is
// refused and the stored text comes back.
TextRuleResult applyTextRule(int box, const QString& text, int prizeRangeIndex,
                             StringsArray& strings);

}  // namespace tavlero::options
