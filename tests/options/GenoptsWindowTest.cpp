/*
 * Drives the general options window through its own controls and compares what they show with the
 * game's settings and strings arrays. Controls are fetched by number from the fixture, and the
 * tests open the window after preparing whatever stored values they need. Combos, text boxes,
 * switches and colour choices write to the records at once, while the sound and music lists wait
 * for Accept. Answers for the colour, font and file dialogs are queued before the click that asks
 * for them, and message boxes and beeps are read back from the fixture. A closed window goes away
 * through a deferred delete, so a test that reopens it, or expects it gone, delivers that event
 * itself.
 */
#include "options/GenoptsFixture.h"
#include "platform/HelpTopics.h"
#include "platform/ProgramPaths.h"
#include "platform/RegistryTestSupport.h"
#include "store/DefaultProfiles.h"
#include "support/KeyPress.h"
#include "support/OptionButtonClicks.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace tavlero::options::test {
namespace {

using GenoptsWindow = GenoptsFixture;

TEST_F(GenoptsWindow, OpensOnceWithItsFourTabsAndTheStoredValues) {
  Genopts* w = openOptions();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(openOptions(), w);  // one window
  EXPECT_EQ(w->windowTitle(), "General Options");
  auto* tabs = w->findChild<QTabWidget*>("sstaboption");
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 4);
  EXPECT_EQ(tabs->tabText(0), "General");
  EXPECT_EQ(tabs->tabText(1), "Sound");
  EXPECT_EQ(tabs->tabText(2), "Text");
  EXPECT_EQ(tabs->tabText(3), "Appearance");
  EXPECT_EQ(tabs->currentIndex(), 0);

  // Pairs of combo number and the text it must show. Most of these combos store a row rather than
  // the text, so a wrong row in a list shows up here as the wrong caption.
  const std::pair<int, QString> combos[] = {{0, "Day"},   {1, "50"},           {2, "25"},
                                            {3, "100"},   {4, "100000"},       {5, "Long"},
                                            {6, "Slow"},  {7, "ACAuroraZone"}, {8, "Current"},
                                            {9, "1 - 4"}, {10, "0"},           {11, "8"},
                                            {12, "0"}};
  // The number streamed after the check names the failing control, since the loop line is the same
  // for all of them.
  for (const auto& [i, text] : combos) EXPECT_EQ(combo(i)->currentText(), text) << i;
  const std::pair<int, QString> texts[] = {{0, "Lucky Sevens"}, {1, "Spin"},     {2, "Bet"},
                                           {3, "Ann"},          {4, "Welcome"},  {5, "Spin now"},
                                           {6, "Money back"},   {7, "Jackpot"},  {8, "Win 0"},
                                           {9, "/sounds/wave0.wav"}, {10, "/music/track0.mid"}};
  for (const auto& [i, text] : texts) EXPECT_EQ(textBox(i)->text(), text) << i;
  EXPECT_TRUE(box(0)->isChecked());
  EXPECT_FALSE(box(1)->isChecked());
  EXPECT_TRUE(box(2)->isChecked());
  EXPECT_TRUE(box(8)->isChecked());
  EXPECT_TRUE(box(9)->isChecked());
  EXPECT_TRUE(option(0)->isChecked());  // wallpaper bitmap
  EXPECT_TRUE(option(3)->isChecked());  // title colour
  EXPECT_TRUE(option(4)->isChecked());  // spin button sample
  // Rows 12 and 11 are high rows of the wave and MIDI lists, so a list filled too short fails
  // here; item() gives null for a row that does not exist.
  EXPECT_EQ(list(1)->item(12)->text(), "/sounds/wave12.wav");
  EXPECT_EQ(list(3)->item(11)->text(), "/music/track11.mid");
  EXPECT_EQ(w->findChild<QLabel*>("labgenopts_1")->text(), "starting next Day");
  // The caption is derived from the speed class in combo 11, here 8, and the one in labgenopts_52
  // from the sample size in combo 10, here 0.
  EXPECT_EQ(w->findChild<QLabel*>("labgenopts_53")->text(), "'Fast PC'");
  EXPECT_EQ(w->findChild<QLabel*>("labgenopts_54")->text(), "Midi Unused");
  EXPECT_EQ(w->findChild<QLabel*>("labgenopts_52")->text(), "(Let Tavlero handle it)");
  EXPECT_EQ(button(26)->text(), "Save &Defaults Now");
  EXPECT_EQ(button(27)->text(), "&Restore Defaults");
  // Music off: the MIDI group waits for a device.
  EXPECT_FALSE(button(32)->isEnabled());
  EXPECT_TRUE(button(28)->isEnabled());
}

TEST_F(GenoptsWindow, FitsTheScreenWithAcceptOnIt) {
  // The pages are taller than a small screen: they scroll, and Accept stays
  // on the screen.
  Genopts* w = openOptions();
  ASSERT_NE(w, nullptr);
  // The available geometry leaves out the space taken by panels and docks, so it can be smaller
  // than the screen itself.
  const QRect room = w->screen()->availableGeometry();
  EXPECT_LE(w->height(), room.height());
  EXPECT_LE(w->width(), room.width());
  // The button is found by its raw caption, with the "&" of its mnemonic; a changed mnemonic would
  // leave this null and stop the test at the check below.
  QPushButton* accept = nullptr;
  for (QPushButton* button : w->findChildren<QPushButton*>())
    if (button->text() == QStringLiteral("&Accept")) accept = button;
  ASSERT_NE(accept, nullptr);
  // Accept may sit inside nested widgets, so its corner is mapped to window coordinates first. The
  // whole rectangle has to lie within the window, not just a part of it.
  const QRect onWindow(accept->mapTo(w, QPoint(0, 0)), accept->size());
  EXPECT_TRUE(w->rect().contains(onWindow));
  // The pages keep their places and what they show.
  auto* tabs = w->findChild<QTabWidget*>("sstaboption");
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->count(), 4);
  EXPECT_EQ(tabs->tabText(3), "Appearance");
  EXPECT_EQ(tabs->currentIndex(), 0);
}

// Both values are stored before the window opens, because the locks are checked as it comes up.
// The twelve paid spins are enough to lock the sample size in combo 10, by the rule of
// sampleSizeChangeable; the finished game accounts for the limit in combo 4 and the restore
// button.
TEST_F(GenoptsWindow, AFinishedGameLocksItsLimitAndTheRestore) {
  game().gameSettings[slot::gameOver] = 1;
  game().gameSettings[slot::paidSpinsPlayed] = 12;
  openOptions();
  EXPECT_FALSE(combo(4)->isEnabled());
  EXPECT_FALSE(button(27)->isEnabled());
  EXPECT_FALSE(combo(10)->isEnabled());
}

TEST_F(GenoptsWindow, EditsGoStraightIntoTheRecords) {
  openOptions();
  choose(1, "75");
  choose(6, "Fast");
  choose(11, "72");
  choose(4, "2147483647");
  choose(0, "Hour");
  type(0, "Golden Reels");
  type(4, QString(40, 'w'));  // cut and stored cut
  // The prize range has to be chosen before the caption is typed, as it decides which slot text
  // box 8 writes. "50 - 99" is range 4, so the text lands in winCaptions + 4 and the caption of
  // range 0 stays "Win 0".
  choose(9, "50 - 99");
  type(8, "Nice one");
  box(1)->click();
  box(2)->click();
  const SettingsArray& s = game().gameSettings;
  const StringsArray& t = game().gameStrings;
  // The chance, flash speed and reseed combos store the row chosen: "75" is row 3, "Fast" row 3
  // and "Hour" row 2. The speed class and the game limit store the number shown, 72 and
  // 2147483647.
  EXPECT_EQ(s[slot::spinUpChance], 3);
  EXPECT_EQ(s[slot::prizeFlashSpeed], 3);
  EXPECT_EQ(s[slot::speedClass], 72);
  EXPECT_EQ(s[slot::gameLimit], 2147483647);
  EXPECT_EQ(s[slot::reseedPeriod], 2);
  // Choosing a reseed period also records the time it starts from. The exact year depends on the
  // clock, so the test asks for no more than a plausible one.
  EXPECT_GT(s[slot::lastReseedYear], 2000);
  EXPECT_EQ(s[slot::sameSeedOnReturn], 1);
  EXPECT_EQ(s[slot::showStatsOnExit], 0);
  EXPECT_EQ(t[slot::gameTitle], "Golden Reels");
  EXPECT_EQ(t[slot::welcomeMessage], QString(30, 'w'));
  // The box has to show the cut text too, or the user would believe that all 40 characters were
  // kept.
  EXPECT_EQ(textBox(4)->text(), QString(30, 'w'));
  EXPECT_EQ(textBox(4)->toolTip(), "30 Characters or less");
  EXPECT_EQ(t[slot::winCaptions + 4], "Nice one");
  EXPECT_EQ(t[slot::winCaptions], "Win 0");
  EXPECT_EQ(Genopts::instance()->findChild<QLabel*>("labgenopts_53")->text(), "'Fast++++ PC'");
}

// An empty name is refused: one beep, the record stays as it was, and the box goes back to the
// stored text instead of staying empty.
TEST_F(GenoptsWindow, RefusedTextBeepsAndShowsTheStoredTextAgain) {
  openOptions();
  type(3, "");
  EXPECT_EQ(boxes.beeps, 1);
  EXPECT_EQ(textBox(3)->text(), "Ann");
  EXPECT_EQ(game().gameStrings[slot::playerName], "Ann");
}

TEST_F(GenoptsWindow, ColoursAndFontsThroughTheDialogService) {
  openOptions();
  dialogs.colours.push_back(0x00FF00);
  button(1)->click();                  // prize money colour
  // An empty optional plays the part of a cancelled dialog. It still uses up one queued answer, so
  // the answers must stand in the order of the clicks.
  dialogs.colours.push_back(std::nullopt);
  button(21)->click();                 // winning lines: cancelled
  dialogs.colours.push_back(0x123456);
  button(8)->click();                  // row 3 background
  dialogs.fonts.push_back(FontChoice{"Liberation Serif", 30, true, false});
  button(22)->click();                 // title font: only the name is kept
  // Button 25 sets the text colour of whichever sample button is chosen. With the bet button
  // chosen, the colour goes to its slot and the spin button's colour stays 0.
  option(5)->click();                  // the bet button
  dialogs.colours.push_back(0x0000FF);
  button(25)->click();
  const SettingsArray& s = game().gameSettings;
  EXPECT_EQ(s[slot::prizeMoneyColour], 0x00FF00);
  EXPECT_EQ(s[slot::winningLinesColour], 0);  // unchanged by the cancel
  EXPECT_EQ(s[slot::prizeRowBackColours + 2], 0x123456);
  EXPECT_EQ(game().gameStrings[slot::fontNames], "Liberation Serif");
  EXPECT_EQ(s[slot::betButtonTextColour], 0x0000FF);
  EXPECT_EQ(s[slot::spinButtonTextColour], 0);
  // Three accepted colours and the cancelled one make four requests; the font dialog is not among
  // them.
  EXPECT_EQ(dialogs.colourRequests, 4);
  EXPECT_EQ(combo(7)->currentText(), "ACUnderwaterClouds");  // the bet button's style
}

TEST_F(GenoptsWindow, SwitchesAndOptionButtons) {
  // Without a device the MIDI group is disabled, and click() on a disabled button does nothing, so
  // the checks on box 5 would fail.
  game().gameSettings[slot::midiDevice] = 1;  // music on: the MIDI group answers
  openOptions();
  // Background order 0: ticking chooses shuffle, unticking plays in order.
  box(5)->click();
  // The sign of the order tells shuffle (negative) from playing in turn (positive). A stored 0 has
  // no sign to flip, so ticking gives -1 and unticking then gives 1.
  EXPECT_EQ(game().gameSettings[slot::backgroundMidiOrder], -1);
  box(5)->click();
  EXPECT_EQ(game().gameSettings[slot::backgroundMidiOrder], 1);
  // Sound off keeps the quote-sound bit.
  box(8)->click();
  EXPECT_EQ(game().gameSettings[slot::soundFlags], 1);
  EXPECT_FALSE(button(28)->isEnabled());
  box(8)->click();
  // Bit 1 is the quote sound and bit 2 the sound switch: off leaves 1, and on again gives 1 + 2 =
  // 3.
  EXPECT_EQ(game().gameSettings[slot::soundFlags], 3);
  // Wallpaper colour chosen while a bitmap was in use starts black.
  option(1)->click();
  EXPECT_EQ(game().gameSettings[slot::wallpaperColour], 0);
  option(2)->click();
  // -1 means that no title colour is in use, which is also how the wallpaper slot marks a bitmap.
  // Any other value, 0 for black included, is a colour.
  EXPECT_EQ(game().gameSettings[slot::titleBackColour], -1);
  box(3)->click();
  EXPECT_EQ(game().gameSettings[slot::bigPictures], 1);
  // Big pictures take the place of the quotes, so both the quote switch and the thumbnails button
  // go dead.
  EXPECT_FALSE(box(6)->isEnabled());
  EXPECT_FALSE(button(5)->isEnabled());
}

// A click only changes the sign, and the size of the number is the position reached: 3 becomes -3
// and returns to 3, while -5 becomes 5 and returns to -5. Starting again at 1 or -1 would lose the
// place in the music.
TEST_F(GenoptsWindow, TheShuffleBoxFlipsTheOrderAndKeepsTheTrackOrStepReached) {
  game().gameSettings[slot::midiDevice] = 1;  // music on: the MIDI group answers
  const struct {
    int stored;
    bool ticked;
    int afterClick, afterSecondClick;
  } cases[] = {
      {3, false, -3, 3},  // in turn, at track 3
      {-5, true, 5, -5},  // shuffled, five steps on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // The order is stored before opening because the tick is taken from it: negative shows ticked.
    game().gameSettings[slot::backgroundMidiOrder] = c.stored;
    openOptions();
    EXPECT_EQ(box(5)->isChecked(), c.ticked);
    box(5)->click();
    EXPECT_EQ(game().gameSettings[slot::backgroundMidiOrder], c.afterClick);
    box(5)->click();
    EXPECT_EQ(game().gameSettings[slot::backgroundMidiOrder], c.afterSecondClick);
    Genopts::instance()->close();
    // close() leaves the deletion to a deferred event. Without delivering it here, the next round
    // could get the old window, which still shows the previous order.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The wallpaper, title and sample-button options stay chosen on a second
// click, and the settings keep the choice shown.
TEST_F(GenoptsWindow, ChosenOptionsStayChosen) {
  Genopts* w = openOptions();
  auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("sstaboption"));
  ASSERT_NE(tabs, nullptr);
  // The option buttons are on this page, so it is brought to the front before they are clicked.
  tabs->setCurrentIndex(3);  // "Appearance"
  // Options 0 to 5 form three pairs, for the wallpaper, the title and the sample button, which
  // makes the six expected here.
  EXPECT_EQ(tavlero::test::ExpectChosenOptionsStayChosen(*w, "general options"), 6);
  EXPECT_NE(game().gameSettings[slot::wallpaperColour], -1);
  EXPECT_NE(game().gameSettings[slot::titleBackColour], -1);
}

TEST_F(GenoptsWindow, ListPairsKeepTheirRowsAndAddChecksThePath) {
  openOptions();
  list(0)->setCurrentRow(8);
  // setCurrentRow() moves the selection but sends no itemClicked, so the click is sent by hand.
  // That signal makes the paired list follow and fills the path box.
  emit list(0)->itemClicked(list(0)->item(8));
  EXPECT_EQ(list(1)->currentRow(), 8);
  EXPECT_EQ(textBox(9)->text(), "/sounds/wave8.wav");
  // 1 + 120 + 4 = 125 characters, over the 100 that CheckPathLength allows. The refusal shows one
  // box and leaves the row as it was.
  textBox(9)->setText("/" + QString(120, 'x') + ".wav");
  button(29)->click();  // Add: too long, refused
  EXPECT_EQ(list(1)->item(8)->text(), "/sounds/wave8.wav");
  ASSERT_EQ(boxes.shown.size(), 1u);
  textBox(9)->setText("/sounds/new.wav");
  button(29)->click();
  EXPECT_EQ(list(1)->item(8)->text(), "/sounds/new.wav");
  // In the MIDI pair the roles are turned round: the click goes to list 3, the one with the paths,
  // and list 2 follows.
  list(3)->setCurrentRow(5);
  emit list(3)->itemClicked(list(3)->item(5));
  EXPECT_EQ(list(2)->currentRow(), 5);
  EXPECT_EQ(textBox(10)->text(), "/music/track5.mid");
  // Nothing reaches the slots before "&Accept".
  EXPECT_EQ(game().gameStrings[slot::soundFiles + 8], "/sounds/wave8.wav");
  // Clear works on the row still selected in the wave lists. Accept then writes the list as it
  // stands, so the slot ends up empty and "/sounds/new.wav" is never stored.
  button(30)->click();  // wave Clear on row 8
  button(0)->click();
  EXPECT_EQ(game().gameStrings[slot::soundFiles + 8], "");
  EXPECT_EQ(panelOpenings, 1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The instance is null only once the deferred delete has run, so the line above has to come
  // first.
  EXPECT_EQ(Genopts::instance(), nullptr);
}

TEST_F(GenoptsWindow, HallOfFameFolderOnlyFromAHallfameFile) {
  openOptions();
  game().gameStrings[slot::hallOfFameDirectory] = "/old/";
  dialogs.files.push_back(std::nullopt);  // cancel
  button(4)->click();
  EXPECT_EQ(game().gameStrings[slot::hallOfFameDirectory], "/old/");
  dialogs.files.push_back(QString("/data/games/Readme.txt"));
  button(4)->click();
  EXPECT_EQ(game().gameStrings[slot::hallOfFameDirectory], "/old/");
  dialogs.files.push_back(QString("/data/games/Hallfame.kvx"));
  button(4)->click();
  EXPECT_EQ(game().gameStrings[slot::hallOfFameDirectory], "/data/games/");
  EXPECT_EQ(dialogs.openRequests.back().title, "Open Hallfame.kvx");
}

TEST_F(GenoptsWindow, SampleSizeBackToZeroKeepsTheExactReturn) {
  // Each slot gets a value of its own, 40 plus its number, so two slots swapped on the way back
  // would be noticed.
  for (int s = slot::returnWhole; s <= slot::noPrizeChanceFraction; ++s) game().gameSettings[s] = 40 + s;
  // The loaded settings are what a sample size of 0 goes back to, so the copy is made after the
  // slots are filled and before the window opens.
  game().loadedGameSettings = game().gameSettings;
  Genopts* w = openOptions();
  choose(10, "50000");
  EXPECT_EQ(game().gameSettings[slot::monteCarloSpins], 50000);
  EXPECT_TRUE(w->recalculationDue());
  EXPECT_EQ(w->findChild<QLabel*>("labgenopts_52")->text(), "(A shortish wait)");
  choose(10, "0");
  EXPECT_FALSE(w->recalculationDue());
  // The arrays are compared whole, so a change left behind in any slot fails, not just in the
  // return figures.
  EXPECT_EQ(game().gameSettings, game().loadedGameSettings);
}

TEST_F(GenoptsWindow, SaveAndRestoreDefaultsByTwoClicks) {
  openOptions();
  // Saving asks for a second click only when it would replace saved defaults, and here there are
  // none to lose.
  button(26)->click();  // nothing saved yet: saves at once
  EXPECT_TRUE(HasSavedDefaults());
  type(0, "Changed Title");
  choose(6, "None");
  // The first click only arms the button: the caption becomes a question and combo 8 moves to
  // "Saved", while the changed title stays. The second click does the restoring.
  button(27)->click();
  EXPECT_EQ(button(27)->text(), "<= &Saved or Generic?");
  EXPECT_EQ(combo(8)->currentText(), "Saved");
  EXPECT_EQ(game().gameStrings[slot::gameTitle], "Changed Title");
  button(27)->click();
  EXPECT_EQ(game().gameStrings[slot::gameTitle], "Lucky Sevens");
  EXPECT_EQ(textBox(0)->text(), "Lucky Sevens");
  EXPECT_EQ(combo(6)->currentText(), "Slow");
  EXPECT_EQ(button(27)->text(), "Defaults Restored");
  // A tab change disarms.
  button(26)->click();
  // Defaults exist by now, so this click arms the button instead of saving.
  EXPECT_EQ(button(26)->text(), "S&ure?");
  Genopts::instance()->findChild<QTabWidget*>("sstaboption")->setCurrentIndex(2);
  EXPECT_EQ(button(26)->text(), "Save &Defaults Now");
}

// "Saved" needs saved defaults. Without them the combo returns to "Current", stored as 1, and its
// tooltip says what to do first.
TEST_F(GenoptsWindow, ChoosingSavedWithoutSavedDefaultsShowsCurrent) {
  openOptions();
  choose(8, "Saved");
  EXPECT_EQ(combo(8)->currentText(), "Current");
  EXPECT_EQ(combo(8)->toolTip(), "First click Save Defaults Now!");
  EXPECT_EQ(game().gameSettings[slot::newGameProfile], 1);
}

TEST_F(GenoptsWindow, ThumbnailsOpenTheQuoteEditor) {
  // The thumbnails button is enabled only with a quotes folder stored, so one is set before the
  // window opens.
  game().gameStrings[slot::quotesDirectory] = storeState().dataDirPrefix;
  int editorOpenings = 0;
  // Counting the call takes the place of opening the editor. The counter is a local of this test,
  // so the opener must not be called after the test ends.
  setWindowOpener(FlowWindow::QuoteEditor, [&](int) { ++editorOpenings; });
  openOptions();
  ASSERT_TRUE(button(5)->isEnabled());
  button(5)->click();
  EXPECT_EQ(editorOpenings, 1);
}

}  // namespace
}  // namespace tavlero::options::test

namespace tavlero::options::test {
namespace {

TEST_F(GenoptsFixture, EscapePressesAccept) {
  Genopts* w = openOptions();
  // The row is changed directly, without the path box and Add, to leave an edit that only Accept
  // would store.
  list(1)->item(3)->setText("/sounds/picked.wav");
  QShortcut* escape = nullptr;
  for (QShortcut* s : w->findChildren<QShortcut*>())
    if (s->key() == QKeySequence(Qt::Key_Escape)) escape = s;
  ASSERT_NE(escape, nullptr);
  // Sending the shortcut's signal needs no keyboard focus or active window. The panel opening and
  // the stored path together show that Escape accepts rather than discards.
  emit escape->activated();
  EXPECT_EQ(panelOpenings, 1);
  EXPECT_EQ(game().gameStrings[slot::soundFiles + 3], "/sounds/picked.wav");
}

// The sample size's tooltip sends the user to the Monte Carlo selection in
// Help (F1): F1 on its tab opens the page that explains it, and without a
// viewer a box says where that page is.
TEST_F(GenoptsWindow, F1OnTheGeneralTabExplainsTheMonteCarloSelection) {
  tavlero::test::FakeDesktop desktop;
  Genopts* w = openOptions();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(combo(10)->toolTip().contains("Monte Carlo selection in Help (F1)"));
  ASSERT_TRUE(tavlero::test::pressInActiveWindow(*w, Qt::Key_F1));
  ASSERT_EQ(desktop.opened.size(), 1);
  // The path handed to the desktop must be a file that can really be read, so the page is opened
  // and searched. The search runs on the raw text, so a line break inside the phrase would make it
  // fail.
  QFile page(desktop.opened[0]);
  ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << desktop.opened[0].toStdString();
  const QString text = QString::fromUtf8(page.readAll());
  EXPECT_TRUE(text.contains("The Monte Carlo selection"));
  EXPECT_TRUE(text.contains("50000000"));
  desktop.viewerFound = false;
  // Earlier boxes are dropped so that the count below is that of the second key press alone.
  boxes.shown.clear();
  ASSERT_TRUE(tavlero::test::pressInActiveWindow(*w, Qt::Key_F1));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, NoHelpViewerText(desktop.opened[0]));
}

}  // namespace
}  // namespace tavlero::options::test
