/*
 * Checks the hidden window that holds the options menu: its entries and their order, its captions,
 * and what the sound and music entries do when triggered. The window is a single instance reached
 * through zhiddenForm, and its captions are set from the game settings at load. Those settings are
 * global and outlive a test, so the tests set the values they depend on before loading or
 * clicking. A second fixture adds a recording audio backend for the music entry, which has to open
 * a device.
 */
#include "stats/Zhidden.h"

#include "app/AppTestSupport.h"
#include "app/SoundState.h"
#include "platform/MessageService.h"
#include "platform/sound/RecordingAudioBackend.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

namespace tavlero {
namespace {

class ZhiddenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The application has to exist before any window is built. Unloading then removes a form that
    // an earlier test may have left.
    test::guiApplication();
    unloadZhidden();
  }
  void TearDown() override { unloadZhidden(); }

  // Needs a loaded form, because zhiddenForm returns null before the first load and after an
  // unload.
  static QString caption(const char* entry) { return zhiddenForm()->entry(entry)->text(); }
  static int& soundFlags() { return game().gameSettings[slot::soundFlags]; }
};

TEST_F(ZhiddenTest, MenuHolderIsAHiddenDisabledWindowWithTheMenuInOrder) {
  game().gameSettings[slot::soundFlags] = 3;
  game().gameSettings[slot::midiDevice] = 1;
  Zhidden& window = loadZhidden();
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.isEnabled());
  EXPECT_EQ(window.OptionZ()->title(), "Optionz");
  QStringList names;
  QStringList captions;
  for (QAction* action : window.OptionZ()->actions()) {
    names << action->objectName();
    // Separators are listed by visibility, so the expected list below also fixes which of the bars
    // are hidden.
    captions << (action->isSeparator() ? (action->isVisible() ? "-" : "hidden") : action->text());
  }
  EXPECT_EQ(names, QStringList({"Spinner", "Bar", "ChangeBet", "Changeln1", "Changeln2", "Changeln3",
                                "Cheat", "Bar1", "Soundd", "Thumbb", "Musicc", "Bar2", "Configurationn",
                                "Bar3", "ChangeDirectory", "Helpp", "Bar4", "Quitt", "Bar5", "About",
                                "Bar6", "Titleadjust", "ThisMenu"}));
  EXPECT_EQ(captions,
            QStringList({"Spin [Space]", "hidden", "Change Bet [Ctrl]", "Bet 1 line [1]", "Bet 2 lines [2]",
                         "Bet 3 lines [3]", "Cheat [C]", "hidden", "Sound Off [S]", "QuoteSound Off [Q]",
                         "Music Off [M]", "hidden", "Configuration [Enter]", "hidden",
                         "Change Directory [D]", "Help [F1]", "-", "Quit [Esc]", "-", "About [A]", "-",
                         "Adjust Title [T]", "This Menu [Shift]"}));
}

TEST_F(ZhiddenTest, ASecondLoadIsRefused) {
  Zhidden& first = loadZhidden();
  // The second call hands back the window already loaded instead of building another.
  EXPECT_EQ(&loadZhidden(), &first);
  unloadZhidden();
  EXPECT_EQ(zhiddenForm(), nullptr);
  // Unloading with no form loaded has to be harmless, since SetUp and TearDown both do it
  // unconditionally.
  unloadZhidden();
}

TEST_F(ZhiddenTest, LoadOnlySetsTheCaptionsFromTheSettings) {
  // A caption names what the click will do, not the present state. Bit 2 of the flags is the sound
  // and bit 1 the quotes, so flags of 1 give "Sound On" and "QuoteSound Off". Any nonzero MIDI
  // device gives "Music Off".
  const struct {
    int soundFlags, midiDevice;
    const char *sound, *quote, *music;
  } cases[] = {
      {0, 0, "Sound On [S]", "QuoteSound On [Q]", "Music On [M]"},
      {1, 2, "Sound On [S]", "QuoteSound Off [Q]", "Music Off [M]"},
      {2, 0, "Sound Off [S]", "QuoteSound On [Q]", "Music On [M]"},
      {3, 1, "Sound Off [S]", "QuoteSound Off [Q]", "Music Off [M]"},
  };
  for (const auto& c : cases) {
    // Captions are read from the settings at load, and a load with a form present returns the old
    // one, so each case needs an unload first.
    unloadZhidden();
    soundFlags() = c.soundFlags;
    game().gameSettings[slot::midiDevice] = c.midiDevice;
    loadZhidden();
    // Loading must not act like a click, which would flip the flags or the device.
    EXPECT_EQ(soundFlags(), c.soundFlags);
    EXPECT_EQ(game().gameSettings[slot::midiDevice], c.midiDevice);
    EXPECT_EQ(caption("Soundd"), c.sound) << c.soundFlags;
    EXPECT_EQ(caption("Thumbb"), c.quote) << c.soundFlags;
    EXPECT_EQ(caption("Musicc"), c.music) << c.midiDevice;
  }
}

TEST_F(ZhiddenTest, SoundTogglesFlipTheirBitAndCaption) {
  // Each entry flips its own bit and leaves the other: Soundd takes 3 to 1 and 0 to 2, Thumbb
  // takes 3 to 2 and 2 to 3.
  const struct {
    const char* entry;
    int before, after;
    const char* caption;
  } cases[] = {
      {"Soundd", 3, 1, "Sound On [S]"},      {"Soundd", 1, 3, "Sound Off [S]"},
      {"Soundd", 0, 2, "Sound Off [S]"},     {"Soundd", 2, 0, "Sound On [S]"},
      {"Thumbb", 3, 2, "QuoteSound On [Q]"}, {"Thumbb", 2, 3, "QuoteSound Off [Q]"},
      {"Thumbb", 1, 0, "QuoteSound On [Q]"}, {"Thumbb", 0, 1, "QuoteSound Off [Q]"},
  };
  loadZhidden();
  for (const auto& c : cases) {
    soundFlags() = c.before;
    zhiddenForm()->entry(c.entry)->trigger();
    EXPECT_EQ(soundFlags(), c.after) << c.entry << " " << c.before;
    EXPECT_EQ(caption(c.entry), c.caption) << c.entry << " " << c.before;
  }
}

// The audio and message recorders are members, so they are in place before SetUp and stay until
// after TearDown. Unloading the form therefore still runs against the recording backend.
class ZhiddenMusicTest : public ZhiddenTest {
 protected:
  void SetUp() override {
    ZhiddenTest::SetUp();
    soundState() = SoundState{};
    soundState().waveDevicePresent = kTrue;
    game().gameSettings[slot::midiDevice] = 0;
  }
  void TearDown() override {
    // The form goes first, then the global sound state is put back to its defaults for later
    // tests.
    ZhiddenTest::TearDown();
    soundState() = SoundState{};
  }

  // Clicks Musicc and answers the music timer's wish (none: -1).
  int clickMusic() {
    int wanted = -1;
    QObject::connect(zhiddenForm(), &Zhidden::musicTimerWanted, zhiddenForm(),
                     [&wanted](bool on) { wanted = on ? 1 : 0; });
    zhiddenForm()->entry("Musicc")->trigger();
    return wanted;
  }

  ScopedRecordingAudio audio;
  ScopedScriptedMessages boxes;
};

TEST_F(ZhiddenMusicTest, MusicToggleSwitchesTheDeviceAndTheTimer) {
  loadZhidden();
  ASSERT_EQ(caption("Musicc"), "Music On [M]");
  EXPECT_EQ(clickMusic(), 1);
  // The setting is the device number plus one, which leaves 0 free to mean no music. A setting of
  // 1 therefore opens device 0.
  EXPECT_EQ(game().gameSettings[slot::midiDevice], 1);
  EXPECT_EQ(caption("Musicc"), "Music Off [M]");
  EXPECT_TRUE(audio.calls.contains("openMidiOut 0")) << audio.calls.join('|').toStdString();

  EXPECT_EQ(clickMusic(), 0);
  EXPECT_EQ(game().gameSettings[slot::midiDevice], 0);
  EXPECT_EQ(caption("Musicc"), "Music On [M]");
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ZhiddenMusicTest, MusicThatCannotStartStaysOff) {
  audio.outOpenResults[0] = 2;  // the device refuses to open
  loadZhidden();
  // The result is 0 and not -1: a failed start still emits the signal, asking for the timer to be
  // off.
  EXPECT_EQ(clickMusic(), 0);
  EXPECT_EQ(game().gameSettings[slot::midiDevice], 0);
  EXPECT_EQ(caption("Musicc"), "Music On [M]");
  EXPECT_FALSE(boxes.shown.empty());  // the sound layer said why
}

}  // namespace
}  // namespace tavlero
