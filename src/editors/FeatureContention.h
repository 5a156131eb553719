#pragma once
// The feature contention row: when two or more pictures own free games or
// free spins, featurePictureOrder is the order in which play considers them
// (entry 0 lowest, looked at last). The panel shows it as a column of
// pictures and the user reorders it by clicking one.

#include "store/GameRecords.h"

#include <array>

namespace tavlero::editors {

struct ContentionRow {
  std::array<int, 4> order{};  // featurePictureOrder; unused entries 0
  int count = 0;               // contenderCount
};

// True when the free-games owners (slots 0, 1) and the free-spins owners
// (slots 2, 3) are the pictures they were, each pair in either slot.
bool SameFeatureOwners(const std::array<int, 4>& owners, const std::array<int, 4>& before);

// True when `row` lists exactly the pictures that contend for `owners`, in
// any order.
bool RowHoldsContenders(const ContentionRow& row, const std::array<int, 4>& owners);

// The row for `owners`: free-games slot A (and B), then free-spins slot A (and
// B), each counted only up to its first free slot. Two or more contenders
// stand in descending picture order, unless they are the pictures of
// `previous`, whose order the user chose and which then stands.
ContentionRow RebuildContention(const std::array<int, 4>& owners, const ContentionRow& previous);

// A click on the contender at `index` (0 lowest): it moves up one place; the
// top one changes places with the lowest.
void PromoteContender(ContentionRow& row, int index);

}  // namespace tavlero::editors
