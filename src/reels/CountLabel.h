#pragma once
// One count of the reel configuration grid: a press with the left button
// asks for one stop more, any other button for one stop less.

#include <QLabel>

namespace tavlero::reels {

class CountLabel : public QLabel {
  Q_OBJECT
 public:
  CountLabel(int picture, int reel, QWidget* parent);
  int picture() const { return picture_; }
  int reel() const { return reel_; }

 signals:
  void pressed(int picture, int reel, bool more);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int picture_;
  int reel_;
};

}  // namespace tavlero::reels
