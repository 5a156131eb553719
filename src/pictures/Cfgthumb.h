#pragma once
// The reel-picture window: the crop viewer, fourteen picture slots filled by
// dragging the viewer onto them and emptied by a click, and the commands that
// choose the save directory, allocate the pictures to it, and go on to the
// reel configuration or leave.

#include "pictures/ReelPictureState.h"
#include "platform/CRegistry.h"

#include <QDialog>
#include <QImage>
#include <array>
#include <vector>

class QCheckBox;
class QPushButton;

namespace tavlero::pictures {

class CropViewer;
class SlotImage;

class Cfgthumb : public QDialog {
  Q_OBJECT
 public:
  Cfgthumb();

  // The drop of the viewer on slot index + 1, and the click on it.
  void dropOnSlot(int index);
  void clickSlot(int index);
  void AssignPictureToSlot(int slot);
  void clickSavenew();
  void clickQuit();
  void clickSavepictures();
  void clickNextscreen();

  // "&Allocate to " and the save directory as it fits the button.
  QString allocateCaption() const;
  // The free-space notes of the two directory buttons for the slots filled.
  void renewSpaceTooltips();

  ReelPictureState& state() { return state_; }
  CropViewer* viewer() const { return viewer_; }
  SlotImage* imgsel(int index) const { return imgsel_[index]; }
  const QImage& slotPicture(int slot) const { return slotPictures_[slot]; }
  QPushButton* Savenew() const { return Savenew_; }
  QPushButton* Nextscreen() const { return Nextscreen_; }
  QPushButton* Quit() const { return Quit_; }
  QPushButton* Savepictures() const { return Savepictures_; }
  QCheckBox* Shortcutter() const { return Shortcutter_; }

 public slots:
  void reject() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void load();
  void placeControls(double sx, double sy);
  void setSpaceTooltip(QPushButton* button, int count);
  // The pictures of the filled slots, in slot order.
  std::vector<QImage> filledPictures() const;

  ReelPictureState state_;
  CropViewer* viewer_;
  std::array<SlotImage*, 14> imgsel_{};
  std::array<QImage, 15> slotPictures_;
  QPushButton* Savenew_;
  QPushButton* Nextscreen_;
  QPushButton* Quit_;
  QPushButton* Savepictures_;
  QCheckBox* Shortcutter_;
  cRegistry windowRegistry_;
};

// The window while it is loaded, else nullptr.
Cfgthumb* cfgthumbForm();
// Loads and shows the window unless it is loaded already.
Cfgthumb& loadCfgthumb();
// Unloads the window; nothing happens when it is not loaded.
void unloadCfgthumb();

}  // namespace tavlero::pictures
