/*
 * Scales its picture to the label and reports the picture number when the left button is released
 * inside its bounds.
 */
#include "reels/PictureSlot.h"

#include <QMouseEvent>

namespace tavlero::reels {

PictureSlot::PictureSlot(int picture, QWidget* parent) : QLabel(parent), picture_(picture) {
  setScaledContents(true);
}

void PictureSlot::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked(picture_);
  event->accept();
}

}  // namespace tavlero::reels
