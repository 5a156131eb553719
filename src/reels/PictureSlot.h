#pragma once
// A reel picture of the reel configuration window; a click on it marks or
// unmarks the picture as a scatter.

#include <QLabel>

namespace tavlero::reels {

class PictureSlot : public QLabel {
  Q_OBJECT
 public:
  PictureSlot(int picture, QWidget* parent);

 signals:
  void clicked(int picture);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int picture_;
};

}  // namespace tavlero::reels
