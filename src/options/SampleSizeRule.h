#pragma once
// Choosing the sample size of the simulated return. A sample above 0 leaves
// the stored return out of date until the panel recalculates it. Going back
// to 0 (exact return) brings back the exact figures the profile was loaded
// with when it had them, so 0 -> 50000 -> 0 loses nothing; otherwise the
// figures are cleared and a recalculation stays due.

#include "store/GameRecords.h"

namespace tavlero::options {

enum class SampleSizeOutcome {
  Unchanged,           // the size shown was chosen again
  RecalculationDue,    // the stored return no longer fits the profile
  ExactReturnRestored, // back to the exact return the profile was loaded with
};

SampleSizeOutcome chooseSampleSize(int size, int& shownSampleSize, GameDefinition& definition);

}  // namespace tavlero::options
