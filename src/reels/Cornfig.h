#pragma once
// The reel configuration window: the reel pictures beside the grid of their
// stop counts on the five reels, the scatter marks, the reel buttons with
// their sums, "&Ordered", "&Regenerate All", "&Generate" and "&Cancel". The
// rules live in the plain code beside it; this window shows the state and
// forwards the clicks. It leaves for the game-type panel.

#include "reels/ReelConfigState.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace tavlero::reels {

class CountLabel;
class PictureSlot;

class Cornfig : public QWidget {
  Q_OBJECT
 public:
  Cornfig();

  // The window's load: the copy of the configuration, the new-game
  // preparation when screenFlowState is 5, then shown.
  void load();

  const ReelConfigState& state() const { return state_; }

  // The commands, as the controls raise them.
  void countPressed(int picture, int reel, bool more);
  void slotClicked(int picture);
  void orderedClicked();
  void cancelClicked();
  void generateClicked();
  void regenClicked(int index);
  void regenerateAllClicked();

  CountLabel* countLabel(int picture, int reel) const { return counts_[picture - 1][reel - 1]; }
  PictureSlot* pictureSlot(int picture) const { return slots_[picture - 1]; }
  QLabel* scatterLabel(int picture) const { return scatterLabels_[picture - 1]; }
  QPushButton* regenButton(int index) const { return regen_[index]; }
  QPushButton* generateButton() const { return continue_; }
  QPushButton* cancelButton() const { return cancel_; }
  QPushButton* regenerateButton() const { return regenerate_; }
  QCheckBox* orderedBox() const { return ordered_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildControls();
  void showPictures();
  void refresh();
  void leaveToPanel();

  ReelConfigState state_;
  QCheckBox* ordered_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* continue_ = nullptr;
  QPushButton* regenerate_ = nullptr;
  std::array<QPushButton*, kRegenButtons> regen_{};
  std::array<PictureSlot*, kMaxPictures> slots_{};
  std::array<QLabel*, kMaxPictures> scatterLabels_{};
  std::array<std::array<CountLabel*, kReels>, kMaxPictures> counts_{};
};

// The window while it is loaded, else nullptr.
Cornfig* cornfigForm();
// Loads the window unless it is loaded already, and returns it.
Cornfig& loadCornfig();
// Closes the window; nothing happens when it is not loaded.
void unloadCornfig();

}  // namespace tavlero::reels
