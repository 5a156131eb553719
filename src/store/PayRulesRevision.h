#pragma once
// Return figures and the pay rules they were computed under. A design whose
// figures were stored before the current pay rules (substitutes paid by what
// the line pays, a middle three paid whatever reels 1 and 5 show) loads as it
// is; where its figures may now differ they are marked due for
// recalculation, and they stay due until the return is recalculated, which
// stamps the design with the current rules.
//
// The stamp is the data format version: layout 5 with figures of the current
// pay rules is version 6; the rows are the same.

#include "store/GameRecords.h"

namespace tavlero {

constexpr int kPayRulesFormatVersion = 6;

// Whether the line pays of the design may differ from those of the earlier
// rules: it has a substitute, or a picture paying middle threes that can
// show on reels 2 to 4 together with reel 1 or 5 where the change pays it
// differently. Conservative: a design that may differ counts.
bool PayRulesMayChangeReturn(const GameDefinition& def);

// After a load: a design with stored figures from before the current rules
// that they may change has its figures marked due (a sampled return's spin
// count made negative; an exact return no longer current).
void MarkReturnDueUnderCurrentPayRules(const GameDefinition& def, SettingsArray& settings, PlayState& state);

// Once figures computed under the current rules are stored.
void StampCurrentPayRules(SettingsArray& settings);

}  // namespace tavlero
