// The options window's sound tests on SDL's dummy driver, the quote switches
// and the quote import.

#include "app/MidiDevices.h"
#include "app/SoundAndMusic.h"
#include "options/GenoptsFixture.h"
#include "platform/ProgramPaths.h"
#include "platform/RandomSource.h"
#include "platform/sound/SdlAudioBackend.h"
#include "quotes/QuoteLibraryFixture.h"
#include "support/SoundTestSupport.h"

#include <QCompleter>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>

namespace tavlero::options::test {
namespace {

// Sets up the sound tests: a tone, a note file and an SDL backend on the dummy driver, so a click
// can be judged by asking the backend whether a wave or music is playing. Sound state, game
// settings and the active backend are shared globals, which is why SetUp fills them before any
// window opens and TearDown puts them back.
class GenoptsSound : public GenoptsFixture {
 protected:
  // The order matters. The backend has to be installed before InitSoundDevices, which works
  // through it, and the device setting starts at 0 so that the 1 the tests find later can only
  // come from that call. The sound state is reset before the program directory is written into it,
  // or the reset would wipe the directory again.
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
  // The window closes first, while sound still works, then everything playing is stopped through
  // the backend that is still installed. Only after that is the global pointer cleared; it points
  // at a member of this fixture and would dangle once the fixture is destroyed.
  void TearDown() override {
    GenoptsFixture::TearDown();
    StopAllSound(0);
    setAudioBackend(nullptr);
    soundState() = SoundState{};
  }
  // The test starts at the timer's first tick. Runs events until it has, or
  // a minute has gone by (a guard against a hang, not a measure).
  void waitForMidiTestToStart() {
    // Returning does not prove the test started, because the loop also ends on the time limit.
    // Callers therefore check the button's caption or the backend themselves afterwards. Events
    // have to be processed here, since the timer cannot tick while the test function holds the
    // thread.
    QElapsedTimer waited;
    waited.start();
    while (button(32)->text() != "Stop" && waited.elapsed() < 60000)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  }
  // Declared before the backend, so it is constructed first and destroyed last: the backend lives
  // entirely within the driver's lifetime.
  tavlero::test::DummyAudioDriver driver;
  SdlAudioBackend backend;
};

// The tab change is made on the tab widget directly and needs no event loop, so the wave must
// already be silent when setCurrentIndex returns. The empty list of boxes shows that the file was
// played without a complaint.
TEST_F(GenoptsSound, WaveTestPlaysAndATabChangeStopsIt) {
  openOptions();
  textBox(9)->setText(profile.filePath("ding.wav"));
  button(28)->click();
  EXPECT_TRUE(backend.wavePlaying());
  Genopts::instance()->findChild<QTabWidget*>("sstaboption")->setCurrentIndex(2);
  EXPECT_FALSE(backend.wavePlaying());
  EXPECT_TRUE(boxes.shown.empty());
}

// The first assertion pins what SetUp relies on: the device went from 0 to 1 during
// initialisation. Without a device the test button would be disabled and the clicks below would do
// nothing.
TEST_F(GenoptsSound, MidiTestStartsOnTheTimerAndStopsOnTheSecondClick) {
  ASSERT_EQ(game().gameSettings[slot::midiDevice], 1);
  game().gameStrings[slot::midiFiles + 5] = profile.filePath("theme.mid");
  openOptions();
  EXPECT_EQ(Genopts::instance()->findChild<QLabel*>("labgenopts_54")->text(), "Midi Device");
  list(2)->setCurrentRow(5);
  // setCurrentRow moves the selection but does not emit itemClicked, so the signal is sent by hand
  // to act as the user's click that fills the text box.
  emit list(2)->itemClicked(list(2)->item(5));
  ASSERT_EQ(textBox(10)->text(), profile.filePath("theme.mid"));
  button(32)->click();
  EXPECT_EQ(button(32)->text(), "Test");  // starts at the timer's tick
  waitForMidiTestToStart();
  EXPECT_EQ(button(32)->text(), "Stop");
  EXPECT_TRUE(backend.musicPlaying());
  button(32)->click();
  EXPECT_EQ(button(32)->text(), "Test");
  EXPECT_FALSE(backend.musicPlaying());
}

// No row is clicked here: the path goes into the first music slot, which is the file the window
// tests when it has just been opened. Accepting has to silence the music and also go on to the
// game-type panel exactly once, as the fixture's counter shows.
TEST_F(GenoptsSound, AcceptStopsARunningMidiTest) {
  game().gameStrings[slot::midiFiles] = profile.filePath("theme.mid");
  openOptions();
  button(32)->click();
  waitForMidiTestToStart();
  ASSERT_TRUE(backend.musicPlaying()) << button(32)->text().toStdString();
  button(0)->click();
  EXPECT_FALSE(backend.musicPlaying());
  EXPECT_EQ(panelOpenings, 1);
}

// "Browse ..." of the sounds and of the music: each opens its own dialog in
// the folder of the row's file, and the chosen path fills the text box; the
// music's also takes the row.
TEST_F(GenoptsSound, BrowseOpensTheSoundOrMusicDialogInTheRowsFolder) {
  struct Case {
    int list;
    int browse;
    int text;
    const char* title;
    const char* filter;
    const char* folder;
    const char* chosen;
  };
  // Each row pairs a list with its browse button and text box. The expected folder follows from
  // the fixture's paths: row 5 of the sounds is "/sounds/wave5.wav", so its dialog must start in
  // "/sounds", and row 5 of the music likewise gives "/music".
  const Case cases[] = {
      {0, 31, 9, " Open Wave File", "Wave (*.wav)|*.wav|All Files (*.*)|*.*", "/sounds", "/picked/new.wav"},
      {3, 34, 10, " Open Midi File", "Midi (*.mid)|*.mid|All Files (*.*)|*.*", "/music", "/picked/new.mid"},
  };
  openOptions();
  for (const Case& c : cases) {
    list(c.list)->setCurrentRow(5);
    emit list(c.list)->itemClicked(list(c.list)->item(5));
    // The answer is queued before the click, because the scripted dialog takes it while the click
    // is being handled.
    dialogs.files.push_back(QString::fromLatin1(c.chosen));
    button(c.browse)->click();
    ASSERT_FALSE(dialogs.openRequests.empty()) << c.title;
    EXPECT_EQ(dialogs.openRequests.back().title, c.title);
    EXPECT_EQ(dialogs.openRequests.back().filter, c.filter);
    EXPECT_EQ(dialogs.openRequests.back().initialDirectory, c.folder);
    EXPECT_EQ(textBox(c.text)->text(), c.chosen);
  }
  // Browsed again before "Add": the dialog starts in the folder of the row's
  // own file, not of the path the text box now holds.
  dialogs.files.push_back(QStringLiteral("/picked/other.wav"));
  // The sound list still stands on row 5 and its text box now holds "/picked/new.wav". A dialog
  // that started from the text box would open in "/picked", so "/sounds" tells the two sources
  // apart.
  button(31)->click();
  EXPECT_EQ(dialogs.openRequests.back().initialDirectory, "/sounds");
  EXPECT_EQ(list(1)->item(5)->text(), "/sounds/wave5.wav");  // a sound's row waits for "Add"
  EXPECT_EQ(list(3)->item(5)->text(), "/picked/new.mid");
}

// Goes off and on again in one window, so that the label, the stored device and the test button
// are each seen to follow the combo both ways.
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

// Gives the profile its own library of five numbered quotes. Five differs from the counts the
// import tests produce, so a replaced library cannot be mistaken for the old one.
class GenoptsQuotes : public GenoptsFixture {
 protected:
  void SetUp() override {
    GenoptsFixture::SetUp();
    library = storeState().dataDirPrefix + "Quotes.kvx";
    quotes::test::makeLibrary(library, quotes::test::numberedQuotes(5));
  }
  // The database path is global and libraryCount overwrites it, so it is emptied to keep a later
  // test from opening a library in a deleted folder.
  void TearDown() override {
    GenoptsFixture::TearDown();
    storeState().databasePath.clear();
  }
  // Counts by loading with the count-only name and reading the result from the game's settings, so
  // it changes both the database path and the stored quote count. Call it after any check of those
  // two. If the load fails, the expectation reports it and the number returned is whatever the
  // setting held.
  int libraryCount(const QString& path) {
    storeState().databasePath = path;
    int index = 0;
    EXPECT_TRUE(quotes::LoadQuotesDatabase(quotes::kCountOnlyFile, true, index, false));
    return game().gameSettings[slot::quoteCount];
  }
  QString library;
};

// Walks through both answers in one window. With Ok the quotes come from the profile and import is
// enabled; with Cancel they come from the base directory and import is disabled, while the
// editor's button 5 works for both. Switching off in between asks nothing and empties the stored
// directory.
TEST_F(GenoptsQuotes, ShowQuotesAsksOkForThisProfileOrCancelForTheBase) {
  openOptions();
  boxes.queue(MessageAnswer::Ok);  // this profile's library
  box(6)->click();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "Please click OK to use quote.kvx in current directory or Cancel to Use Base Dir.");
  EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::OkCancel);
  EXPECT_TRUE(box(6)->isChecked());
  EXPECT_FALSE(box(10)->isChecked());
  EXPECT_EQ(game().gameStrings[slot::quotesDirectory], storeState().dataDirPrefix);
  EXPECT_EQ(game().gameSettings[slot::quotesInBaseDir], 0);
  EXPECT_TRUE(button(35)->isEnabled());
  EXPECT_TRUE(button(35)->toolTip().startsWith("Space required :"));
  EXPECT_TRUE(button(5)->isEnabled());
  box(6)->click();  // off again
  EXPECT_TRUE(game().gameStrings[slot::quotesDirectory].isEmpty());
  EXPECT_FALSE(button(5)->isEnabled());
  boxes.queue(MessageAnswer::Cancel);  // the base library
  box(6)->click();
  EXPECT_TRUE(box(6)->isChecked());
  EXPECT_TRUE(box(10)->isChecked());
  EXPECT_EQ(game().gameStrings[slot::quotesDirectory], userDataDirectory() + "/");
  EXPECT_EQ(game().gameSettings[slot::quotesInBaseDir], 1);
  EXPECT_FALSE(button(35)->isEnabled());
  EXPECT_TRUE(button(5)->isEnabled());
}

// The library is removed before the click, so the question is still asked and only the attempt to
// open it fails. That makes two boxes: the question, then the message naming the folder.
TEST_F(GenoptsQuotes, ShowQuotesWithoutALibraryStaysOffAndSaysWhere) {
  QFile::remove(library);
  openOptions();
  boxes.queue(MessageAnswer::Ok);
  box(6)->click();
  EXPECT_FALSE(box(6)->isChecked());
  EXPECT_TRUE(game().gameStrings[slot::quotesDirectory].isEmpty());
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].text, storeState().dataDirPrefix + " holds no quotes library (Quotes.kvx).");
}

// The text has four lines, one of them blank, so three quotes must be counted. The library
// elsewhere holds seven, which makes its untouched state distinct from both the old count of five
// and the new one of three.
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

// The first file exists and holds a usable line, so a count of 1 would mean it was imported
// despite its name. The second was never written. Five quotes after each shows that neither
// attempt emptied the library first.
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

namespace tavlero::options::test {
namespace {

using GenoptsCommands = GenoptsFixture;

TEST_F(GenoptsCommands, NewRandomSeedRestartsTheGeneratorFromIt) {
  game().gameSettings[slot::randomSeed] = 777;
  openOptions();
  button(3)->click();
  const int seed = game().gameSettings[slot::randomSeed];
  EXPECT_NE(seed, 777);
  EXPECT_GE(seed, 1);
  EXPECT_LE(seed, 50000000);
  EXPECT_EQ(play().seedChanged, kTrue);
  const float first = randomSource().next();
  // Restart followed by reseed repeats the state the button should have left. Equal first draws
  // show that the generator really runs from the stored seed, not merely that a seed was stored.
  randomSource().restart();
  randomSource().reseed(seed);
  EXPECT_EQ(randomSource().next(), first);
}

TEST_F(GenoptsCommands, BitmapsAreChosenOnlyWhileInUseAndWithinTheLengthLimit) {
  game().gameStrings[slot::wallpaperBitmapPath] = "/pictures/old/wall.bmp";
  openOptions();  // wallpaper bitmap, title colour
  dialogs.files.push_back(QString("/pictures/new/wall.jpg"));
  button(16)->click();
  EXPECT_EQ(game().gameStrings[slot::wallpaperBitmapPath], "/pictures/new/wall.jpg");
  ASSERT_EQ(dialogs.openRequests.size(), 1u);
  EXPECT_EQ(dialogs.openRequests[0].title, " Open Bitmap");
  EXPECT_EQ(dialogs.openRequests[0].filter,
            "Picture (*.bmp;*.wmf;*.gif;*.jpg)|*.bmp;*.wmf;*.gif;*.jpg|All Files (*.*)|*.*");
  EXPECT_EQ(dialogs.openRequests[0].initialDirectory, "/pictures/old");
  // This path has 115 characters: the slash, 110 letters and the extension. It is refused with one
  // box and the previous path stays.
  dialogs.files.push_back("/" + QString(110, 'b') + ".bmp");
  button(16)->click();
  EXPECT_EQ(game().gameStrings[slot::wallpaperBitmapPath], "/pictures/new/wall.jpg");
  EXPECT_EQ(boxes.shown.size(), 1u);
  // An empty answer stands for a cancelled dialog, which must leave the path as it was and show no
  // further message.
  dialogs.files.push_back(std::nullopt);
  button(16)->click();
  EXPECT_EQ(game().gameStrings[slot::wallpaperBitmapPath], "/pictures/new/wall.jpg");
  // The title uses a colour: its button picks a colour instead.
  dialogs.colours.push_back(0x00AA00);
  button(17)->click();
  EXPECT_EQ(game().gameSettings[slot::titleBackColour], 0x00AA00);
  // The count stays at three, one for each wallpaper click, so the title's button opened no file
  // dialog.
  EXPECT_EQ(dialogs.openRequests.size(), 3u);
}

// The system sounds are two of a sound theme of the user's own, and no other.
class GenoptsSystemSounds : public GenoptsFixture {
 protected:
  // The data directories are pointed at a folder that does not exist, so that sound themes
  // installed on the machine cannot appear in the list. The theme is written below the fixture's
  // own XDG data home, and both must be in place before a window opens.
  void SetUp() override {
    GenoptsFixture::SetUp();
    environment.set("XDG_DATA_DIRS", QFile::encodeName(profile.filePath("none")));
    themes = profile.filePath("xdg/sounds/freedesktop/stereo");
    ASSERT_TRUE(QDir().mkpath(themes));
    ASSERT_TRUE(tavlero::test::writeToneWav(themes + "/bell.wav", 100));
    ASSERT_TRUE(tavlero::test::writeToneWav(themes + "/system-ready.wav", 100));
  }
  QString themes;
};

TEST_F(GenoptsSystemSounds, SystemSoundComboCompletesAndFillsTheWaveBox) {
  openOptions();
  QComboBox* system = combo(13);
  ASSERT_GE(system->count(), 2);
  EXPECT_EQ(system->completer()->caseSensitivity(), Qt::CaseInsensitive);
  const int ready = system->findText("system-ready");
  ASSERT_GE(ready, 0);
  system->setCurrentIndex(ready);
  EXPECT_EQ(textBox(9)->text(), themes + "/system-ready.wav");
  EXPECT_EQ(game().gameStrings[slot::soundFiles], "/sounds/wave0.wav");  // only "Add" stores
}

// The combo is first moved away from "bell" and the text box filled from another event. Both must
// then change when the list is refilled, so neither can pass by having kept its old value.
TEST_F(GenoptsSystemSounds, ListingOnlyAssignedSoundsShowsTheFirstSoundOfTheRefilledList) {
  openOptions();
  combo(13)->setCurrentIndex(combo(13)->findText("system-ready"));
  QListWidget* events = list(0);
  events->setCurrentRow(2);
  emit events->itemClicked(events->item(2));
  ASSERT_EQ(textBox(9)->text(), "/sounds/wave2.wav");
  box(4)->click();
  EXPECT_EQ(game().gameSettings[slot::assignedSystemSoundsOnly], 1);
  EXPECT_EQ(combo(13)->currentText(), "bell");
  EXPECT_EQ(textBox(9)->text(), themes + "/bell.wav");
  EXPECT_EQ(game().gameStrings[slot::soundFiles + 2], "/sounds/wave2.wav");  // only "Add" stores
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(GenoptsSystemSounds, AFirstSoundTooLongToStoreLeavesTheWaveBoxAfterTheMessage) {
  // This theme's name sorts first, and its sound's path passes 100 characters.
  const QString theme = profile.filePath("xdg/sounds/") + QString(80, 'a');
  ASSERT_TRUE(QDir().mkpath(theme));
  ASSERT_TRUE(tavlero::test::writeToneWav(theme + "/long.wav", 100));
  openOptions();
  box(4)->click();
  EXPECT_EQ(combo(13)->currentText(), "long");
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.startsWith("The directory or file name is too long for this version"));
  EXPECT_EQ(textBox(9)->text(), "/sounds/wave0.wav");
}

}  // namespace
}  // namespace tavlero::options::test

namespace tavlero::options::test {
namespace {

using GenoptsBaseQuotes = GenoptsQuotes;

// The fixture writes a library in the profile only, so the file found in the base directory must
// have been put there by the program. The second click returns to the profile, where importing is
// allowed again.
TEST_F(GenoptsBaseQuotes, BaseDirectoryIsTheUsersCopyOfTheProgramsLibrary) {
  game().gameStrings[slot::quotesDirectory] = storeState().dataDirPrefix;
  openOptions();
  ASSERT_TRUE(box(10)->isEnabled());
  box(10)->click();
  EXPECT_TRUE(box(10)->isChecked());
  const QString base = userDataDirectory() + "/";
  EXPECT_TRUE(base.startsWith(profile.filePath("xdg")));  // writable, not the program's folder
  EXPECT_EQ(game().gameStrings[slot::quotesDirectory], base);
  EXPECT_EQ(game().gameSettings[slot::quotesInBaseDir], 1);
  EXPECT_TRUE(QFileInfo(base + "Quotes.kvx").isFile());
  EXPECT_FALSE(button(35)->isEnabled());
  box(10)->click();  // back to the profile's own library
  EXPECT_EQ(game().gameStrings[slot::quotesDirectory], storeState().dataDirPrefix);
  EXPECT_EQ(game().gameSettings[slot::quotesInBaseDir], 0);
  EXPECT_TRUE(button(35)->isEnabled());
}

// Starts on the base directory with the profile's library gone. The click would clear the box, but
// there is nothing to switch to, so the box is checked again and the setting stays 1.
TEST_F(GenoptsBaseQuotes, NoLibraryInTheProfileSendsTheSwitchBack) {
  game().gameStrings[slot::quotesDirectory] = userDataDirectory() + "/";
  game().gameSettings[slot::quotesInBaseDir] = 1;
  QFile::remove(library);
  openOptions();
  ASSERT_TRUE(box(10)->isChecked());
  box(10)->click();
  EXPECT_TRUE(box(10)->isChecked());
  EXPECT_EQ(game().gameSettings[slot::quotesInBaseDir], 1);
}

}  // namespace
}  // namespace tavlero::options::test
