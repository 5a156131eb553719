#pragma once
// Runs the exact return on a design and compares its line wins with the
// enumeration, line owner by line owner, so that a disagreement names the
// picture and the layouts involved.

#include "LineWinOracle.h"
#include "RandomDesigns.h"

#include "returns/ExactReturn.h"

#include <optional>
#include <string>

namespace tavlero::testing {

struct ExactLineWins {
  ExactReturnResult result;
  LineWinOracle byOwner;  // the exact calculation's additions sorted like the oracle's lines
  std::array<std::array<LineWinTally, 19>, kMaxPictures + 1> byLayout{};  // [picture][layout]
};

ExactLineWins RunExact(const TestDesign& design, int threshold = 10);

// Empty when the exact line wins equal the enumeration's (sum and every
// "at least v" count, per owner); otherwise a report naming the design,
// the first differing owner and the layouts that counted for it.
std::optional<std::string> CompareWithOracle(const TestDesign& design);

// A smaller design that still disagrees (prizes, flags and pictures taken
// away one at a time while the disagreement stays), for the failure report.
TestDesign ShrinkDisagreement(TestDesign design);

// For a small design: the lines (one picture per reel) that the exact
// calculation scores differently from the play rules, found by giving each
// reel all its stops of one picture. The calculation is linear in each
// reel's counts, so these are exactly the lines it gets wrong.
std::string MisscoredLines(const TestDesign& design, int limit = 12);

}  // namespace tavlero::testing
