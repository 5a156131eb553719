/*
 * Composes music as MIDI bytes from chord tables and small rules. A background tune is laid out
 * bar by bar from a TuneStyle: chords and bass follow the progression, a seeded generator picks
 * the melody, and drums are optional. Fanfares and the intro use fixed note patterns instead. Note
 * times are ticks counted from the start of the tune, and channel 0 carries the lead.
 */
#include "Tunes.h"

#include "MidiWriter.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tavlero::datagen {
namespace {

constexpr int kQuarter = 96;
constexpr int kEighth = kQuarter / 2;
constexpr int kBar = 4 * kQuarter;
// General MIDI reserves this channel, number 10 when counted from 1, for percussion, where a key
// selects an instrument rather than a pitch.
constexpr int kDrums = 9;

// General MIDI programs (0-based).
enum Program : int {
  piano = 0, electricPiano = 4, glockenspiel = 9, vibraphone = 11, marimba = 12,
  nylonGuitar = 24, acousticBass = 32, fingerBass = 33, strings = 48, trumpet = 56,
  brass = 61, flute = 73, squareLead = 80, warmPad = 89, harp = 46,
};

// A fixed generator, so every run writes the same notes.
class Sequence {
 public:
  explicit Sequence(std::uint32_t seed) : state_(seed) {}
  int next(int below) {
    // Arithmetic wraps modulo 2^32. The result comes from the upper 16 bits because the low bits
    // of such a generator repeat in short cycles; it lies in 0 to below - 1, and below must be
    // positive.
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 16) % static_cast<std::uint32_t>(below));
  }

 private:
  std::uint32_t state_;
};

constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};

// The key of scale degree `degree` (0-based, may pass the octave).
int scaleKey(int tonic, const std::array<int, 7>& scale, int degree) {
  // Rounds the octave down for negative degrees too, where plain division would leave a negative
  // index. Degree -1 gives octave -1 and index 6, which in major is tonic - 12 + 11, one semitone
  // under the tonic.
  const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
  return tonic + 12 * octave + scale[static_cast<std::size_t>(degree - 7 * octave)];
}

struct TuneStyle {
  int tonic;  // MIDI key of the tonic in the melody's octave
  bool minor;
  int tempo;
  int lead;
  int pad;
  int bass;
  std::array<int, 8> progression;  // chord roots as scale degrees, one a bar
  bool drums;
  std::uint32_t seed;
};

void addChordBar(MidiWriter& midi, const TuneStyle& style, const std::array<int, 7>& scale, int degree,
                 int start) {
  // Stacking every second scale degree gives a triad, an octave below the melody: degree 1 in
  // major takes offsets 2, 5 and 9.
  for (int third = 0; third < 3; ++third)
    midi.addNote(1, start, kBar - 8, scaleKey(style.tonic - 12, scale, degree + 2 * third), 52);
  const int root = scaleKey(style.tonic - 24, scale, degree);
  // The bass alternates the root with a fixed seven semitones above it. That matches the chord's
  // fifth except on degree 6 in major and degree 1 in minor, which no progression here uses.
  for (int beat = 0; beat < 4; ++beat)
    midi.addNote(2, start + beat * kQuarter, kQuarter - 10, beat % 2 ? root + 7 : root, 80);
}

void addDrumBar(MidiWriter& midi, int start) {
  for (int eighth = 0; eighth < 8; ++eighth) midi.addNote(kDrums, start + eighth * kEighth, 20, 42, 50);
  midi.addNote(kDrums, start, 30, 36, 90);
  midi.addNote(kDrums, start + 2 * kQuarter, 30, 36, 80);
  midi.addNote(kDrums, start + kQuarter, 30, 38, 70);
  midi.addNote(kDrums, start + 3 * kQuarter, 30, 38, 70);
}

// A melody bar that walks over the chord's notes and steps between them.
void addMelodyBar(MidiWriter& midi, const std::array<int, 7>& scale, const TuneStyle& style, int degree,
                  int start, Sequence& random, bool cadence) {
  int tick = 0;
  int step = degree + 2 * random.next(3);
  while (tick < kBar) {
    // In the cadence bar, the first note at or after the half bar is stretched to the bar line: at
    // tick 240 it gets 144, which ends the loop.
    const int length = cadence && tick >= 2 * kQuarter ? kBar - tick : (random.next(3) == 0 ? kQuarter : kEighth);
    midi.addNote(0, start + tick, length - 6, scaleKey(style.tonic, scale, step), 88 + random.next(20));
    tick += length;
    step += random.next(5) - 2;
    // Keeps the random walk between three degrees below the chord root and an octave above it.
    step = std::max(degree - 3, std::min(step, degree + 7));
  }
}

QByteArray composeBackground(const TuneStyle& style) {
  MidiWriter midi(kQuarter);
  midi.setTempo(style.tempo);
  midi.setProgram(0, style.lead);
  midi.setProgram(1, style.pad);
  midi.setProgram(2, style.bass);
  const auto& scale = style.minor ? kMinor : kMajor;
  // One generator serves both rounds, so the second repeats the chords while the melody draws
  // carry on. Adding or removing a draw shifts all those after it.
  Sequence random(style.seed);
  constexpr int kRounds = 2;
  for (int round = 0; round < kRounds; ++round)
    for (std::size_t bar = 0; bar < style.progression.size(); ++bar) {
      const int start = static_cast<int>((round * style.progression.size() + bar)) * kBar;
      const int degree = style.progression[bar];
      addChordBar(midi, style, scale, degree, start);
      const bool last = round == kRounds - 1 && bar + 1 == style.progression.size();
      addMelodyBar(midi, scale, style, degree, start, random, last);
      if (style.drums) addDrumBar(midi, start);
    }
  return midi.toBytes();
}

// A rising call on the brass over a held chord, as long as the size asks.
QByteArray composeFanfare(int tonic, int tempo, int lead, int calls, int chordBeats) {
  MidiWriter midi(kQuarter);
  midi.setTempo(tempo);
  midi.setProgram(0, lead);
  midi.setProgram(1, strings);
  midi.setProgram(2, brass);
  const std::array<int, 4> call = {0, 4, 7, 12};
  int tick = 0;
  for (int c = 0; c < calls; ++c) {
    const int lift = 2 * c;  // each call a step higher
    for (int key : call) {
      midi.addNote(0, tick, kEighth - 4, tonic + lift + key, 100);
      tick += kEighth;
    }
  }
  // Root of the last call, so top + 12 below holds the key that call ended on: with tonic 60 and 5
  // calls, top is 68 and the held key 80.
  const int top = tonic + 2 * (calls - 1);
  for (int key : {0, 4, 7, 12}) midi.addNote(2, tick, chordBeats * kQuarter, top + key - 12, 96);
  for (int key : {0, 7, 16}) midi.addNote(1, tick, chordBeats * kQuarter, top + key - 24, 70);
  midi.addNote(0, tick, chordBeats * kQuarter, top + 12, 110);
  for (int roll = 0; roll < chordBeats * 2; ++roll) midi.addNote(kDrums, tick + roll * kEighth, 20, 49, 60);
  return midi.toBytes();
}

}  // namespace

QByteArray introTune() {
  // A bright opening: two calls, then the first background theme's chords.
  MidiWriter midi(kQuarter);
  midi.setTempo(132);
  midi.setProgram(0, trumpet);
  midi.setProgram(1, strings);
  midi.setProgram(2, acousticBass);
  const int tonic = 67;  // G
  const std::array<int, 12> melody = {0, 4, 7, 12, 11, 7, 9, 12, 14, 12, 16, 19};
  const std::array<int, 12> lengths = {1, 1, 1, 3, 1, 1, 1, 3, 1, 1, 1, 6};
  int tick = 0;
  for (std::size_t i = 0; i < melody.size(); ++i) {
    midi.addNote(0, tick, lengths[i] * kEighth - 6, tonic + melody[i], 104);
    tick += lengths[i] * kEighth;
  }
  const std::array<std::array<int, 3>, 4> chords = {{{0, 4, 7}, {5, 9, 12}, {7, 11, 14}, {0, 4, 7}}};
  for (std::size_t c = 0; c < chords.size(); ++c) {
    // Chords last half a bar each and count from tick 0, so they sound beneath the melody, not
    // after it.
    const int start = static_cast<int>(c) * 2 * kQuarter;
    for (int key : chords[c]) midi.addNote(1, start, 2 * kQuarter - 6, tonic - 12 + key, 64);
    midi.addNote(2, start, 2 * kQuarter - 6, tonic - 24 + chords[c][0], 84);
  }
  // tick is now 1008, the melody's end; six eighths back is 720, where its last note starts, so
  // this chord is held under that note.
  for (int key : {0, 4, 7, 12}) midi.addNote(1, tick - 6 * kEighth, 6 * kEighth, tonic - 12 + key, 70);
  return midi.toBytes();
}

QByteArray fanfare(int n) {
  switch (n) {
    case 1: return composeFanfare(72, 150, trumpet, 1, 2);
    case 2: return composeFanfare(67, 144, trumpet, 2, 3);
    case 3: return composeFanfare(65, 138, brass, 3, 4);
    default: return composeFanfare(60, 132, brass, 5, 6);
  }
}

QByteArray backgroundTune(int n) {
  static const TuneStyle kStyles[] = {
      {72, false, 112, vibraphone, warmPad, fingerBass, {0, 5, 3, 4, 0, 5, 1, 4}, true, 11},
      {69, true, 96, flute, strings, acousticBass, {0, 5, 2, 6, 0, 3, 4, 0}, false, 23},
      {67, false, 126, marimba, electricPiano, fingerBass, {0, 3, 4, 0, 5, 3, 4, 4}, true, 37},
      {74, false, 88, nylonGuitar, strings, acousticBass, {0, 4, 5, 3, 0, 1, 4, 0}, false, 41},
      {64, true, 118, squareLead, warmPad, fingerBass, {0, 6, 5, 4, 0, 6, 3, 4}, true, 53},
      {71, false, 100, glockenspiel, harp, acousticBass, {0, 2, 3, 4, 5, 3, 1, 4}, false, 67},
      {65, false, 132, piano, electricPiano, fingerBass, {0, 0, 3, 3, 4, 3, 0, 4}, true, 79},
  };
  // n must be at least 1: 8 wraps to the first style, but 0 would give index -1, since % keeps the
  // sign.
  return composeBackground(kStyles[(n - 1) % 7]);
}

}  // namespace tavlero::datagen
