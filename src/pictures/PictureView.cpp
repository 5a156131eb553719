/*
 * Paints the picture with the crop rectangle's outline over it, and sorts mouse events by the
 * buttons held. The setters only store state and ask for a repaint; paintEvent draws from that
 * state.
 */
#include "pictures/PictureView.h"

#include "pictures/ViewerDrag.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavlero::pictures {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Prevuechild"));
  setToolTip(QStringLiteral("Right - click and drag mouse to crop region"));
  // Qt then leaves the background unerased, so paintEvent has to cover the widget itself;
  // setPicture gives the widget the picture's size for that.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::setPicture(const QImage& picture) {
  picture_ = picture;
  resize(picture.size());
  update();
}

void PictureView::setBand(PixelPoint anchor, PixelPoint corner, BandLines lines) {
  anchor_ = anchor;
  corner_ = corner;
  lines_ = lines;
  update();
}

void PictureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
  if (lines_ == BandLines::Hidden) return;
  // Black over white, so the rectangle shows on dark and light pictures alike.
  for (const QPen& pen : {QPen(Qt::white, 1, Qt::SolidLine),
                          QPen(Qt::black, 1, lines_ == BandLines::Dashed ? Qt::DashLine : Qt::SolidLine)}) {
    // The white pass is solid even for a dashed band, so white fills the gaps between the black
    // dashes.
    painter.setPen(pen);
    painter.drawLine(anchor_.x, anchor_.y, anchor_.x, corner_.y);
    painter.drawLine(anchor_.x, corner_.y, corner_.x, corner_.y);
    painter.drawLine(corner_.x, corner_.y, corner_.x, anchor_.y);
    painter.drawLine(anchor_.x, anchor_.y, corner_.x, anchor_.y);
  }
}

// Only the right button alone draws the crop; the left button drags the
// picture to a target.
void PictureView::mousePressEvent(QMouseEvent* event) {
  // buttons() is the whole set held, so right and left together go to ViewerDrag.
  if (event->buttons() == Qt::RightButton) emit rightPressed(event->position());
  else ViewerDrag::press(this, event);
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() == Qt::RightButton) emit rightMoved(event->position());
  else ViewerDrag::move(this, event);
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
  // Here button() is the one let go and buttons() what is still down: releasing right while left
  // is held emits nothing.
  if (event->button() == Qt::RightButton && event->buttons() == Qt::NoButton)
    emit rightReleased(event->position());
}

}  // namespace tavlero::pictures
