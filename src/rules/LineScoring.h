#pragma once
// The steps of the evaluation that the substitute search repeats for every
// assignment it tries: rebuilding the current line and scoring it, either
// into the tally of the assignment or, in the collect pass, into the line's
// win records.

#include "rules/RulesContext.h"

namespace tavlero {

// Puts the window's pictures back on the line's reels (except those fixed to
// a held feature picture), clears the substituted marks and sets every
// picture's multiplier to 1.
void BuildLineWindow(RulesContext& ctx);

// Applies every picture's pay rules to the current line (scatters from the
// window, on line 0 only).
void ScoreLine(RulesContext& ctx);

// What the current line as it stands pays (ScoreLine outside the collect
// pass, then the marks and the highest-win reduction), also left in
// ctx.substitutes.lineTotal.
std::int64_t LinePaid(RulesContext& ctx);

// LinePaid, remembered for the rest of the bet line: a try that gives a line
// already scored takes its value without scoring it again.
std::int64_t TallyLine(RulesContext& ctx);

// One prize of column 6..10 for the picture: a win record in the collect
// pass, else a record of the try being measured (ctx.substitutes.tryRecords).
void AddPrizeToTally(RulesContext& ctx, int column, int picture, Flag substituted);

// Gives the picture the substitute multiplier (isSubstitute set) or the
// naturals multiplier, when that multiplier is in use.
void SetSubstituteMultiplier(RulesContext& ctx, Flag isSubstitute, int picture);

}  // namespace tavlero
