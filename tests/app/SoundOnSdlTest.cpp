// The sound layer on the real SDL2_mixer backend (dummy driver): start-up
// finds the devices, and generated wave and MIDI files play, stop and restart.

#include "app/SoundAndMusic.h"
#include "platform/MessageService.h"
#include "platform/sound/SdlAudioBackend.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"
#include "support/SoundTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavlero {
namespace {

class SoundOnSdl : public ::testing::Test {
 protected:
  // The files and the settings come first, because InitSoundDevices works on the state and the
  // backend set up before it. The music device starts at 0, so the 1 found by the first test comes
  // from this start-up.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(test::writeToneWav(dir.filePath(QStringLiteral("spin.wav")), 10000));
    ASSERT_TRUE(test::writeToneWav(dir.filePath(QStringLiteral("cocktail.wav")), 10000));
    ASSERT_TRUE(test::writeNoteMidi(dir.filePath(QStringLiteral("intro.mid")), 60000));
    ASSERT_TRUE(test::writeNoteMidi(dir.filePath(QStringLiteral("track1.mid")), 60000));
    soundState() = SoundState{};
    soundState().programDirectory = dir.path();
    game().gameSettings[slot::midiDevice] = 0;
    game().gameSettings[slot::soundFlags] = 3;
    play().midiMapperInstalled = toFlag(DetectMidiMapper());
    setAudioBackend(&backend);
    InitSoundDevices();
  }
  // Sound is stopped while the backend is still installed, and the global pointer is cleared
  // before the backend member is destroyed, so it never dangles.
  void TearDown() override {
    StopAllSound(0);
    setAudioBackend(nullptr);
    soundState() = SoundState{};
  }

  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

  // Members are built in this order and destroyed in reverse, so the dummy driver is in place
  // before the backend exists and outlasts it.
  test::DummyAudioDriver driver;
  ScopedScriptedMessages boxes;
  QTemporaryDir dir;
  SdlAudioBackend backend;
};

TEST_F(SoundOnSdl, StartUpFindsTheDevicesAndSwitchesTheMusicOnSilently) {
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(soundState().waveDevicePresent, kTrue);
  EXPECT_EQ(soundState().midiDeviceCount, 1);
  EXPECT_EQ(game().gameSettings[slot::midiDevice], 1);
}

// The second argument decides what happens to music already playing: false leaves it running and
// returns false, with the file name unchanged, while true replaces it. Once the music has stopped,
// false starts a file as well.
TEST_F(SoundOnSdl, MusicPlaysGoesOnAndRestarts) {
  ASSERT_TRUE(PlayMidiFile(path("intro.mid"), true));
  EXPECT_TRUE(backend.musicPlaying());
  EXPECT_FALSE(PlayMidiFile(path("track1.mid"), false));
  EXPECT_EQ(soundState().mciFileName, path("intro.mid"));
  ASSERT_TRUE(PlayMidiFile(path("track1.mid"), true));
  EXPECT_EQ(soundState().mciFileName, path("track1.mid"));
  EXPECT_TRUE(backend.musicPlaying());
  StopMciMusic();
  EXPECT_FALSE(backend.musicPlaying());
  EXPECT_TRUE(PlayMidiFile(path("intro.mid"), false));  // nothing plays now
}

// Starting a wave leaves the music running, and changing the music leaves the wave running.
TEST_F(SoundOnSdl, EffectsAndMusicPlayTogether) {
  ASSERT_TRUE(PlayMidiFile(path("intro.mid"), true));
  PlaySoundEffect(path("spin.wav"), false);
  EXPECT_TRUE(backend.wavePlaying());
  EXPECT_TRUE(backend.musicPlaying());
  ASSERT_TRUE(PlayMidiFile(path("track1.mid"), true));
  EXPECT_TRUE(backend.wavePlaying());

  play().thumbActionIndex = 44;
  PlaySoundEffect(QStringLiteral("Thumbb"), false);
  // The wave was already playing before the quote sound, so wavePlaying() alone could not tell
  // them apart. The remembered stem shows that thumbnail 44 took over from spin.wav.
  EXPECT_EQ(soundState().lastWaveSound, QStringLiteral("cocktail"));
  EXPECT_TRUE(backend.wavePlaying());
  EXPECT_TRUE(backend.musicPlaying());
}

TEST_F(SoundOnSdl, StopAllSoundSilencesEverythingAndSwitchesTheMusicOff) {
  ASSERT_TRUE(PlayMidiFile(path("intro.mid"), true));
  PlaySoundEffect(path("spin.wav"), false);
  EXPECT_FALSE(StopAllSound(0));
  EXPECT_FALSE(backend.wavePlaying());
  EXPECT_FALSE(backend.musicPlaying());
  EXPECT_EQ(game().gameSettings[slot::midiDevice], 0);
  // The stop set the device setting to 0; -1 selects device 1 again, without a message box.
  EXPECT_EQ(SelectMidiDevice(-1), 1);  // and back on
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace tavlero
