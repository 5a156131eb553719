/*
 * Effects and music share one audio device, which ready() tries to open at the first need and
 * which must be open before anything is loaded. An effect or a piece of music is loaded whole by
 * path, held by one owning pointer, and halted and freed before its successor takes the place.
 * MIDI handles lead to no mixer object: they are numbers in a set, checked when a handle is
 * stopped or closed.
 */
#include "platform/sound/SdlAudioBackend.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <SDL.h>
#include <SDL_mixer.h>

namespace tavlero {
namespace {

constexpr int kEffectChannel = 0;
// A sound file is read whole before it plays; a bigger one is refused rather
// than stalling the game while it loads.
constexpr qint64 kMaxSoundFileBytes = 64 * 1024 * 1024;
const char* const kSoundFontPath = "sounds/sf2/TimGM6mb.sf2";

// Only a regular file of a sane size reaches SDL (a FIFO or device would block).
bool isPlayableFile(const QString& path) {
  // The limit is inclusive: a file of exactly 67108864 bytes still passes. A missing path fails
  // isFile().
  const QFileInfo info(path);
  return info.isFile() && info.size() <= kMaxSoundFileBytes;
}

// Uses the TimGM6mb font unless the user named fonts in SDL_SOUNDFONTS.
void chooseSoundFont() {
  if (!qEnvironmentVariableIsEmpty("SDL_SOUNDFONTS")) return;
  const QString font = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                              QString::fromLatin1(kSoundFontPath));
  if (!font.isEmpty()) Mix_SetSoundFonts(QFile::encodeName(font).constData());
}

}  // namespace

SdlAudioBackend::~SdlAudioBackend() {
  // Nothing can be loaded while the device is shut, and a failed openAudio() leaves no audio
  // subsystem to quit. Otherwise the order matters: playback halts, the sounds are freed while the
  // mixer is still open, and SDL's audio goes last.
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  if (effect_) Mix_FreeChunk(effect_);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::openAudio() {
  // Set before the outcome is known, so a failure counts as an attempt too and ready() does not
  // try again on every sound.
  attempted_ = true;
  if (open_) return true;
  // Hints go before the initialisation that reads them. Without this one SDL may install its own
  // handlers for SIGINT and SIGTERM.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tavlero");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    devicesFound_ = 0;
    openFailure_ = QString::fromUtf8(SDL_GetError());
    return false;
  }
  // The count is kept even if the opening below fails, and it can be -1 when SDL has no explicit
  // list.
  devicesFound_ = SDL_GetNumAudioDevices(0);
  // Stereo at 44100 Hz with 2048 sample frames a buffer, about 46 ms of sound.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    openFailure_ = QString::fromUtf8(Mix_GetError());
    // Quit again so that the next attempt looks for devices afresh.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  open_ = true;
  chooseSoundFont();
  // The result is not examined, because effects work without MIDI; midiDeviceCount() asks for the
  // decoder itself.
  Mix_Init(MIX_INIT_MID);
  return true;
}

// Opens the device on first use only; later failures are not retried here.
bool SdlAudioBackend::ready() { return open_ || (!attempted_ && openAudio()); }

int SdlAudioBackend::waveDeviceCount() {
  // Goes round ready(), so this call is the way back after a failure: once it succeeds, open_ lets
  // the other calls through.
  const bool open = openAudio();
  // Two devices found give 2 even if none would open; a count of -1 with an open device gives 1.
  if (devicesFound_ > 0) return devicesFound_;
  return open ? 1 : 0;  // some drivers cannot list their devices
}

bool SdlAudioBackend::playWave(const QString& path) {
  if (!ready()) return false;
  // The old effect is stopped and freed before the new path is checked, so a refused file also
  // ends the sound that was playing.
  stopWave();
  if (effect_) {
    Mix_FreeChunk(effect_);
    effect_ = nullptr;
  }
  if (!isPlayableFile(path)) return false;
  effect_ = Mix_LoadWAV(QFile::encodeName(path).constData());
  // Zero loops means one play. The mixer returns the channel used, or -1 on failure.
  return effect_ && Mix_PlayChannel(kEffectChannel, effect_, 0) == kEffectChannel;
}

void SdlAudioBackend::stopWave() {
  if (open_) Mix_HaltChannel(kEffectChannel);
}

bool SdlAudioBackend::wavePlaying() { return open_ && Mix_Playing(kEffectChannel) != 0; }

QString SdlAudioBackend::soundFont() {
  if (!ready()) return {};
  const char* fonts = Mix_GetSoundFonts();
  if (!fonts) return {};
  // The mixer gives its fonts as one list parted by semicolons; the first that exists as a file is
  // taken.
  const QStringList paths = QFile::decodeName(fonts).split(u';', Qt::SkipEmptyParts);
  for (const QString& path : paths) {
    if (QFileInfo(path).isFile()) return path;
  }
  return {};
}

int SdlAudioBackend::midiDeviceCount() {
  // A device is reported only if the mixer has the FluidSynth decoder and a font file exists, so
  // the count is 0 or 1.
  if (!ready() || !Mix_HasMusicDecoder("FLUIDSYNTH")) return 0;
  return soundFont().isEmpty() ? 0 : 1;
}

int SdlAudioBackend::midiDeviceCaps(int device, MidiDeviceCaps& caps) {
  const int count = midiDeviceCount();
  if (count == 0) return audio_error::noDriver;
  // Answered before the range check, which would refuse -1.
  if (device == kDefaultMidiDevice) {
    caps = {QStringLiteral("Default MIDI output"), kMidiMapperTechnology};
    return audio_error::ok;
  }
  if (device < 0 || device >= count) return audio_error::badDeviceId;
  caps = {QStringLiteral("FluidSynth (%1)").arg(QFileInfo(soundFont()).completeBaseName()),
          kMidiSoftwareSynthTechnology};
  return audio_error::ok;
}

int SdlAudioBackend::openHandle(int device, int& handle) {
  const int count = midiDeviceCount();
  if (count == 0) return audio_error::noDriver;
  if (device < 0 || device >= count) return audio_error::badDeviceId;
  // Numbers are not reused: after opening and closing 1, the next open gives 2, and closing 1
  // again answers invalidHandle. Outputs and streams draw from the same set.
  handle = nextHandle_++;
  handles_.insert(handle);
  return audio_error::ok;
}

int SdlAudioBackend::releaseHandle(int handle) {
  return handles_.erase(handle) ? audio_error::ok : audio_error::invalidHandle;
}

int SdlAudioBackend::openMidiOut(int device, int& handle) { return openHandle(device, handle); }

int SdlAudioBackend::closeMidiOut(int handle) { return releaseHandle(handle); }

int SdlAudioBackend::openMidiStream(int device, int& handle) { return openHandle(device, handle); }

int SdlAudioBackend::stopMidiStream(int handle) {
  // Only the handle is checked; no sound runs through it, so there is nothing to halt.
  return handles_.count(handle) ? audio_error::ok : audio_error::invalidHandle;
}

int SdlAudioBackend::closeMidiStream(int handle) { return releaseHandle(handle); }

int SdlAudioBackend::openMusic(const QString& path) {
  if (!ready()) return audio_error::noDriver;
  // The result is ignored, since having no music open is normal here. The earlier piece is gone
  // even if the new path then fails.
  closeMusic();
  // Checked apart from isPlayableFile() so that a missing file and one over the size limit get
  // different codes.
  if (!QFileInfo(path).isFile()) return audio_error::fileNotFound;
  if (!isPlayableFile(path)) return audio_error::cannotLoad;
  music_ = Mix_LoadMUS(QFile::encodeName(path).constData());
  return music_ ? audio_error::ok : audio_error::cannotLoad;
}

int SdlAudioBackend::playMusic() {
  if (!music_) return audio_error::musicNotOpen;
  return Mix_PlayMusic(music_, 0) == 0 ? audio_error::ok : audio_error::unspecified;
}

bool SdlAudioBackend::musicPlaying() { return music_ && Mix_PlayingMusic() != 0; }

int SdlAudioBackend::stopMusic() {
  if (!music_) return audio_error::musicNotOpen;
  // The file stays loaded, so playMusic() can start it again from the beginning.
  Mix_HaltMusic();
  return audio_error::ok;
}

int SdlAudioBackend::closeMusic() {
  if (!music_) return audio_error::musicNotOpen;
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  // Cleared so that a second close answers musicNotOpen and the destructor does not free it again.
  music_ = nullptr;
  return audio_error::ok;
}

}  // namespace tavlero
