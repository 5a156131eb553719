// The counting plans of the four-reel count: position ranges over the four
// other reels O1..O4, the passes to count (none, the direct one, the mirrored
// one or both), the walking direction and the skip reels some terms test.

#include "returns/FourReelCount.h"

namespace tavlero {

namespace {

// Refused makes PlanReelRanges return False. NoTail keeps the defaults, one direct pass. Planned
// has the passStart codes 0 and 10 settled afterwards.
enum class Outcome { Refused, NoTail, Planned };

// Pass starts: 1 count from the direct pass, 2 only the mirrored pass, 10 no
// pass, 0 the direct pass only.
using Starts = std::array<int, 5>;  // by e = 1..5

// Writes one plan into st.four from the pictures' pay flags and the reel e, so the flags must be
// set before planning. The ranges place pictures 2, 3 and 4 and the free reels, as far as the kind
// has them; picture 1 takes the reels left over.
struct Planner {
  ExactCalcState& st;
  FourReelState& f;
  int e;

  int O(int k) const { return f.otherReels[k]; }
  // The bounds are reel numbers and e can lie between them: with e = 3, O2 to O3 is 2..4. The code
  // walking the range has to drop e itself.
  void range(int index, int firstO, int lastO) { f.ranges[index] = {O(firstO), O(lastO)}; }
  void start(const Starts& starts) { f.passStart = starts[e - 1]; }
  void startTenAtEnds() {
    if (e == 1 || e == 5) f.passStart = 10;
  }
  void skip(int a, int b) { SetSkipReels(st, a, b); }
  // A start of 2 with passCount still 1 gives no pass at all. That is how a left-only picture
  // drops out when e blocks its side.
  void twoPassesWhen(bool test) {
    if (test) f.passCount = 2;
  }
  // Each picture pays any position or both ways.
  bool T(int n) const {
    // A picture adds 1 for any position (0, 0) or both ways (1, 1) and 0 for left only (1, 0), so
    // one left-only picture among them rules out the mirrored pass. Only the first n flags are
    // read; later ones can still hold values of an earlier arrangement.
    const int lr[] = {f.lr1, f.lr2, f.lr3, f.lr4}, rl[] = {f.rl1, f.rl2, f.rl3, f.rl4};
    int sum = 0;
    for (int i = 0; i < n; ++i) sum += 1 - lr[i] + rl[i];
    return sum >= n;
  }
  static bool LeftOnly(int lr, int rl) { return lr == 1 && rl == 0; }
  // e = 1: start 2 and skip reels (4, 0); otherwise skip (2, 0), and e = 5 starts at 0.
  void leftEdgeStartAndSkip() {
    // With e = 1 no picture can pay from reel 1, so only the mirrored pass counts and the skip
    // reel is 4, beside reel 5. Otherwise it is 2, beside reel 1, and e = 5 rules out the mirrored
    // pass.
    if (e == 1) {
      f.passStart = 2;
      skip(4, 0);
    } else {
      skip(2, 0);
      if (e == 5) f.passStart = 0;
    }
  }
};

Outcome Kind0(Planner& k) {
  FourReelState& f = k.f;
  if (f.lr1 == 1) {
    k.range(1, 4, 4);
    // A run of three from reel 1 needs e = 4 or 5, one from reel 5 needs e = 1 or 2; e = 3 cuts
    // both, hence no pass.
    k.start({2, 2, 10, 0, 0});
    if (k.e <= 2) k.skip(2, 0);
    if (k.e >= 4) k.skip(4, 0);
    k.twoPassesWhen(f.rl1 == 1);
  } else {
    k.range(1, 1, 4);
  }
  return Outcome::Planned;
}

Outcome Kind1(Planner& k) {
  FourReelState& f = k.f;
  if (f.lr1 == 0 && f.lr2 == 0) {
    k.range(1, 1, 4);
    return Outcome::NoTail;
  }
  // Both would need reel 1, which shows only one picture.
  if (Planner::LeftOnly(f.lr1, f.rl1) && Planner::LeftOnly(f.lr2, f.rl2)) return Outcome::Refused;
  if (f.lr1 == 1 && f.lr2 == 1 && f.rl2 == 1) {
    k.range(1, 4, 4);
    // Picture 2 needs one end and picture 1 the three reels from the other: e = 4 puts them on 5
    // and on 1 to 3, e = 2 is the mirror image, and no other e leaves room.
    k.start({10, 2, 10, 0, 10});
  } else if (f.lr1 == 1 && f.lr2 == 1) {
    k.range(1, 1, 1);
    k.start({10, 0, 10, 10, 10});
  } else if (f.lr1 == 1) {
    k.range(1, 4, 4);
    k.start({2, 2, 10, 0, 0});
  } else {
    k.range(1, 1, 1);
    k.start({2, 1, 1, 1, 0});
  }
  k.twoPassesWhen(k.T(2));
  return Outcome::Planned;
}

Outcome Kind2(Planner& k) {
  FourReelState& f = k.f;
  if (f.lr1 == 0 && f.lr2 == 0) {
    k.range(1, 1, 3);
    // Filled in for each i by stepRangeTwo with the reels after i, so each pair of reels comes up
    // once.
    f.ranges[2] = {0, 0};
    f.mirrorEach = true;
    return Outcome::NoTail;
  }
  if (Planner::LeftOnly(f.lr1, f.rl1) && Planner::LeftOnly(f.lr2, f.rl2)) return Outcome::Refused;
  if (f.lr2 == 1 && f.lr1 == 1) {
    if (f.rl1 == 1) {
      k.range(1, 1, 1);
      k.range(2, 2, 2);
    } else {
      k.range(1, 3, 3);
      k.range(2, 4, 4);
    }
    // Two pairs from opposite ends fill 1-2 and 4-5, which leaves only reel 3 for p.
    if (k.e != 3) f.passStart = 10;
  } else if (f.lr2 == 1) {
    k.range(1, 1, 1);
    k.range(2, 2, 2);
    k.start({2, 2, 1, 0, 0});
  } else {
    k.range(1, 3, 3);
    k.range(2, 4, 4);
    k.start({2, 2, 1, 0, 0});
  }
  k.twoPassesWhen(k.T(2));
  return Outcome::Planned;
}

Outcome Kind3(Planner& k) {
  FourReelState& f = k.f;
  // The line has two ends, too few for three pictures that each have to start from one.
  if (f.lr1 == 1 && f.lr2 == 1 && f.lr3 == 1) return Outcome::Refused;
  if (f.lr1 == 0 && f.lr2 == 0 && f.lr3 == 0) {
    k.range(1, 1, 4);
    k.range(2, 1, 4);
    return Outcome::NoTail;
  }
  const bool only1 = Planner::LeftOnly(f.lr1, f.rl1), only2 = Planner::LeftOnly(f.lr2, f.rl2),
             only3 = Planner::LeftOnly(f.lr3, f.rl3);
  if ((only1 && only2) || (only1 && only3) || (only2 && only3)) return Outcome::Refused;
  if (f.lr1 == 1 && (f.lr2 == 1 || f.lr3 == 1)) {
    if (f.rl3 == 1) {
      // Picture 1 on O1 and O2, picture 3 on O4: e = 4 allows only the direct pass, e = 2 only the
      // mirrored one, e = 3 both, and e = 1 or 5 takes an end away.
      k.range(1, 3, 3); k.range(2, 4, 4); k.start({10, 2, 1, 0, 10});
    } else if (f.lr3 == 1) {
      k.range(1, 2, 2); k.range(2, 1, 1); k.start({10, 0, 1, 10, 10});
    } else if (f.rl2 == 1) {
      k.range(1, 4, 4); k.range(2, 3, 3); k.start({10, 2, 1, 0, 10});
    } else {
      k.range(1, 1, 1); k.range(2, 2, 2); k.start({10, 0, 1, 10, 10});
    }
  } else if (f.lr1 == 1) {
    k.range(1, 3, 4); k.range(2, 3, 4); k.start({2, 2, 1, 0, 0});
  } else if (f.lr2 == 1 && f.lr3 == 1) {
    if (f.rl3 == 1) {
      k.range(1, 1, 1); k.range(2, 4, 4);
    } else {
      k.range(1, 4, 4); k.range(2, 1, 1);
    }
    k.start({10, 1, 1, 1, 10});
  } else if (f.lr2 == 1) {
    k.range(1, 1, 1); k.range(2, 2, 4); k.start({2, 1, 1, 1, 0});
  } else {
    k.range(1, 2, 4); k.range(2, 1, 1); k.start({2, 1, 1, 1, 0});
  }
  k.twoPassesWhen(k.T(3));
  return Outcome::Planned;
}

Outcome Kind4(Planner& k) {
  FourReelState& f = k.f;
  const int e = k.e;
  if (f.lr1 == 0 && f.lr2 == 0) {
    k.range(1, 1, 4); k.range(2, 1, 4);
    return Outcome::NoTail;
  }
  if (Planner::LeftOnly(f.lr1, f.rl1) && Planner::LeftOnly(f.lr2, f.rl2)) return Outcome::Refused;
  if (f.lr1 == 1 && f.lr2 == 1 && f.rl2 == 1) {
    k.range(1, 4, 4); k.range(2, 3, 3);
    if (e == 1 || e == 5) f.passStart = 10;
    // The first skip reel lies beside the pair, the second beside the single: mirrored, the pair
    // on 5 and 4 gives 3 and the single on 1 gives 2.
    if (e == 2) { f.passStart = 2; k.skip(3, 2); }
    if (e == 3) k.skip(3, 4);
    if (e == 4) { f.passStart = 0; k.skip(3, 4); }
  } else if (f.lr1 == 1 && f.lr2 == 1) {
    k.range(1, 1, 1); k.range(2, 2, 2);
    if (e == 1 || e == 4 || e == 5) f.passStart = 10;
    if (e == 2) { f.passStart = 0; k.skip(3, 2); }
  } else if (f.lr1 == 1) {
    k.range(1, 3, 4); k.range(2, 3, 4); k.start({2, 2, 1, 0, 0}); k.skip(3, 0);
  } else {
    k.range(1, 1, 1); k.range(2, 2, 4);
    if (e == 1) {
      f.passStart = 2; k.skip(4, 0);
    } else {
      k.skip(2, 0);
      if (e == 5) f.passStart = 0;
    }
  }
  k.twoPassesWhen(k.T(2));
  return Outcome::Planned;
}

Outcome Kind5(Planner& k) {
  FourReelState& f = k.f;
  if (f.lr1 == 1) {
    // The pair takes O1 and O2, so it needs reels 1-2 (e of 3 or more) or 4-5 (e of 3 or less).
    k.range(1, 3, 3); k.range(2, 4, 4); k.start({2, 2, 1, 0, 0}); k.skip(3, 0);
    k.twoPassesWhen(f.rl1 == 1);
    return Outcome::Planned;
  }
  k.range(1, 1, 3);
  f.ranges[2] = {0, 0};
  f.mirrorEach = true;
  return Outcome::NoTail;
}

Outcome Kind6(Planner& k) {
  FourReelState& f = k.f;
  const bool o1 = Planner::LeftOnly(f.lr1, f.rl1), o2 = Planner::LeftOnly(f.lr2, f.rl2),
             o3 = Planner::LeftOnly(f.lr3, f.rl3), o4 = Planner::LeftOnly(f.lr4, f.rl4);
  const int leftOnly = o1 + o2 + o3 + o4;
  // Only two singles can pay from the ends of the line: any three pictures
  // that pay left to right refuse the arrangement (1, 3 and 4 included).
  const int left = f.lr1 + f.lr2 + f.lr3 + f.lr4;
  if (left >= 3 || leftOnly >= 2) return Outcome::Refused;
  if (!f.lr1 && !f.lr2 && !f.lr3 && !f.lr4) {
    k.range(1, 1, 4); k.range(2, 1, 4); k.range(3, 1, 4);
    return Outcome::NoTail;
  }
  if (f.lr1 && (f.lr2 || f.lr3)) {
    if (f.rl3) { k.range(1, 2, 3); k.range(2, 4, 4); k.range(3, 2, 3); }
    else if (f.lr3) { k.range(1, 2, 3); k.range(2, 1, 1); k.range(3, 2, 3); }
    else if (f.rl2) { k.range(1, 4, 4); k.range(2, 2, 3); k.range(3, 2, 3); }
    else { k.range(1, 1, 1); k.range(2, 2, 3); k.range(3, 2, 3); }
    // One picture needs reel 1 and another reel 5, so p on either end leaves no line.
    k.startTenAtEnds();
  } else if (f.lr1 && f.lr4) {
    k.range(1, 2, 3); k.range(2, 2, 3);
    f.rl4 ? k.range(3, 4, 4) : k.range(3, 1, 1);
    k.startTenAtEnds();
  } else if (f.lr1) {
    k.range(1, 2, 4); k.range(2, 2, 4); k.range(3, 2, 4); k.start({2, 1, 1, 1, 0});
  } else if (f.lr2 && (f.lr3 || f.lr4)) {
    if (f.rl4) { k.range(1, 1, 1); k.range(2, 2, 3); k.range(3, 4, 4); }
    else if (f.lr4) { k.range(1, 4, 4); k.range(2, 2, 3); k.range(3, 1, 1); }
    else if (f.rl3) { k.range(1, 1, 1); k.range(2, 4, 4); k.range(3, 2, 3); }
    else { k.range(1, 4, 4); k.range(2, 1, 1); k.range(3, 2, 3); }
    k.startTenAtEnds();
  } else if (f.lr2) {
    k.range(1, 1, 1); k.range(2, 2, 4); k.range(3, 2, 4); k.start({2, 1, 1, 1, 0});
  } else if (f.lr3 && f.lr4) {
    k.range(1, 2, 3);
    if (f.rl4) { k.range(2, 1, 1); k.range(3, 4, 4); }
    else { k.range(2, 4, 4); k.range(3, 1, 1); }
    k.startTenAtEnds();
  } else if (f.lr3) {
    k.range(1, 2, 4); k.range(2, 1, 1); k.range(3, 2, 4); k.start({2, 1, 1, 1, 0});
  } else {
    k.range(1, 2, 4); k.range(2, 2, 4); k.range(3, 1, 1); k.start({2, 1, 1, 1, 0});
  }
  k.twoPassesWhen(k.T(4));
  return Outcome::Planned;
}

Outcome Kind7(Planner& k) {
  FourReelState& f = k.f;
  if (f.lr1 && f.lr2 && f.lr3) return Outcome::Refused;
  if (!f.lr1 && !f.lr2 && !f.lr3) {
    k.range(1, 1, 4); k.range(2, 1, 4); k.range(3, 1, 4);
    return Outcome::NoTail;
  }
  const int leftOnly =
      Planner::LeftOnly(f.lr1, f.rl1) + Planner::LeftOnly(f.lr2, f.rl2) + Planner::LeftOnly(f.lr3, f.rl3);
  if (leftOnly >= 2) return Outcome::Refused;
  if (f.lr1 && f.lr2) {
    // The skip reels are the neighbours of the two end pictures, in picture order: picture 1 on
    // reel 1 and picture 2 on reel 5 give 2 and 4, the reverse 4 and 2.
    if (f.rl2) { k.range(1, 4, 4); k.skip(2, 4); }
    else { k.range(1, 1, 1); k.skip(4, 2); }
    k.range(2, 2, 3); k.range(3, 2, 3); k.startTenAtEnds();
  } else if (f.lr1 && f.lr3) {
    k.range(1, 2, 3); k.range(3, 2, 3);
    if (f.rl3) { k.range(2, 4, 4); k.skip(2, 4); }
    else { k.range(2, 1, 1); k.skip(4, 2); }
    k.startTenAtEnds();
  } else if (f.lr1) {
    k.range(1, 2, 4); k.range(2, 2, 4); k.range(3, 2, 4); k.leftEdgeStartAndSkip();
  } else if (f.lr2 && f.lr3) {
    k.range(3, 2, 3);
    if (f.rl3) { k.range(1, 1, 1); k.range(2, 4, 4); k.skip(2, 4); }
    else { k.range(1, 4, 4); k.range(2, 1, 1); k.skip(4, 2); }
    k.startTenAtEnds();
  } else if (f.lr2) {
    k.range(1, 1, 1); k.range(2, 2, 4); k.range(3, 2, 4); k.leftEdgeStartAndSkip();
  } else {
    k.range(1, 2, 4); k.range(2, 1, 1); k.range(3, 2, 4); k.leftEdgeStartAndSkip();
  }
  k.twoPassesWhen(k.T(3));
  return Outcome::Planned;
}

Outcome Kind8(Planner& k) {
  FourReelState& f = k.f;
  if (f.lr1 == 0 && f.lr2 == 0) {
    k.range(1, 1, 3); k.range(3, 1, 4);
    f.ranges[2] = {0, 0};
    f.mirrorEach = true;
    return Outcome::NoTail;
  }
  if (Planner::LeftOnly(f.lr1, f.rl1) && Planner::LeftOnly(f.lr2, f.rl2)) return Outcome::Refused;
  if (f.lr1 && f.lr2) {
    k.range(1, 2, 2); k.range(2, 3, 3);
    if (f.rl2) { k.range(3, 4, 4); k.skip(2, 4); }
    else { k.range(3, 1, 1); k.skip(4, 2); }
    k.startTenAtEnds();
  } else {
    // Ranges 1 and 2 hold the two free reels, the second after the first so that no placement
    // repeats; range 3 holds picture 2.
    k.range(1, 2, 3);
    f.ranges[2] = {0, 0};
    f.lr1 ? k.range(3, 2, 4) : k.range(3, 1, 1);
    f.mirrorEach = true;
    k.leftEdgeStartAndSkip();
  }
  k.twoPassesWhen(k.T(2));
  return Outcome::Planned;
}

Outcome Kind9(Planner& k) {
  FourReelState& f = k.f;
  if (f.lr1 == 1) {
    k.range(1, 2, 2); k.range(2, 3, 3); k.range(3, 4, 4); k.leftEdgeStartAndSkip();
  } else {
    // Once repeated reels are dropped, the overlapping ranges give O1 O2 O3, O1 O2 O4, O1 O3 O4
    // and O2 O3 O4, each once, so picture 1 gets each reel in turn.
    k.range(1, 1, 2); k.range(2, 2, 3); k.range(3, 3, 4);
  }
  k.twoPassesWhen(f.rl1 == 1);
  return Outcome::Planned;
}

Outcome ApplyKind(Planner& k, int kind) {
  switch (kind) {
    case 0: return Kind0(k);
    case 1: return Kind1(k);
    case 2: return Kind2(k);
    case 3: return Kind3(k);
    case 4: return Kind4(k);
    case 5: return Kind5(k);
    case 6: return Kind6(k);
    case 7: return Kind7(k);
    case 8: return Kind8(k);
    case 9: return Kind9(k);
  }
  return Outcome::Refused;
}

// Maps each bound onto the mirrored other reel: Ok becomes O(5 - k).
int FitMirroredBound(int bound, int e) {
  // The bound arrives as 6 minus a reel, which is off wherever e shifts the numbering. With e = 2
  // the others are 1, 3, 4, 5: O2 = 3 arrives as 3 and moves to O3 = 4, O3 = 4 arrives as 2 and
  // moves to O2 = 3.
  if (e > 3 && 6 - e < bound && bound <= e) return bound - 1;
  if (e < 3 && e <= bound && bound < 6 - e) return bound + 1;
  return bound;
}

void MirrorPlan(ExactCalcState& st) {
  FourReelState& f = st.four;
  // Start 1 means the direct pass has run, and secondPass lets terms leave out lines that are
  // their own mirror image. With start 2 the kinds gave the skip reels for the mirrored side
  // already, so they stay.
  if (f.passStart == 1) {
    f.secondPass = true;
    f.skipReel1 = 6 - f.skipReel1;
    f.skipReel2 = 6 - f.skipReel2;
  }
  for (int i = 1; i <= 3; ++i) {
    ReelRange& range = f.ranges[i];
    // With mirrorEach 1..3 becomes 5..3, walked downwards by step -1; otherwise the bounds swap to
    // 3..5 so that the range still runs upwards.
    if (f.mirrorEach)
      range = {6 - range.first, 6 - range.last};
    else
      range = {6 - range.last, 6 - range.first};
    range = {FitMirroredBound(range.first, f.excludedReel), FitMirroredBound(range.last, f.excludedReel)};
  }
  if (f.mirrorEach) f.step = -1;
  f.farReel = 1;
  f.passCount = 1;
}

}  // namespace

void SetSkipReels(ExactCalcState& st, int first, int second) {
  st.four.skipReel1 = first;
  st.four.skipReel2 = second;
}

bool PlanReelRanges(ExactCalcState& st, int kind) {
  FourReelState& f = st.four;
  // A passCount of 2 marks a mirrored pass as due. The caller must come back for it before
  // planning another kind, or that kind would get this plan mirrored.
  if (f.passCount == 2) {
    MirrorPlan(st);
    return true;
  }
  for (auto& range : f.ranges) range = {};
  f.passCount = 1;
  f.passStart = 1;
  f.step = 1;
  f.mirrorEach = false;
  f.secondPass = false;
  f.farReel = 5;
  Planner planner{st, f, f.excludedReel};
  const Outcome outcome = ApplyKind(planner, kind);
  if (outcome == Outcome::Refused) return false;
  if (outcome == Outcome::Planned) {
    if (f.passStart == 0) {
      f.passCount = 1;
      f.passStart = 1;
    }
    // Start 10 lies beyond the count, so no pass runs and nobody calls for the mirrored one; a 2
    // left here would spoil the next plan.
    if (f.passStart == 10) f.passCount = 1;
  }
  return true;
}

void StepReelPair(const ExactCalcState& st, int a, int b, int& out1, int& out2) {
  const int e = st.four.excludedReel;
  if (st.four.step == 1) {
    // With e = 3, a = 2 and b = 4 this gives 4 and 5: the bounds of the second reel when the first
    // stands on 2.
    out1 = a + 1 == e ? a + 2 : a + 1;
    out2 = b + 1 == e ? b + 2 : b + 1;
  } else {
    out1 = a - 1 == e ? a - 2 : a - 1;
    out2 = b - 1 == e ? b - 2 : b - 1;
  }
}

}  // namespace tavlero
