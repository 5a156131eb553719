#pragma once
// The game screen's state machine on its waitimer (the SpinStage values) and the
// gamespinwait timer that carries a free sequence on from one game or spin
// to the next. The reel animation runs over frames while the stage stays 1.

namespace tavlero::screen {

class Playdesk;

class SpinStateMachine {
 public:
  explicit SpinStateMachine(Playdesk& desk);

  void waitimerTick();
  void gamespinwaitTick();
  // The end of a free sequence: held reels put back, the sequence's win judged.
  void ShiftHeldReels();

  // The reels turn (a spin or the caching runs over frames).
  bool animating() const { return animating_; }

 private:
  void stageIdle();
  void stageSpin();
  void finishSpin();
  void stageFeatures();
  void stageTitle();
  void stageWelcome();
  void finishWelcome();
  void CacheReels();
  bool sequenceUsedUp();

  Playdesk& desk_;
  bool animating_ = false;
};

}  // namespace tavlero::screen
