#pragma once
// The sound devices through SDL2_mixer: wave effects on one mixer channel,
// music through the mixer's music stream (MIDI by its FluidSynth with the
// TimGM6mb General MIDI font when installed). The one MIDI output device is
// that software synthesizer; its handles are the program's own bookkeeping.
// The audio device is opened on first use; without one every call answers
// "no driver" and nothing plays.

#include "platform/sound/AudioBackend.h"

#include <set>

struct Mix_Chunk;
struct _Mix_Music;

namespace tavlero {

class SdlAudioBackend final : public AudioBackend {
 public:
  SdlAudioBackend() = default;
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  // Tries to open the audio device again when it is not open yet.
  int waveDeviceCount() override;
  QString openFailure() override { return open_ ? QString() : openFailure_; }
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

  // The General MIDI font the synthesizer loads; empty when none exists.
  QString soundFont();

 private:
  bool openAudio();
  bool ready();
  int openHandle(int device, int& handle);
  int releaseHandle(int handle);

  bool attempted_ = false;
  bool open_ = false;
  int devicesFound_ = 0;
  QString openFailure_;
  Mix_Chunk* effect_ = nullptr;
  _Mix_Music* music_ = nullptr;
  std::set<int> handles_;
  int nextHandle_ = 1;
};

}  // namespace tavlero
