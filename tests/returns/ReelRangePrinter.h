#pragma once
// Reel ranges in test messages as first..last.

#include "returns/ExactCalcState.h"

#include <ostream>

namespace tavlero {
inline void PrintTo(const ReelRange& r, std::ostream* os) { *os << r.first << ".." << r.last; }
}  // namespace tavlero
