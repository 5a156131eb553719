#include "LinePayOracle.h"

#include <map>

namespace tavlero::test {

namespace {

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

}  // namespace

std::vector<int> columnsFor(const GameDefinition& def, int p, unsigned reels) {
  const auto& rules = def.prizeTable[p];
  const int n = __builtin_popcount(reels);
  std::vector<int> columns;
  if (n == 5) return {6};
  if (rules[paysAnyPositionColumn] == 1) {
    columns.push_back(11 - n);
  } else if (auto found = payTable().find(reels); found != payTable().end()) {
    columns = found->second.always;
    if (rules[paysRightToLeftColumn] == 1)
      columns.insert(columns.end(), found->second.withRightToLeft.begin(), found->second.withRightToLeft.end());
  }
  if (rules[paysMiddleThreesColumn] == 1 && reels == 0b01110) columns.push_back(8);
  return columns;
}

}  // namespace tavlero::test
