/*
 * Carries a picture from a crop viewer to a slot by drag and drop. press stores the start point on
 * the source widget, move starts the drag once the pointer has gone far enough, and the receiver
 * calls viewerOf to find the viewer again.
 */
#include "pictures/ViewerDrag.h"

#include "pictures/CropViewer.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace tavlero::pictures {
namespace {

const char* const kPressProperty = "viewerDragStart";

// The object itself counts, and null gives null.
CropViewer* viewerAbove(QObject* object) {
  for (QObject* o = object; o; o = o->parent())
    if (auto* viewer = qobject_cast<CropViewer*>(o)) return viewer;
  return nullptr;
}

}  // namespace

namespace ViewerDrag {

QString mimeType() { return QStringLiteral("application/x-tavlero-crop-viewer"); }

void press(QWidget* source, QMouseEvent* event) {
  if (event->buttons() == Qt::LeftButton) source->setProperty(kPressProperty, event->position().toPoint());
}

void move(QWidget* source, QMouseEvent* event) {
  if (event->buttons() != Qt::LeftButton) return;
  const QVariant start = source->property(kPressProperty);
  if (!start.isValid()) return;
  if ((event->position().toPoint() - start.toPoint()).manhattanLength() < QApplication::startDragDistance())
    return;
  // Cleared before the drag starts, so one press starts at most one drag.
  source->setProperty(kPressProperty, QVariant());
  CropViewer* viewer = viewerAbove(source);
  if (!viewer || !viewer->hasPicture()) return;
  auto* drag = new QDrag(source);
  auto* data = new QMimeData;
  // The payload is empty: the format marks the drag, and the viewer is found through the event's
  // source.
  data->setData(mimeType(), QByteArray());
  drag->setMimeData(data);
  drag->setPixmap(viewer->dragIcon());
  drag->exec(Qt::CopyAction);
}

CropViewer* viewerOf(const QDropEvent* event) {
  if (!event->mimeData()->hasFormat(mimeType())) return nullptr;
  // Qt gives a null source for a drag from another application, so that yields no viewer.
  return viewerAbove(event->source());
}

}  // namespace ViewerDrag
}  // namespace tavlero::pictures
