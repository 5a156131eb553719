#pragma once
// The sound layer's own process-wide values: which devices exist, the MIDI
// device in use and the handles held on it, the music file open and the
// effect last asked for. They live from start-up to exit.

#include "store/GameRecords.h"

#include <QString>
#include <array>
#include <functional>

namespace tavlero {

constexpr int kMidiHandleSlots = 6;  // devices 0..5
constexpr int kMaxMidiDevices = 4;   // devices offered to the user

struct SoundState {
  Flag waveDevicePresent = kFalse;
  // The last look for devices found none: the game runs silent.
  bool noSoundDevice = false;
  int midiDeviceCount = 0;   // 0..4, counted when the music is switched on
  int midiDeviceIndex = 0;   // 0-based; midiDevice - 1 while the music is on
  std::array<int, kMidiHandleSlots> midiOutHandles{};
  std::array<int, kMidiHandleSlots> midiStreamHandles{};
  int midiError = 0;         // last open result; no music while it is not 0
  QString mciFileName;       // music file last opened; empty = none
  int apiResult = 0;         // result of the last music command
  QString lastWaveSound;     // effect last asked for; empty = none

  // Where the quote sounds are: the program directory (empty = the one
  // installed beside the executable) and the stem of each thumbnail number.
  QString programDirectory;
  std::function<QString(int)> thumbnailName;
};

SoundState& soundState();

}  // namespace tavlero
