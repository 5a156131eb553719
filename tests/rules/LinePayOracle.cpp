/*
 * Derives what a line should pay from a table of reel sets, as a yardstick for the tests. For one
 * picture, ruleColumns turns the reels it lies on into prize columns, named ties each column to
 * the reels that earn it, and paysFor weighs the result against a middle three. settledRecords
 * does this for each picture that is not a scatter, drops zero prizes, sets the multiplier marks
 * and reduces to the highest win where the design asks for it; paidValue adds up what is left.
 */
#include "LinePayOracle.h"

#include "store/SettingSlots.h"

#include <algorithm>
#include <map>

namespace tavlero::test {

namespace {

// Columns run from 6 for five of a kind to 10 for one. The second list is what right to left adds:
// reels 1, 2 and 5 (0b10011) pay a pair, 9, and with the flag a single, 10, as well.
struct Pays {
  std::vector<int> always;
  std::vector<int> withRightToLeft;
};

// Reel sets as bit masks (bit r = reel r), for pictures that do not pay in
// any position.
const std::map<unsigned, Pays>& payTable() {
  static const std::map<unsigned, Pays> table = {
      {0b01111, {{7}, {}}}, {0b10111, {{8}, {10}}}, {0b11011, {{9}, {9}}}, {0b11101, {{10}, {8}}},
      {0b11110, {{}, {7}}},
      {0b00111, {{8}, {}}}, {0b01011, {{9}, {}}}, {0b10011, {{9}, {10}}}, {0b01101, {{10}, {}}},
      {0b10101, {{10}, {10}}}, {0b11001, {{10}, {9}}}, {0b10110, {{}, {10}}}, {0b11010, {{}, {9}}},
      {0b11100, {{}, {8}}},
      {0b00011, {{9}, {}}}, {0b00101, {{10}, {}}}, {0b01001, {{10}, {}}}, {0b10001, {{10}, {10}}},
      {0b11000, {{}, {9}}}, {0b10010, {{}, {10}}}, {0b10100, {{}, {10}}},
      {0b00001, {{10}, {}}}, {0b10000, {{}, {10}}},
  };
  return table;
}

constexpr unsigned kMiddle = 0b01110;

// The columns by the pay rules alone, middle threes only on reels 2 to 4 exactly.
std::vector<int> ruleColumns(const GameDefinition& def, int p, unsigned reels) {
  const auto& rules = def.prizeTable[p];
  const int n = __builtin_popcount(reels);
  std::vector<int> columns;
  if (n == 5) return {6};
  if (rules[paysAnyPositionColumn] == 1) {
    // Three reels give column 8. Callers pass at least one reel, since none would give 11, which
    // is no of-a-kind column.
    columns.push_back(11 - n);
  } else if (auto found = payTable().find(reels); found != payTable().end()) {
    columns = found->second.always;
    if (rules[paysRightToLeftColumn] == 1)
      columns.insert(columns.end(), found->second.withRightToLeft.begin(), found->second.withRightToLeft.end());
  }
  if (rules[paysMiddleThreesColumn] == 1 && reels == kMiddle) columns.push_back(8);
  return columns;
}

// The reels each column names: runs from the left, from the right or in the middle.
std::vector<OraclePay> named(const GameDefinition& def, int p, unsigned reels, const std::vector<int>& columns) {
  const bool any = def.prizeTable[p][paysAnyPositionColumn] == 1;
  std::vector<OraclePay> pays;
  // Reels 1, 2, 4 and 5 can pay column 9 twice; the first goes to the left pair, and this flag
  // sends the second to the right pair.
  bool leftPairTaken = false;
  for (int column : columns) {
    unsigned at = reels;
    if (column == 10) {
      at = 0;
    } else if (!any && column == 8) {
      at = reels == kMiddle ? kMiddle : (reels & 0b00111) == 0b00111 ? 0b00111u : 0b11100u;
    } else if (!any && column == 9) {
      at = (reels & 0b00011) == 0b00011 && !leftPairTaken ? 0b00011u : 0b11000u;
      leftPairTaken = leftPairTaken || at == 0b00011u;
    }
    pays.push_back({column, at});
  }
  return pays;
}

// True if another picture could stand in for p on one of these reels: it substitutes for p, is
// allowed on that reel and appears on its strip.
bool joinable(const GameDefinition& def, int p, unsigned reels) {
  for (int r = 0; r < kReels; ++r) {
    if (!((reels >> r) & 1u)) continue;
    for (int q = 1; q <= def.pictureCount; ++q)
      if (q != p && def.substitutesFor[q][p] == kTrue && def.substituteReels[q][r + 1] == kTrue &&
          def.reelPictureCounts[r + 1][q] > 0)
        return true;
  }
  return false;
}

int markMultiplier(const GameDefinition& def) {
  const int s4 = def.gameSettings[slot::substituteMultiplier];
  return s4 > 0 ? s4 : def.gameSettings[slot::naturalsMultiplier];
}

// A multiplier for naturals takes over the mark: it then goes to wins made without substitutes,
// singles excepted, and only where a substitute could have joined. Otherwise the mark follows the
// substitution.
bool marks(const GameDefinition& def, int p, int column, bool substituted, unsigned reels) {
  if (def.gameSettings[slot::naturalsMultiplier] > 0) return !substituted && column != 10 && joinable(def, p, reels);
  return substituted;
}

std::int64_t worth(const GameDefinition& def, int p, const OraclePay& pay, unsigned reels, unsigned substituted) {
  const std::int64_t prize = def.prizeTable[p][pay.column];
  return marks(def, p, pay.column, (pay.reels & substituted) != 0, reels) ? prize * markMultiplier(def) : prize;
}

}  // namespace

std::vector<OraclePay> paysFor(const GameDefinition& def, int p, unsigned reels, unsigned substituted) {
  std::vector<OraclePay> pays = named(def, p, reels, ruleColumns(def, p, reels));
  const auto& rules = def.prizeTable[p];
  if (rules[paysMiddleThreesColumn] != 1 || rules[threeOfAKindColumn] == 0 || (reels & kMiddle) != kMiddle ||
      reels == kMiddle)
    return pays;
  // Take a picture whose four of a kind pays 16 and three pays 4, without right to left. On reels
  // 2 to 5 the table pays nothing, so the middle three wins with 4 against 0; on reels 1 to 4 the
  // 16 stays. A tie also keeps the table's pays.
  std::int64_t other = 0;
  for (const OraclePay& pay : pays) other += worth(def, p, pay, reels, substituted);
  const OraclePay middle{8, kMiddle};
  if (worth(def, p, middle, reels, substituted) > other) return {middle};
  return pays;
}

std::vector<int> columnsFor(const GameDefinition& def, int p, unsigned reels) {
  std::vector<int> columns;
  for (const OraclePay& pay : paysFor(def, p, reels)) columns.push_back(pay.column);
  return columns;
}

std::vector<OracleRecord> settledRecords(const GameDefinition& def, const OracleLine& line, unsigned substituted) {
  std::vector<OracleRecord> records;
  for (int p = 1; p <= def.pictureCount; ++p) {
    if (def.prizeTable[p][scatterColumn] == 1) continue;
    unsigned reels = 0;
    for (int r = 0; r < kReels; ++r)
      if (line[r] == p) reels |= 1u << r;
    if (reels == 0) continue;
    for (const OraclePay& pay : paysFor(def, p, reels, substituted)) {
      if (def.prizeTable[p][pay.column] == 0) continue;
      const bool flagged = (pay.reels & substituted) != 0;
      records.push_back({pay.column, p, flagged, marks(def, p, pay.column, flagged, reels)});
    }
  }
  if (def.gameSettings[slot::allWinsPay] != 0 || records.empty()) return records;
  // Only the highest win pays; a marked win counts at both multipliers, and
  // the mark belongs to the picture: every kept record of it is marked.
  const std::int64_t both = def.gameSettings[slot::substituteMultiplier] + def.gameSettings[slot::naturalsMultiplier];
  std::array<bool, kMaxPictures + 1> pictureMarked{};
  std::int64_t best = 0;
  bool first = true;
  for (const OracleRecord& r : records) {
    const std::int64_t prize = def.prizeTable[r.picture][r.column];
    pictureMarked[r.picture] = pictureMarked[r.picture] || r.marked;
    const std::int64_t value = r.marked ? prize * both : prize;
    best = first ? value : std::max(best, value);
    first = false;
  }
  // This pass values each record of a marked picture as marked. Say a pair pays 3, the multipliers
  // add up to 2 and only the left of two pairs is marked: best is 6, the right pair now counts as
  // 6 too, and both are kept and marked.
  std::vector<OracleRecord> kept;
  for (OracleRecord r : records) {
    const std::int64_t prize = def.prizeTable[r.picture][r.column];
    if ((pictureMarked[r.picture] ? prize * both : prize) != best) continue;
    r.marked = pictureMarked[r.picture];
    kept.push_back(r);
  }
  return kept;
}

// Pays a marked record at the one multiplier markMultiplier picks, while the reduction above ranks
// by the sum of both.
std::int64_t paidValue(const GameDefinition& def, const std::vector<OracleRecord>& records) {
  std::int64_t paid = 0;
  for (const OracleRecord& r : records) {
    const std::int64_t prize = def.prizeTable[r.picture][r.column];
    paid += r.marked ? prize * markMultiplier(def) : prize;
  }
  return paid;
}

}  // namespace tavlero::test
