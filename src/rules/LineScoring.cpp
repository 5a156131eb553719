/*
 * Scores one line at a time, either into the context's win records or, with recordWins off, into
 * the scratch list of the substitute search. BuildLineWindow first loads the pictures, then
 * ScoreLine looks up the pays of each picture present and hands them to Award, which picks the
 * list. LinePaid scores into the scratch list and turns it into a value, and TallyLine remembers
 * such values for the current line stamp.
 */
#include "rules/LineScoring.h"

#include "rules/LinePayment.h"
#include "store/SettingSlots.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace tavlero {

namespace {

using ReelMask = RulesTables::ReelMask;

// A zero prize leaves no record. Both lists start at entry 1, hence the increment before the
// write. The mark is stored twice because MarkLineRecords may later change the multiplier mark,
// while the other copy still tells whether a substitute took part.
inline void Award(RulesContext& ctx, int column, int picture, Flag substituted) {
  const int prize = ctx.definition().prizeTable[picture][column];
  if (prize == 0) return;
  SubstituteScratch& search = ctx.substitutes;
  if (ctx.recordWins != kFalse) {
    int& count = ctx.winRecordCounts[ctx.currentLine];
    if (count >= kMaxLineWinRecords) return;  // only a damaged design gets here
    WinRecord& record = ctx.winRecords[ctx.currentLine][++count];
    ctx.winRecordsInUse[ctx.currentLine] = std::max(ctx.winRecordsInUse[ctx.currentLine], count);
    const int mark = substituted == kTrue ? 1 : 0;
    record = {mark, column, picture, mark};
  } else if (search.tryRecordCount < kMaxLineWinRecords) {
    const int mark = substituted == kTrue ? 1 : 0;
    search.tryRecords[++search.tryRecordCount] = {mark, column, picture, mark};
  }
}

// Consecutive reels showing a scatter, from reel 0 upwards or from reel 4 down.
int leftRun(ReelMask shown) { return std::countr_one(shown); }
// The shift by 27 puts reel 4 in the top bit, where the count starts: 0b11010 gives a run of 2.
int rightRun(ReelMask shown) { return std::countl_one(shown << (32 - kReels)); }

void ScoreScatter(RulesContext& ctx, int p) {
  const auto& rules = ctx.definition().prizeTable[p];
  if (rules[paysAnyPositionColumn] == 1) {
    const int cells = ctx.scatterCells[p];
    if (cells >= 1 && cells <= 5) Award(ctx, prizeColumnFor(cells), p, kFalse);
    return;
  }
  const ReelMask shown = ctx.scatterReels[p];
  const int left = leftRun(shown);
  if (left == kReels)
    Award(ctx, fiveOfAKindColumn, p, kFalse);
  else if (left >= 2)
    Award(ctx, prizeColumnFor(left), p, kFalse);
  // With a left run of 3 or 4 the right run is at most 1, and with all five reels the scatter is
  // already paid, so the test prevents a second five. A left pair still allows a right pair, as in
  // 0b11011.
  if (rules[paysRightToLeftColumn] == 1 && left < 3) {
    const int right = rightRun(shown);
    if (right >= 2) Award(ctx, prizeColumnFor(right), p, kFalse);
  }
}

constexpr ReelMask kMiddleReels = 0b01110;

// A picture paying middle threes that shows on reels 2 to 4 and on reel 1
// or 5 as well is paid its middle three unless its other pays on the line
// are worth more (ties keep the other pays).
bool MiddleThreePaysMore(const RulesContext& ctx, int p, ReelMask at, const LinePays& earned) {
  const auto& prizes = ctx.definition().prizeTable[p];
  const ReelMask substituted = ctx.substitutedReels;
  std::int64_t other = 0;
  for (int i = 0; i < earned.count; ++i) {
    const LinePay& pay = earned.pays[i];
    // The mark depends on the reels named by the pay, but the naturals rule gets all reels showing
    // p, as in MarkLineRecords. On 0b11110 without right to left or any position nothing is
    // earned, so other is 0 and a positive middle prize wins.
    other += prizes[pay.column] * RecordMultiplier(ctx, p, pay.column, (substituted & pay.reels) != 0, at);
  }
  const std::int64_t middle =
      prizes[threeOfAKindColumn] * RecordMultiplier(ctx, p, threeOfAKindColumn, (substituted & kMiddleReels) != 0, at);
  return middle > other;
}

}  // namespace

void BuildLineWindow(RulesContext& ctx) {
  static constexpr std::array<int, kMaxPictures + 1> kOnes = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  ctx.pictureMultipliers = kOnes;
  const ReelValues& window = ctx.windowLinePictures[ctx.currentLine];
  // With no reel fixed, the whole line is taken afresh from the window. Otherwise fixed reels keep
  // their picture and substitution mark from before; the flag array and the bit mask hold the same
  // fact and have to change together.
  if (ctx.fixedReels == 0) {
    ctx.linePictures = window;
    ctx.substitutedPositions.fill(kFalse);
    ctx.substitutedReels = 0;
    return;
  }
  for (int r = 0; r < kReels; ++r) {
    if (ctx.fixedPositions[r] != kFalse) continue;
    ctx.substitutedPositions[r] = kFalse;
    ctx.substitutedReels &= ~(1u << r);
    ctx.linePictures[r] = window[r];
  }
}

// Empties the list it is about to fill, so prizes added by other calls must come afterwards. Line
// pictures index an array and shift a bit, so they must lie within 0..kMaxPictures.
void ScoreLine(RulesContext& ctx) {
  const RulesTables& tables = ctx.tables();
  const ReelMask substituted = ctx.substitutedReels;
  const LinePayTable& payTable = *tables.payTable;
  if (ctx.recordWins != kFalse) ctx.winRecordCounts[ctx.currentLine] = 0;
  std::array<ReelMask, kMaxPictures + 1> at{};
  static_assert(kReels == 5, "the reels of a line are spelled out");
  if (ctx.recordWins == kFalse) ctx.substitutes.tryRecordCount = 0;
  const ReelValues& line = ctx.linePictures;
  at[line[0]] |= 1u;
  at[line[1]] |= 2u;
  at[line[2]] |= 4u;
  at[line[3]] |= 8u;
  at[line[4]] |= 16u;
  const RulesTables::PictureMask present =
      (1u << line[0]) | (1u << line[1]) | (1u << line[2]) | (1u << line[3]) | (1u << line[4]);
  // Pictures absent from the line pay nothing but scatters, which read the
  // window and pay on line 0 only.
  RulesTables::PictureMask pictures = present & tables.picturesInPlay & ~tables.scatterPictures;
  if (ctx.currentLine == 0) pictures |= tables.scatterPictures;
  while (pictures != 0) {
    const int p = std::countr_zero(pictures);
    // Clears the lowest set bit, so pictures are scored, and their records written, in rising
    // order.
    pictures &= pictures - 1;
    if (tables.isScatter(p)) {
      ScoreScatter(ctx, p);
      continue;
    }
    const LinePays& earned = payTable.pays(tables.payFlags[p], at[p]);
    // The rivals mask has one bit per reel set, indexed by at[p]; where it is set, the middle
    // three is weighed against the table's pays and replaces them if worth more.
    if (((tables.middleThreeRivals[p] >> at[p]) & 1u) != 0 && MiddleThreePaysMore(ctx, p, at[p], earned)) {
      Award(ctx, threeOfAKindColumn, p, (substituted & kMiddleReels) ? kTrue : kFalse);
      continue;
    }
    for (int i = 0; i < earned.count; ++i) {
      const LinePay& pay = earned.pays[i];
      Award(ctx, pay.column, p, (substituted & pay.reels) ? kTrue : kFalse);
    }
  }
}

std::int64_t TallyLine(RulesContext& ctx) {
  SubstituteScratch& search = ctx.substitutes;
  // Only the pictures on the line (0..14: the window reads no others) and
  // which of them a substitute became decide what it pays: four bits of
  // picture and one of "substituted" per reel.
  std::uint32_t key = 0;
  for (int r = 0; r < kReels; ++r) {
    const unsigned p = static_cast<unsigned>(ctx.linePictures[r]) & 15u;
    // Picture 3 put there by a substitute adds 3 * 2 + 1 = 7; five reels fill 25 bits, so
    // different lines never share a key.
    key = key << 5 | p << 1 | ((ctx.substitutedReels >> r) & 1u);
  }
  // The top eight bits of the product give a start place of 0..255, which the table must be large
  // enough to hold.
  std::uint32_t slot = (key * 2654435761u) >> 24;
  for (int probe = 0; probe < SubstituteScratch::kRememberedTotals; ++probe) {
    const auto& remembered = search.rememberedTotals[slot];
    // An entry with another stamp counts as empty, so a new lineStamp discards all totals without
    // clearing the table. A hit returns at once and leaves lineTotal and tryRecords untouched.
    if (remembered.line != search.lineStamp) break;
    if (remembered.key == key) return remembered.total;
    slot = (slot + 1) % SubstituteScratch::kRememberedTotals;
  }
  search.lineTotal = LinePaid(ctx);
  auto& remembered = search.rememberedTotals[slot];
  // If every place is taken for this line, the probe has come full circle and the total is
  // returned without being stored.
  if (remembered.line != search.lineStamp) remembered = {key, search.lineStamp, search.lineTotal};
  return search.lineTotal;
}

// Needs recordWins off: otherwise ScoreLine fills the context's records and tryRecords keeps what
// an earlier call left.
std::int64_t LinePaid(RulesContext& ctx) {
  ScoreLine(ctx);
  SubstituteScratch& search = ctx.substitutes;
  search.lineTotal = PaidLineValue(ctx, search.tryRecords, search.tryRecordCount);
  return search.lineTotal;
}

void AddPrizeToTally(RulesContext& ctx, int column, int picture, Flag substituted) {
  Award(ctx, column, picture, substituted);
}

// A setting of 0 or less leaves the picture's multiplier alone, which is 1 after BuildLineWindow.
// With 2 for substitutes and 0 for naturals, a substituted picture gets 2 and a natural one keeps
// its value.
void SetSubstituteMultiplier(RulesContext& ctx, Flag isSubstitute, int picture) {
  if (picture == 0) return;
  const auto& settings = ctx.definition().gameSettings;
  const int substituteMultiplier = settings[slot::substituteMultiplier];
  const int naturalsMultiplier = settings[slot::naturalsMultiplier];
  if (isSubstitute != kFalse && substituteMultiplier > 0)
    ctx.pictureMultipliers[picture] = substituteMultiplier;
  else if (isSubstitute == kFalse && naturalsMultiplier > 0)
    ctx.pictureMultipliers[picture] = naturalsMultiplier;
}

}  // namespace tavlero
