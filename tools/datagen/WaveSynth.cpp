/*
 * Mixes tones and noise bursts into a buffer of fixed length and turns it into a wave file. Both
 * add to what is already there, so sounds may overlap and the sum may pass 1.0. toWaveFile scales
 * the whole mix to fit, so levels matter only relative to each other. Whatever runs beyond the
 * buffer's end is dropped.
 */
#include "WaveSynth.h"

#include <algorithm>
#include <cmath>

namespace tavlero::datagen {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kAttackSeconds = 0.004;

void appendLittleEndian(QByteArray& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Rises linearly over the attack, decays towards about 5% (e^-3), and is pulled to zero over the
// last 10 ms. length must be above 0.
double envelope(double t, double length) {
  const double attack = std::min(1.0, t / kAttackSeconds);
  const double release = std::min(1.0, (length - t) / 0.01);  // no click at the end
  return attack * std::max(0.0, release) * std::exp(-3.0 * t / length);
}

}  // namespace

WaveSynth::WaveSynth(double seconds) : samples_(static_cast<std::size_t>(seconds * kSampleRate), 0.0) {}

void WaveSynth::tone(double start, double length, double fromHz, double toHz, double level, bool bright) {
  const auto first = static_cast<std::size_t>(start * kSampleRate);
  const auto count = static_cast<std::size_t>(length * kSampleRate);
  double phase = 0;
  for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double hz = fromHz + (toHz - fromHz) * t / length;
    // Phase is summed sample by sample because the pitch moves; multiplying the changing hz by t
    // instead would sweep twice as far.
    phase += kTwoPi * hz / kSampleRate;
    double value = std::sin(phase);
    if (bright) value += 0.4 * std::sin(2 * phase) + 0.2 * std::sin(3 * phase);
    samples_[first + i] += level * envelope(t, length) * value;
  }
}

void WaveSynth::noise(double start, double length, double level) {
  const auto first = static_cast<std::size_t>(start * kSampleRate);
  const auto count = static_cast<std::size_t>(length * kSampleRate);
  for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    // The state carries over between calls, so the order of noise calls affects the bytes. The 15
    // bits used map 0..32767 onto -1 to 1.
    noiseState_ = noiseState_ * 1103515245u + 12345u;
    const double value = static_cast<double>((noiseState_ >> 16) & 0x7FFF) / 16383.5 - 1.0;
    samples_[first + i] += level * envelope(static_cast<double>(i) / kSampleRate, length) * value;
  }
}

QByteArray WaveSynth::toWaveFile() const {
  double peak = 0;
  for (double s : samples_) peak = std::max(peak, std::abs(s));
  // The peak lands 114 steps from the centre 128, at 242 or 14; a silent buffer gets gain 0 and
  // becomes all 128.
  const double gain = peak > 0 ? 0.9 / peak : 0;
  QByteArray data;
  data.reserve(static_cast<qsizetype>(samples_.size()));
  for (double s : samples_) data.append(static_cast<char>(std::lround(128 + 127 * gain * s)));

  QByteArray file("RIFF", 4);
  // The 36 bytes after this field and before the samples: 4 for WAVE, 24 for the format chunk, 8
  // for the data chunk's header.
  appendLittleEndian(file, static_cast<std::uint32_t>(36 + data.size()), 4);
  file.append("WAVEfmt ", 8);
  appendLittleEndian(file, 16, 4);           // format chunk size
  appendLittleEndian(file, 1, 2);            // PCM
  appendLittleEndian(file, 1, 2);            // mono
  appendLittleEndian(file, kSampleRate, 4);
  appendLittleEndian(file, kSampleRate, 4);  // bytes per second
  appendLittleEndian(file, 1, 2);            // block align
  appendLittleEndian(file, 8, 2);            // bits per sample
  file.append("data", 4);
  appendLittleEndian(file, static_cast<std::uint32_t>(data.size()), 4);
  file.append(data);
  return file;
}

}  // namespace tavlero::datagen
