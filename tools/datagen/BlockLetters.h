#pragma once
// The few letters and figures the pictures carry ("7", "BAR"), drawn as
// strokes of our own rather than with a font, so a picture comes out the
// same whatever fonts the machine that makes it has.

#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace tavlero::datagen {

// The outline of `text` (the characters 7, A, B and R) set in a row,
// centred on `centre`: each character `height` tall, its strokes `stroke`
// wide. An unknown character leaves a gap.
QPainterPath blockText(const QString& text, QPointF centre, double height, double stroke);

}  // namespace tavlero::datagen
