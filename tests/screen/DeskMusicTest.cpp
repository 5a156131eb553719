/*
 * Follows the desk's choice of music through a backend that records calls. SetUp puts small files
 * into the profile, enters them in the game and only then starts the sound devices. The tests play
 * the timer's part by calling midiplayTick() themselves, and end a track by setting musicPlays to
 * false.
 */
#include "DeskFixture.h"

#include "app/SoundAndMusic.h"
#include "platform/sound/RecordingAudioBackend.h"
#include "screen/DeskMusic.h"
#include "screen/PayoutMeter.h"
#include "screen/SpinParameters.h"
#include "screen/ReelDisplay.h"

#include <QFile>

namespace tavlero::screen::test {
namespace {

class DeskMusicTest : public DeskFixture {
 protected:
  void SetUp() override {
    DeskFixture::SetUp();
    const char* names[] = {"intro", "win1", "win2", "win3", "win4", "bkgd1", "bkgd2", "bkgd3", "bkgd4"};
    for (int i = 0; i < 9; ++i) {
      const QString path = profile.filePath(QString::fromLatin1(names[i]) + QStringLiteral(".mid"));
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      // Only the opening tag of a MIDI file is written: the tests look at which file is opened,
      // never at its notes.
      file.write("MThd");
      game().gameStrings[slot::midiFiles + i] = path;
    }
    // The last three entries stay blank, which leaves four background tracks and makes the order
    // wrap after 4.
    for (int i = 9; i < 12; ++i) game().gameStrings[slot::midiFiles + i].clear();
    game().gameSettings[slot::midiDevice] = 1;
    game().gameSettings[slot::backgroundMidiOrder] = 4;
    InitSoundDevices();
  }
  // Tells whether a file was opened at any time so far, not how often; a repeated track has to be
  // seen through the order and the track entry.
  bool played(const QString& name) {
    return audio.calls.filter(QStringLiteral("openMusic")).filter(name).size() > 0;
  }
  ScopedRecordingAudio audio;
};

TEST_F(DeskMusicTest, IntroThenTheBackgroundTracksInTurn) {
  load();
  ASSERT_EQ(play().handlersEnabled, kTrue);
  EXPECT_TRUE(played(QStringLiteral("intro.mid")));
  EXPECT_TRUE(desk->timers.midiplay.isActive());
  // Held by reference, so each check reads the live table. The entry names the track to start
  // next: at 44 a tick opens bkgd1, at 45 it opens bkgd2.
  int& track = desk->reels().animation().table[0][kNextTrackEntry];
  EXPECT_EQ(track, 44);
  // While the intro plays nothing starts and the order stays.
  desk->music().midiplayTick();
  EXPECT_EQ(game().gameSettings[slot::backgroundMidiOrder], 4);
  EXPECT_EQ(track, 44);
  // Then track 1 starts; order 4 of four tracks wraps to 1, so track 1 comes next again.
  audio.musicPlays = false;
  desk->music().midiplayTick();
  EXPECT_TRUE(played(QStringLiteral("bkgd1.mid")));
  EXPECT_EQ(game().gameSettings[slot::backgroundMidiOrder], 1);
  EXPECT_EQ(track, 44);
  audio.musicPlays = false;
  desk->music().midiplayTick();
  EXPECT_EQ(game().gameSettings[slot::backgroundMidiOrder], 2);
  EXPECT_EQ(track, 45);
  audio.musicPlays = false;
  desk->music().midiplayTick();
  EXPECT_TRUE(played(QStringLiteral("bkgd2.mid")));
  // While a track plays, nothing new starts and the order waits.
  desk->music().midiplayTick();
  EXPECT_FALSE(played(QStringLiteral("bkgd3.mid")));
  EXPECT_EQ(game().gameSettings[slot::backgroundMidiOrder], 3);
}

TEST_F(DeskMusicTest, BigWinsPlayTheirFanfare) {
  load();
  GameTimer::setPace(0);
  ASSERT_TRUE(RunUntil([&] { return DeskIdle(*desk); }));
  desk->v.betMultiplier = 1;
  // No spin has been played, so the win is set by hand before it is paid. At multiplier 1 a prize
  // of 120 selects the second fanfare, and introMusicOn is up for a fanfare too.
  desk->v.linePrizeSum = 120;
  desk->payout().PayPrize(120);
  EXPECT_TRUE(played(QStringLiteral("win2.mid")));
  EXPECT_EQ(desk->v.introMusicOn, kTrue);
}

}  // namespace
}  // namespace tavlero::screen::test
