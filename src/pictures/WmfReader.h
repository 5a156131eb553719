#pragma once
// Windows metafiles (.wmf) drawn into an image with libwmf.

#include "pictures/PictureLimits.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace tavlero::pictures {

// True when the bytes start like a metafile (placeable or plain header).
bool looksLikeWmf(const QByteArray& head);

// The records of a metafile up to and with its end record, as far as they
// can be stepped over.
qint64 countWmfRecords(const QByteArray& data);

// False when a record carries a bitmap of no size or beyond the limits:
// libwmf unpacks each one whole.
bool wmfBitmapsFit(const QByteArray& data, const PictureLimits& limits);

// Plays the metafile into an image at 96 dpi. A null image, with the reason
// in error, when it cannot be read or would exceed the limits: its frame
// (every copy of it), its record count, its bitmaps or its drawing time
// (*late is then set).
QImage readWmf(const QByteArray& data, const PictureLimits& limits, QString* error, bool* late = nullptr);

}  // namespace tavlero::pictures
