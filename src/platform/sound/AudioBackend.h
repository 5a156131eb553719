#pragma once
// The sound devices as the program's sound layer sees them: wave effects on
// one effect channel, MIDI output devices the program opens and closes by
// handle, and one music file at a time. Every call answers at once; without
// an audio device nothing plays and the calls only report it.
//
// Results are error codes, 0 for success, numbered like the classic
// multimedia codes so the sound layer can name them in its messages.

#include <QString>

namespace tavlero {

namespace audio_error {
constexpr int ok = 0;
constexpr int unspecified = 1;
constexpr int badDeviceId = 2;
constexpr int allocated = 4;
constexpr int invalidHandle = 5;
constexpr int noDriver = 6;
constexpr int musicNotOpen = 263;
constexpr int cannotLoad = 266;
constexpr int fileNotFound = 275;
}  // namespace audio_error

// What a MIDI output device says of itself.
struct MidiDeviceCaps {
  QString name;
  int technology = 0;
};
constexpr int kMidiMapperTechnology = 5;
constexpr int kMidiSoftwareSynthTechnology = 7;
// The device identifier of the default output (the MIDI mapper's place).
constexpr int kDefaultMidiDevice = -1;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Wave output devices found; 0 only when the system offers no output.
  virtual int waveDeviceCount() = 0;
  // Why no device could be opened, in the sound system's words; empty when
  // it said nothing or a device is open.
  virtual QString openFailure() { return {}; }
  // Starts a wave file in the background, replacing the effect that sounds;
  // never touches the music. False when nothing could be started.
  virtual bool playWave(const QString& path) = 0;
  virtual void stopWave() = 0;
  virtual bool wavePlaying() = 0;

  // MIDI output devices 0..count-1, and kDefaultMidiDevice for the default.
  virtual int midiDeviceCount() = 0;
  virtual int midiDeviceCaps(int device, MidiDeviceCaps& caps) = 0;
  virtual int openMidiOut(int device, int& handle) = 0;
  virtual int closeMidiOut(int handle) = 0;
  virtual int openMidiStream(int device, int& handle) = 0;
  virtual int stopMidiStream(int handle) = 0;
  virtual int closeMidiStream(int handle) = 0;

  // One music file: opened, played from its start, stopped, closed.
  // Music never stops an effect.
  virtual int openMusic(const QString& path) = 0;
  virtual int playMusic() = 0;
  virtual bool musicPlaying() = 0;
  virtual int stopMusic() = 0;
  virtual int closeMusic() = 0;
};

// The backend in use: the installed one, else the process's SDL2_mixer backend.
AudioBackend& audioBackend();
// Installs a backend (not owned); nullptr returns to the SDL2_mixer one.
void setAudioBackend(AudioBackend* backend);

}  // namespace tavlero
