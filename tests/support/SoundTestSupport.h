#pragma once
// What the sound tests share: small sound files written by the tests
// themselves (a PCM WAV tone, a type-0 MIDI file holding one note) and SDL's
// dummy audio driver, a device that plays into nothing.

#include "support/ScopedEnvironment.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cmath>
#include <cstdint>

namespace tavlero::test {

inline void appendLe16(QByteArray& out, std::uint16_t v) {
  out.append(char(v & 0xFF)).append(char(v >> 8));
}
inline void appendLe32(QByteArray& out, std::uint32_t v) {
  appendLe16(out, std::uint16_t(v & 0xFFFF));
  appendLe16(out, std::uint16_t(v >> 16));
}
inline void appendBe16(QByteArray& out, std::uint16_t v) {
  out.append(char(v >> 8)).append(char(v & 0xFF));
}
inline void appendBe32(QByteArray& out, std::uint32_t v) {
  appendBe16(out, std::uint16_t(v >> 16));
  appendBe16(out, std::uint16_t(v & 0xFFFF));
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A mono 16-bit PCM tone of 440 Hz lasting `milliseconds`.
inline bool writeToneWav(const QString& path, int milliseconds, int sampleRate = 8000) {
  const std::uint32_t samples = std::uint32_t(sampleRate) * std::uint32_t(milliseconds) / 1000;
  QByteArray out("RIFF");
  appendLe32(out, 36 + samples * 2);
  out.append("WAVEfmt ");
  appendLe32(out, 16);
  appendLe16(out, 1);  // PCM
  appendLe16(out, 1);  // mono
  appendLe32(out, std::uint32_t(sampleRate));
  appendLe32(out, std::uint32_t(sampleRate) * 2);
  appendLe16(out, 2);
  appendLe16(out, 16);
  out.append("data");
  appendLe32(out, samples * 2);
  for (std::uint32_t i = 0; i < samples; ++i) {
    const double phase = 2.0 * M_PI * 440.0 * i / sampleRate;
    appendLe16(out, std::uint16_t(std::int16_t(8000.0 * std::sin(phase))));
  }
  return writeFile(path, out);
}

inline void appendVarLength(QByteArray& out, std::uint32_t v) {
  QByteArray bytes(1, char(v & 0x7F));
  while (v >>= 7) bytes.prepend(char(0x80 | (v & 0x7F)));
  out.append(bytes);
}

// A type-0 MIDI file at 120 beats a minute holding one piano note that lasts
// `milliseconds`.
inline bool writeNoteMidi(const QString& path, int milliseconds) {
  constexpr std::uint16_t kTicksPerBeat = 480;  // 500 ms a beat
  QByteArray track;
  track.append('\0').append("\xFF\x51\x03\x07\xA1\x20", 6);  // tempo 500000 us a beat
  track.append('\0').append("\xC0\x00", 2);                  // piano
  track.append('\0').append("\x90\x3C\x64", 3);              // middle C on
  appendVarLength(track, std::uint32_t(milliseconds) * kTicksPerBeat / 500);
  track.append("\x80\x3C\x40", 3);                           // off
  track.append('\0').append("\xFF\x2F\x00", 3);              // end of track
  QByteArray out("MThd");
  appendBe32(out, 6);
  appendBe16(out, 0);
  appendBe16(out, 1);
  appendBe16(out, kTicksPerBeat);
  out.append("MTrk");
  appendBe32(out, std::uint32_t(track.size()));
  out.append(track);
  return writeFile(path, out);
}

// Selects SDL's dummy driver for the object's lifetime, so a test started by
// hand on a machine with speakers stays silent too.
class DummyAudioDriver {
  ScopedEnvironment driver_{"SDL_AUDIODRIVER", "dummy"};
};

}  // namespace tavlero::test
