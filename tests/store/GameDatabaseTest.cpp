/*
 * Saves and loads a whole game definition through a real database file in a temporary profile and
 * checks what ends up in memory, in the file and in message boxes. A test usually adjusts
 * original, writes it with createFile, then runs load() or SaveGameInputs() on the shared game()
 * and play() state. load() empties game() first, so the values seen afterwards come from the file,
 * but it leaves play() alone, so tests set returnAlteredFlag themselves. Stored cells are read
 * with plain SQL, which keeps those checks independent of the loading code.
 */
#include "store/ChangeTracking.h"
#include "store/GameDatabaseFixture.h"
#include "store/GameLoadSteps.h"
#include "platform/DatabaseTestFiles.h"

using namespace tavlero;
using namespace tavlero::slot;
using tavlero::test::GameDatabaseTest;

// The file starts with an empty definition, so the distinct values read back can only have been
// put there by the save.
TEST_F(GameDatabaseTest, SaveThenLoadKeepsEveryRecord) {
  createFile(GameDefinition{});
  game() = original;
  // With the flag at -1 and the loaded settings equal to the current ones, the return counts as
  // unaltered and is stored with its own sign.
  play().returnAlteredFlag = -1;
  game().loadedGameSettings = original.gameSettings;
  ASSERT_TRUE(SaveGameInputs());
  ASSERT_TRUE(load());
  EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();
  const GameDefinition& g = game();
  EXPECT_EQ(g.pictureCount, original.pictureCount);
  EXPECT_EQ(g.substitutesFor, original.substitutesFor);
  EXPECT_EQ(g.substituteReels, original.substituteReels);
  EXPECT_EQ(g.reelStrips, original.reelStrips);
  EXPECT_EQ(g.reelPictureCounts, original.reelPictureCounts);
  EXPECT_EQ(g.prizeTable, original.prizeTable);
  EXPECT_EQ(g.gameSettings, original.gameSettings);
  EXPECT_EQ(g.loadedGameSettings, original.gameSettings);
  EXPECT_EQ(g.freeGamesParams, original.freeGamesParams);
  EXPECT_EQ(g.freeSpinsParams, original.freeSpinsParams);
  EXPECT_EQ(g.featurePictureOrder, original.featurePictureOrder);
  EXPECT_EQ(g.savedDefaultSettings, original.savedDefaultSettings);
  EXPECT_EQ(g.gameStrings, original.gameStrings);
  EXPECT_EQ(g.savedDefaultStrings, original.savedDefaultStrings);
  EXPECT_TRUE(storeState().databasePath.isEmpty());
  // Setting n is in row 345 + n of the Lorng column, counted from 1: row 537 holds setting 192 and
  // row 380 setting 35.
  EXPECT_EQ(lorngRow(537).toInt(), kPayRulesFormatVersion);
  EXPECT_EQ(lorngRow(380).toInt(), original.gameSettings[randomSeed]);
  EXPECT_FALSE(QFile::exists(profile.filePath("Compacted.kvx")));
  EXPECT_FALSE(QFile::exists(profile.filePath("Testcopy.kvx")));
}

// The sign of the stored return is the mark. An altered return is written negative and the flag
// becomes 1, while the value in memory stays positive for the running game.
TEST_F(GameDatabaseTest, ReturnGuardMarksAnAlteredReturnOnlyInTheFile) {
  original.gameSettings[returnWhole] = 95;
  createFile(original);
  play().returnAlteredFlag = -1;
  ASSERT_TRUE(load());
  ASSERT_TRUE(SaveGameInputs());
  EXPECT_EQ(play().returnAlteredFlag, -1);
  EXPECT_EQ(lorngRow(345 + returnWhole).toInt(), 95);

  // The load left 95 as the baseline, so 97 under a flag of -1 is an alteration, and the cell
  // becomes -97.
  game().gameSettings[returnWhole] = 97;  // recalculated without a new game
  ASSERT_TRUE(SaveGameInputs());
  EXPECT_EQ(play().returnAlteredFlag, 1);
  EXPECT_EQ(lorngRow(345 + returnWhole).toInt(), -97);
  EXPECT_EQ(game().gameSettings[returnWhole], 97);

  // Resetting the flag proves that the 1 seen after the load was worked out from the negative cell
  // and not left over from the save.
  play().returnAlteredFlag = -1;
  ASSERT_TRUE(load());
  EXPECT_EQ(game().gameSettings[returnWhole], 97);
  EXPECT_EQ(play().returnAlteredFlag, 1);
  EXPECT_TRUE(boxes.shown.empty());
}

// A flag of 1 has the return stored negative, so a save that stops at the open must not leave -90
// in the settings.
TEST_F(GameDatabaseTest, FailedOpenKeepsTheReturnPositiveInMemory) {
  game() = original;
  game().gameSettings[returnWhole] = 90;
  play().returnAlteredFlag = 1;
  EXPECT_FALSE(SaveGameInputs());  // no file in the profile
  EXPECT_EQ(game().gameSettings[returnWhole], 90);
  EXPECT_FALSE(QFile::exists(dbPath())) << "an open never creates the file";
}

TEST_F(GameDatabaseTest, NewGameTakesTheReturnAsItsBaseline) {
  createFile(original);
  ASSERT_TRUE(load());
  // A flag of 0 makes the save accept the current return: 88 goes into the loaded settings too,
  // the cell stays positive and the flag moves on to -1.
  play().returnAlteredFlag = 0;
  game().gameSettings[returnWhole] = 88;
  ASSERT_TRUE(SaveGameInputs());
  EXPECT_EQ(play().returnAlteredFlag, -1);
  EXPECT_EQ(game().loadedGameSettings[returnWhole], 88);
  EXPECT_EQ(lorngRow(345 + returnWhole).toInt(), 88);
}

TEST_F(GameDatabaseTest, MissingMediaFallsBackToTheDefaults) {
  // Sound and MIDI names share one run of indices, so this loop removes both kinds of media.
  for (int n = soundFiles; n < midiFiles + kMidiFileCount; ++n) QFile::remove(original.gameStrings[n]);
  // The intro is the only default present. The sound names still change to their defaults, but the
  // sound flags drop to 0, while the MIDI device keeps its 1.
  QFile midi(programDir.filePath("intro.mid"));
  ASSERT_TRUE(midi.open(QIODevice::WriteOnly));
  midi.write(QByteArray(2048, 'm'));
  midi.close();
  original.gameSettings[soundFlags] = 3;
  original.gameSettings[midiDevice] = 1;
  // 40000 is more than a signed 16-bit number can hold, and it comes back as 32767.
  original.gameSettings[quoteCount] = 40000;
  createFile(original);
  ASSERT_TRUE(load());
  EXPECT_EQ(game().gameSettings[soundFlags], 0) << "no default spin sound either";
  EXPECT_EQ(game().gameStrings[soundFiles], programDir.filePath("spin.wav"));
  EXPECT_EQ(game().gameStrings[soundFiles + 12], programDir.filePath("5000.wav"));
  EXPECT_EQ(game().gameSettings[midiDevice], 1) << "the default intro exists";
  EXPECT_EQ(game().gameStrings[midiFiles], programDir.filePath("intro.mid"));
  EXPECT_EQ(game().gameSettings[quoteCount], 32767);
  EXPECT_TRUE(boxes.shown.empty());
}

// A program moved (or installed) after the profile stored its paths: each
// name that is a file of the program directory is found there, silently,
// and nothing counts as a change of the game.
TEST_F(GameDatabaseTest, PathsIntoAMovedProgramDirectoryAreFoundThere) {
  for (const char* name : {"news.jpg", "spin.wav", "chgbet.wav", "intro.mid"}) {
    QFile f(programDir.filePath(QLatin1String(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(2048, 'x'));
  }
  // This directory is never created, so the stored paths lead nowhere and only their last part can
  // match a program file.
  const QString oldPlace = home.filePath("moved-away/share/tavlero/");
  original.gameStrings[wallpaperBitmapPath] = oldPlace + "news.jpg";
  original.gameStrings[titleBitmapPath] = oldPlace + "news.jpg";
  original.gameStrings[soundFiles] = oldPlace + "spin.wav";
  // A backslash is an ordinary character in a Linux file name, so the lookup has to split at it as
  // well to arrive at chgbet.wav.
  original.gameStrings[soundFiles + 1] = "C:\\Tavlero\\chgbet.wav";  // stored by a copy on another system
  original.gameStrings[soundFiles + 2] = oldPlace + "gone.wav";        // the program has no such file
  original.gameStrings[midiFiles] = oldPlace + "intro.mid";
  const QString kept = original.gameStrings[soundFiles + 3];          // still where it was
  original.gameSettings[soundFlags] = 3;
  original.gameSettings[midiDevice] = 1;
  createFile(original);
  ASSERT_TRUE(load());
  const StringsArray& strings = game().gameStrings;
  EXPECT_EQ(strings[wallpaperBitmapPath], programDir.filePath("news.jpg"));
  EXPECT_EQ(strings[titleBitmapPath], strings[wallpaperBitmapPath]);  // the title stays merged with the wallpaper
  EXPECT_EQ(strings[soundFiles], programDir.filePath("spin.wav"));
  EXPECT_EQ(strings[soundFiles + 1], programDir.filePath("chgbet.wav"));
  EXPECT_EQ(strings[soundFiles + 2], "");  // gone, as any missing file
  EXPECT_EQ(strings[soundFiles + 3], kept);
  EXPECT_EQ(strings[midiFiles], programDir.filePath("intro.mid"));
  // One missing sound does not switch sound off; the flags fell to 0 above, where the spin sound
  // had no default file either.
  EXPECT_EQ(game().gameSettings[soundFlags], 3);
  EXPECT_EQ(game().gameSettings[midiDevice], 1);
  EXPECT_EQ(game().gameSettings, game().loadedGameSettings);
  EXPECT_FALSE(CheckGameDefinitionChanged());
  EXPECT_TRUE(boxes.shown.empty());
}

TEST(ProgramFileInPlaceOf, KeepsWhatIsNoMovedProgramFile) {
  QTemporaryDir programDir, elsewhere;
  test::ScopedEnvironment environment("TAVLERO_SHARE_DIR", QFile::encodeName(programDir.path()));
  QFile shipped(programDir.filePath("news.jpg"));
  ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
  shipped.write("x");
  shipped.close();
  ASSERT_TRUE(QDir(programDir.path()).mkdir("help"));
  // It has the same name as the shipped file, so only the fact that it exists at its own path can
  // keep it from being replaced.
  QFile own(elsewhere.filePath("news.jpg"));
  ASSERT_TRUE(own.open(QIODevice::WriteOnly));
  own.write("y");
  own.close();
  EXPECT_EQ(ProgramFileInPlaceOf(""), "");
  EXPECT_EQ(ProgramFileInPlaceOf(own.fileName()), own.fileName());  // the user's own file stays
  // Nothing follows the last slash, and an empty name joined to the program directory would give
  // the directory itself.
  EXPECT_EQ(ProgramFileInPlaceOf("/gone/"), "/gone/");
  EXPECT_EQ(ProgramFileInPlaceOf("/gone/help"), "/gone/help");  // a directory is no file
  EXPECT_EQ(ProgramFileInPlaceOf("/gone/.."), "/gone/..");
  // The whole last part must match; a name that merely begins like a shipped file is left alone.
  EXPECT_EQ(ProgramFileInPlaceOf("news.jpg.old"), "news.jpg.old");
  EXPECT_EQ(ProgramFileInPlaceOf("/gone/news.jpg"), programDir.filePath("news.jpg"));
}

// Text in a number cell is found once, at the open, as damage: the repair
// question comes before anything is read.
TEST_F(GameDatabaseTest, TextInANumberCellIsDamageAndAsksForTheRepair) {
  createFile(original);
  // The inner quotes make this an SQL text value in a column that otherwise holds numbers here.
  setLorngRow(345 + savedCash, "'lots'");
  // Taken after the edit, so both later comparisons are with the damaged bytes: the refused file
  // and the copy kept by the repair.
  const QByteArray damaged = test::fileBytes(dbPath());
  boxes.queue(MessageAnswer::No);
  EXPECT_FALSE(load());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.endsWith("Attempt to Repair it?"));
  EXPECT_EQ(test::fileBytes(dbPath()), damaged) << "a refused file is left as it was";

  boxes.shown.clear();
  boxes.queue(MessageAnswer::Yes);
  ASSERT_TRUE(load());
  EXPECT_EQ(game().gameSettings[savedCash], 0);  // the cell became 0; every other value kept its row
  EXPECT_EQ(game().gameSettings[gameLimit], original.gameSettings[gameLimit]);
  EXPECT_EQ(test::fileBytes(profile.filePath("Slotdata.damaged.kvx")), damaged);
}

// The file is a database but has no Inpoot table, so the load fails with one error box and leaves
// the file in place.
TEST_F(GameDatabaseTest, DatabaseWithoutItsTableIsReportedOnce) {
  ASSERT_FALSE(createDatabaseFile(dbPath()).pending());
  EXPECT_FALSE(load());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.startsWith("The following Error occurred:"));
  EXPECT_TRUE(QFile::exists(dbPath()));
}

TEST_F(GameDatabaseTest, FirstLoadOfTheShippedDataAppliesTheGenericProfile) {
  // The fixture sets this flag to 0, which keeps the other tests out of this step. The two
  // settings below start at 0 so that the profile's changes show.
  original.gameSettings[baseDataFlag] = 1;
  original.gameSettings[speedClass] = 0;
  original.gameSettings[allWinsPay] = 0;
  createFile(original);
  ASSERT_TRUE(load());
  EXPECT_EQ(game().gameSettings[allWinsPay], 1);
  EXPECT_EQ(game().gameSettings[newGameProfile], 1);
  EXPECT_GT(game().gameSettings[speedClass], 0);
  EXPECT_EQ(game().gameStrings[gameTitle], "Tavlero_Game!");
  EXPECT_TRUE(QDir(home.filePath("data")).exists()) << "the file association was registered in the user's data";
}

TEST(RestoredMoneyBackStepBet, PreviousBetComesBack) {
  // The earlier bet is the number of whole hundreds: 503 gives 5 and 2503 gives 25, with the rest
  // dropped. 25, 30 and 5 hold no hundreds and come back unchanged.
  const int cases[][2] = {{503, 5}, {103, 1}, {1005, 10}, {2503, 25}, {25, 25}, {30, 30}, {5, 5}};
  for (const auto& c : cases) EXPECT_EQ(RestoredMoneyBackStepBet(c[0]), c[1]) << c[0];
}

TEST_F(GameDatabaseTest, PendingFreeSequenceRestoresTheMoneyBackStep) {
  createFile(original);
  game() = original;
  game().gameSettings[moneyBackSpins] = 10;
  game().gameSettings[moneyBackStep] = 3;
  // Step s has its bet at moneyBackStepBets + s - 1, so step 3 uses + 2. With free spins pending,
  // the save turns 503 back into 5, both in memory and in the file.
  game().gameSettings[moneyBackStepBets + 2] = 503;
  play().freeSpinsCount = 2;
  play().returnAlteredFlag = -1;
  game().loadedGameSettings = game().gameSettings;
  ASSERT_TRUE(SaveGameInputs());
  EXPECT_EQ(game().gameSettings[moneyBackStepBets + 2], 5);
  EXPECT_EQ(lorngRow(345 + moneyBackStepBets + 2).toInt(), 5);
}
