/*
 * Draws the reel cells straight from the shared model, turning their tops from twips into pixels.
 * Setters repaint the whole widget, whereas refreshChanged asks for the marked reels' columns
 * alone. Until a model is set, only the background and the caching caption are painted.
 */
#include "screen/ReelView.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace tavlero::screen {

ReelView::ReelView(QWidget* parent) : QWidget(parent) {
  // Qt does not erase an opaque widget before painting, so paintEvent has to fill the exposed area
  // itself.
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
  // The fallback keeps cellTopPixels from dividing by zero.
  twipsPerPixelY_ = twipsPerPixelY > 0 ? twipsPerPixelY : 15.0;
  update();
}

void ReelView::setRowsHeight(int pixels) {
  rowsHeight_ = pixels;
  update();
}

// The frame is a little taller than its three rows: the spare height is
// shared above and below, so no row looks cut short by a black band.
int ReelView::rowsOffset() const { return rowsHeight_ > 0 ? (height() - rowsHeight_) / 2 : 0; }

void ReelView::setCaching(bool caching, const QString& caption, int pointSize) {
  caching_ = caching;
  caption_ = caption;
  captionPointSize_ = pointSize;
  update();
}

int ReelView::cellTopPixels(int cell) const {
  if (!cells_) return 0;
  // With 15 twips to a pixel, a top of 1200 becomes 80 and one of -1200 becomes -80, above the
  // widget's edge.
  return static_cast<int>(std::nearbyint(cells_->cellTop[cell] / twipsPerPixelY_));
}

QRect ReelView::columnRect(int reel) const {
  // The full height covers both the place a cell left and the one it moved to.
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
  const int offset = rowsOffset();
  for (int cell = 0; cell < kReelCount * kCellsPerReel; ++cell) {
    const int reel = cell / kCellsPerReel;
    const std::vector<QPixmap>& list = pictures_[reel];
    const int entry = cells_->cellEntry[cell];
    // Entry 0, an entry beyond the list and an empty list all leave the background showing.
    if (entry <= 0 || entry >= static_cast<int>(list.size())) continue;
    const QRect target(QPoint(lefts_[reel], offset + cellTopPixels(cell)), cellSize_);
    // Cells outside the exposed area are skipped, so a single column's repaint does not draw the
    // others.
    if (target.intersects(event->rect())) painter.drawPixmap(target.topLeft(), list[entry]);
  }
}

}  // namespace tavlero::screen
