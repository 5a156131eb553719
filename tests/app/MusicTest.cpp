// PlayMidiFile, StopMciMusic, StopAllSound and InitSoundDevices on the
// recording backend.

#include "SoundFixture.h"
#include "support/SoundTestSupport.h"

#include <QTemporaryDir>

namespace tavlero {
namespace {

// Gives the tests two real MIDI files, on top of the recording backend and message boxes of the
// base fixture. With two files, mciFileName tells whether a second play took over from the first.
class Music : public SoundFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(test::writeNoteMidi(intro, 1000));
    ASSERT_TRUE(test::writeNoteMidi(fanfare, 1000));
  }

  // Declared ahead of the two paths: members are initialised in order of declaration, and both
  // paths are built from this directory.
  QTemporaryDir dir;
  QString intro = dir.filePath(QStringLiteral("intro.mid"));
  QString fanfare = dir.filePath(QStringLiteral("fanfare.mid"));
};

TEST_F(Music, PlayingGivesTheDeviceBackThenOpensAndPlaysTheFile) {
  musicOnWith(1, 1);
  EXPECT_TRUE(PlayMidiFile(intro, false));
  // The whole list is compared, so order counts: music is stopped and closed, then MIDI handle 100
  // is closed, and only then is the file opened. No musicPlaying call comes first although restart
  // is false, as nothing was played before.
  EXPECT_EQ(audio.calls, (QStringList{QStringLiteral("stopMusic"), QStringLiteral("closeMusic"),
                                      QStringLiteral("closeMidiOut 100"), QStringLiteral("openMusic ") + intro,
                                      QStringLiteral("playMusic")}));
  EXPECT_EQ(soundState().mciFileName, intro);
  EXPECT_EQ(soundState().midiOutHandles[0], 0);
  EXPECT_EQ(soundState().apiResult, 0);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Music, WithoutRestartAFileThatStillPlaysGoesOn) {
  musicOnWith(1, 1);
  ASSERT_TRUE(PlayMidiFile(intro, false));
  audio.calls.clear();

  EXPECT_FALSE(PlayMidiFile(fanfare, false));
  EXPECT_EQ(audio.calls, QStringList{QStringLiteral("musicPlaying")});
  EXPECT_EQ(soundState().mciFileName, intro);

  // The remembered name is still the intro, so what lets the fanfare in is the backend's answer
  // that nothing plays.
  audio.musicPlays = false;  // the intro has ended
  audio.calls.clear();
  EXPECT_TRUE(PlayMidiFile(fanfare, false));
  EXPECT_TRUE(audio.calls.contains(QStringLiteral("closeMusic")));
  EXPECT_EQ(audio.calls.last(), QStringLiteral("playMusic"));
  EXPECT_EQ(soundState().mciFileName, fanfare);
}

TEST_F(Music, RestartCutsTheFileThatPlays) {
  musicOnWith(1, 1);
  ASSERT_TRUE(PlayMidiFile(intro, false));
  EXPECT_TRUE(PlayMidiFile(fanfare, true));
  EXPECT_EQ(soundState().mciFileName, fanfare);
  EXPECT_TRUE(audio.musicPlays);
}

TEST_F(Music, NothingIsAskedOfTheDeviceForAnEmptyPathOrAfterAFailedOpen) {
  musicOnWith(1, 1);
  // Restart is true in both calls, so a playing file cannot be the reason for the refusal. The
  // call list is checked once, after both.
  EXPECT_FALSE(PlayMidiFile(QString(), true));
  soundState().midiError = 2;
  EXPECT_FALSE(PlayMidiFile(intro, true));
  EXPECT_TRUE(audio.calls.isEmpty());
  EXPECT_TRUE(soundState().mciFileName.isEmpty());
}

TEST_F(Music, AMissingFileLeavesTheMusicAsItWas) {
  musicOnWith(1, 1);
  ASSERT_TRUE(PlayMidiFile(intro, false));
  audio.musicPlays = false;
  audio.calls.clear();
  // A missing file, a directory and a Windows path each give apiResult 1. The empty call list
  // below shows that the path is checked before any music is stopped.
  for (const QString& path : {dir.filePath(QStringLiteral("gone.mid")), dir.path(),
                              QStringLiteral("C:\\Music\\intro.mid")}) {
    EXPECT_FALSE(PlayMidiFile(path, true)) << path.toStdString();
    EXPECT_EQ(soundState().apiResult, 1);
  }
  EXPECT_TRUE(audio.calls.isEmpty());
  EXPECT_EQ(soundState().mciFileName, intro);
}

TEST_F(Music, AHandleThatWillNotCloseStopsThePlay) {
  musicOnWith(1, 1);
  // Closing handle 100 now returns 5. The play ends there with a box, and slot 0 keeps 100, so the
  // handle is not forgotten while it is still open.
  audio.closeOutResults[100] = 5;
  EXPECT_FALSE(PlayMidiFile(intro, true));
  EXPECT_FALSE(audio.calls.contains(QStringLiteral("openMusic ") + intro));
  EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("There was a problem closing MidiOut. Restart Tavlero recommended.")});
  EXPECT_EQ(soundState().midiOutHandles[0], 100);
}

TEST_F(Music, AFileThePlayerCannotOpenIsNotPlayed) {
  musicOnWith(1, 1);
  // Unlike a failed close, a failed open shows no box; the error code is left in apiResult.
  audio.openMusicResult = audio_error::cannotLoad;
  EXPECT_FALSE(PlayMidiFile(intro, true));
  EXPECT_FALSE(audio.calls.contains(QStringLiteral("playMusic")));
  EXPECT_EQ(soundState().apiResult, audio_error::cannotLoad);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Music, WithAMidiMapperTheOutputStaysOpen) {
  play().midiMapperInstalled = kTrue;
  musicOnWith(1, 1);
  EXPECT_TRUE(PlayMidiFile(intro, true));
  EXPECT_FALSE(audio.calls.contains(QStringLiteral("closeMidiOut 100")));
  EXPECT_EQ(soundState().midiOutHandles[0], 100);
}

TEST_F(Music, StopMciMusicStopsAndClosesButKeepsTheName) {
  musicOnWith(1, 1);
  ASSERT_TRUE(PlayMidiFile(intro, true));
  audio.calls.clear();
  StopMciMusic();
  EXPECT_EQ(audio.calls, (QStringList{QStringLiteral("stopMusic"), QStringLiteral("closeMusic")}));
  EXPECT_FALSE(audio.musicPlays);
  EXPECT_EQ(soundState().mciFileName, intro);
}

TEST_F(Music, StopAllSoundClosesByMode) {
  struct Case {
    int mode;
    int midiDeviceBefore;
    QStringList closes;
    int midiDeviceAfter;
  };
  // Mode 0 closes both handles and sets the device setting to 0; mode 1 closes both but keeps the
  // setting; mode 2 spares slot 0, so only 101 is closed; mode 3 closes neither. In the last two
  // rows the setting starts at 0 and nothing is closed, even though the handles are filled in.
  const Case cases[] = {
      {0, 2, {QStringLiteral("closeMidiOut 100"), QStringLiteral("closeMidiOut 101")}, 0},
      {1, 2, {QStringLiteral("closeMidiOut 100"), QStringLiteral("closeMidiOut 101")}, 2},
      {2, 2, {QStringLiteral("closeMidiOut 101")}, 2},
      {3, 2, {}, 2},
      {0, 0, {}, 0},
      {2, 0, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " device " << c.midiDeviceBefore);
    // Each row fills the state again, because the call before it clears the wave name and may have
    // changed the setting and handles.
    soundState().midiDeviceCount = 2;
    soundState().midiOutHandles = {100, 101, 0, 0, 0, 0};
    soundState().mciFileName = intro;
    soundState().lastWaveSound = QStringLiteral("/profile/spin.wav");
    setting(slot::midiDevice) = c.midiDeviceBefore;
    audio.calls.clear();

    EXPECT_FALSE(StopAllSound(c.mode));
    const QStringList expected =
        QStringList{QStringLiteral("stopMusic"), QStringLiteral("closeMusic"), QStringLiteral("stopWave")} + c.closes;
    EXPECT_EQ(audio.calls, expected);
    EXPECT_EQ(setting(slot::midiDevice), c.midiDeviceAfter);
    EXPECT_TRUE(soundState().lastWaveSound.isEmpty());
  }
}

TEST_F(Music, StopAllSoundReportsAHandleThatStaysOpen) {
  musicOnWith(1, 1);
  audio.closeOutResults[100] = 5;
  // The result is true when a handle fails to close, the reverse of PlayMidiFile, where true means
  // success.
  EXPECT_TRUE(StopAllSound(1));
  EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(Music, InitSwitchesTheMusicOnWhenItIsOff) {
  InitSoundDevices();
  EXPECT_EQ(soundState().waveDevicePresent, kTrue);
  EXPECT_EQ(setting(slot::midiDevice), 1);
  EXPECT_EQ(soundState().midiOutHandles[0], 100);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Music, InitForgetsTheHandlesWithoutClosingThem) {
  musicOnWith(2, 2);
  soundState().midiOutHandles[0] = 100;
  soundState().mciFileName = intro;
  InitSoundDevices();
  // The exact list shows that no closeMidiOut is sent: the slots are just zeroed. A setting of 2
  // counts as on, so nothing is opened either.
  EXPECT_EQ(audio.calls, QStringList{QStringLiteral("waveDeviceCount")});
  EXPECT_EQ(soundState().midiOutHandles, (std::array<int, kMidiHandleSlots>{}));
  EXPECT_EQ(soundState().midiDeviceIndex, 0);
  EXPECT_TRUE(soundState().mciFileName.isEmpty());
  EXPECT_EQ(setting(slot::midiDevice), 2);
}

// No sound device (a common virtual machine): no box stops the start, the
// music stays off whatever was saved, and no effect plays.
TEST_F(Music, InitWithoutADeviceStartsSilentWithoutABox) {
  // With a device present, init would raise a saved 0 to 1, so both values are tried: 0 must stay
  // and 1 must drop to 0.
  for (int saved : {0, 1}) {
    audio.calls.clear();
    audio.waveDevices = 0;
    setting(slot::midiDevice) = saved;
    InitSoundDevices();
    EXPECT_EQ(soundState().waveDevicePresent, kFalse);
    EXPECT_TRUE(soundState().noSoundDevice);
    EXPECT_TRUE(boxes.shown.empty()) << boxTexts().join('|').toStdString();
    EXPECT_EQ(setting(slot::midiDevice), 0) << saved;
    EXPECT_FALSE(audio.calls.contains(QStringLiteral("openMidiOut 0")));
    PlaySoundEffect(QStringLiteral("/profile/spin.wav"), false);
    EXPECT_FALSE(audio.calls.contains(QStringLiteral("playWave /profile/spin.wav")));
  }
  // A device found again is used again.
  audio.waveDevices = 1;
  InitSoundDevices();
  EXPECT_FALSE(soundState().noSoundDevice);
  EXPECT_EQ(setting(slot::midiDevice), 1);
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace tavlero
