/*
 * Synthesises the short effects that go with the quote thumbnails and returns them as named wave
 * files in memory. Each helper opens a WaveSynth of fixed length, lays tones and noise on it at
 * start times in seconds, and turns the result into file bytes. The helpers share no state, so one
 * sound can be retuned alone, provided its last part still ends within the length given.
 */
#include "QuoteSounds.h"

#include "WaveSynth.h"

#include <cmath>

namespace tavlero::datagen {
namespace {

// Equal temperament with key 69 at 440 Hz: twelve keys double the pitch, so 81 gives 880 and 57
// gives 220.
double noteHz(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

// A little tune of `keys` (0 = a rest), `step` seconds a note.
QByteArray tune(std::initializer_list<int> keys, double step, bool bright) {
  // Notes ring 0.2 seconds into the next step, and the extra 0.3 leaves room for the last. Six
  // keys at 0.14 make 1.14 seconds, with the final note ending at 1.04.
  WaveSynth wave(step * static_cast<double>(keys.size()) + 0.3);
  double t = 0;
  for (int key : keys) {
    if (key > 0) wave.tone(t, step + 0.2, noteHz(key), noteHz(key), 0.5, bright);
    // A rest advances the time too, otherwise the following note would start early.
    t += step;
  }
  return wave.toWaveFile();
}

QByteArray slide(double seconds, double fromHz, double toHz, bool bright) {
  WaveSynth wave(seconds);
  wave.tone(0, seconds, fromHz, toHz, 0.7, bright);
  return wave.toWaveFile();
}

QByteArray laugh() {
  WaveSynth wave(1.0);
  for (int i = 0; i < 5; ++i) wave.tone(i * 0.16, 0.12, 520 - i * 30, 430 - i * 30, 0.6, true);
  return wave.toWaveFile();
}

QByteArray sawing() {
  WaveSynth wave(1.0);
  for (int i = 0; i < 4; ++i) {
    wave.noise(i * 0.25, 0.18, 0.6);
    // Even strokes rise from 240 to 300 Hz and odd ones fall back, like the push and pull of a
    // saw.
    wave.tone(i * 0.25, 0.18, i % 2 ? 300 : 240, i % 2 ? 240 : 300, 0.3);
  }
  return wave.toWaveFile();
}

QByteArray pageTurn() {
  WaveSynth wave(0.5);
  wave.noise(0, 0.25, 0.5);
  wave.noise(0.2, 0.1, 0.3);
  return wave.toWaveFile();
}

QByteArray pouring() {
  WaveSynth wave(1.0);
  // Tones start 0.08 apart but last 0.1, so they overlap slightly while the pitch climbs, from 700
  // Hz up to 1340 at the end.
  for (int i = 0; i < 10; ++i) wave.tone(i * 0.08, 0.1, 700 + i * 60, 800 + i * 60, 0.3);
  wave.noise(0, 0.9, 0.15);
  return wave.toWaveFile();
}

QByteArray clink() {
  WaveSynth wave(0.8);
  wave.tone(0, 0.6, 2800, 2800, 0.6, true);
  wave.tone(0.12, 0.6, 3300, 3300, 0.5, true);
  return wave.toWaveFile();
}

QByteArray bat() {
  WaveSynth wave(0.6);
  wave.noise(0, 0.03, 1.0);
  wave.tone(0, 0.4, 900, 500, 0.5);
  return wave.toWaveFile();
}

}  // namespace

std::vector<NamedFile> quoteSounds() {
  return {
      {QStringLiteral("lear.wav"), tune({72, 76, 74, 77, 76, 79}, 0.14, false)},
      {QStringLiteral("beard.wav"), tune({48, 0, 43}, 0.2, true)},
      {QStringLiteral("anger.wav"), slide(0.6, 160, 110, true)},
      {QStringLiteral("cocktail.wav"), clink()},
      {QStringLiteral("pour.wav"), pouring()},
      {QStringLiteral("baseball.wav"), bat()},
      {QStringLiteral("laugh.wav"), laugh()},
      {QStringLiteral("ability.wav"), tune({67, 72, 76, 79}, 0.12, true)},
      {QStringLiteral("dead.wav"), tune({57, 56, 55, 54}, 0.22, false)},
      {QStringLiteral("saw.wav"), sawing()},
      {QStringLiteral("pageturn.wav"), pageTurn()},
      {QStringLiteral("diff.wav"), tune({72, 0, 73}, 0.15, false)},
  };
}

}  // namespace tavlero::datagen
