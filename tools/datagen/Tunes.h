#pragma once
// The program's music, composed by rule: the intro, four win fanfares of
// growing size and seven background tunes, each a Standard MIDI File.

#include <QByteArray>

namespace tavlero::datagen {

QByteArray introTune();
// n = 1..4, the larger the win the longer and fuller the fanfare.
QByteArray fanfare(int n);
// n = 1..7, each in its own key, tempo and instruments.
QByteArray backgroundTune(int n);

}  // namespace tavlero::datagen
