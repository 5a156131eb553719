// Other prizes on four reels with q1 as a pair (steps D to G).

#include "returns/FourReelCounter.h"
#include "returns/OtherWins.h"

namespace tavlero {

namespace {

// q2 stands on i and j, q1 on the two reels left. Starting q2 above q1 keeps two pairs from being
// counted again with their roles swapped. For any-position pictures j runs over the reels after i:
// e = 3 gives 1-2, 1-4, 1-5, 2-4, 2-5 and 4-5.
void StepD(FourReelCounter& c) {
  const int q1 = c.q1;
  if (q1 >= c.st.pictureCount) return;
  for (int q2 = q1 + 1; q2 <= c.st.pictureCount; ++q2) {
    if (!(c.st.pairCounts(q2) && c.plain(q1, q2))) continue;
    c.flags2(q2);
    c.eachPass(2, [&] {
      c.walk(1, true, [&](int i) {
        c.stepRangeTwo(i);
        c.walk(2, true, [&](int j) {
          if (c.distinct(i, j)) c.add(Product(c.S(i, q2), c.S(j, q2), c.rest(ReelBit(i) | ReelBit(j))));
        });
      });
    });
  }
}

// All three pay any position: the pair of q1 on the two reels the singles leave.
void StepEAnyPosition(FourReelCounter& c) {
  const int q1 = c.q1;
  auto pick = [&](int x) { return x != q1 && c.st.single(x) > 0 && AnyPosition(c.st, x) && c.plain(x); };
  const ReelSpread spread = SpreadOverOtherReels(c, 2, pick);
  ForEachReelSet(spread, 2, [&](int mask, Count ways) { c.add(CheckedMul(ways, c.rest(mask))); });
}

// The two singles are taken as an unordered pair (b above a) while i and j run independently, so
// both orders on the reels are counted.
void StepE(FourReelCounter& c) {
  const int q1 = c.q1;
  if (!c.plain(q1)) return;
  const bool q1Any = AnyPosition(c.st, q1);
  if (q1Any) StepEAnyPosition(c);
  for (int a = 0; a < c.singlesCount; ++a)
    for (int b = a + 1; b < c.singlesCount; ++b) {
      const int q2 = c.singles[a], q3 = c.singles[b];
      if (q2 == q1 || q3 == q1) continue;
      // StepEAnyPosition has counted these already; they would be doubled here.
      if (q1Any && AnyPosition(c.st, q2) && AnyPosition(c.st, q3)) continue;
      c.flags2(q2);
      c.flags3(q3);
      c.eachPass(3, [&] {
        c.walk(1, false, [&](int i) {
          c.walk(2, false, [&](int j) {
            if (c.distinct(i, j)) c.add(Product(c.S(i, q2), c.S(j, q3), c.rest(ReelBit(i) | ReelBit(j))));
          });
        });
      });
    }
}

// The pair of q1 with q2 on i. The first term takes the free count of j; the branches add lines
// where j repeats q1 or q2 without lengthening a run or making another pair.
void StepFArrangement(FourReelCounter& c, int q2, int i, int j) {
  FourReelState& f = c.f;
  const int q1 = c.q1, e = f.excludedReel;
  f.product = c.rest(ReelBit(i) | ReelBit(j));
  f.factor = c.S(i, q2);
  const Count free = SubtractPictureStops(c.st, j, f.neutralStops[j], f.lr1, f.lr2, f.rl1, f.rl2, q1, q2, c.s1,
                                          c.st.single(q2), 0);
  c.add(CheckedMul(c.pm(), free));
  if (f.lr1 == 1 && f.lr2 == 0) {
    // skipReel1 is 3 here, the reel beside the pair, where another q1 would make a run of three.
    if (j != f.skipReel1) c.add(CheckedMul(c.pm(), c.S(j, q1)));
  } else if (f.lr1 == 0 && f.lr2 == 1) {
    if (j == f.farReel) {
      // q2 on both end reels turns up in the direct and the mirrored pass alike, so only one adds
      // it.
      if (!f.secondPass) c.add(CheckedMul(c.pm(), c.S(j, q2)));
    } else if (j != f.skipReel1) {
      c.add(CheckedMul(c.pm(), c.S(j, q2)));
    }
  } else if (f.lr1 == 1 && f.lr2 == 1) {
    // With p on 3, q1 on j does not touch its pair; with p on 2 or 4, q2 on 3 does not touch its
    // single at the end.
    if (e == 3)
      c.add(CheckedMul(c.pm(), c.S(j, q1)));
    else if (j == 3)
      c.add(CheckedMul(c.pm(), c.S(3, q2)));
  }
}

void StepF(FourReelCounter& c) {
  const int q1 = c.q1;
  for (int q2 = 1; q2 <= c.st.pictureCount; ++q2) {
    if (!(c.st.single(q2) > 0 && c.plain(q1, q2))) continue;
    c.flags2(q2);
    c.eachPass(4, [&] {
      c.walk(1, false, [&](int i) {
        c.walk(2, false, [&](int j) {
          if (c.distinct(i, j)) StepFArrangement(c, q2, i, j);
        });
      });
    });
  }
}

// Takes the lines where i and j show neither p nor q1 and win nothing, then, for a q1 paying from
// an end, those that repeat q1 apart from its pair.
void StepGArrangement(FourReelCounter& c, int i, int j) {
  FourReelState& f = c.f;
  const int q1 = c.q1, e = f.excludedReel;
  const Count prod = c.rest(ReelBit(i) | ReelBit(j));
  const Count openI = f.open[i] - c.S(i, q1), openJ = f.open[j] - c.S(j, q1);
  c.add(CheckedMul(prod, CheckedSub(CheckedMul(openI, openJ), CountOtherWinsOnTwoReels(c.st, i, j, q1, c.p, 0))));
  if (f.lr1 != 1) return;
  const Count neutralI = f.neutralStops[i] - c.S(i, q1);
  if (j == f.farReel && e == 3) {
    // q1 on 1, 2, 4 and 5 is its own mirror image, so the second pass must not add it again.
    if (!f.secondPass) c.add(Product(prod, c.S(i, q1), c.S(j, q1)));
    c.add(Product(neutralI, prod, c.S(j, q1)));
    // neutralStops already leaves out stops whose single pays, so q1 is subtracted only where its
    // single does not.
    const bool singleAtJ = c.s1 >= 1 && (f.rl1 == 1 || j == 1);
    c.add(Product(prod, c.S(i, q1), singleAtJ ? f.neutralStops[j] : f.neutralStops[j] - c.S(j, q1)));
  } else {
    c.add(Product(neutralI, prod, c.S(j, q1)));
  }
}

void StepG(FourReelCounter& c) {
  if (!c.plain(c.q1)) return;
  c.eachPass(5, [&] {
    c.walk(1, true, [&](int i) {
      c.stepRangeTwo(i);
      c.walk(2, true, [&](int j) {
        if (c.distinct(i, j)) StepGArrangement(c, i, j);
      });
    });
  });
}

}  // namespace

void CountFourReelPairs(FourReelCounter& c) {
  StepD(c);
  StepE(c);
  StepF(c);
  StepG(c);
}

}  // namespace tavlero
