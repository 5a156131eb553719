// The options window's sound tests on SDL's dummy driver, the quote switches
// and the quote import.

#include "app/MidiDevices.h"
#include "app/SoundAndMusic.h"
#include "options/GenoptsFixture.h"
#include "platform/sound/SdlAudioBackend.h"
#include "quotes/QuoteLibraryFixture.h"
#include "support/SoundTestSupport.h"

#include <QLabel>

namespace tavlero::options::test {
namespace {

class GenoptsSound : public GenoptsFixture {
 protected:
  void SetUp() override {
    GenoptsFixture::SetUp();
    ASSERT_TRUE(tavlero::test::writeToneWav(profile.filePath("ding.wav"), 10000));
    ASSERT_TRUE(tavlero::test::writeNoteMidi(profile.filePath("theme.mid"), 60000));
    soundState() = SoundState{};
    soundState().programDirectory = profile.path();
    game().gameSettings[slot::midiDevice] = 0;
    play().midiMapperInstalled = toFlag(DetectMidiMapper());
    setAudioBackend(&backend);
    InitSoundDevices();  // switches the music on with the first device
  }
  void TearDown() override {
    GenoptsFixture::TearDown();
    StopAllSound(0);
    setAudioBackend(nullptr);
    soundState() = SoundState{};
  }
  tavlero::test::DummyAudioDriver driver;
  SdlAudioBackend backend;
};

TEST_F(GenoptsSound, WaveTestPlaysAndATabChangeStopsIt) {
  openOptions();
  textBox(9)->setText(profile.filePath("ding.wav"));
  button(28)->click();
  EXPECT_TRUE(backend.wavePlaying());
  Genopts::instance()->findChild<QTabWidget*>("sstaboption")->setCurrentIndex(2);
  EXPECT_FALSE(backend.wavePlaying());
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(GenoptsSound, MidiTestStartsOnTheTimerAndStopsOnTheSecondClick) {
  ASSERT_EQ(game().gameSettings[slot::midiDevice], 1);
  game().gameStrings[slot::midiFiles + 5] = profile.filePath("theme.mid");
  openOptions();
  EXPECT_EQ(Genopts::instance()->findChild<QLabel*>("labgenopts_54")->text(), "Midi Device");
  list(2)->setCurrentRow(5);
  emit list(2)->itemClicked(list(2)->item(5));
  ASSERT_EQ(textBox(10)->text(), profile.filePath("theme.mid"));
  button(32)->click();
  EXPECT_EQ(button(32)->text(), "Test");  // starts at the timer's tick
  for (int i = 0; i < 2000 && button(32)->text() != "Stop"; ++i)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  EXPECT_EQ(button(32)->text(), "Stop");
  EXPECT_TRUE(backend.musicPlaying());
  button(32)->click();
  EXPECT_EQ(button(32)->text(), "Test");
  EXPECT_FALSE(backend.musicPlaying());
}

TEST_F(GenoptsSound, AcceptStopsARunningMidiTest) {
  game().gameStrings[slot::midiFiles] = profile.filePath("theme.mid");
  openOptions();
  button(32)->click();
  for (int i = 0; i < 2000 && button(32)->text() != "Stop"; ++i)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  ASSERT_TRUE(backend.musicPlaying());
  button(0)->click();
  EXPECT_FALSE(backend.musicPlaying());
  EXPECT_EQ(panelOpenings, 1);
}

TEST_F(GenoptsSound, MusicOffFromTheDeviceCombo) {
  openOptions();
  choose(12, "0");
  EXPECT_EQ(game().gameSettings[slot::midiDevice], 0);
  EXPECT_EQ(Genopts::instance()->findChild<QLabel*>("labgenopts_54")->text(), "Midi Unused");
  EXPECT_FALSE(button(32)->isEnabled());
  choose(12, "1");
  EXPECT_EQ(game().gameSettings[slot::midiDevice], 1);
  EXPECT_EQ(Genopts::instance()->findChild<QLabel*>("labgenopts_54")->text(), "Midi Device");
  EXPECT_TRUE(button(32)->isEnabled());
}

class GenoptsQuotes : public GenoptsFixture {
 protected:
  void SetUp() override {
    GenoptsFixture::SetUp();
    library = storeState().dataDirPrefix + "Quotes.kvx";
    quotes::test::makeLibrary(library, quotes::test::numberedQuotes(5));
  }
  void TearDown() override {
    GenoptsFixture::TearDown();
    storeState().databasePath.clear();
  }
  int libraryCount(const QString& path) {
    storeState().databasePath = path;
    int index = 0;
    EXPECT_TRUE(quotes::LoadQuotesDatabase(quotes::kCountOnlyFile, true, index, false));
    return game().gameSettings[slot::quoteCount];
  }
  QString library;
};

TEST_F(GenoptsQuotes, ShowQuotesAsksWithThreeExplicitAnswers) {
  openOptions();
  boxes.queue(MessageAnswer::Cancel);
  box(6)->click();
  EXPECT_FALSE(box(6)->isChecked());
  EXPECT_TRUE(game().gameStrings[slot::quotesDirectory].isEmpty());
  boxes.queue(MessageAnswer::Yes);  // this profile's library
  box(6)->click();
  EXPECT_TRUE(box(6)->isChecked());
  EXPECT_EQ(game().gameStrings[slot::quotesDirectory], storeState().dataDirPrefix);
  EXPECT_EQ(game().gameSettings[slot::quotesInBaseDir], 0);
  EXPECT_TRUE(button(35)->isEnabled());
  EXPECT_TRUE(button(35)->toolTip().startsWith("Space required :"));
  EXPECT_TRUE(button(5)->isEnabled());
  box(6)->click();  // off again
  EXPECT_TRUE(game().gameStrings[slot::quotesDirectory].isEmpty());
  EXPECT_FALSE(button(5)->isEnabled());
}

TEST_F(GenoptsQuotes, ShowQuotesWithoutALibraryStaysOff) {
  QFile::remove(library);
  openOptions();
  boxes.queue(MessageAnswer::Yes);
  box(6)->click();
  EXPECT_FALSE(box(6)->isChecked());
  EXPECT_TRUE(game().gameStrings[slot::quotesDirectory].isEmpty());
}

TEST_F(GenoptsQuotes, ImportReplacesTheQuotesDirectorysOwnLibrary) {
  game().gameStrings[slot::quotesDirectory] = storeState().dataDirPrefix;
  // A stale database path left by another window must not be the one refilled.
  QTemporaryDir elsewhere;
  const QString other = elsewhere.filePath("Quotes.kvx");
  quotes::test::makeLibrary(other, quotes::test::numberedQuotes(7));
  storeState().databasePath = other;
  const QString text = profile.filePath("mine.txt");
  quotes::test::writeFile(text, "First quote\nSecond quote\n\nThird quote\n");
  openOptions();
  ASSERT_TRUE(button(35)->isEnabled());
  dialogs.files.push_back(text);
  button(35)->click();
  EXPECT_EQ(libraryCount(library), 3);
  EXPECT_EQ(libraryCount(other), 7);  // untouched
}

TEST_F(GenoptsQuotes, ImportRefusesTheCountingNameAndAnUnreadableFileLeavesTheLibrary) {
  game().gameStrings[slot::quotesDirectory] = storeState().dataDirPrefix;
  openOptions();
  const QString dummy = profile.filePath("Dummy.txt");
  quotes::test::writeFile(dummy, "Only line\n");
  dialogs.files.push_back(dummy);
  button(35)->click();
  EXPECT_EQ(libraryCount(library), 5);
  dialogs.files.push_back(profile.filePath("missing.txt"));
  button(35)->click();
  EXPECT_EQ(libraryCount(library), 5);
}

}  // namespace
}  // namespace tavlero::options::test
