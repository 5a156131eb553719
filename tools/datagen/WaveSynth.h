#pragma once
// Small sound synthesis for the program's effects: tones with envelopes,
// sweeps and noise bursts mixed into one buffer, written as 8-bit mono
// 11025 Hz wave files.

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace tavlero::datagen {

constexpr int kSampleRate = 11025;

class WaveSynth {
 public:
  explicit WaveSynth(double seconds);

  // A tone from `start` for `length` seconds, sliding from `fromHz` to
  // `toHz`, with a quick attack and an exponential decay; `bright` adds the
  // second and third harmonics.
  void tone(double start, double length, double fromHz, double toHz, double level, bool bright = false);
  // A burst of noise (a click, a rattle).
  void noise(double start, double length, double level);

  // The wave file, normalised so the loudest sample nearly fills the range.
  QByteArray toWaveFile() const;

 private:
  std::vector<double> samples_;
  std::uint32_t noiseState_ = 12345;
};

}  // namespace tavlero::datagen
