/*
 * Builds a fixed set of short sound effects and returns them as named wave files. Each builder
 * sizes its own WaveSynth in seconds, mixes tones and noise into it at chosen times, and takes the
 * finished bytes from toWaveFile. Builders share no state, so editing one leaves the others' bytes
 * alone.
 */
#include "Sounds.h"

#include "WaveSynth.h"

#include <array>
#include <cmath>

namespace tavlero::datagen {
namespace {

// Equal temperament with key 69 at 440 Hz: twelve keys up doubles the pitch, so 81 gives 880 Hz.
double noteHz(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

QByteArray spin() {
  // A ratchet that slows down over a low whirr.
  WaveSynth wave(0.8);
  wave.tone(0, 0.8, 90, 60, 0.5);
  double t = 0;
  // Each gap is 12% longer than the last, which gives 13 clicks; the final one starts near 0.72 s
  // and ends inside the 0.8 s buffer.
  for (double gap = 0.03; t < 0.75; gap *= 1.12) {
    wave.noise(t, 0.015, 0.8);
    t += gap;
  }
  return wave.toWaveFile();
}

QByteArray betChange() {
  WaveSynth wave(0.14);
  wave.tone(0, 0.12, 1200, 1800, 1.0);
  return wave.toWaveFile();
}

QByteArray moneyBack() {
  // Coins dropping onto a tray.
  WaveSynth wave(1.3);
  const std::array<double, 9> times = {0, 0.09, 0.16, 0.3, 0.38, 0.52, 0.61, 0.78, 0.95};
  for (std::size_t i = 0; i < times.size(); ++i) {
    const double pitch = 2600 + 180.0 * static_cast<double>(i % 4);
    wave.tone(times[i], 0.3, pitch, pitch, 0.5, true);
    wave.tone(times[i], 0.2, pitch * 1.47, pitch * 1.47, 0.25);
    wave.noise(times[i], 0.01, 0.3);
  }
  return wave.toWaveFile();
}

QByteArray jackpot() {
  // A siren twice, then a rising run.
  WaveSynth wave(2.4);
  wave.tone(0, 0.5, 600, 1200, 0.6, true);
  wave.tone(0.5, 0.5, 600, 1200, 0.6, true);
  const std::array<int, 8> run = {72, 76, 79, 84, 88, 91, 96, 100};
  for (std::size_t i = 0; i < run.size(); ++i)
    wave.tone(1.0 + 0.12 * static_cast<double>(i), 0.5, noteHz(run[i]), noteHz(run[i]), 0.5, true);
  return wave.toWaveFile();
}

// The win of size class `size` (0 smallest .. 8 largest): a longer and higher
// arpeggio the bigger the win.
QByteArray win(int size) {
  // Sizes up to 5 add one note each and larger ones three: size 0 has 2 notes, size 5 has 7, size
  // 8 has 16.
  const int notes = 2 + size + (size > 5 ? size - 5 : 0) * 2;
  const double step = 0.11 - 0.005 * size;
  const double length = std::min(2.5, notes * step + 0.35);
  WaveSynth wave(length);
  const std::array<int, 3> chord = {0, 4, 7};
  const int base = 67 + size;
  for (int i = 0; i < notes; ++i) {
    // Walks the chord, then the same an octave up, and starts over: offsets 0, 4, 7, 12, 16, 19,
    // 0.
    const int key = base + chord[static_cast<std::size_t>(i % 3)] + 12 * (i / 3 % 2);
    wave.tone(i * step, 0.35, noteHz(key), noteHz(key), 0.5, size >= 4);
  }
  return wave.toWaveFile();
}

QByteArray helpChime() {
  WaveSynth wave(0.7);
  wave.tone(0, 0.5, noteHz(81), noteHz(81), 0.6);
  wave.tone(0.18, 0.5, noteHz(88), noteHz(88), 0.6);
  return wave.toWaveFile();
}

}  // namespace

std::vector<NamedFile> soundEffects() {
  std::vector<NamedFile> files = {
      {"spin.wav", spin()}, {"chgbet.wav", betChange()}, {"MB.wav", moneyBack()}, {"RJ.wav", jackpot()}};
  const std::array<const char*, 9> winNames = {"1to4.wav",     "5to9.wav",     "10to24.wav",
                                               "25to49.wav",   "50to99.wav",   "100to249.wav",
                                               "250to999.wav", "1000to4999.wav", "5000.wav"};
  // The index is the size class passed to win, so the names must stay in ascending order.
  for (std::size_t i = 0; i < winNames.size(); ++i)
    files.push_back({winNames[i], win(static_cast<int>(i))});
  files.push_back({"help.wav", helpChime()});
  return files;
}

}  // namespace tavlero::datagen
