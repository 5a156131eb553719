#pragma once
// What a line's win records are worth: the multiplier marks, the "highest
// win pays" reduction and the credits per credit bet that follow from them.
// The evaluation settles the records of every bet line with these steps, and
// the substitute search measures each assignment it tries by the same value,
// so the line is paid the most any legal assignment pays.

#include "rules/RulesContext.h"

#include <cstdint>

namespace tavlero {

using LineRecords = std::array<WinRecord, kMaxLineWinRecords + 1>;  // entries 1..9

// Natural wins that a substitute could have joined earn the naturals
// multiplier; wins a substitute took part in do not. Reads the current line.
void MarkLineRecords(const RulesContext& ctx, LineRecords& records, int count);

// "Highest win pays": only the line's best records stay, equal ones all.
// Returns the number kept; the entries beyond it are cleared.
int KeepHighestWins(const RulesContext& ctx, LineRecords& records, int count);

// The records as the game pays them: the marks and, when only the highest
// win pays, the reduction, then each prize times the multiplier of a marked
// record. Wide, as a damaged prize table may hold prizes near the int limit.
std::int64_t PaidLineValue(const RulesContext& ctx, LineRecords records, int count);

// The multiplier a record of `picture` in `column` is paid with, before any
// reduction: `substituted` when a substitute took part in it, `reels` the
// reels showing the picture on the line.
std::int64_t RecordMultiplier(const RulesContext& ctx, int picture, int column, bool substituted,
                              RulesTables::ReelMask reels);

}  // namespace tavlero
