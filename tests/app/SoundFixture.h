#pragma once
// The sound layer on a recording backend, with scripted message boxes, sound
// effects and quote sounds on, music off and no MIDI mapper.

#include "app/SoundAndMusic.h"
#include "platform/MessageService.h"
#include "platform/sound/RecordingAudioBackend.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace tavlero {

class SoundFixture : public ::testing::Test {
 protected:
  SoundFixture() {
    soundState() = SoundState{};
    soundState().programDirectory = QStringLiteral("/opt/tavlero/share");
    soundState().thumbnailName = [](int n) { return QStringLiteral("thumb%1").arg(n); };
    soundState().waveDevicePresent = kTrue;
    setting(slot::midiDevice) = 0;
    setting(slot::soundFlags) = 3;
    play().midiMapperInstalled = kFalse;
    play().thumbActionIndex = 0;
  }
  ~SoundFixture() override { soundState() = SoundState{}; }

  static int& setting(int slot) { return game().gameSettings[slot]; }

  QStringList boxTexts() const {
    QStringList texts;
    for (const auto& box : boxes.shown) texts << box.text;
    return texts;
  }

  // Music on with device `device` of `count` open, as a switch-on leaves it.
  void musicOnWith(int device, int count) {
    SoundState& s = soundState();
    s.midiDeviceCount = count;
    s.midiDeviceIndex = device - 1;
    s.midiOutHandles[device - 1] = 100 + device - 1;
    setting(slot::midiDevice) = device;
    audio.midiDevices.resize(count, MidiDeviceCaps{QStringLiteral("Test synth"), kMidiSoftwareSynthTechnology});
  }

  ScopedRecordingAudio audio;
  ScopedScriptedMessages boxes;
};

}  // namespace tavlero
