#pragma once
// The reels on the game screen: the 24 scaled pictures of every reel, the
// cells' first window after a load, and the animation run over frames.

#include "screen/ReelAnimation.h"
#include "screen/ReelView.h"

#include <functional>
#include <memory>

namespace tavlero::screen {

class Playdesk;
class ReelPacer;

class ReelDisplay {
 public:
  explicit ReelDisplay(Playdesk& desk);
  ~ReelDisplay();

  // The distance of two picture rows in twips (ReelRowOffset(1, pw)).
  int pitch() const;
  // The size each reel picture is drawn at in the reel cells.
  QSize pictureSize() const;
  int rowOffset(int row) const;

  // Scales every reel's 24 stop pictures once and fills the cells with the
  // window of the stored stops; every reel is released and takes the spin
  // direction as its last direction.
  void PrepareReels();

  // The held reels' cells show the stops the feature rules give (0 = turning reel).
  void ShowHeldCells(const std::array<std::array<int, 4>, 5>& stops);
  // Repaints what the model changed outside the animation.
  void refresh();

  // Runs the animation's sequence over frames; done follows its last step.
  void run(std::function<void()> done);
  void stop();
  bool turning() const;

  ReelAnimation& animation() { return *animation_; }

 private:
  ReelPictureLists scaledPictureLists() const;
  void placeCells();

  Playdesk& desk_;
  std::unique_ptr<ReelAnimation> animation_;
  std::unique_ptr<ReelPacer> pacer_;
};

}  // namespace tavlero::screen
