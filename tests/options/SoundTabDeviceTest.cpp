// The Sound tab says when the machine has no sound device, which is why the
// game is silent and the music stays off.
#include "options/GenoptsFixture.h"

#include "app/SoundAndMusic.h"
#include "app/SoundState.h"
#include "platform/sound/RecordingAudioBackend.h"

#include <QLabel>
#include <QTabWidget>

namespace tavlero::options::test {
namespace {

class SoundTabDevice : public GenoptsFixture {
 protected:
  void SetUp() override {
    GenoptsFixture::SetUp();
    setAudioBackend(&audio);
  }
  void TearDown() override {
    GenoptsFixture::TearDown();
    setAudioBackend(nullptr);
    soundState() = SoundState{};
  }
  // The Sound tab's notice as the user sees it on that tab.
  const QLabel* notice(Genopts* w) {
    auto* tabs = w->findChild<QTabWidget*>("sstaboption");
    tabs->setCurrentIndex(1);
    return w->findChild<QLabel*>("lblnosounddevice");
  }
  RecordingAudioBackend audio;
};

TEST_F(SoundTabDevice, NoDeviceIsSaidOnTheSoundTab) {
  audio.waveDevices = 0;
  InitSoundDevices();
  Genopts* w = openOptions();
  ASSERT_NE(w, nullptr);
  const QLabel* label = notice(w);
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->isVisible());
  EXPECT_EQ(label->text(), "No sound device was found: sound and music are off.");
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SoundTabDevice, WithADeviceNothingIsSaid) {
  audio.waveDevices = 1;
  InitSoundDevices();
  Genopts* w = openOptions();
  ASSERT_NE(w, nullptr);
  const QLabel* label = notice(w);
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->isVisible());
}

}  // namespace
}  // namespace tavlero::options::test
