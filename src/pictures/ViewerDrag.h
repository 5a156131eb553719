#pragma once
// The crop viewer's hand-over by drag and drop: a left press on the viewport
// and a move start a drag that only the host's targets accept.

#include <QString>

class QDropEvent;
class QMouseEvent;
class QWidget;

namespace tavlero::pictures {

class CropViewer;

namespace ViewerDrag {

// The private type of the drag's data.
QString mimeType();

void press(QWidget* source, QMouseEvent* event);
// Starts the drag once the pointer moved far enough with the left button held.
void move(QWidget* source, QMouseEvent* event);

// The viewer a drag came from, when it came from one.
// (Entering and moving drags are drop events too.)
CropViewer* viewerOf(const QDropEvent* event);

}  // namespace ViewerDrag
}  // namespace tavlero::pictures
