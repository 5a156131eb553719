/*
 * Switches the music's MIDI device on, off or over to another, and keeps the handles held for it.
 * SelectMidiDevice picks one of four helpers, and these do their opening and closing through
 * OpenMidiDevice and CloseMidiHandles. Two numbers name the device and must stay in step: the game
 * setting counts from 1 with 0 for music off, while midiDeviceIndex in soundState() counts from 0.
 * The handles lie in per-device slots of soundState(), where 0 means nothing is held. Closing
 * returns true for failure, whereas opening returns an error code with 0 for success.
 */
#include "app/MidiDevices.h"

#include "app/SoundAndMusic.h"
#include "app/SoundState.h"
#include "platform/MessageService.h"
#include "platform/sound/AudioBackend.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <algorithm>

namespace tavlero {
namespace {

// Returns a reference into the game's settings, so assigning to it changes the setting itself.
int& midiDevice() { return game().gameSettings[slot::midiDevice]; }

bool streamMode() { return play().midiMapperInstalled != kFalse; }

// The handle arrays are indexed by device number, so this has to hold before any slot is touched.
bool isHandleSlot(int device) { return device >= 0 && device < kMidiHandleSlots; }

// Closes what one device holds; stream and out are left with what stays held.
// False when a close failed.
bool closeDeviceHandles(int device, int& stream, int& out) {
  SoundState& s = soundState();
  AudioBackend& backend = audioBackend();
  stream = s.midiStreamHandles[device];
  out = s.midiOutHandles[device];
  if (stream > 0 && streamMode()) {
    // Both calls are made before either result is looked at, so a failed stop does not keep the
    // stream from being closed. On failure the slot keeps its handle and a later close can try
    // again.
    const int stopped = backend.stopMidiStream(stream);
    const int closed = backend.closeMidiStream(stream);
    if (stopped != 0 || closed != 0) return false;
    s.midiStreamHandles[device] = 0;
    stream = 0;
  }
  if (out > 0 && !streamMode()) {  // in stream mode the output stays open
    if (backend.closeMidiOut(out) != 0) return false;
    s.midiOutHandles[device] = 0;
    out = 0;
  }
  return true;
}

// Names the handles still held, for the message; empty when none is.
QString heldHandleNames(int stream, int out) {
  // In stream mode an output handle alone gives an empty text, because it is left open on purpose
  // and is no failure. A stream alone gives "Midi Stream handle"; in plain mode a stream and an
  // output give "Midi Stream and MidiOut handles".
  QString text;
  if (stream > 0) text = QStringLiteral("Midi Stream");
  if (out > 0) {
    if (!streamMode()) text += stream > 0 ? QStringLiteral(" and MidiOut handles") : QStringLiteral("MidiOut");
  } else if (stream > 0) {
    text += QStringLiteral(" handle");
  }
  return text;
}

// Uses the error's name when it has one and the bare number otherwise: a failed output open with
// code 4 gives "midiOutOpen failed with: MMSYSERR_ALLOCATED!".
QString openFailureText(bool streamFailed, int code) {
  QString text = streamFailed ? QStringLiteral("MidiStreamOpen failed with")
                              : QStringLiteral("midiOutOpen failed with");
  const QString name = MidiErrorName(code);
  text += name.isEmpty() ? QStringLiteral("code: %1").arg(code) : QStringLiteral(": ") + name;
  return text + QStringLiteral("!");
}

int switchMusicOff() {
  SoundState& s = soundState();
  if (!s.mciFileName.isEmpty()) StopMciMusic();
  // False means that nothing is left to complain of, so the music counts as off and the caller
  // learns which device was on.
  if (!CloseMidiHandles(s.midiDeviceIndex)) {
    const int old = midiDevice();
    midiDevice() = 0;
    return old;
  }
  // A handle stayed open, so the device is taken back into use and the setting stays as it was.
  // Only when that fails too is the music marked off, with the index back at the first device.
  if (OpenMidiDevice() != 0) {
    midiDevice() = 0;
    s.midiDeviceIndex = 0;
  }
  return midiDevice();
}

int switchMusicOn() {
  SoundState& s = soundState();
  AudioBackend& backend = audioBackend();
  // This count is the upper limit for selectDevice and for closing every device, so a negative
  // answer becomes 0 and a large one is cut to the maximum.
  s.midiDeviceCount = std::clamp(backend.midiDeviceCount(), 0, kMaxMidiDevices);
  MidiDeviceCaps caps;
  s.apiResult = backend.midiDeviceCaps(kDefaultMidiDevice, caps);
  if (s.apiResult != 0 || caps.technology != kMidiMapperTechnology) {
    messages().show(QStringLiteral("Problem with the Midi Mapper, code: %1.").arg(s.apiResult));
    return midiDevice();
  }
  // Takes the first device whose capabilities can be read. When none answers, the index keeps its
  // former value and that device is tried.
  for (int device = 0; device < s.midiDeviceCount; ++device) {
    if (backend.midiDeviceCaps(device, caps) == 0) {
      s.midiDeviceIndex = device;
      break;
    }
  }
  // Index 2 is stored as setting 3; a failed open stores 0, music off.
  midiDevice() = OpenMidiDevice() == 0 ? s.midiDeviceIndex + 1 : 0;
  return midiDevice();
}

int musicOff() {
  SoundState& s = soundState();
  if (!s.mciFileName.isEmpty()) {
    StopMciMusic();
    s.mciFileName.clear();
  }
  midiDevice() = 0;
  // Here 1 reports a handle that stayed open, not device 1; the setting is already 0 either way.
  if (CloseMidiHandles(s.midiDeviceIndex)) return 1;
  return midiDevice();
}

int selectDevice(int device) {
  SoundState& s = soundState();
  if (device < 1 || device > s.midiDeviceCount) return 0;
  const int previousIndex = s.midiDeviceIndex;
  // OpenMidiDevice reads the index, so it is set before the attempt, while the setting follows
  // only on success. If setting 2 is in use and device 4 fails to open, the index goes from 3 back
  // to 1 and the setting stays 2.
  s.midiDeviceIndex = device - 1;
  if (OpenMidiDevice() == 0) {
    midiDevice() = device;
  } else {
    // With the music off there is no former device to go back to: keep the
    // index that was in use rather than -1, which would mean every device.
    s.midiDeviceIndex = midiDevice() > 0 ? midiDevice() - 1 : previousIndex;
  }
  return midiDevice();
}

}  // namespace

bool DetectMidiMapper() { return false; }

bool CloseMidiHandles(int device) {
  const SoundState& s = soundState();
  const bool every = device == -1;
  const int first = every ? 0 : device;
  // With three devices counted, -1 covers slots 0 to 2; with none counted the loop does not run.
  // The slot limit also bounds the range should the count be larger.
  const int last = every ? std::min(s.midiDeviceCount, kMidiHandleSlots) - 1 : device;
  int stream = 0;
  int out = 0;
  for (int d = first; d <= last && isHandleSlot(d); ++d) {
    // Stops at the first failure, since the next device would overwrite stream and out, and the
    // message would lose the handles that failed to close.
    if (!closeDeviceHandles(d, stream, out)) break;
  }
  const QString held = heldHandleNames(stream, out);
  if (held.isEmpty()) return false;
  messages().show(QStringLiteral("There was a problem closing ") + held +
                  QStringLiteral(". Restart Tavlero recommended."));
  return true;
}

int OpenMidiDevice() {
  SoundState& s = soundState();
  const int device = s.midiDeviceIndex;
  bool streamFailed = false;
  if (!isHandleSlot(device)) {
    s.midiError = audio_error::badDeviceId;
  } else {
    // Only an empty slot is opened, so a handle already held is neither lost nor opened twice. The
    // stream comes second and only after the output has given no error.
    if (s.midiOutHandles[device] == 0) s.midiError = audioBackend().openMidiOut(device, s.midiOutHandles[device]);
    if (s.midiStreamHandles[device] == 0 && streamMode() && s.midiError == 0) {
      int code = audioBackend().openMidiStream(device, s.midiStreamHandles[device]);
      if (code == audio_error::allocated) code = audio_error::ok;  // already ours
      streamFailed = code != audio_error::ok;
      s.midiError = code;
    }
  }
  if (s.midiError > 0) messages().show(openFailureText(streamFailed, s.midiError));
  return s.midiError;
}

int SelectMidiDevice(int mode) {
  if (mode == -1) return midiDevice() > 0 ? switchMusicOff() : switchMusicOn();
  if (mode == 0) return musicOff();
  // Negative modes other than -1 also end up here and are turned down with 0.
  return selectDevice(mode);
}

QString MidiErrorName(int code) {
  switch (code) {
    case 1: return QStringLiteral("MMSYSERR_UNSPECIFIED_ERROR");
    case 2: return QStringLiteral("MMSYSERR_BADDEVICEID");
    case 4: return QStringLiteral("MMSYSERR_ALLOCATED");
    case 5: return QStringLiteral("MMSYSERR_INVALHANDLE");
    case 7: return QStringLiteral("string problem");
    case 11: return QStringLiteral("Invalid handle or flags issue");
    case 64: return QStringLiteral("MIDIERR_UNPREPARED");
    case 65: return QStringLiteral("MIDIERR_STILLPLAYING");
    case 67: return QStringLiteral("MIDIERR_NOTREADY");
    case 69: return QStringLiteral("MIDIERR_INVALIDSETUP");
    case 257: return QStringLiteral("MCIERR_INVALID_DEVICE_ID");
    case 262: return QStringLiteral("MCIERR_HARDWARE");
    case 263: return QStringLiteral("MCIERR_INVALID_DEVICE_NAME");
    case 265: return QStringLiteral("MCIERR_DEVICE_OPEN");
    case 266: return QStringLiteral("MCIERR_CANNOT_LOAD_DRIVER");
    case 337: return QStringLiteral("MCIERR_SEQ_PORT_INUSE");
    case 338: return QStringLiteral("MCIERR_SEQ_PORT_NONEXISTENT");
    case 339: return QStringLiteral("MCIERR_SEQ_PORT_MAPNODEVICE");
    case 340: return QStringLiteral("MCIERR_SEQ_PORT_MISCERROR");
    case 341: return QStringLiteral("MCIERR_SEQ_TIMER");
    case 342: return QStringLiteral("MCIERR_SEQ_PORTUNSPECIFIED");
    case 343: return QStringLiteral("MCIERR_SEQ_NOMIDIPRESENT");
    default: return {};
  }
}

}  // namespace tavlero
