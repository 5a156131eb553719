#include "LineWinOracle.h"

#include "rules/RulesContext.h"
#include "rules/SpinEvaluation.h"
#include "store/SettingSlots.h"

#include <algorithm>
#include <bit>

namespace tavlero::testing {

namespace {

// The pay cases of the play rules for a picture that is not a scatter; reels
// are counted 0..4 there ("at 0" is reel 1).
void PayCases(const PrizeTable& prizes, int p, unsigned mask, std::vector<int>& paid) {
  const bool any = prizes[p][5] == 1, rl = prizes[p][3] == 1, mid = prizes[p][4] == 1;
  auto at = [mask](int k) { return (mask >> (k + 1)) & 1u; };
  auto pay = [&paid](int column) { paid.push_back(column); };
  const int n = std::popcount(mask & 0x3Eu);
  switch (n) {
    case 1:
      if (any) pay(10);
      else if (at(0)) pay(10);
      else if (rl && at(4)) pay(10);
      break;
    case 2:
      if (any) pay(9);
      else if (at(0) && at(1)) pay(9);
      else if (at(0)) {
        if (rl && at(4)) pay(10);
        pay(10);
      } else if (rl && at(4)) {
        if (at(3)) pay(9);
        else pay(10);
      }
      break;
    case 3:
      if (any) pay(8);
      else if (at(0) && at(1)) {
        if (at(2)) pay(8);
        else {
          if (rl && at(4)) pay(10);
          pay(9);
        }
      } else if (at(0)) {
        pay(10);
        if (rl && at(4)) {
          if (at(3)) pay(9);
          else pay(10);
        }
      } else if (rl && at(4)) {
        if (at(3) && at(2)) pay(8);
        else if (at(3)) pay(9);
        else pay(10);
      }
      if (mid && !at(0) && !at(4)) pay(8);
      break;
    case 4:
      if (any) pay(7);
      else if (at(0) && at(1)) {
        if (at(2) && at(3)) pay(7);
        else if (at(2)) {
          if (rl) pay(10);
          pay(8);
        } else {
          if (rl) pay(9);
          pay(9);
        }
      } else if (rl) {
        if (at(1)) pay(7);
        else {
          pay(8);
          pay(10);
        }
      } else if (at(0)) {
        pay(10);
      }
      break;
    case 5:
      pay(6);
      break;
    default:
      break;
  }
  // On reels 2 to 4 and more, the middle three pays instead when it pays more.
  if (!mid || prizes[p][8] == 0 || !(at(1) && at(2) && at(3)) || n == 3) return;
  int other = 0;
  for (int column : paid) other += prizes[p][column];
  if (prizes[p][8] > other) paid = {8};
}

struct PictureOnMask {
  Count prize = 0;
  bool run = false;         // a record for three or more, whatever it pays
  bool payingPair = false;  // a pair record with a prize
  bool payingSingle = false;
};

using MaskTable = std::array<std::array<PictureOnMask, 64>, kMaxPictures + 1>;

// A game of two pictures: picture 1 with the pay rules and prizes of `row`
// on stop 1 of every reel, picture 2 (paying nothing) everywhere else.
GameDefinition OnePictureGame(const std::array<int, kPrizeColumns>& row) {
  GameDefinition game;
  game.pictureCount = 2;
  game.prizeTable[1] = row;
  game.gameSettings[slot::allWinsPay] = 1;
  for (int r = 0; r < kReels; ++r)
    for (int stop = 1; stop <= kStops; ++stop) game.reelStrips[r][stop] = stop == 1 ? 1 : 2;
  return game;
}

// [mask]: the records picture 1 gets on the middle line with picture 1 on the reels of the mask.
std::array<std::vector<WinRecord>, 64> RecordMasks(const GameDefinition& game) {
  std::array<std::vector<WinRecord>, 64> recorded;
  RulesContext rules(game);
  rules.overrideLinesBet(0);
  for (unsigned mask = 0; mask < 64; mask += 2) {
    // The middle row shows the stop below the one a reel stops at: stop 2 shows picture 1.
    for (int r = 0; r < kReels; ++r) rules.reelStops[r] = (mask >> (r + 1)) & 1u ? 2 : 12;
    LineWinCounts counts{};
    LineWins wins{};
    EvaluateSpinPrizes(rules, counts, wins);
    for (int e = 1; e <= counts[0]; ++e)
      if (wins[0][e][winPictureField] == 1) recorded[mask].push_back(wins[0][e]);
  }
  return recorded;
}

MaskTable BuildMaskTable(const PrizeTable& prizes, int n) {
  MaskTable table{};
  for (int p = 1; p <= n; ++p) {
    if (prizes[p][2] == 1) continue;  // scatters are scored from the window, never on the line
    // What the play rules pay the picture with its own prizes.
    const auto paid = RecordMasks(OnePictureGame(prizes[p]));
    for (unsigned mask = 0; mask < 64; mask += 2) {
      PictureOnMask& entry = table[p][mask];
      for (const WinRecord& record : paid[mask]) entry.prize += prizes[p][record[prizeColumnField]];
      for (int column : PaidColumns(prizes, p, mask)) {
        entry.run = entry.run || column <= 8;
        // The counting gives a pair to its picture's pair layouts whenever the
        // picture pays a pair or a single (see ExactCalcState::pairCounts).
        entry.payingPair = entry.payingPair || (column == 9 && (prizes[p][9] > 0 || prizes[p][10] > 0));
        entry.payingSingle = entry.payingSingle || (column == 10 && prizes[p][10] > 0);
      }
    }
  }
  return table;
}

// Tallies one line: the pictures on reels 1..5, its weight, the mask table.
void ScoreLine(const std::array<int, 6>& line, Count weight, const MaskTable& table, LineWinOracle& oracle) {
  std::array<unsigned, kMaxPictures + 1> masks{};
  for (int r = 1; r <= 5; ++r) masks[line[r]] |= 1u << r;
  Count prize = 0;
  int runOwner = 0, pairOwner = 0, singleOwner = 0;
  for (int r = 1; r <= 5; ++r) {
    const int p = line[r];
    if (masks[p] == 0) continue;  // counted at its first reel
    const PictureOnMask& entry = table[p][masks[p]];
    masks[p] = 0;
    prize += entry.prize;
    if (entry.run) runOwner = p;
    if (entry.payingPair && (pairOwner == 0 || p < pairOwner)) pairOwner = p;
    if (entry.payingSingle && (singleOwner == 0 || p < singleOwner)) singleOwner = p;
  }
  oracle.all.add(weight, prize);
  if (runOwner) oracle.byOwner[RunOwner][runOwner].add(weight, prize);
  else if (pairOwner) oracle.byOwner[PairOwner][pairOwner].add(weight, prize);
  else if (singleOwner) oracle.byOwner[SingleOwner][singleOwner].add(weight, prize);
}

// [pay flags LR, RL, MT, AP as bits 0..3][mask]: the columns the evaluation
// records for picture 1 standing on the reels of the mask, the other reels
// showing picture 2, which pays nothing. Every column of picture 1 pays, so
// none is left out for a prize of 0.
using RecordedColumns = std::array<std::array<std::vector<int>, 64>, 16>;

RecordedColumns RecordEveryFlagMix() {
  RecordedColumns recorded;
  for (int flags = 0; flags < 16; ++flags) {
    std::array<int, kPrizeColumns> row{};
    row[paysLeftToRightColumn] = flags & 1;
    row[paysRightToLeftColumn] = (flags >> 1) & 1;
    row[paysMiddleThreesColumn] = (flags >> 2) & 1;
    row[paysAnyPositionColumn] = (flags >> 3) & 1;
    // More of a kind pays more, so a middle three never outpays a run of four or five.
    for (int column = fiveOfAKindColumn; column <= oneOfAKindColumn; ++column) row[column] = 11 - column;
    const auto masks = RecordMasks(OnePictureGame(row));
    for (unsigned mask = 0; mask < 64; mask += 2)
      for (const WinRecord& record : masks[mask]) recorded[flags][mask].push_back(record[prizeColumnField]);
  }
  return recorded;
}

int FlagMix(const std::array<int, kPrizeColumns>& row) {
  return (row[paysLeftToRightColumn] == 1 ? 1 : 0) | (row[paysRightToLeftColumn] == 1 ? 2 : 0) |
         (row[paysMiddleThreesColumn] == 1 ? 4 : 0) | (row[paysAnyPositionColumn] == 1 ? 8 : 0);
}

}  // namespace

std::vector<int> PaidColumns(const PrizeTable& prizes, int picture, unsigned mask) {
  static const RecordedColumns recorded = RecordEveryFlagMix();
  return recorded[FlagMix(prizes[picture])][mask & 0x3Eu];
}

std::vector<int> PayCaseColumns(const PrizeTable& prizes, int picture, unsigned mask) {
  std::vector<int> paid;
  PayCases(prizes, picture, mask, paid);
  return paid;
}

void LineWinTally::add(Count count, Count prize) {
  sum += count * prize;
  for (int v = 1; v <= 10; ++v)
    if (prize >= v) atLeast[v] += count;
}

LineWinOracle EnumerateLineWins(const PrizeTable& prizes, const ReelPictureCounts& counts, int n) {
  const MaskTable table = BuildMaskTable(prizes, n);
  std::array<std::vector<int>, 6> shown;  // pictures with stops on each reel
  for (int r = 1; r <= 5; ++r)
    for (int p = 1; p <= n; ++p)
      if (counts[r][p] > 0) shown[r].push_back(p);
  LineWinOracle oracle;
  std::array<int, 6> line{};
  for (int a : shown[1]) {
    line[1] = a;
    for (int b : shown[2]) {
      line[2] = b;
      const Count wab = static_cast<Count>(counts[1][a]) * counts[2][b];
      for (int c : shown[3]) {
        line[3] = c;
        const Count wabc = wab * counts[3][c];
        for (int d : shown[4]) {
          line[4] = d;
          const Count wabcd = wabc * counts[4][d];
          for (int e : shown[5]) {
            line[5] = e;
            ScoreLine(line, wabcd * counts[5][e], table, oracle);
          }
        }
      }
    }
  }
  return oracle;
}

}  // namespace tavlero::testing

namespace tavlero::testing {

namespace {

Count ScatterPrize(const PrizeTable& prizes, int p, int cells, unsigned shownReels) {
  const auto& row = prizes[p];
  if (row[paysAnyPositionColumn] == 1) return cells >= 1 && cells <= 5 ? row[11 - cells] : 0;
  int left = 0;
  while (left < 5 && (shownReels >> left & 1u)) ++left;
  int right = 0;
  while (right < 5 && (shownReels >> (4 - right) & 1u)) ++right;
  Count prize = left >= 2 ? row[11 - left] : 0;
  if (row[paysRightToLeftColumn] == 1 && left < 3 && right >= 2) prize += row[11 - right];
  return prize;
}

}  // namespace

SpinOutcomeTally EnumerateSpinOutcomes(const PrizeTable& prizes, const ReelStrips& strips, int n) {
  // What a picture is paid on the line for the reels (bit 0 = reel 1) it holds.
  std::array<std::array<Count, 32>, kMaxPictures + 1> pay{};
  std::vector<int> scatters;
  for (int p = 1; p <= n; ++p) {
    if (prizes[p][scatterColumn] == 1) {
      scatters.push_back(p);
      continue;
    }
    for (unsigned reels = 1; reels < 32; ++reels)
      for (int column : PaidColumns(prizes, p, reels << 1)) pay[p][reels] += prizes[p][column];
  }
  // Per reel and stop: the line's picture and the cells of each scatter in the window.
  struct Stop {
    int picture;
    std::array<int, 2> cells;
  };
  std::array<std::array<Stop, 24>, 5> reel{};
  for (int r = 0; r < 5; ++r)
    for (int s = 0; s < 24; ++s) {
      Stop& stop = reel[r][s];
      stop.picture = strips[r][s + 1];
      stop.cells = {};
      for (size_t k = 0; k < scatters.size() && k < 2; ++k)
        for (int d = -1; d <= 1; ++d) stop.cells[k] += strips[r][(s + d + 24) % 24 + 1] == scatters[k];
    }
  SpinOutcomeTally tally;
  const int scatterCount = static_cast<int>(std::min<size_t>(scatters.size(), 2));
  for (const Stop& a : reel[0])
    for (const Stop& b : reel[1])
      for (const Stop& c : reel[2])
        for (const Stop& d : reel[3]) {
          // Reels 1..4 once, then each stop of reel 5 on top of them.
          const std::array<const Stop*, 4> first = {&a, &b, &c, &d};
          std::array<unsigned, kMaxPictures + 1> held{};
          std::array<int, 2> cells{};
          std::array<unsigned, 2> shown{};
          for (int r = 0; r < 4; ++r) {
            held[first[r]->picture] |= 1u << r;
            for (int k = 0; k < scatterCount; ++k) {
              cells[k] += first[r]->cells[k];
              if (first[r]->cells[k] > 0) shown[k] |= 1u << r;
            }
          }
          Count paid = 0;
          for (int p = 1; p <= n; ++p) paid += pay[p][held[p]];
          for (const Stop& e : reel[4]) {
            const int x = e.picture;
            const Count linePay = paid - pay[x][held[x]] + pay[x][held[x] | 16u];
            Count scatterPay = 0;
            for (int k = 0; k < scatterCount; ++k)
              scatterPay += ScatterPrize(prizes, scatters[static_cast<size_t>(k)], cells[k] + e.cells[k],
                                         shown[k] | (e.cells[k] > 0 ? 16u : 0u));
            const Count total = linePay + scatterPay;
            tally.lineSum += linePay;
            tally.scatterSum += scatterPay;
            if (total == 0) ++tally.noPrize;
            for (int v = 1; v <= 10 && v <= total; ++v) ++tally.atLeast[v];
          }
        }
  return tally;
}

}  // namespace tavlero::testing
