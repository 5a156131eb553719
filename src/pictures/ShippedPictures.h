#pragma once
// The pictures that come with the program, known by their bytes: a copy of
// one (the default profile's reel pictures, copied into the user's data
// folder) is the program's own picture wherever it lies, and is decoded in
// the game, with or without the decoder helper.

#include <QByteArray>

namespace tavlero::pictures {

// The digest the pictures are known by (SHA-256 of the bytes).
QByteArray pictureDigest(const QByteArray& bytes);

// True when `digest` is that of a picture file in the program directory. The
// directory is read once, at the first question (again when it moves).
bool isShippedPicture(const QByteArray& digest);

}  // namespace tavlero::pictures
