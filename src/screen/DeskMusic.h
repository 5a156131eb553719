#pragma once
// The music timer of the game screen: after the intro, a fanfare or a
// background track it starts the next background track, in turn or in a
// varying order, and never while the reels turn.

namespace tavlero::screen {

class Playdesk;

class DeskMusic {
 public:
  explicit DeskMusic(Playdesk& desk);

  void midiplayTick();

 private:
  bool spinQuiet() const;

  Playdesk& desk_;
};

}  // namespace tavlero::screen
