// Switching the music on and off, choosing the MIDI device, and the handles
// held on it, on the recording backend.

#include "SoundFixture.h"

namespace tavlero {
namespace {

using MidiDevices = SoundFixture;

// The tests need it only as a file name that isn't empty: they store it in mciFileName or hand it
// to a PlayMidiFile that must refuse.
const QString kDummyMidi = QStringLiteral("/nowhere/intro.mid");

// Mode -1 toggles the music. Modes count devices from one and the handle slots from zero, so the
// returned 1 stands for slot 0, whose handle from the backend is 100. The order of calls matters:
// the mapper, asked for as device -1, must pass before the first real device is read and opened.
TEST_F(MidiDevices, ToggleOnOpensTheFirstDeviceWhoseCapabilitiesCanBeRead) {
  EXPECT_EQ(SelectMidiDevice(-1), 1);
  EXPECT_EQ(audio.calls, (QStringList{QStringLiteral("midiDeviceCount"), QStringLiteral("caps -1"),
                                      QStringLiteral("caps 0"), QStringLiteral("openMidiOut 0")}));
  EXPECT_EQ(setting(slot::midiDevice), 1);
  EXPECT_EQ(soundState().midiDeviceCount, 1);
  EXPECT_EQ(soundState().midiOutHandles[0], 100);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MidiDevices, ToggleOnSkipsUnreadableDevicesAndCountsAtMostFour) {
  audio.midiDevices.resize(6, audio.midiDevices[0]);
  // Device 0 fails its capabilities read, so the toggle settles on device 1 and returns 1 + 1 = 2.
  // Five of the six devices stay readable, yet the count stops at four.
  audio.capsResults[0] = 2;
  EXPECT_EQ(SelectMidiDevice(-1), 2);
  EXPECT_EQ(soundState().midiDeviceCount, 4);
  EXPECT_EQ(soundState().midiDeviceIndex, 1);
  EXPECT_EQ(soundState().midiOutHandles[1], 101);
}

TEST_F(MidiDevices, NoUsableMapperKeepsTheMusicOff) {
  struct Case {
    int capsResult;
    int technology;
    QString text;
  };
  // The mapper is refused in two ways: its capabilities can't be read, or they are read but show
  // another technology. The box carries the result of the read, which is why the second case
  // reports code 0.
  const Case cases[] = {
      {audio_error::noDriver, kMidiMapperTechnology, QStringLiteral("Problem with the Midi Mapper, code: 6.")},
      {0, kMidiSoftwareSynthTechnology, QStringLiteral("Problem with the Midi Mapper, code: 0.")},
  };
  for (const Case& c : cases) {
    boxes.shown.clear();
    audio.calls.clear();
    audio.capsResults[-1] = c.capsResult;
    audio.defaultDevice.technology = c.technology;
    EXPECT_EQ(SelectMidiDevice(-1), 0);
    EXPECT_EQ(boxTexts(), QStringList{c.text});
    EXPECT_EQ(setting(slot::midiDevice), 0);
    EXPECT_FALSE(audio.calls.contains(QStringLiteral("openMidiOut 0")));
  }
}

// A failed open gives 0 both as the result and as the setting, and with the setting at 0
// PlayMidiFile returns false.
TEST_F(MidiDevices, AFailedSwitchOnLeavesTheMusicOffAndRefusesToPlay) {
  audio.outOpenResults[0] = audio_error::badDeviceId;
  EXPECT_EQ(SelectMidiDevice(-1), 0);
  EXPECT_EQ(setting(slot::midiDevice), 0);
  EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("midiOutOpen failed with: MMSYSERR_BADDEVICEID!")});
  EXPECT_FALSE(PlayMidiFile(kDummyMidi, true));
}

TEST_F(MidiDevices, ToggleOffStopsTheMusicAndReturnsTheDeviceThatWasOn) {
  musicOnWith(2, 2);
  soundState().mciFileName = kDummyMidi;
  // Switching off returns the device that was on, here 2, so a caller can't take a result above 0
  // to mean that music is on; the setting tells that. The music is stopped and closed before the
  // handle it plays through is released.
  EXPECT_EQ(SelectMidiDevice(-1), 2);
  EXPECT_EQ(audio.calls, (QStringList{QStringLiteral("stopMusic"), QStringLiteral("closeMusic"),
                                      QStringLiteral("closeMidiOut 101")}));
  EXPECT_EQ(setting(slot::midiDevice), 0);
  EXPECT_EQ(soundState().midiOutHandles[1], 0);
}

TEST_F(MidiDevices, ToggleOffWithAHandleThatWillNotCloseKeepsTheMusicOn) {
  musicOnWith(1, 1);
  audio.closeOutResults[100] = audio_error::invalidHandle;
  // The result is the same 1 that a successful switch-off from device 1 would give. Only the
  // setting, still 1, shows that the music stayed on.
  EXPECT_EQ(SelectMidiDevice(-1), 1);
  EXPECT_EQ(setting(slot::midiDevice), 1);
  EXPECT_EQ(boxTexts(),
            QStringList{QStringLiteral("There was a problem closing MidiOut. Restart Tavlero recommended.")});
}

// Mode 0 switches off outright, and differs from the toggle when the handle won't close: the
// setting goes to 0 all the same, and the result 1 instead of 0 reports the handle.
TEST_F(MidiDevices, SwitchingOffForgetsTheFileAndTellsAHandleThatStaysOpen) {
  musicOnWith(1, 1);
  soundState().mciFileName = kDummyMidi;
  EXPECT_EQ(SelectMidiDevice(0), 0);
  EXPECT_TRUE(soundState().mciFileName.isEmpty());
  EXPECT_EQ(setting(slot::midiDevice), 0);

  musicOnWith(1, 1);
  audio.closeOutResults[100] = audio_error::invalidHandle;
  EXPECT_EQ(SelectMidiDevice(0), 1);
  EXPECT_EQ(setting(slot::midiDevice), 0);
}

TEST_F(MidiDevices, ADeviceBeyondThoseCountedChangesNothing) {
  musicOnWith(1, 2);
  audio.calls.clear();
  // With two devices counted, -1 to 2 are the valid modes. The values on either side of that range
  // return 0 without a call to the backend, so 0 here doesn't mean that the music is off: device 1
  // stays selected.
  for (int mode : {3, 7, -2, -40}) {
    EXPECT_EQ(SelectMidiDevice(mode), 0) << mode;
  }
  EXPECT_TRUE(audio.calls.isEmpty());
  EXPECT_EQ(setting(slot::midiDevice), 1);
  EXPECT_EQ(soundState().midiDeviceIndex, 0);
}

TEST_F(MidiDevices, SelectingADeviceOpensIt) {
  musicOnWith(1, 2);
  EXPECT_EQ(SelectMidiDevice(2), 2);
  EXPECT_EQ(soundState().midiDeviceIndex, 1);
  EXPECT_EQ(soundState().midiOutHandles[1], 101);
}

// The index moves back to slot 0 along with the returned mode 1, so later opens and closes still
// work on the device the setting names.
TEST_F(MidiDevices, AFailedSelectionKeepsTheFormerDevice) {
  musicOnWith(1, 2);
  audio.outOpenResults[1] = audio_error::noDriver;
  EXPECT_EQ(SelectMidiDevice(2), 1);
  EXPECT_EQ(setting(slot::midiDevice), 1);
  EXPECT_EQ(soundState().midiDeviceIndex, 0);
  EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("midiOutOpen failed withcode: 6!")});
}

TEST_F(MidiDevices, AFailedSelectionWithTheMusicOffKeepsAUsableIndex) {
  musicOnWith(1, 2);
  setting(slot::midiDevice) = 0;
  // Slot 1 has to be empty for the selection to reach the backend and fail there, because a held
  // handle isn't opened again.
  soundState().midiOutHandles = {};
  soundState().midiOutHandles[0] = 100;  // left held by an earlier failure
  audio.outOpenResults[1] = audio_error::noDriver;
  EXPECT_EQ(SelectMidiDevice(2), 0);
  // With the music off, the former device can't be worked out from the setting: 0 - 1 gives -1,
  // which CloseMidiHandles takes as every device.
  EXPECT_EQ(soundState().midiDeviceIndex, 0);
  audio.calls.clear();
  CloseMidiHandles(soundState().midiDeviceIndex);  // one device, not every one
  EXPECT_EQ(audio.calls, QStringList{QStringLiteral("closeMidiOut 100")});
}

TEST_F(MidiDevices, OpenFailureTextsNameTheKnownCodes) {
  struct Case {
    int code;
    QString text;
  };
  // Codes 6 and 336 have no name of their own and fall back to the text with the number.
  const Case cases[] = {
      {1, QStringLiteral("midiOutOpen failed with: MMSYSERR_UNSPECIFIED_ERROR!")},
      {2, QStringLiteral("midiOutOpen failed with: MMSYSERR_BADDEVICEID!")},
      {4, QStringLiteral("midiOutOpen failed with: MMSYSERR_ALLOCATED!")},
      {6, QStringLiteral("midiOutOpen failed withcode: 6!")},
      {7, QStringLiteral("midiOutOpen failed with: string problem!")},
      {11, QStringLiteral("midiOutOpen failed with: Invalid handle or flags issue!")},
      {67, QStringLiteral("midiOutOpen failed with: MIDIERR_NOTREADY!")},
      {263, QStringLiteral("midiOutOpen failed with: MCIERR_INVALID_DEVICE_NAME!")},
      {336, QStringLiteral("midiOutOpen failed withcode: 336!")},
      {337, QStringLiteral("midiOutOpen failed with: MCIERR_SEQ_PORT_INUSE!")},
      {343, QStringLiteral("midiOutOpen failed with: MCIERR_SEQ_NOMIDIPRESENT!")},
  };
  for (const Case& c : cases) {
    boxes.shown.clear();
    // A handle left in slot 0 would make OpenMidiDevice return 0 without trying the open.
    soundState().midiOutHandles = {};
    audio.outOpenResults[0] = c.code;
    EXPECT_EQ(OpenMidiDevice(), c.code);
    EXPECT_EQ(soundState().midiError, c.code);
    EXPECT_EQ(boxTexts(), QStringList{c.text});
  }
}

TEST_F(MidiDevices, AHeldHandleIsNotOpenedAgain) {
  musicOnWith(1, 1);
  EXPECT_EQ(OpenMidiDevice(), 0);
  EXPECT_TRUE(audio.calls.isEmpty());
}

// With midiMapperInstalled set, a stream is opened after the plain output. Code 4, allocated,
// counts as an error for the output but as success for the stream: the result is 0, the handle 200
// is kept and no box appears.
TEST_F(MidiDevices, StreamModeOpensAStreamAndTakesAnAllocatedOneAsSuccess) {
  play().midiMapperInstalled = kTrue;
  audio.streamOpenResults[0] = audio_error::allocated;
  EXPECT_EQ(OpenMidiDevice(), 0);
  EXPECT_EQ(audio.calls, (QStringList{QStringLiteral("openMidiOut 0"), QStringLiteral("openMidiStream 0")}));
  EXPECT_EQ(soundState().midiStreamHandles[0], 200);
  EXPECT_TRUE(boxes.shown.empty());

  // Emptying the stream slot makes the second call try the stream again, this time with a code
  // that does count as a failure.
  soundState().midiStreamHandles = {};
  audio.streamOpenResults[0] = 65;
  EXPECT_EQ(OpenMidiDevice(), 65);
  EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("MidiStreamOpen failed with: MIDIERR_STILLPLAYING!")});
}

TEST_F(MidiDevices, CloseNamesWhatStaysHeld) {
  struct Case {
    bool mapper;
    int stream;
    int out;
    bool streamCloses;
    bool outCloses;
    QString held;  // empty: everything closed, no box
  };
  // Without the mapper a stream handle is left held even where the backend would close it, so the
  // fourth case still names it. With the mapper the stream is closed too, and when that fails the
  // wording depends on whether an output handle was there as well.
  const Case cases[] = {
      {false, 0, 100, true, true, QString()},
      {false, 0, 100, true, false, QStringLiteral("MidiOut")},
      {false, 200, 100, true, false, QStringLiteral("Midi Stream and MidiOut handles")},
      {false, 200, 100, true, true, QStringLiteral("Midi Stream handle")},
      {true, 200, 100, true, true, QString()},
      {true, 200, 100, false, true, QStringLiteral("Midi Stream")},
      {true, 200, 0, false, true, QStringLiteral("Midi Stream handle")},
      {true, 0, 0, true, true, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held.toStdString());
    boxes.shown.clear();
    play().midiMapperInstalled = toFlag(c.mapper);
    soundState().midiStreamHandles[0] = c.stream;
    soundState().midiOutHandles[0] = c.out;
    audio.closeStreamResults[200] = c.streamCloses ? 0 : audio_error::invalidHandle;
    audio.closeOutResults[100] = c.outCloses ? 0 : audio_error::invalidHandle;

    // True means that something is still held, not that the close succeeded.
    EXPECT_EQ(CloseMidiHandles(0), !c.held.isEmpty());
    const QStringList expected =
        c.held.isEmpty() ? QStringList()
                         : QStringList{QStringLiteral("There was a problem closing ") + c.held +
                                       QStringLiteral(". Restart Tavlero recommended.")};
    EXPECT_EQ(boxTexts(), expected);
  }
}

// Device -1 closes the counted devices from slot 0 upwards. Slot 0 is zeroed once closed, slot 1
// keeps the handle that failed, and slot 2 is never tried, so 102 stays held.
TEST_F(MidiDevices, ClosingEveryDeviceStopsAtTheFirstFailure) {
  soundState().midiDeviceCount = 3;
  soundState().midiOutHandles = {100, 101, 102, 0, 0, 0};
  audio.closeOutResults[101] = audio_error::invalidHandle;
  EXPECT_TRUE(CloseMidiHandles(-1));
  EXPECT_EQ(audio.calls, (QStringList{QStringLiteral("closeMidiOut 100"), QStringLiteral("closeMidiOut 101")}));
  EXPECT_EQ(soundState().midiOutHandles, (std::array<int, kMidiHandleSlots>{0, 101, 102, 0, 0, 0}));
}

// The tables have six slots, 0 to 5, so 6 is the first index past the end. Opening there reports a
// bad device, while closing returns false, as when nothing is held; -3 isn't read as the "every
// device" value -1.
TEST_F(MidiDevices, HandleSlotsOutsideTheTablesAreNeverTouched) {
  soundState().midiDeviceIndex = 6;
  EXPECT_EQ(OpenMidiDevice(), audio_error::badDeviceId);
  EXPECT_FALSE(CloseMidiHandles(-3));
  EXPECT_FALSE(CloseMidiHandles(6));
  EXPECT_TRUE(audio.calls.isEmpty());
}

// Tests that need stream mode therefore set midiMapperInstalled themselves.
TEST_F(MidiDevices, ThereIsNoMidiMapperOnThisSystem) { EXPECT_FALSE(DetectMidiMapper()); }

}  // namespace
}  // namespace tavlero
