/*
 * Calls to the setters and addNote gather raw MIDI messages, each with an absolute tick and a rank
 * for ties. toBytes then sorts a copy of them, turns the absolute times into the gaps the format
 * wants, and wraps the result in a header chunk and a track chunk. The stored events stay as they
 * were, so notes can be added in any time order, and toBytes can be called again after more are
 * added.
 */
#include "MidiWriter.h"

#include <algorithm>

namespace tavlero::datagen {
namespace {

// Seven-bit groups are gathered lowest first and written highest first, with the top bit set on
// each byte but the last. 200 becomes 0x81 0x48, and zero still gives one byte. Five groups are
// enough for 32 bits.
void appendVariableLength(QByteArray& out, std::uint32_t value) {
  std::uint8_t groups[5];
  int count = 0;
  do {
    groups[count++] = value & 0x7F;
    value >>= 7;
  } while (value != 0);
  while (count-- > 0) out.append(static_cast<char>(groups[count] | (count > 0 ? 0x80 : 0)));
}

void appendBigEndian(QByteArray& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint8_t clampData(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 127)); }

}  // namespace

MidiWriter::MidiWriter(int ticksPerQuarter) : ticksPerQuarter_(ticksPerQuarter) {}

void MidiWriter::setTempo(int beatsPerMinute) {
  // The tempo must be at least 4 for the result to fit the three bytes written below; 120 gives
  // 500,000, or 07 A1 20.
  const std::uint32_t microseconds = 60'000'000u / static_cast<std::uint32_t>(beatsPerMinute);
  events_.push_back({0, 0,
                     {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(microseconds >> 16),
                      static_cast<std::uint8_t>(microseconds >> 8), static_cast<std::uint8_t>(microseconds)}});
}

void MidiWriter::setProgram(int channel, int program) {
  events_.push_back({0, 0, {static_cast<std::uint8_t>(0xC0 | (channel & 0x0F)), clampData(program)}});
}

void MidiWriter::addNote(int channel, int start, int length, int key, int velocity) {
  const auto status = static_cast<std::uint8_t>(channel & 0x0F);
  events_.push_back({start, 2, {static_cast<std::uint8_t>(0x90 | status), clampData(key), clampData(velocity)}});
  events_.push_back({start + length, 1, {static_cast<std::uint8_t>(0x80 | status), clampData(key), 0x40}});
}

QByteArray MidiWriter::toBytes() const {
  std::vector<Event> sorted = events_;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  QByteArray track;
  int now = 0;
  for (const Event& event : sorted) {
    appendVariableLength(track, static_cast<std::uint32_t>(event.tick - now));
    now = event.tick;
    for (std::uint8_t byte : event.bytes) track.append(static_cast<char>(byte));
  }
  track.append("\x00\xFF\x2F\x00", 4);  // end of track

  QByteArray file("MThd", 4);
  appendBigEndian(file, 6, 4);
  appendBigEndian(file, 0, 2);  // format 0
  appendBigEndian(file, 1, 2);  // one track
  appendBigEndian(file, static_cast<std::uint32_t>(ticksPerQuarter_), 2);
  file.append("MTrk", 4);
  // The chunk length precedes its data, which is why the track is built first.
  appendBigEndian(file, static_cast<std::uint32_t>(track.size()), 4);
  file.append(track);
  return file;
}

}  // namespace tavlero::datagen
