/*
 * Moves the reel cells in small steps, as a state machine its caller drives. BeginSpin or
 * BeginCaching sets the phase and the step counts; StepOnce then walks through the phases, calling
 * StepReels or StepReelsToStop on the reels from firstTurningReel to lastTurningReel. Both build
 * on moveReel, which reports when a cell boundary is reached, and crossing one updates the shared
 * stops and cells. Of these methods BeginCaching is the one that sets the boundary tolerance,
 * which a later spin relies on.
 */
#include "screen/ReelAnimation.h"

#include "helpers/SharedHelpers.h"
#include "platform/RandomSource.h"
#include "screen/CheckedMath.h"

#include <cmath>
#include <cstdlib>

namespace tavlero::screen {
namespace {

constexpr int kCheatSearchSteps = 999;
// With three steps to a stop, 75 steps cross 25 boundaries, so a reel that is not held passes all
// 24 entries and one of them again.
constexpr int kCachingSteps = 75;

// Halves go to the even neighbour in the default rounding mode: 9 / 6 = 1.5 gives 2, and 15 / 6 =
// 2.5 gives 2 as well.
int roundedDivision(int value, int divisor) {
  return static_cast<int>(std::nearbyint(static_cast<double>(value) / divisor));
}

}  // namespace

// The arguments are kept as references, so they must outlive the animation, and a changed
// direction or hold takes effect at the next step.
ReelAnimation::ReelAnimation(ReelCells& cells, ReelStops& reelStops, const ReelHolds& reelHeld,
                             const int& spinDirection, RandomSource& random)
    : cells_(cells),
      reelStops_(reelStops),
      reelHeld_(reelHeld),
      spinDirection_(spinDirection),
      random_(random) {}

// The targets are stored while moveReel reads the direction live, so this has to be called again
// after a change of direction. A pitch of 1200 gives -1200 and 0 for direction 1, otherwise 3600
// and 2400.
void ReelAnimation::SetBoundaryTargets(int pitch) {
  if (spinDirection_ == 1) {
    feederTop = -pitch;
    boundaryTop = 0;
  } else {
    feederTop = 3 * pitch;
    boundaryTop = 2 * pitch;
  }
}

// The first half of both step operations: the reel's count of moves grows by one
// and its cells are placed that many step sizes on; true when the top cell has
// reached a cell boundary, where the caller moves the reel on by one stop.
bool ReelAnimation::moveReel(int reel) {
  ++reelStepCount[reel];
  for (int b = 0; b < kCellsPerReel; ++b) {
    // The top is worked out from the row's base and the step count, not added to the last top. The
    // count must therefore go back to 0 at a boundary, and the step size may change only there, or
    // the cells would jump.
    cellTops[reel][b] =
        cells_.rowTops[b] + spinDirection_ * reelStepCount[reel] * reelStepSize[reel];
    cells_.moveCell(cells_.cellMap[reel][b], cellTops[reel][b]);
  }
  return std::abs(cellTops[reel][0] - boundaryTop) < boundaryTolerance;
}

void ReelAnimation::rotate(int reel) {
  cells_.reelFeederRow[reel] = (cells_.reelFeederRow[reel] + 1) % kCellsPerReel;
  RotateReelRows(cells_, reel, spinDirection_);
}

// The stop advances and the cell that left the window re-enters with its picture.
void ReelAnimation::crossBoundary(int reel) {
  WrapReelStop(reelStops_[reel], spinDirection_);
  // The leaving cell is looked up before rotate, which renumbers cellMap, and the stop is advanced
  // before showEntry, which needs the new one.
  const int leaving = cells_.cellMap[reel][3];
  cells_.moveCell(leaving, feederTop);
  cells_.showEntry(leaving, reelStops_[reel]);
  rotate(reel);
  reelStepCount[reel] = 0;
}

void ReelAnimation::StepReels(int speed) {
  for (int r = firstTurningReel; r <= lastTurningReel; ++r) {
    if (reelHeld_[r] != 0) continue;
    if (!moveReel(r)) continue;
    crossBoundary(r);
    stepTableRow = 1;
    reelStepSize[r] = table[speed][stepTableRow];
  }
}

void ReelAnimation::StepReelsToStop(int speed) {
  for (int r = firstTurningReel; r <= lastTurningReel; ++r) {
    if (reelHeld_[r] != 0) continue;
    if (!moveReel(r)) continue;
    if (r == firstTurningReel) {
      // Selectors 1 and 2 pass this test by integer division: (1 + 1) / 2 and (2 + 1) / 2 are both
      // 1. Starting from 0, the first boundary saves the 0 and draws 1 or 2; the second stops the
      // reel and restores the 0, so the next reel also gets its extra run.
      if ((sequenceSelector + 1) / 2 != 1) {
        // The reel runs the same cell once more.
        previousSelector = sequenceSelector;
        sequenceSelector = static_cast<int>(std::floor(2.0 * random_.next() + 1));
      } else {
        sequenceSelector = previousSelector;
        leadReelStopped = true;
        // reelStops_ is left alone in both branches for the lead reel, while the reels to its
        // right go on advancing theirs in crossBoundary.
        WrapReelStop(stepTableRow, 1);
        rotate(r);
      }
    } else {
      crossBoundary(r);
      WrapReelStop(stepTableRow, 1);
      reelStepSize[r] = table[speed][stepTableRow];
    }
    reelStepCount[r] = 0;
  }
}

void ReelAnimation::BeginSpin(const SpinInputs& inputs) {
  inputs_ = inputs;
  const int sc = inputs.speedClass;
  // The chance counts quarters: 2 compares 0.5 with the draw, and 0 cannot exceed a draw that is
  // not negative. For speed class 2 a short spin has 4 + 8 + 4 = 16 full-speed steps, an ordinary
  // one 12 + 20 + 12 = 44.
  if (static_cast<float>(inputs.shortSpinChance) / 4.0f > random_.next()) {
    if (inputs.shortSpinsCount) AddSaturating(*inputs.shortSpinsCount, 1);
    stepsA_ = sc * 2;
    stepsB_ = sc * 4;
    stepsC_ = sc * 10;
  } else {
    stepsA_ = sc * 6;
    stepsB_ = sc * 10;
    stepsC_ = sc * 14;
  }
  if (static_cast<float>(inputs.fastSpinChance) / 4.0f > random_.next()) {
    if (inputs.fastSpinsCount) AddSaturating(*inputs.fastSpinsCount, 1);
    fast_ = 1, medium_ = 2, slow_ = 3;
  } else {
    fast_ = 2, medium_ = 3, slow_ = 4;
  }
  phase_ = Phase::Start;
  firstTurningReel = 0;
  // Stage -1 with no steps left makes the first StepOnce open start group 0.
  stage_ = -1;
  stepsLeft_ = 0;
}

void ReelAnimation::BeginCaching(int pitch) {
  // A pitch of 1200 gives a tolerance of 200 and a step of 400: after two steps the cell is still
  // 400 away, after the third it is on the boundary. Much longer steps could leap over the
  // tolerance band.
  boundaryTolerance = roundedDivision(pitch, 6);
  const int third = roundedDivision(pitch, 3);
  for (int i = 1; i <= 24; ++i) table[3][i] = third;
  reelStepSize.fill(third);
  SetBoundaryTargets(pitch);
  phase_ = Phase::Caching;
  stepsLeft_ = kCachingSteps;
}

// Staggered start: reel 0 turns alone, each further reel joins after the
// previous one's turn count.
bool ReelAnimation::nextStartStep() {
  while (stepsLeft_ <= 0) {
    // The loop skips groups whose count is 0, and the change to full speed happens within the same
    // call, so every true result stands for one step made.
    if (++stage_ > 4) {
      phase_ = Phase::FullSpeed;
      lastTurningReel = 4;
      stage_ = 0;
      stepsLeft_ = stepsA_;
      return nextFullSpeedStep();
    }
    lastTurningReel = stage_;
    reelStepSize[stage_] = table[3][stage_];
    stepsLeft_ = table[0][stage_];
  }
  --stepsLeft_;
  StepReels(slow_);
  return true;
}

// Full speed: A steps fast, B medium, A fast.
bool ReelAnimation::nextFullSpeedStep() {
  while (stepsLeft_ <= 0) {
    if (++stage_ > 2) {
      stage_ = -1;
      return nextStoppingStep();
    }
    stepsLeft_ = stage_ == 1 ? stepsB_ : stepsA_;
  }
  --stepsLeft_;
  StepReels(stage_ == 1 ? medium_ : fast_);
  return true;
}

bool ReelAnimation::cheatPictureInMiddle() const {
  // The scratch stop is used so that the search does not alter reelStops_. For direction 1 a reel
  // at stop 10 has 9 in the middle row, for direction -1 it has 11. As stopping leaves the lead
  // reel's stop unchanged, the picture found here is the one that comes to rest there.
  int& cellStop = cells_.reelCellStop[firstTurningReel];
  cellStop = reelStops_[firstTurningReel];
  const int middle = WrapReelStop(cellStop, -spinDirection_);
  return inputs_.stripPicture && inputs_.stripPicture(firstTurningReel, middle) == inputs_.cheatPicture;
}

// Stopping, left to right: an optional cheat search, then up to C calls
// until the reel being stopped comes to rest.
bool ReelAnimation::nextStoppingStep() {
  for (;;) {
    if (phase_ == Phase::CheatSearch) {
      if (stepsLeft_ > 0) {
        --stepsLeft_;
        if (!cheatPictureInMiddle()) {
          StepReels(fast_);
          return true;
        }
      }
      phase_ = Phase::Stopping;
      stepsLeft_ = stepsC_;
      continue;
    }
    if (phase_ == Phase::Stopping && stage_ >= 0 && stepsLeft_ > 0) {
      // stepsC_ is a ceiling. A held lead reel is skipped in StepReelsToStop and cannot set
      // leadReelStopped, so its whole count runs while the reels to its right turn on.
      --stepsLeft_;
      leadReelStopped = false;
      StepReelsToStop(slow_);
      if (leadReelStopped) stepsLeft_ = 0;
      return true;
    }
    if (++stage_ > 4) {
      phase_ = Phase::Idle;
      return false;
    }
    firstTurningReel = stage_;
    if (inputs_.cheatPicture > 0) {
      phase_ = Phase::CheatSearch;
      stepsLeft_ = kCheatSearchSteps;
    } else {
      phase_ = Phase::Stopping;
      stepsLeft_ = stepsC_;
    }
  }
}

// False comes from the call after the last step, not from the last step itself, so callers must
// not count that call as a move.
bool ReelAnimation::StepOnce() {
  switch (phase_) {
    case Phase::Idle:
      return false;
    case Phase::Start:
      return nextStartStep();
    case Phase::FullSpeed:
      return nextFullSpeedStep();
    case Phase::CheatSearch:
    case Phase::Stopping:
      return nextStoppingStep();
    case Phase::Caching:
      if (stepsLeft_ <= 0) {
        phase_ = Phase::Idle;
        return false;
      }
      --stepsLeft_;
      firstTurningReel = 0;
      lastTurningReel = 4;
      StepReels(3);
      return true;
  }
  return false;
}

void ReelAnimation::RunToEnd() {
  while (StepOnce()) {
  }
}

}  // namespace tavlero::screen
