#pragma once
// How much a game was edited after it began: the change counters grow by
// each difference from the baseline, which then takes the new value.

namespace tavlero {

// True when anything differed from the baseline; counts and absorbs the differences.
bool CheckGameDefinitionChanged();

// The baseline takes the current settings and prize table.
void SnapshotGameBaseline();

}  // namespace tavlero
