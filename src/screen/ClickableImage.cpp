/*
 * Keeps the unscaled picture apart from the pixmap the label shows, so each resize scales afresh
 * from the original instead of degrading an already scaled copy.
 */
#include "screen/ClickableImage.h"

#include <QMouseEvent>

namespace tavlero::screen {

ClickableImage::ClickableImage(QWidget* parent) : QLabel(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  setScaledContents(false);
}

void ClickableImage::setPicture(const QPixmap& picture) {
  picture_ = picture;
  showScaled();
}

void ClickableImage::clearPicture() {
  picture_ = QPixmap();
  clear();
}

void ClickableImage::showScaled() {
  // Only the shown pixmap is emptied here; picture_ stays, so a later resize to a real size brings
  // it back.
  if (picture_.isNull() || width() <= 0 || height() <= 0) {
    clear();
    return;
  }
  setPixmap(picture_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void ClickableImage::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    emit clicked();
    event->accept();
    return;
  }
  QLabel::mousePressEvent(event);
}

void ClickableImage::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  showScaled();
}

}  // namespace tavlero::screen
