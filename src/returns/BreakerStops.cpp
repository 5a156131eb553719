// Free stops of a breaker reel: stops that neither lengthen a run of the
// layout's pictures nor pay a prize of their own.

#include "returns/CombinationCounting.h"
#include "returns/ExactLayouts.h"

namespace tavlero {

namespace {

// Only one of the two pays left to right: `left`. Its stops are taken off,
// except at the line's far end when it pays its single from there (those
// stops are single-prize stops already); the other picture's stops are taken
// off unless its single pays there.
Count FreeStopsOneLeft(const ExactCalcState& st, int r, int left, int singleLeft, int rightToLeftLeft, int other,
                       int singleOther) {
  Count free = st.openNonSingle(r);
  const bool paysSingleFromFarEnd = singleLeft != 0 && rightToLeftLeft != 0;
  if (r != st.lineEndReel || !paysSingleFromFarEnd) free -= st.S(r, left);
  if (singleOther == 0) free -= st.S(r, other);
  return free;
}

}  // namespace

void CountFreeStopsAtReel(ExactCalcState& st, int r, int leftToRightA, int leftToRightB, int rightToLeftA,
                          int rightToLeftB, int A, int B, int singleA, int singleB, int C, int singleC, int D,
                          int singleD) {
  (void)D;
  Count free = st.openNonSingle(r);
  if (leftToRightA == 1 && leftToRightB == 0) {
    free = FreeStopsOneLeft(st, r, A, singleA, rightToLeftA, B, singleB);
  } else if (leftToRightA == 0 && leftToRightB == 1) {
    free = FreeStopsOneLeft(st, r, B, singleB, rightToLeftB, A, singleA);
  } else if (leftToRightA == 1 && leftToRightB == 1) {
    free -= st.S(r, A) + st.S(r, B);
    if (C > 0) {
      if (singleC == 0) free -= st.S(r, C);
      const Count lines = CheckedMul(st.layoutPictureProduct, st.layoutCoProduct);
      const int sum = singleA + singleB + singleC + singleD;
      if (r != st.layoutEdgeReels[0]) AddCombinations(st, CheckedMul(lines, st.S(r, A)), sum);
      if (r != st.layoutEdgeReels[1]) AddCombinations(st, CheckedMul(lines, st.S(r, B)), sum);
    }
  } else {
    if (singleA == 0) free -= st.S(r, A);
    if (singleB == 0) free -= st.S(r, B);
  }
  st.breakerFreeStops = free;
}

}  // namespace tavlero
