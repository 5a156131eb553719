#pragma once
// The line layouts of the exact return. For the primary picture p of the
// per-picture loop each layout counts the stop combinations of the payline
// that give one set of prizes (p's run of five, four, three, two or one with
// co-paying pictures and breaker reels) and adds them with AddCombinations.
// Together they count every paying line once, with its whole prize.

#include "returns/CombinationCounting.h"
#include "returns/ExactCalcState.h"
#include "returns/LayoutRanges.h"

namespace tavlero {

// Runs of five and four.
void CountFiveOfAKind(ExactCalcState& st);
void CountLayout1(ExactCalcState& st);   // four of p, a single
void CountLayout0(ExactCalcState& st);   // four of p, a breaker reel
// Runs of three.
void CountLayout2(ExactCalcState& st);   // three of p, a pair
void CountLayout3(ExactCalcState& st);   // three of p, two singles
void CountLayout4(ExactCalcState& st);   // three of p, a single, a breaker reel
void CountLayout5(ExactCalcState& st);   // three of p, two open reels
// Pairs.
void CountLayout6(ExactCalcState& st);   // pair of p, a pair and a single
void CountLayout7(ExactCalcState& st);   // pair of p, a pair, a breaker reel
void CountLayout8(ExactCalcState& st);   // pair of p, three singles
void CountLayout9(ExactCalcState& st);   // pair of p, two singles, a breaker reel
void CountLayout10(ExactCalcState& st);  // pair of p, a single, two open reels
void CountLayout11(ExactCalcState& st);  // pair of p alone
// Singles.
void CountLayout12(ExactCalcState& st);  // five singles
void CountLayout13(ExactCalcState& st);  // four singles, a breaker reel
void CountLayout14(ExactCalcState& st);  // three singles, two free reels
void CountLayout15(ExactCalcState& st);  // two singles, three free reels
void CountLayout16(ExactCalcState& st);  // the single of p alone

// The free stops of breaker reel r for the run pictures A and B (and a third
// picture C), left in st.breakerFreeStops. When A and B both pay left to
// right it also adds the lines that show A or B on the breaker reel where
// that changes no run.
void CountFreeStopsAtReel(ExactCalcState& st, int r, int leftToRightA, int leftToRightB, int rightToLeftA,
                          int rightToLeftB, int A, int B, int singleA, int singleB, int C, int singleC, int D,
                          int singleD);

// Runs `count` once per pass of the layout just planned; `replan` mirrors the
// plan at the top of the second pass.
template <typename Replan, typename Body>
void ForEachPass(ExactCalcState& st, Replan replan, Body count) {
  const int passes = st.passCount;
  for (int pass = 1; pass <= passes; ++pass) {
    st.pass = pass;
    if (pass == 2) replan();
    count();
  }
  st.pass = 1;
}

// Plans the layout and, when it can pay, runs `count` once per pass, the
// second pass on the mirrored plan.
template <typename Body>
void CountEachPass(ExactCalcState& st, int layout, PlanKeeps keeps, Body count) {
  if (PlanLayout(st, layout, keeps)) ForEachPass(st, [&] { PlanLayout(st, layout, keeps); }, count);
}

// The same for a layout of p's run alone, which counts only when p is a
// plain picture (no substitution, no scatter). A plan that is not counted
// must not leave a mirrored pass due for the next one.
template <typename Body>
void CountEachPassOfPictureAlone(ExactCalcState& st, int layout, PlanKeeps keeps, Body count) {
  if (PlanLayout(st, layout, keeps) && IsPlainPictureSet(st, 0, st.curPicture))
    ForEachPass(st, [&] { PlanLayout(st, layout, keeps); }, count);
  else
    st.passCount = 1;
}

}  // namespace tavlero
