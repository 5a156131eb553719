#pragma once
// The reels' motion: cells move by the reel's step size, and at each cell
// boundary a reel's stop advances, the cell that left the window re-enters
// with the new stop's picture and the rows rotate. A spin is a fixed
// sequence of step calls (staggered start, full speed, stopping left to
// right) whose random draws decide the stops; StepOnce runs the next call of
// that sequence, so a caller can spread the spin over frames.

#include "screen/ReelCells.h"
#include "screen/SpinParameters.h"

#include <cstdint>
#include <functional>

namespace tavlero {
class RandomSource;
}

namespace tavlero::screen {

using ReelStops = std::array<int, kReelCount>;
using ReelHolds = std::array<std::int16_t, kReelCount>;

// What a spin reads and counts besides the reels.
struct SpinInputs {
  int cheatPicture = 0;
  int shortSpinChance = 0;  // quarters
  int fastSpinChance = 0;
  int speedClass = 1;
  int* shortSpinsCount = nullptr;
  int* fastSpinsCount = nullptr;
  std::function<int(int reel, int stop)> stripPicture;  // picture at a stop (cheat search)
};

class ReelAnimation {
 public:
  enum class Phase { Idle, Start, FullSpeed, CheatSearch, Stopping, Caching };

  ReelAnimation(ReelCells& cells, ReelStops& reelStops, const ReelHolds& reelHeld,
                const int& spinDirection, RandomSource& random);

  // The two step operations, on reels firstTurningReel..lastTurningReel.
  void StepReels(int speed);
  void StepReelsToStop(int speed);

  // Where a re-entering cell goes and where the row-0 cell stands at a boundary.
  void SetBoundaryTargets(int pitch);

  // A spin: the short-spin and fast-spin draws, then the step sequence.
  void BeginSpin(const SpinInputs& inputs);
  // The first run after a load: 75 steps of a third of the pitch.
  void BeginCaching(int pitch);
  // Runs the next step call; false when the sequence has ended.
  bool StepOnce();
  // Runs the whole sequence at once.
  void RunToEnd();

  Phase phase() const { return phase_; }
  bool running() const { return phase_ != Phase::Idle; }

  SpinParameterTable table{};
  int sequenceSelector = 0;
  int previousSelector = 0;
  int stepTableRow = 0;
  int boundaryTolerance = 0;  // 0 until the caching: no boundary can be crossed
  int feederTop = 0;
  int boundaryTop = 0;
  int firstTurningReel = 0;
  int lastTurningReel = 0;
  bool leadReelStopped = false;
  std::array<int, kReelCount> reelStepCount{};
  std::array<int, kReelCount> reelStepSize{};
  std::array<std::array<int, kCellsPerReel>, kReelCount> cellTops{};

 private:
  bool moveReel(int reel);
  void crossBoundary(int reel);
  void rotate(int reel);
  bool nextStartStep();
  bool nextFullSpeedStep();
  bool nextStoppingStep();
  bool cheatPictureInMiddle() const;

  ReelCells& cells_;
  ReelStops& reelStops_;
  const ReelHolds& reelHeld_;
  const int& spinDirection_;
  RandomSource& random_;

  SpinInputs inputs_;
  Phase phase_ = Phase::Idle;
  int fast_ = 2, medium_ = 3, slow_ = 4;
  int stepsA_ = 0, stepsB_ = 0, stepsC_ = 0;
  int stage_ = 0;      // sub-phase: start group, full-speed part
  int stepsLeft_ = 0;  // calls left in the current loop
};

}  // namespace tavlero::screen
