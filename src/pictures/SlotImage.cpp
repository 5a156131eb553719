/*
 * Shows one slot and turns mouse and drop events into signals carrying its index, leaving the
 * slot's state to the receiver.
 */
#include "pictures/SlotImage.h"

#include "pictures/ViewerDrag.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>

namespace tavlero::pictures {

SlotImage::SlotImage(int index, QWidget* parent) : QLabel(parent), index_(index) {
  setObjectName(QStringLiteral("imgsel_%1").arg(index));
  setFrameShape(QFrame::Box);
  setAlignment(Qt::AlignCenter);
  setAcceptDrops(true);
}

// Only a drag from a crop viewer lands on a slot.
void SlotImage::dragEnterEvent(QDragEnterEvent* event) {
  // Without this acceptance Qt delivers no drop to the label.
  if (ViewerDrag::viewerOf(event)) event->acceptProposedAction();
}

void SlotImage::dropEvent(QDropEvent* event) {
  if (!ViewerDrag::viewerOf(event)) return;
  event->acceptProposedAction();
  emit dropped(index_);
}

void SlotImage::mouseReleaseEvent(QMouseEvent* event) {
  // Releasing outside the label cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked(index_);
}

}  // namespace tavlero::pictures
