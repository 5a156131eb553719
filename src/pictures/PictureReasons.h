#pragma once
// Why a picture is refused, in the words the user reads after the file's
// name ("3.bmp cannot be shown: ..."): one sentence each, shared by the game
// and its decoder helper.

#include <QString>

namespace tavlero::pictures::reason {

inline QString missing() { return QStringLiteral("The file does not exist."); }
inline QString notAPicture() { return QStringLiteral("The file is not a picture."); }
inline QString damaged() { return QStringLiteral("The picture is damaged."); }
inline QString tooLarge() { return QStringLiteral("The picture is too large."); }
inline QString tooLong() { return QStringLiteral("The picture takes too long to read."); }
inline QString decoderStopped() { return QStringLiteral("The picture decoder stopped on this picture."); }
inline QString noDecoder() { return QStringLiteral("The picture decoder is missing or cannot be run."); }
inline QString decoderNotStarted() { return QStringLiteral("The picture decoder could not be started."); }
inline QString windowSpent() { return QStringLiteral("The pictures of this window cost more than it allows."); }

}  // namespace tavlero::pictures::reason
