// Free-stop terms of the four-reel count: the free count of a reel next to
// an arrangement's pictures, and the lines on which such a reel shows one of
// those pictures after all.

#include "returns/FourReelCount.h"

namespace tavlero {

Count SubtractPictureStops(ExactCalcState& st, int r, Count base, int LRa, int LRb, int RLa, int RLb, int qa, int qb,
                           int sa, int sb, int c) {
  FourReelState& f = st.four;
  // The caller must have set f.product and f.factor for the current arrangement, or f.extra will
  // be built from old values.
  const Count pm = CheckedMul(f.product, f.factor);
  Count free = base;
  if (LRa == 1 && LRb == 0) {
    // At the far reel, qa's stops stay in the count if it has a single prize and also pays right
    // to left: a base of 20 with 2 such stops stays 20 instead of 18.
    if (!(r == f.farReel && sa != 0 && RLa != 0)) free = base - st.S(r, qa);
    if (sb == 0) free -= st.S(r, qb);
  } else if (LRa == 0 && LRb == 1) {
    if (!(r == f.farReel && sb != 0 && RLb != 0)) free = base - st.S(r, qb);
    if (sa == 0) free -= st.S(r, qa);
  } else if (LRa == 1 && LRb == 1) {
    free = base - st.S(r, qa) - st.S(r, qb);
    // Each picture's stops come back as lines except on its own skip reel. With pm = 6, 2 stops of
    // qa and 1 of qb, skipReel1 gives 6 * 1 = 6. If c is 0, f.extra keeps its earlier value.
    if (c > 0)
      f.extra = (r != f.skipReel1 ? CheckedMul(pm, st.S(r, qa)) : 0) + (r != f.skipReel2 ? CheckedMul(pm, st.S(r, qb)) : 0);
  } else {
    if (sa == 0) free -= st.S(r, qa);
    if (sb == 0) free -= st.S(r, qb);
  }
  f.freeCount = free;
  return free;
}

namespace {

Count TwoPictureTerms(ExactCalcState& st, int i, int j, int qa, int qb, int ka, int kb) {
  FourReelState& f = st.four;
  const Count pm = CheckedMul(f.product, f.factor);
  const int e = f.excludedReel;
  const Count fi = f.neutralStops[i] - st.S(i, qa) - st.S(i, qb);
  const Count fj = f.neutralStops[j] - st.S(j, qa) - st.S(j, qb);
  // Here f.extra holds the free stops of reel j, not a number of lines as in SubtractPictureStops.
  f.freeCount = fi;
  f.extra = fj;
  // With pm = 1, fi = 10, fj = 12, 2 stops of qa on j and 3 of qb on i, this is 20 + 36 + 6 = 62.
  // Lines with qa on i and qb on j are not in the sum, whatever e is.
  Count sum = Product(pm, fi, st.S(j, qa)) + Product(pm, st.S(i, qb), fj) + Product(pm, st.S(i, qb), st.S(j, qa));
  if (e == ka) sum += Product(pm, st.S(i, qa), fj) + Product(pm, st.S(i, qa), st.S(j, qa));
  if (e == kb) sum += Product(pm, fi, st.S(j, qb)) + Product(pm, st.S(i, qb), st.S(j, qb));
  return sum;
}

Count OnePictureTerms(ExactCalcState& st, int i, int j, int fa, int qa) {
  FourReelState& f = st.four;
  const Count pm = CheckedMul(f.product, f.factor);
  const int e = f.excludedReel, X = f.farReel, K1 = f.skipReel1;
  const Count fi = f.neutralStops[i] - st.S(i, qa);
  // Reel 1, and reel 5 when fa is 1, keep qa's stops in the free count.
  const Count fj = ((j == 5 && fa == 1) || j == 1) ? f.neutralStops[j] : f.neutralStops[j] - st.S(j, qa);
  f.freeCount = fi;
  f.extra = fj;
  if (j == X) {
    // With i on the skip reel, qa may repeat on j alone, and only the first pass counts it.
    if (i == K1) return f.secondPass ? 0 : Product(pm, fi, st.S(j, qa));
    Count sum = f.secondPass ? 0 : Product(pm, fi, st.S(j, qa));
    if (i == 3) {
      if (!f.secondPass) sum += Product(pm, st.S(3, qa), st.S(j, qa));
    } else if (fa == 0) {
      sum += Product(pm, st.S(i, qa), st.S(j, qa));
    }
    return sum + Product(pm, st.S(i, qa), fj);
  }
  if (e != X) {
    Count sum = 0;
    // Outside the far reel, qa may show on i only if the excluded reel is the skip reel.
    if (e == K1) sum = Product(pm, st.S(i, qa), fj) + Product(pm, st.S(i, qa), st.S(j, qa));
    return sum + Product(pm, fi, st.S(j, qa));
  }
  if (i != K1) return Product(pm, fi, st.S(j, qa)) + Product(pm, st.S(i, qa), st.S(j, qa)) + Product(pm, st.S(i, qa), fj);
  return Product(pm, fi, st.S(j, qa));
}

}  // namespace

Count SumFourReelTerms(ExactCalcState& st, int i, int j, int fa, int qa, int qb, int ka, int kb) {
  // A zero qb selects the one-picture form, which ignores ka and kb; the two-picture form ignores
  // fa.
  if (qb != 0) return TwoPictureTerms(st, i, j, qa, qb, ka, kb);
  return OnePictureTerms(st, i, j, fa, qa);
}

}  // namespace tavlero
