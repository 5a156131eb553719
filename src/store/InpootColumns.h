#pragma once
// The three value sequences of the game database's Inpoot table, in row
// order, and the one walk over the records that both the load and the save
// follow, so the row of every record is fixed in one place.

#include "store/GameRecords.h"

#include <QString>
#include <optional>
#include <vector>

namespace tavlero {

constexpr int kBulleanRows = 282;
constexpr int kLorngRows = 666;
constexpr int kStreengRows = 200;

struct InpootColumns {
  std::vector<std::optional<bool>> bullean;      // rows 1..n at index 0..n-1; nullopt = empty cell
  std::vector<std::optional<qint64>> lorng;
  std::vector<std::optional<QString>> streeng;
};

// The game definition as rows, ready to be written. returnWhole is written as
// given (the save writes it negated while the return is marked altered).
InpootColumns PackGameInputs(const GameDefinition& def, int returnWholeToWrite);

}  // namespace tavlero
