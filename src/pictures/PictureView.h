#pragma once
// The viewed picture at its natural size inside the viewport, with the crop
// rectangle drawn over it. It shows and forwards: the right button's press,
// moves and release go to the crop viewer, a left-button drag starts the
// hand-over to the host's targets.

#include "pictures/RubberBand.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace tavlero::pictures {

class PictureView : public QWidget {
  Q_OBJECT
 public:
  explicit PictureView(QWidget* parent);

  void setPicture(const QImage& picture);
  const QImage& picture() const { return picture_; }
  // The rectangle between two picture pixels, drawn as lines say.
  void setBand(PixelPoint anchor, PixelPoint corner, BandLines lines);
  BandLines bandLines() const { return lines_; }

 signals:
  void rightPressed(QPointF at);
  void rightMoved(QPointF at);
  void rightReleased(QPointF at);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  PixelPoint anchor_;
  PixelPoint corner_;
  BandLines lines_ = BandLines::Hidden;
};

}  // namespace tavlero::pictures
