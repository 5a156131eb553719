#pragma once
// A small Standard MIDI File writer: one track (format 0) of notes, program
// changes and a tempo, enough for the program's jingles and background tunes.

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace tavlero::datagen {

class MidiWriter {
 public:
  explicit MidiWriter(int ticksPerQuarter = 96);

  void setTempo(int beatsPerMinute);
  void setProgram(int channel, int program);
  // A note from `start` for `length` ticks (absolute times).
  void addNote(int channel, int start, int length, int key, int velocity);

  // The whole file, events sorted by time (note-offs before note-ons at one tick).
  QByteArray toBytes() const;

 private:
  struct Event {
    int tick;
    int order;  // tempo and programs first, then note-offs, then note-ons
    std::vector<std::uint8_t> bytes;
  };
  int ticksPerQuarter_;
  std::vector<Event> events_;
};

}  // namespace tavlero::datagen
