#pragma once
// Test double of the sound devices: answers from its public settings and
// records every call in order ("openMidiOut 0", "playWave /x/spin.wav").
// MIDI output handles are 100 + device, stream handles 200 + device.

#include "platform/sound/AudioBackend.h"

#include <QStringList>
#include <map>
#include <vector>

namespace tavlero {

class RecordingAudioBackend : public AudioBackend {
 public:
  int waveDeviceCount() override;
  bool playWave(const QString& path) override;
  void stopWave() override;
  bool wavePlaying() override;

  int midiDeviceCount() override;
  int midiDeviceCaps(int device, MidiDeviceCaps& caps) override;
  int openMidiOut(int device, int& handle) override;
  int closeMidiOut(int handle) override;
  int openMidiStream(int device, int& handle) override;
  int stopMidiStream(int handle) override;
  int closeMidiStream(int handle) override;

  int openMusic(const QString& path) override;
  int playMusic() override;
  bool musicPlaying() override;
  int stopMusic() override;
  int closeMusic() override;

  int waveDevices = 1;
  std::vector<MidiDeviceCaps> midiDevices{{QStringLiteral("Test synth"), kMidiSoftwareSynthTechnology}};
  MidiDeviceCaps defaultDevice{QStringLiteral("Test mapper"), kMidiMapperTechnology};
  std::map<int, int> capsResults;        // device -> code of its capability read
  std::map<int, int> outOpenResults;     // device -> code of its output open
  std::map<int, int> streamOpenResults;  // device -> code of its stream open
  std::map<int, int> closeOutResults;     // handle -> code of its close
  std::map<int, int> stopStreamResults;   // handle -> code of its stop
  std::map<int, int> closeStreamResults;  // handle -> code of its close
  int openMusicResult = 0;
  int playMusicResult = 0;
  // playMusic sets it, stopMusic and closeMusic clear it; a test clears it
  // to let the file end.
  bool musicPlays = false;
  bool wavePlays = false;
  QStringList calls;

 private:
  int resultFor(const std::map<int, int>& results, int device) const;
  static int handleResult(const std::map<int, int>& results, int handle);
};

// Installs a RecordingAudioBackend for the lifetime of the object (tests).
class ScopedRecordingAudio : public RecordingAudioBackend {
 public:
  ScopedRecordingAudio() { setAudioBackend(this); }
  ~ScopedRecordingAudio() override { setAudioBackend(nullptr); }
};

}  // namespace tavlero
