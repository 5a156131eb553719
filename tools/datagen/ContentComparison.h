#pragma once
// Whether a committed file still holds what the generator makes, judged by
// what the program reads from it: pictures by their decoded pixels, wave
// files by their format and samples, everything else byte by byte. Image
// and zlib encoders differ between library builds, and rasterising or
// synthesis may round a unit differently on another processor; none of that
// changes what the player sees or hears.

#include <QByteArray>
#include <QString>

namespace tavlero::datagen {

// Empty when the two contents agree; otherwise what differs, in a few words.
QString contentDifference(const QString& name, const QByteArray& committed, const QByteArray& made);

}  // namespace tavlero::datagen
