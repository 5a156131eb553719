#include "screen/ReelView.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace tavlero::screen {

ReelView::ReelView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ReelView::setPictures(ReelPictureLists pictures) {
  pictures_ = std::move(pictures);
  update();
}

void ReelView::setCellGeometry(std::array<int, kReelCount> lefts, QSize cellSize,
                               double twipsPerPixelY) {
  lefts_ = lefts;
  cellSize_ = cellSize;
  twipsPerPixelY_ = twipsPerPixelY > 0 ? twipsPerPixelY : 15.0;
  update();
}

void ReelView::setWindowHeight(int pixels) {
  windowHeight_ = pixels;
  update();
}

void ReelView::setCaching(bool caching, const QString& caption, int pointSize) {
  caching_ = caching;
  caption_ = caption;
  captionPointSize_ = pointSize;
  update();
}

int ReelView::cellTopPixels(int cell) const {
  if (!cells_) return 0;
  return static_cast<int>(std::nearbyint(cells_->cellTop[cell] / twipsPerPixelY_));
}

QRect ReelView::columnRect(int reel) const {
  return QRect(lefts_[reel], 0, cellSize_.width(), height());
}

void ReelView::refreshChanged() {
  if (!cells_) return;
  // The model is const here; the flags are cleared by whoever owns it.
  const unsigned changed = cells_->changedReels;
  for (int r = 0; r < kReelCount; ++r) {
    if (changed & (1u << r)) update(columnRect(r));
  }
}

void ReelView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), caching_ ? Qt::white : Qt::black);
  if (caching_ && !caption_.isEmpty()) {
    QFont font = painter.font();
    font.setPointSize(captionPointSize_);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(rect().adjusted(8, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, caption_);
  }
  if (!cells_) return;
  // The rows end a little above the frame's edge; the cell waiting below
  // them is not shown.
  if (windowHeight_ > 0) painter.setClipRect(QRect(0, 0, width(), windowHeight_));
  for (int cell = 0; cell < kReelCount * kCellsPerReel; ++cell) {
    const int reel = cell / kCellsPerReel;
    const std::vector<QPixmap>& list = pictures_[reel];
    const int entry = cells_->cellEntry[cell];
    if (entry <= 0 || entry >= static_cast<int>(list.size())) continue;
    const QRect target(QPoint(lefts_[reel], cellTopPixels(cell)), cellSize_);
    if (target.intersects(event->rect())) painter.drawPixmap(target.topLeft(), list[entry]);
  }
}

}  // namespace tavlero::screen
