#include "screen/ReelAnimation.h"

#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tavlero::screen {
namespace {

constexpr int kPitch = 1851;

int wrap(int stop) { return ((stop - 1) % 24 + 24) % 24 + 1; }

// The reels as the game screen keeps them after a load.
struct Reels {
  explicit Reels(int direction, double seed = 7) : spinDirection(direction) {
    random.reseed(seed);
    for (int r = 0; r < kReelCount; ++r) {
      reelStops[r] = 3 + 4 * r;
      PrepareReelWindow(cells, r, reelStops[r], direction, kPitch);
    }
    DrawStepSizes(animation.table, kPitch, random);
  }

  void cache() {
    animation.BeginCaching(kPitch);
    animation.RunToEnd();
  }

  // Entries of a reel's cells that stand in the window, top first. A reel
  // comes to rest on a boundary, which the step sizes' rounding may miss by
  // a twip or two.
  std::vector<int> visible(int reel) const {
    std::vector<std::pair<int, int>> cellsByTop;
    for (int k = 0; k < kCellsPerReel; ++k) {
      const int cell = kCellsPerReel * reel + k;
      cellsByTop.emplace_back(cells.cellTop[cell], cells.cellEntry[cell]);
    }
    std::sort(cellsByTop.begin(), cellsByTop.end());
    std::vector<int> result;
    for (const auto& [top, entry] : cellsByTop) {
      if (top > -kPitch / 2 && top < 5 * kPitch / 2) result.push_back(entry);
    }
    return result;
  }

  // The window the evaluation reads: s, s - d, s - 2d from the entry side.
  std::vector<int> evaluatedWindow(int reel) const {
    const int s = reelStops[reel];
    const int d = spinDirection;
    std::vector<int> fromEntry = {s, wrap(s - d), wrap(s - 2 * d)};
    if (d == -1) std::reverse(fromEntry.begin(), fromEntry.end());
    return fromEntry;
  }

  SpinInputs inputs(int speedClass = 1) {
    SpinInputs in;
    in.speedClass = speedClass;
    in.shortSpinChance = 2;
    in.fastSpinChance = 2;
    in.shortSpinsCount = &shortSpins;
    in.fastSpinsCount = &fastSpins;
    in.stripPicture = [](int reel, int stop) { return (stop + reel) % 7 + 1; };
    return in;
  }

  RandomSource random;
  ReelCells cells;
  ReelStops reelStops{};
  ReelHolds reelHeld{};
  int spinDirection;
  int shortSpins = 0;
  int fastSpins = 0;
  ReelAnimation animation{cells, reelStops, reelHeld, spinDirection, random};
};

TEST(ReelCaching, EveryReelTurnsTwentyFiveStops) {
  for (int d : {+1, -1}) {
    Reels reels(d);
    const ReelStops before = reels.reelStops;
    reels.cache();
    for (int r = 0; r < kReelCount; ++r) {
      EXPECT_EQ(reels.reelStops[r], wrap(before[r] + 25 * d)) << "reel " << r << " direction " << d;
      // One cell short of a stopped window: from the entry side S - d, S - 2d, S - 3d.
      const int s = reels.reelStops[r];
      std::vector<int> expected = {wrap(s - d), wrap(s - 2 * d), wrap(s - 3 * d)};
      if (d == -1) std::reverse(expected.begin(), expected.end());
      EXPECT_EQ(reels.visible(r), expected) << "reel " << r;
    }
  }
}

TEST(ReelCaching, NoBoundaryIsCrossedBeforeTheCaching) {
  Reels reels(+1);
  const ReelStops before = reels.reelStops;
  reels.animation.firstTurningReel = 0;
  reels.animation.lastTurningReel = 4;
  reels.animation.reelStepSize.fill(kPitch / 3);
  for (int i = 0; i < 30; ++i) reels.animation.StepReels(3);
  EXPECT_EQ(reels.reelStops, before);
}

TEST(ReelSpin, TheDrawnWindowIsTheEvaluatedWindow) {
  for (int d : {+1, -1}) {
    for (int seed = 1; seed <= 40; ++seed) {
      Reels reels(d, seed);
      reels.cache();
      for (int spin = 0; spin < 3; ++spin) {
        reels.animation.sequenceSelector = spin % 5;
        reels.animation.BeginSpin(reels.inputs(spin + 1));
        reels.animation.RunToEnd();
        for (int r = 0; r < kReelCount; ++r) {
          ASSERT_EQ(reels.visible(r), reels.evaluatedWindow(r))
              << "seed " << seed << " spin " << spin << " reel " << r << " direction " << d;
        }
      }
    }
  }
}

TEST(ReelSpin, OneSeedGivesTheSameStops) {
  auto play = [] {
    Reels reels(+1, 42);
    reels.cache();
    std::vector<ReelStops> stops;
    for (int spin = 0; spin < 5; ++spin) {
      reels.animation.BeginSpin(reels.inputs(3));
      reels.animation.RunToEnd();
      stops.push_back(reels.reelStops);
    }
    return stops;
  };
  EXPECT_EQ(play(), play());
}

TEST(ReelSpin, HeldReelsNeitherMoveNorAdvance) {
  Reels reels(+1);
  reels.cache();
  reels.reelHeld = {0, -1, 0, -1, 0};
  const ReelStops before = reels.reelStops;
  std::array<int, 20> topsBefore = reels.cells.cellTop;
  reels.animation.BeginSpin(reels.inputs(2));
  reels.animation.RunToEnd();
  for (int r : {1, 3}) {
    EXPECT_EQ(reels.reelStops[r], before[r]);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(reels.cells.cellTop[4 * r + k], topsBefore[4 * r + k]);
  }
  EXPECT_NE(reels.reelStops[0], before[0]);
}

TEST(ReelSpin, CertainShortAndFastSpinsAreCounted) {
  Reels reels(+1);
  reels.cache();
  SpinInputs in = reels.inputs(1);
  in.shortSpinChance = 4;
  in.fastSpinChance = 4;
  reels.animation.BeginSpin(in);
  // Start and full speed: the turn counts, then A + B + A = 2 + 4 + 2 steps.
  int turnCounts = 0;
  for (int r = 0; r < kReelCount; ++r) turnCounts += reels.animation.table[0][r];
  int calls = 0;
  while (reels.animation.phase() == ReelAnimation::Phase::Start ||
         reels.animation.phase() == ReelAnimation::Phase::FullSpeed) {
    ASSERT_TRUE(reels.animation.StepOnce());
    ++calls;
  }
  EXPECT_EQ(calls, turnCounts + 8 + 1);  // the last call already stops reel 0
  EXPECT_EQ(reels.shortSpins, 1);
  EXPECT_EQ(reels.fastSpins, 1);

  SpinInputs never = reels.inputs(1);
  never.shortSpinChance = 0;
  never.fastSpinChance = 0;
  reels.animation.RunToEnd();
  reels.animation.BeginSpin(never);
  reels.animation.RunToEnd();
  EXPECT_EQ(reels.shortSpins, 1);
  EXPECT_EQ(reels.fastSpins, 1);
}

// A reel being stopped with selector 1 or 2 stops at its first boundary and
// takes over the previous selector; with 0, 3 or 4 it runs one more cell and
// the selector comes back to its value.
TEST(ReelStopping, SelectorDecidesWhenTheMotionEnds) {
  for (int selector = 0; selector <= 4; ++selector) {
    Reels reels(+1, 5);
    reels.cache();
    reels.animation.sequenceSelector = selector;
    reels.animation.previousSelector = 0;
    reels.animation.BeginSpin(reels.inputs(1));
    reels.animation.RunToEnd();
    if (selector == 1 || selector == 2) {
      EXPECT_EQ(reels.animation.sequenceSelector, 0) << selector;
    } else {
      EXPECT_EQ(reels.animation.sequenceSelector, selector) << selector;
    }
  }
}

TEST(ReelStopping, StopOfTheReelBeingStoppedIsFixedWhenItsStoppingBegins) {
  Reels reels(+1, 9);
  reels.cache();
  reels.animation.BeginSpin(reels.inputs(2));
  std::array<int, kReelCount> stopAtStoppingStart{};
  std::array<bool, kReelCount> seen{};
  while (reels.animation.StepOnce()) {
    const int first = reels.animation.firstTurningReel;
    if (reels.animation.phase() == ReelAnimation::Phase::Stopping && !seen[first]) {
      seen[first] = true;
      stopAtStoppingStart[first] = reels.reelStops[first];
    }
  }
  // Reel 0's first stopping call may already have crossed nothing; the stop
  // seen at that call is the final one for every reel.
  for (int r = 0; r < kReelCount; ++r) EXPECT_EQ(reels.reelStops[r], stopAtStoppingStart[r]) << r;
}

TEST(ReelStopping, CheatSearchBringsThePictureToTheMiddleRow) {
  Reels reels(-1, 3);
  reels.cache();
  SpinInputs in = reels.inputs(2);
  in.cheatPicture = 5;
  reels.animation.BeginSpin(in);
  reels.animation.RunToEnd();
  for (int r = 0; r < kReelCount; ++r) {
    const int middle = wrap(reels.reelStops[r] - reels.spinDirection);
    EXPECT_EQ(in.stripPicture(r, middle), 5) << r;
  }
}

TEST(ReelStopping, CheatForAPictureNotOnTheReelGivesUpAfter999Steps) {
  Reels reels(+1, 3);
  reels.cache();
  SpinInputs in = reels.inputs(1);
  in.cheatPicture = 99;
  reels.animation.BeginSpin(in);
  int cheatSteps = 0;
  while (reels.animation.StepOnce()) {
    if (reels.animation.phase() == ReelAnimation::Phase::CheatSearch) ++cheatSteps;
  }
  EXPECT_EQ(cheatSteps, 5 * 999);
}

}  // namespace
}  // namespace tavlero::screen
