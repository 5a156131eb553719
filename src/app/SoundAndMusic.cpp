/*
 * Drives the audio backend from two settings and the shared SoundState. An effect call checks
 * soundFlags and the wave device, stops the effect before it, then plays a path or the quote sound
 * that thumbActionIndex picks. Music goes through one open file: PlayMidiFile closes the old one,
 * gives the MIDI device back in plain mode, then opens and plays the new one. InitSoundDevices has
 * to come first, because waveDevicePresent starts as false and effects are skipped until it is
 * set.
 */
#include "app/SoundAndMusic.h"

#include "platform/MessageService.h"
#include "platform/sound/AudioBackend.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

namespace tavlero {
namespace {

constexpr int kEffectsOn = 2;
constexpr int kEffectsAndQuoteSoundsOn = 3;
constexpr int kMaxThumbnail = 500;

int& setting(int slot) { return game().gameSettings[slot]; }

QString programDirectory() {
  const QString& dir = soundState().programDirectory;
  if (!dir.isEmpty()) return dir;
  return QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tavlero");
}

// Several drinking pictures share two sounds.
QString quoteSoundStem(int thumbnail) {
  switch (thumbnail) {
    case 41: case 42: case 43: case 44: case 45:
    case 47: case 48: case 49: case 50: case 53:
      return QStringLiteral("cocktail");
    case 46: case 51: case 52: case 106:
      return QStringLiteral("pour");
    default: break;
  }
  const auto& name = soundState().thumbnailName;
  // The fixed stems above need no name function; another thumbnail outside 1 to 500, or one asked
  // for before that function is set, gets an empty stem and plays nothing.
  if (thumbnail < 1 || thumbnail > kMaxThumbnail || !name) return {};
  return name(thumbnail);
}

// Where a music file is, or empty when it does not exist (paths of another
// system read as missing files).
QString existingFileName(const QString& path) { return QFileInfo(path).isFile() ? path : QString(); }

bool musicStillPlays() {
  SoundState& s = soundState();
  // StopMciMusic leaves the name set, so a name here does not mean that the file still plays; the
  // backend has to be asked.
  if (s.mciFileName.isEmpty()) {
    s.apiResult = audio_error::musicNotOpen;
    return false;
  }
  s.apiResult = audio_error::ok;
  return audioBackend().musicPlaying();
}

QString quoteSoundPath(const QString& stem) {
  return programDirectory() + u'/' + stem + QStringLiteral(".wav");
}

void playQuoteSound() {
  SoundState& s = soundState();
  if (setting(slot::soundFlags) != kEffectsAndQuoteSoundsOn) {
    // Recorded although nothing sounds, so the next effect finds a non-empty name and still calls
    // stopWave.
    s.lastWaveSound = kQuoteSoundToken;
    return;
  }
  const QString stem = quoteSoundStem(play().thumbActionIndex);
  if (!stem.isEmpty()) audioBackend().playWave(quoteSoundPath(stem));
  s.lastWaveSound = stem;
}

}  // namespace

void InitSoundDevices() {
  SoundState& s = soundState();
  s.waveDevicePresent = toFlag(audioBackend().waveDeviceCount() != 0);
  s.midiDeviceIndex = 0;
  s.mciFileName.clear();
  // The device count is capped at the array size, so a larger count cannot write past the six
  // slots.
  for (int device = 0; device < std::min(s.midiDeviceCount, kMidiHandleSlots); ++device) {
    s.midiOutHandles[device] = 0;  // forgotten, not closed
    s.midiStreamHandles[device] = 0;
  }
  s.noSoundDevice = s.waveDevicePresent == kFalse;
  if (s.noSoundDevice) {
    // Common on a virtual machine: the game plays silent rather than stop
    // every start with a box; the music is not switched on.
    setting(slot::midiDevice) = 0;
    std::fprintf(stderr, "%s\n", qPrintable(NoSoundDeviceNotice(audioBackend().openFailure())));
    return;
  }
  if (setting(slot::midiDevice) == 0) SelectMidiDevice(-1);
}

QString NoSoundDeviceNotice(const QString& reason) {
  QString text = QStringLiteral("Tavlero: no sound device found");
  if (!reason.isEmpty()) text += QStringLiteral(" (") + reason + QLatin1Char(')');
  return text + QStringLiteral("; sound and music are off.");
}

bool PlayMidiFile(const QString& path, bool restart) {
  SoundState& s = soundState();
  if (path.isEmpty() || s.midiError != 0) return false;
  const QString name = existingFileName(path);
  // With restart true the check is skipped; otherwise it also sets apiResult, which is ok when a
  // playing file makes the answer false.
  if (!restart && musicStillPlays()) return false;
  if (name.isEmpty()) {
    s.apiResult = audio_error::unspecified;
    return false;
  }
  StopMciMusic();
  s.mciFileName = name;
  // Plain mode gives the device back before the file takes it.
  if (play().midiMapperInstalled == kFalse && CloseMidiHandles(s.midiDeviceIndex)) return false;
  s.apiResult = audioBackend().openMusic(name);
  if (s.apiResult == audio_error::ok) s.apiResult = audioBackend().playMusic();
  return s.apiResult == audio_error::ok;
}

void StopMciMusic() {
  SoundState& s = soundState();
  s.apiResult = audioBackend().stopMusic();
  // Replaces the result of the stop, so apiResult tells how the close went.
  s.apiResult = audioBackend().closeMusic();
}

bool StopAllSound(int mode) {
  if (!soundState().mciFileName.isEmpty()) StopMciMusic();
  PlaySoundEffect(QString(), true);
  // A reference into the settings, so mode 0 below changes the stored midiDevice itself.
  int& device = setting(slot::midiDevice);
  if (device <= 0) return false;
  switch (mode) {
    case 0:
      device = 0;
      return CloseMidiHandles(-1);
    case 1: return CloseMidiHandles(-1);
    // midiDevice counts from 1 and the handles from 0: setting 3 closes device 2.
    case 2: return CloseMidiHandles(device - 1);
    default: return false;
  }
}

void PlaySoundEffect(const QString& path, bool silent) {
  SoundState& s = soundState();
  if (setting(slot::soundFlags) < kEffectsOn || s.waveDevicePresent == kFalse) return;
  if (!s.lastWaveSound.isEmpty()) audioBackend().stopWave();
  if (path == kQuoteSoundToken) {
    playQuoteSound();
    return;
  }
  if (!silent) audioBackend().playWave(path);
  // Recorded even when silent, so the empty path from StopAllSound leaves nothing for the next
  // call to stop.
  s.lastWaveSound = path;
}

}  // namespace tavlero
