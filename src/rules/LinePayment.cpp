/*
 * Settles what a line's records are worth in three steps: marks, optional reduction to the best,
 * and the sum of prizes times multipliers. PaidLineValue runs them in that order, since the
 * reduction compares marked values. RecordMultiplier gives the multiplier of a single pay before a
 * record of it exists, so its marking rule has to stay in step with MarkLineRecords.
 */
#include "rules/LinePayment.h"

#include "store/SettingSlots.h"

#include <algorithm>

namespace tavlero {

namespace {

// Reads the line after substitution, so a reel where a substitute stands in for p counts as
// showing p.
RulesTables::ReelMask reelsShowing(const RulesContext& ctx, int p) {
  RulesTables::ReelMask onLine = 0;
  for (int r = 0; r < kReels; ++r)
    if (ctx.linePictures[r] == p) onLine |= 1u << r;
  return onLine;
}

int markMultiplier(const SettingsArray& settings) {
  const int substituteMultiplier = settings[slot::substituteMultiplier];
  return substituteMultiplier > 0 ? substituteMultiplier : settings[slot::naturalsMultiplier];
}

}  // namespace

// Run this once per set of records: a second pass would take the first pass's natural marks for
// substitute marks and clear them. With no naturals multiplier the marks stay as scored.
void MarkLineRecords(const RulesContext& ctx, LineRecords& records, int count) {
  if (ctx.definition().gameSettings[slot::naturalsMultiplier] <= 0) return;
  for (int e = 1; e <= count; ++e) {
    WinRecord& record = records[e];
    if (record[multiplierMarkField] != 0) {
      record[multiplierMarkField] = 0;
      continue;
    }
    if (record[prizeColumnField] == oneOfAKindColumn) continue;
    if (reelsShowing(ctx, record[winPictureField]) & ctx.tables().joinableReels[record[winPictureField]])
      record[multiplierMarkField] = 1;
  }
}

int KeepHighestWins(const RulesContext& ctx, LineRecords& records, int count) {
  if (count == 0) return 0;
  const GameDefinition& def = ctx.definition();
  const int markedMultiplier =
      def.gameSettings[slot::substituteMultiplier] + def.gameSettings[slot::naturalsMultiplier];
  // The multiplier is the picture's: a kept record of a picture with a marked one counts marked.
  std::array<int, kMaxPictures + 1> multipliers{};
  // The first record seeds best, so the comparison does not rest on a starting value of 0.
  std::int64_t best = 0;
  for (int e = 1; e <= count; ++e) {
    const int p = records[e][winPictureField];
    std::int64_t value = def.prizeTable[p][records[e][prizeColumnField]];
    if (records[e][multiplierMarkField] == 1) {
      multipliers[p] = markedMultiplier;
      value *= markedMultiplier;
    }
    best = e == 1 ? value : std::max(best, value);
  }
  int kept = 0;
  for (int e = 1; e <= count; ++e) {
    const int p = records[e][winPictureField];
    const int multiplier = multipliers[p];
    const std::int64_t prize = def.prizeTable[p][records[e][prizeColumnField]];
    if (multiplier == 0 ? prize != best : prize * multiplier != best) continue;
    // Compacts in place; kept never passes e, so no unread record is overwritten.
    records[++kept] = records[e];
    records[kept][multiplierMarkField] = multiplier > 0 ? 1 : 0;
  }
  for (int e = kept + 1; e <= count; ++e) records[e] = {};
  return kept;
}

// Takes the records by value, so marking and reducing leave the caller's list as it was. Unmarked
// prizes 10 and 5 give 15 when all wins pay, 10 when the highest does.
std::int64_t PaidLineValue(const RulesContext& ctx, LineRecords records, int count) {
  const GameDefinition& def = ctx.definition();
  MarkLineRecords(ctx, records, count);
  if (def.gameSettings[slot::allWinsPay] == 0) count = KeepHighestWins(ctx, records, count);
  const std::int64_t multiplier = markMultiplier(def.gameSettings);
  std::int64_t paid = 0;
  for (int e = 1; e <= count; ++e) {
    const std::int64_t prize = def.prizeTable[records[e][winPictureField]][records[e][prizeColumnField]];
    paid += records[e][multiplierMarkField] == 1 ? prize * multiplier : prize;
  }
  return paid;
}

std::int64_t RecordMultiplier(const RulesContext& ctx, int picture, int column, bool substituted,
                              RulesTables::ReelMask reels) {
  const SettingsArray& settings = ctx.definition().gameSettings;
  bool marked = substituted;
  if (settings[slot::naturalsMultiplier] > 0)
    marked = !substituted && column != oneOfAKindColumn && (reels & ctx.tables().joinableReels[picture]) != 0;
  return marked ? markMultiplier(settings) : 1;
}

}  // namespace tavlero
