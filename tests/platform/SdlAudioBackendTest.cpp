// The SDL2_mixer backend on SDL's dummy driver: a real device that plays
// into nothing, so every path runs without speakers.

#include "platform/sound/SdlAudioBackend.h"
#include "support/ScopedEnvironment.h"
#include "support/SoundTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>


namespace tavlero {
namespace {

// The order of the members matters. The driver is chosen before the backend is built, and `dir`
// exists before the two paths made from it. Destruction runs the other way, so the backend is gone
// before its files are deleted and the driver setting ends.
class SdlAudioBackendTest : public ::testing::Test {
 protected:
  // Until this has run, `wav` and `midi` are only names; the files are written here. They must
  // outlast the checks made right after a start, since a sound that had ended would look like one
  // that never began.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(test::writeToneWav(wav, 10000));
    ASSERT_TRUE(test::writeNoteMidi(midi, 60000));
  }

  test::DummyAudioDriver driver;
  QTemporaryDir dir;
  QString wav = dir.filePath(QStringLiteral("tone.wav"));
  QString midi = dir.filePath(QStringLiteral("note.mid"));
  SdlAudioBackend backend;
};

TEST_F(SdlAudioBackendTest, DummyDriverIsAnOutputWithTheSynthesizerAsItsOneMidiDevice) {
  EXPECT_GE(backend.waveDeviceCount(), 1);
  EXPECT_EQ(backend.midiDeviceCount(), 1);
  // Where SDL_SOUNDFONTS is set it names the fonts to use, so the ending is then not held to .sf2.
  EXPECT_TRUE(backend.soundFont().endsWith(QStringLiteral(".sf2")) ||
              qEnvironmentVariableIsSet("SDL_SOUNDFONTS"));

  MidiDeviceCaps caps;
  // The default device answers as a mapper although it is not counted; the one counted device has
  // index 0, which makes 1 the first bad id.
  EXPECT_EQ(backend.midiDeviceCaps(kDefaultMidiDevice, caps), audio_error::ok);
  EXPECT_EQ(caps.technology, kMidiMapperTechnology);
  EXPECT_EQ(backend.midiDeviceCaps(0, caps), audio_error::ok);
  EXPECT_EQ(caps.technology, kMidiSoftwareSynthTechnology);
  EXPECT_TRUE(caps.name.startsWith(QStringLiteral("FluidSynth")));
  EXPECT_EQ(backend.midiDeviceCaps(1, caps), audio_error::badDeviceId);
}

TEST_F(SdlAudioBackendTest, WavePlaysStopsAndPlaysAgain) {
  ASSERT_TRUE(backend.playWave(wav));
  EXPECT_TRUE(backend.wavePlaying());
  backend.stopWave();
  EXPECT_FALSE(backend.wavePlaying());
  // A stop must leave the backend able to play the same file again.
  ASSERT_TRUE(backend.playWave(wav));
  EXPECT_TRUE(backend.wavePlaying());
}

TEST_F(SdlAudioBackendTest, UnplayableWaveStartsNothingAndStopsTheEffectBefore) {
  ASSERT_TRUE(test::writeFile(dir.filePath(QStringLiteral("junk.wav")), "not a wave file"));
  // In turn: no such file, a folder, a file that is there but holds no sound, an empty path, and a
  // Windows path that names nothing here.
  const QString unplayable[] = {dir.filePath(QStringLiteral("missing.wav")), dir.path(),
                                dir.filePath(QStringLiteral("junk.wav")), QString(),
                                QStringLiteral("C:\\Windows\\Media\\ding.wav")};
  for (const QString& path : unplayable) {
    // The tone is started anew for each path. Without it, the check that nothing plays would pass
    // even if a failed start left the earlier effect running.
    ASSERT_TRUE(backend.playWave(wav));
    EXPECT_FALSE(backend.playWave(path)) << path.toStdString();
    EXPECT_FALSE(backend.wavePlaying()) << path.toStdString();
  }
}

TEST_F(SdlAudioBackendTest, MidiFileOpensPlaysStopsAndRestartsFromTheStart) {
  ASSERT_EQ(backend.openMusic(midi), audio_error::ok);
  // Opening alone starts nothing.
  EXPECT_FALSE(backend.musicPlaying());
  ASSERT_EQ(backend.playMusic(), audio_error::ok);
  EXPECT_TRUE(backend.musicPlaying());
  EXPECT_EQ(backend.stopMusic(), audio_error::ok);
  EXPECT_FALSE(backend.musicPlaying());
  // Stopping keeps the file open, so it plays again without another openMusic.
  ASSERT_EQ(backend.playMusic(), audio_error::ok);
  EXPECT_TRUE(backend.musicPlaying());
  // Closing while the music plays also stops it. After that both playing and closing report that
  // nothing is open, so a second close is an error and not a silent success.
  EXPECT_EQ(backend.closeMusic(), audio_error::ok);
  EXPECT_FALSE(backend.musicPlaying());
  EXPECT_EQ(backend.playMusic(), audio_error::musicNotOpen);
  EXPECT_EQ(backend.closeMusic(), audio_error::musicNotOpen);
}

TEST_F(SdlAudioBackendTest, MusicThatCannotBeOpenedIsReportedNotPlayed) {
  // (FluidSynth takes any .mid file at open and only drops a bad one when it plays.)
  ASSERT_TRUE(test::writeFile(dir.filePath(QStringLiteral("junk.dat")), "not music at all"));
  EXPECT_EQ(backend.openMusic(dir.filePath(QStringLiteral("missing.mid"))), audio_error::fileNotFound);
  // A folder is reported like a missing file, while a file that exists but cannot be understood
  // gives cannotLoad.
  EXPECT_EQ(backend.openMusic(dir.path()), audio_error::fileNotFound);
  EXPECT_EQ(backend.openMusic(dir.filePath(QStringLiteral("junk.dat"))), audio_error::cannotLoad);
  // A failed open leaves nothing behind that could be played.
  EXPECT_EQ(backend.playMusic(), audio_error::musicNotOpen);
  EXPECT_FALSE(backend.musicPlaying());
}

TEST_F(SdlAudioBackendTest, EffectsAndMusicNeverCutEachOther) {
  ASSERT_EQ(backend.openMusic(midi), audio_error::ok);
  ASSERT_EQ(backend.playMusic(), audio_error::ok);
  ASSERT_TRUE(backend.playWave(wav));
  EXPECT_TRUE(backend.musicPlaying());

  // Replacing and then stopping an effect are the two steps that could reach the music by mistake,
  // so it is checked after both.
  ASSERT_TRUE(backend.playWave(wav));  // a new effect replaces the one before
  backend.stopWave();
  EXPECT_TRUE(backend.musicPlaying());

  ASSERT_TRUE(backend.playWave(wav));
  // Now the other way round: restarting, stopping and closing the music must each leave the effect
  // running.
  ASSERT_EQ(backend.playMusic(), audio_error::ok);  // restart the music
  EXPECT_TRUE(backend.wavePlaying());
  backend.stopMusic();
  backend.closeMusic();
  EXPECT_TRUE(backend.wavePlaying());
}

TEST_F(SdlAudioBackendTest, MidiHandlesAreTheBackendsOwnBookkeeping) {
  int out = 0;
  int stream = 0;
  ASSERT_EQ(backend.openMidiOut(0, out), audio_error::ok);
  // Opened on the same device while `out` is still held, so the two handles exist side by side and
  // have to differ.
  ASSERT_EQ(backend.openMidiStream(0, stream), audio_error::ok);
  EXPECT_GT(out, 0);
  EXPECT_NE(stream, out);
  EXPECT_EQ(backend.stopMidiStream(stream), audio_error::ok);
  EXPECT_EQ(backend.closeMidiStream(stream), audio_error::ok);
  EXPECT_EQ(backend.closeMidiOut(out), audio_error::ok);
  // A closed handle is spent: using it again is reported, for outputs and streams alike.
  EXPECT_EQ(backend.closeMidiOut(out), audio_error::invalidHandle);
  EXPECT_EQ(backend.stopMidiStream(stream), audio_error::invalidHandle);

  int unused = 0;
  EXPECT_EQ(backend.openMidiOut(1, unused), audio_error::badDeviceId);
  EXPECT_EQ(backend.openMidiOut(-1, unused), audio_error::badDeviceId);
  // A refused open leaves the caller's variable as it was. As handles are above 0, a 0 still means
  // none.
  EXPECT_EQ(unused, 0);
}

// With a driver that does not exist SDL finds no output: counts are 0 and
// every call answers at once without playing.
TEST(SdlAudioBackendWithoutOutput, CountsAreZeroAndNothingPlays) {
  // Set before the backend is built and, as the backend lives in the inner block, given back only
  // after it is gone.
  test::ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
  QTemporaryDir dir;
  const QString wav = dir.filePath(QStringLiteral("tone.wav"));
  const QString midi = dir.filePath(QStringLiteral("note.mid"));
  ASSERT_TRUE(test::writeToneWav(wav, 100));
  ASSERT_TRUE(test::writeNoteMidi(midi, 100));
  {
    SdlAudioBackend backend;
    EXPECT_EQ(backend.waveDeviceCount(), 0);
    EXPECT_EQ(backend.midiDeviceCount(), 0);
    MidiDeviceCaps caps;
    // With no output the answer is noDriver, even for the default device, and not badDeviceId.
    EXPECT_EQ(backend.midiDeviceCaps(kDefaultMidiDevice, caps), audio_error::noDriver);
    int handle = 0;
    EXPECT_EQ(backend.openMidiOut(0, handle), audio_error::noDriver);
    EXPECT_FALSE(backend.playWave(wav));
    EXPECT_FALSE(backend.wavePlaying());
    // The file itself is good, so the error can only come from the lack of an output. Nothing was
    // opened, hence musicNotOpen on the next line.
    EXPECT_EQ(backend.openMusic(midi), audio_error::noDriver);
    EXPECT_EQ(backend.playMusic(), audio_error::musicNotOpen);
    EXPECT_FALSE(backend.musicPlaying());
    // Stopping when nothing plays, and with no device at all, must simply return.
    backend.stopWave();
    EXPECT_EQ(backend.waveDeviceCount(), 0);  // asking again looks again
    // The reason SDL gave is kept, for the line that says why the game is silent.
    EXPECT_FALSE(backend.openFailure().isEmpty());
  }
}

}  // namespace
}  // namespace tavlero
