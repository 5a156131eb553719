#pragma once
// The three value columns of the game database's Inpoot table in memory, in
// row order (row n at index n - 1). The row of each record comes from
// InpootLayout.h, which the load, the save and the upgrade share.

#include "store/GameRecords.h"
#include "store/InpootLayout.h"

#include <QString>
#include <optional>
#include <vector>

namespace tavlero {

struct InpootColumns {
  std::vector<std::optional<bool>> bullean;      // rows 1..n at index 0..n-1; nullopt = empty cell
  std::vector<std::optional<qint64>> lorng;
  std::vector<std::optional<QString>> streeng;
};

// The game definition as rows, ready to be written. returnWhole is written as
// given (the save writes it negated while the return is marked altered).
InpootColumns PackGameInputs(const GameDefinition& def, int returnWholeToWrite);

}  // namespace tavlero
