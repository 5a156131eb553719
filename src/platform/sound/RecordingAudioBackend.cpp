/*
 * Each call that drives the double is written to one list as text and then answered from maps,
 * flags and counts that a test fills in beforehand, so no device is touched. Codes are looked up
 * by device for opening and by handle for closing, and whether something sounds is a plain flag
 * that the play and stop calls flip. Open handles are not remembered, so a test checks pairing
 * from the recorded list.
 */
#include "platform/sound/RecordingAudioBackend.h"

namespace tavlero {

// An entry in the map wins even for a device outside the list. Without one, a single listed device
// makes 0 ok, while 1 and -1 give badDeviceId.
int RecordingAudioBackend::resultFor(const std::map<int, int>& results, int device) const {
  const auto found = results.find(device);
  if (found != results.end()) return found->second;
  const bool known = device >= 0 && device < static_cast<int>(midiDevices.size());
  return known ? audio_error::ok : audio_error::badDeviceId;
}

// A handle that was never opened also closes with ok, unless the map holds a code for it.
int RecordingAudioBackend::handleResult(const std::map<int, int>& results, int handle) {
  const auto found = results.find(handle);
  return found == results.end() ? audio_error::ok : found->second;
}

int RecordingAudioBackend::waveDeviceCount() {
  calls << QStringLiteral("waveDeviceCount");
  return waveDevices;
}

bool RecordingAudioBackend::playWave(const QString& path) {
  calls << QStringLiteral("playWave ") + path;
  wavePlays = waveDevices > 0;
  return wavePlays;
}

void RecordingAudioBackend::stopWave() {
  calls << QStringLiteral("stopWave");
  wavePlays = false;
}

// Not recorded, unlike musicPlaying(), so polling it leaves the call list unchanged.
bool RecordingAudioBackend::wavePlaying() { return wavePlays; }

int RecordingAudioBackend::midiDeviceCount() {
  calls << QStringLiteral("midiDeviceCount");
  return static_cast<int>(midiDevices.size());
}

int RecordingAudioBackend::midiDeviceCaps(int device, MidiDeviceCaps& caps) {
  calls << QStringLiteral("caps %1").arg(device);
  if (device == kDefaultMidiDevice) {
    // The default device is -1 and so is not in midiDevices; resultFor() would refuse it. Only a
    // non-zero entry makes this read fail.
    const auto found = capsResults.find(device);
    if (found != capsResults.end() && found->second != 0) return found->second;
    caps = defaultDevice;
    return audio_error::ok;
  }
  const int result = resultFor(capsResults, device);
  if (result == audio_error::ok) caps = midiDevices[device];
  return result;
}

int RecordingAudioBackend::openMidiOut(int device, int& handle) {
  calls << QStringLiteral("openMidiOut %1").arg(device);
  const int result = resultFor(outOpenResults, device);
  if (result == audio_error::ok) handle = 100 + device;
  return result;
}

int RecordingAudioBackend::closeMidiOut(int handle) {
  calls << QStringLiteral("closeMidiOut %1").arg(handle);
  return handleResult(closeOutResults, handle);
}

int RecordingAudioBackend::openMidiStream(int device, int& handle) {
  calls << QStringLiteral("openMidiStream %1").arg(device);
  const int result = resultFor(streamOpenResults, device);
  // A stream reported as allocated still gets its handle: device 0 returns code 4 and sets 200.
  // Other failures leave the caller's handle as it was.
  if (result == audio_error::ok || result == audio_error::allocated) handle = 200 + device;
  return result;
}

int RecordingAudioBackend::stopMidiStream(int handle) {
  calls << QStringLiteral("stopMidiStream %1").arg(handle);
  return handleResult(stopStreamResults, handle);
}

int RecordingAudioBackend::closeMidiStream(int handle) {
  calls << QStringLiteral("closeMidiStream %1").arg(handle);
  return handleResult(closeStreamResults, handle);
}

int RecordingAudioBackend::openMusic(const QString& path) {
  calls << QStringLiteral("openMusic ") + path;
  return openMusicResult;
}

int RecordingAudioBackend::playMusic() {
  calls << QStringLiteral("playMusic");
  // A failing start also clears the flag, even if music was playing before.
  musicPlays = playMusicResult == audio_error::ok;
  return playMusicResult;
}

bool RecordingAudioBackend::musicPlaying() {
  calls << QStringLiteral("musicPlaying");
  return musicPlays;
}

int RecordingAudioBackend::stopMusic() {
  calls << QStringLiteral("stopMusic");
  musicPlays = false;
  return audio_error::ok;
}

int RecordingAudioBackend::closeMusic() {
  calls << QStringLiteral("closeMusic");
  musicPlays = false;
  return audio_error::ok;
}

}  // namespace tavlero
