/*
 * Turns a mouse press into a signal with the cell's own picture and reel, and never changes the
 * shown count itself.
 */
#include "reels/CountLabel.h"

#include <QMouseEvent>

namespace tavlero::reels {

CountLabel::CountLabel(int picture, int reel, QWidget* parent) : QLabel(parent), picture_(picture), reel_(reel) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
}

void CountLabel::mousePressEvent(QMouseEvent* event) {
  emit pressed(picture_, reel_, event->button() == Qt::LeftButton);
  event->accept();
}

}  // namespace tavlero::reels
