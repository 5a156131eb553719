/*
 * Runs the exact return calculation and the line enumeration on the same design and explains where
 * their line wins differ. RunExact sorts the calculation's additions by owner and by layout while
 * it runs, and CompareWithOracle turns a mismatch into a report. ShrinkDisagreement uses the
 * presence of such a report as its test while it simplifies a design. MisscoredLines repeats the
 * comparison on designs that hold one line each.
 */
#include "ExactVersusOracle.h"

#include <sstream>

namespace tavlero::testing {

namespace {

// The result indexes byOwner, so it must match LineOwner; -1 makes RunExact drop the addition
// before any tally is touched.
int OwnerOfLayout(int layout) {
  if (layout == kFiveOfAKindLayout || (layout >= 0 && layout <= 5)) return RunOwner;
  if (layout >= 6 && layout <= 11) return PairOwner;
  if (layout >= 12 && layout <= 16) return SingleOwner;
  return -1;  // scatter counts are not line wins
}

const char* OwnerName(int owner) {
  static const char* names[] = {"run of three or more", "pair", "single"};
  return names[owner];
}

void Describe(std::ostringstream& out, const char* who, const LineWinTally& t) {
  out << "    " << who << ": sum " << t.sum << ", lines paying >=1.." << 10 << ":";
  for (int v = 1; v <= 10; ++v) out << ' ' << t.atLeast[v];
  out << '\n';
}

}  // namespace

ExactLineWins RunExact(const TestDesign& design, int threshold) {
  ExactLineWins run;
  const GameDefinition definition = design.Definition(threshold);
  run.result = CalculateExactReturn(definition, design.counts, design.pictureCount,
                                    [&run](int layout, int picture, Count count, Count prize) {
                                      const int owner = OwnerOfLayout(layout);
                                      if (owner < 0) return;
                                      run.byOwner.all.add(count, prize);
                                      run.byOwner.byOwner[owner][picture].add(count, prize);
                                      run.byLayout[picture][layout].add(count, prize);
                                    });
  return run;
}

std::optional<std::string> CompareWithOracle(const TestDesign& design) {
  const ExactLineWins exact = RunExact(design);
  const LineWinOracle oracle = EnumerateLineWins(design.prizes, design.counts, design.pictureCount);
  std::ostringstream out;
  // A stopped calculation also yields a report, so the shrinking counts it as a disagreement.
  if (!exact.result.completed) {
    out << design.Describe() << "  the exact calculation stopped: " << exact.result.failure.toStdString() << '\n';
    return out.str();
  }
  // The calculation's own lineWinSum is checked too, since it could differ from the sum of the
  // additions it reported.
  if (exact.byOwner.all == oracle.all && exact.result.lineWinSum == oracle.all.sum) return std::nullopt;
  out << design.Describe();
  Describe(out, "exact", exact.byOwner.all);
  Describe(out, "oracle", oracle.all);
  for (int owner = RunOwner; owner <= SingleOwner; ++owner)
    for (int p = 1; p <= design.pictureCount; ++p) {
      const LineWinTally& e = exact.byOwner.byOwner[owner][p];
      const LineWinTally& o = oracle.byOwner[owner][p];
      if (e == o) continue;
      out << "  first difference: lines owned by picture " << p << " through its " << OwnerName(owner) << '\n';
      Describe(out, "exact", e);
      Describe(out, "oracle", o);
      for (int layout = 0; layout < 19; ++layout) {
        const LineWinTally& l = exact.byLayout[p][layout];
        if (l.sum == 0 && l.atLeast[1] == 0) continue;
        out << "    layout " << (layout == kFiveOfAKindLayout ? std::string("five") : std::to_string(layout))
            << ": sum " << l.sum << ", winning lines " << l.atLeast[1] << '\n';
      }
      return out.str();
    }
  // Reached when no owner's tally differs, for instance when only lineWinSum is off; the report
  // then has totals alone.
  return out.str();
}

namespace {

bool Disagrees(const TestDesign& design) { return CompareWithOracle(design).has_value(); }

// Removes picture p, giving its stops to picture `to` (which pays nothing).
TestDesign WithoutPicture(const TestDesign& d, int p, int to) {
  TestDesign next = d;
  next.prizes = {};
  next.counts = {};
  for (int q = 1; q <= d.pictureCount; ++q) {
    if (q == p) continue;
    // Pictures above p move down one to keep the numbering gapless: removing 2 of 4 leaves 1 in
    // place and turns 3 into 2 and 4 into 3.
    const int index = q < p ? q : q - 1;
    next.prizes[index] = d.prizes[q];
    for (int r = 1; r <= 5; ++r) next.counts[r][index] = d.counts[r][q] + (q == to ? d.counts[r][p] : 0);
  }
  next.pictureCount = d.pictureCount - 1;
  return next;
}

// Columns 3 to 5 are pay flags and are worth nothing without prizes. Column 2 marks a scatter, so
// a scatter never qualifies.
bool PaysNothing(const TestDesign& d, int p) {
  for (int c = 2; c <= 10; ++c)
    if (c != 3 && c != 4 && c != 5 && d.prizes[p][c] != 0) return false;
  return true;
}

// A single prize without a pair prize is a class of its own; shrinking
// keeps a design out of it when it started outside.
bool SingleWithoutPair(const TestDesign& d) {
  for (int p = 1; p <= d.pictureCount; ++p)
    if (d.prizes[p][2] != 1 && d.prizes[p][10] > 0 && d.prizes[p][9] == 0) return true;
  return false;
}

bool TryShrinkOnce(TestDesign& d) {
  const bool keepPairs = !SingleWithoutPair(d);
  auto disagrees = [&](const TestDesign& next) { return !(keepPairs && SingleWithoutPair(next)) && Disagrees(next); };
  for (int p = 1; p <= d.pictureCount; ++p)
    for (int c = 6; c <= 10; ++c) {
      // Scatters keep their prizes, as they pay nothing on the line.
      if (d.prizes[p][c] == 0 || d.prizes[p][2] == 1) continue;
      TestDesign next = d;
      next.prizes[p][c] = 0;
      if (disagrees(next)) return d = next, true;
      next.prizes[p][c] = 1;
      // A prize of 40 is tried as 0, then as 1. One that is already 1 must not be tried as 1
      // again, or the unchanged design would be accepted forever.
      if (d.prizes[p][c] != 1 && disagrees(next)) return d = next, true;
    }
  for (int p = 1; p <= d.pictureCount; ++p)
    for (int c : {3, 4}) {
      if (d.prizes[p][c] == 0) continue;
      TestDesign next = d;
      next.prizes[p][c] = 0;
      // Plain Disagrees is enough here and below: neither clearing a flag nor merging pictures
      // alters a remaining pair or single prize.
      if (Disagrees(next)) return d = next, true;
    }
  if (d.pictureCount > 2)
    for (int p = 1; p <= d.pictureCount; ++p)
      for (int to = 1; to <= d.pictureCount; ++to) {
        // Both pictures must pay nothing, so that moving stops between them leaves the oracle's
        // overall tally unchanged.
        if (to == p || !PaysNothing(d, p) || !PaysNothing(d, to)) continue;
        TestDesign next = WithoutPicture(d, p, to);
        if (Disagrees(next)) return d = next, true;
      }
  return false;
}

}  // namespace

std::string MisscoredLines(const TestDesign& design, int limit) {
  std::ostringstream out;
  const int n = design.pictureCount;
  int total = 1;
  for (int r = 0; r < 5; ++r) total *= n;
  int shown = 0;
  // The limit bounds the differing lines shown, not the work: a design without any runs all n^5
  // comparisons.
  for (int code = 0; code < total && shown < limit; ++code) {
    TestDesign line = design;
    line.counts = {};
    std::array<int, 6> pictures{};
    for (int r = 1, rest = code; r <= 5; ++r, rest /= n) {
      // The code's base-n digits pick the pictures, reel 1 first: with n = 3, code 5 gives 3 2 1 1
      // 1.
      pictures[r] = rest % n + 1;
      line.counts[r][pictures[r]] = 24;
    }
    const ExactLineWins exact = RunExact(line);
    const LineWinOracle oracle = EnumerateLineWins(line.prizes, line.counts, n);
    if (exact.byOwner.all == oracle.all) continue;
    ++shown;
    // This is 24^5, the weight of the one line when each reel has 24 stops of its picture;
    // dividing by it gives values per line.
    const double scale = 7962624.0;
    out << "    line";
    for (int r = 1; r <= 5; ++r) out << ' ' << pictures[r];
    out << ": exact value " << exact.byOwner.all.sum / scale << " in " << exact.byOwner.all.atLeast[1] / scale
        << " wins, play rules pay " << oracle.all.sum / scale << '\n';
  }
  return out.str();
}

TestDesign ShrinkDisagreement(TestDesign design) {
  // Each accepted step clears or lowers a prize, clears a flag or drops a picture, so the loop
  // ends. The search restarts from picture 1 each time, because a later step can make an earlier
  // one possible.
  while (TryShrinkOnce(design)) {
  }
  return design;
}

}  // namespace tavlero::testing
