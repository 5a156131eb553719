#pragma once
// The game screen's state machine on its waitimer (spinStage 0..6) and the
// gamespinwait timer that carries a free sequence on from one game or spin
// to the next.

namespace tavlero::screen {

class Playdesk;

class SpinStateMachine {
 public:
  explicit SpinStateMachine(Playdesk& desk);

  void waitimerTick();
  void gamespinwaitTick();

  // The reels turn (a spin or the caching runs over frames).
  bool animating() const { return animating_; }

 private:
  void stageIdle();
  void stageTitle();
  void stageWelcome();
  void finishWelcome();
  void CacheReels();

  Playdesk& desk_;
  bool animating_ = false;
};

}  // namespace tavlero::screen
