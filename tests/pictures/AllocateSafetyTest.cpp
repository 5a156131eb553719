// Allocate never loses a game: a previous game that cannot be archived is
// kept beside, the data directory changes exactly when the save directory can
// take the new game, and the Hall of Fame named by a foreign profile is used
// only where the program keeps Hall of Fame databases.
#include "pictures/AllocateFixture.h"

#include "pictures/DirectoryPaths.h"
#include "pictures/HallLocation.h"
#include "pictures/NumberedBitmaps.h"
#include "platform/ProgramPaths.h"

namespace tavlero::pictures {
namespace {

using test::AllocateFixture;

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE leaves the function on failure and therefore needs a void one; it ends this helper,
// not the test that called it.
void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Shown when the stored Hall of Fame location is not accepted; the tests below look for this text
// to tell whether the user was asked.
const QString kInvalidHallQuestion =
    "The Hall_Of_Fame name in Slotdata.kvx in the new directory is invalid. Would you like to try the current name?";

TEST_F(AllocateFixture, ADirectoryWithoutAGameGetsACopyAndBecomesTheDataDirectory) {
  // No answer is queued, because a directory without pictures or a game gives no reason to ask.
  allocate();
  EXPECT_TRUE(shown().isEmpty());
  EXPECT_EQ(contents(saveFile("Slotdata.kvx")), contents(data.filePath("Slotdata.kvx")));
  // Picture numbers start at 1 and the vector at 0, so file k is compared with pictures[k - 1].
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(QImage(saveFile(numberedBitmapName(k))).pixel(5, 5), pictures[k - 1].pixel(5, 5));
  EXPECT_EQ(storeState().dataDirPrefix, save.path() + "/");
  EXPECT_EQ(storeState().previousDataDir, data.path() + "/");
  EXPECT_TRUE(state.picturesAllocated && state.allocationAccepted && !state.allocationFatal);
  EXPECT_EQ(game().gameSettings[slot::screenFlowState], 5);
  // The copy is no previous game: a second Allocate archives nothing.
  boxes.queue(MessageAnswer::Yes);
  allocate();
  EXPECT_EQ(shown(), QStringList{"Any bitmap files previously used by the game in the directory name on the "
                                 "Allocate Button will be killed. Clicking Yes will also commit to new reel "
                                 "distributions"});
  // No Hall of Fame was put here; hallRows gives an empty list both for a database without rows
  // and for one it cannot open.
  EXPECT_TRUE(hallRows(save.path()).empty());
}

TEST_F(AllocateFixture, NumberedPicturesOfAnotherSetAreDeletedOnlyAfterAQuestion) {
  // The names leave a gap at 3 and include a two-digit number, so a deletion that counts upwards
  // until a file is missing would not pass.
  for (const char* name : {"1.bmp", "2.bmp", "4.bmp", "5.bmp", "12.bmp"}) writeBytes(saveFile(name), QByteArray(2048, 'x'));
  boxes.queue(MessageAnswer::No);
  allocate();
  EXPECT_FALSE(state.allocationAccepted);
  EXPECT_EQ(shown().size(), 1);
  EXPECT_EQ(countNumberedBitmaps(save.path()), 5);
  boxes.queue(MessageAnswer::Yes);
  allocate();
  // 4, 5 and 12 are deleted, 1 and 2 replaced and 3 added, which takes the count from five to
  // three.
  EXPECT_EQ(countNumberedBitmaps(save.path()), 3);
  EXPECT_FALSE(QFile::exists(saveFile("12.bmp")));
  // The old file was filled with the letter x and is no image, so one that loads must be the new
  // picture.
  EXPECT_FALSE(QImage(saveFile("2.bmp")).isNull());
}

TEST_F(AllocateFixture, TwoPicturesAreRefused) {
  // The fixture fills three places, so emptying one leaves two, just below the minimum.
  state.board.empty(3);
  allocate();
  EXPECT_EQ(shown(), QStringList{"Need three images or more!"});
  EXPECT_FALSE(QFile::exists(saveFile("1.bmp")));
  EXPECT_FALSE(state.picturesAllocated);
}

TEST_F(AllocateFixture, ADirectoryTooLongToStoreIsRefusedNotCut) {
  // The last part alone has 120 characters, so the path passes the limit of 100 wherever the
  // temporary directory lies.
  const QString deep = save.filePath(QString(120, QLatin1Char('d')));
  ASSERT_TRUE(QDir().mkpath(deep));
  state.saveDirectory = deep;
  allocate();
  ASSERT_EQ(shown().size(), 1);
  EXPECT_TRUE(shown()[0].contains("longer than 100 characters"));
  EXPECT_FALSE(state.allocationAccepted);
  EXPECT_EQ(countNumberedBitmaps(deep), 0);
  EXPECT_EQ(storeState().dataDirPrefix, data.path() + "/");
}

TEST_F(AllocateFixture, TheGenericDefaultProfileIsChangedOnlyWhenTheUserInsists) {
  const QString generic = defaultProfileDirectory();
  ASSERT_TRUE(QDir().mkpath(generic));
  // The closing slash makes the text differ from the default path, so the question must rest on a
  // comparison of directories.
  state.saveDirectory = generic + "/";
  boxes.queue(MessageAnswer::No);
  allocate();
  EXPECT_EQ(shown(), QStringList{"It is not recommended that the generic default configuration is changed. Are you "
                                 "sure you want to continue?"});
  EXPECT_FALSE(state.allocationAccepted);
  EXPECT_EQ(countNumberedBitmaps(generic), 0);
  // A directory the window made itself is never asked about.
  boxes.shown.clear();
  // The directory is the same as before; only this flag changes, and no answer is queued because
  // no question may come.
  state.saveDirPreexisting = false;
  allocate();
  EXPECT_TRUE(shown().isEmpty());
  EXPECT_EQ(countNumberedBitmaps(generic), 3);
}

TEST_F(AllocateFixture, AFailedPictureWriteStaysInTheWindowAndSwitchesNothing) {
  // This directory is never created, so the first picture cannot be written, and the error is
  // followed by the advice on permissions.
  state.saveDirectory = save.filePath("gone");
  allocate();
  ASSERT_EQ(shown().size(), 2);
  EXPECT_TRUE(shown()[0].startsWith("The following Error occurred:"));
  EXPECT_EQ(shown()[1], "Please check file permissions in the selected directory and retry!");
  EXPECT_TRUE(state.allocationFatal);
  EXPECT_FALSE(state.picturesAllocated);
  EXPECT_EQ(storeState().dataDirPrefix, data.path() + "/");
}

TEST_F(AllocateFixture, AMissingCurrentGameIsReportedAsSuchAndSwitchesNothing) {
  // The save directory stays writable, so the failure lies in copying the game and not in the
  // pictures.
  ASSERT_TRUE(QFile::remove(data.filePath("Slotdata.kvx")));
  allocate();
  ASSERT_FALSE(shown().isEmpty());
  EXPECT_EQ(shown().last(), "Slotdata.kvx could not be copied into " + save.path() +
                                ". Please check file permissions in the selected directory and retry!");
  EXPECT_TRUE(state.allocationFatal);
  EXPECT_FALSE(state.picturesAllocated);
  EXPECT_EQ(storeState().dataDirPrefix, data.path() + "/");
}

TEST_F(AllocateFixture, AnUnreadablePreviousGameIsSetAsideAndReplaced) {
  const QByteArray damaged(4096, '#');
  writeBytes(saveFile("Slotdata.kvx"), damaged);
  // The answers follow the order of the questions; each No declines a repair, which leaves the
  // damaged file to be set aside.
  boxes.answers = {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::No};  // Hall question; no repair
  allocate();
  ASSERT_FALSE(shown().isEmpty());
  EXPECT_TRUE(shown().last().startsWith(
      "Slotdata.kvx in new directory has been corrupted, data cannot be written to Hall_Of_Fame."));
  EXPECT_EQ(contents(saveFile("Slotdata.bak.kvx")), damaged);
  EXPECT_TRUE(shown().last().contains(saveFile("Slotdata.bak.kvx")));
  // The damaged file did not stop the switch: its place is taken by an exact copy of the current
  // game.
  EXPECT_EQ(contents(saveFile("Slotdata.kvx")), contents(data.filePath("Slotdata.kvx")));
  EXPECT_EQ(storeState().dataDirPrefix, save.path() + "/");
  EXPECT_FALSE(state.allocationFatal);
}

TEST_F(AllocateFixture, AGameTheHallOfFameCannotTakeIsKeptBesideAndTheSwitchHappens) {
  struct Case {
    const char* what;
    bool shipTheHall;
    bool failCompaction;
    QString message;
  };
  // The previous game names a Hall of Fame of its own below its directory.
  for (const Case& c : {Case{"no Hall of Fame", false, false,
                             "Hallfame.kvx missing or corrupted, data cannot be written there ; continuing ..."},
                        Case{"compaction fails", true, true,
                             "The Hall_Of_Fame could not be compacted, so the previous game was not written there ; "
                             "continuing ..."}}) {
    SCOPED_TRACE(c.what);
    QTemporaryDir other;
    // Each case gets its own directory, a new state and the original data paths, since the case
    // before ended with a switch.
    state = ReelPictureState{};
    for (int k = 1; k <= 3; ++k) {
      state.board.claim(k);
      state.board.markFilled(k);
    }
    state.saveDirectory = other.path();
    storeState().dataDirPrefix = data.path() + "/";
    storeState().previousDataDir.clear();
    boxes.shown.clear();
    GameDefinition g = previousGame();
    // A relative location is read against the profile, here the subdirectory hall. Because it is
    // not the profile's own directory, a missing Hall of Fame is reported and not created.
    g.gameStrings[slot::hallOfFameDirectory] = QStringLiteral("hall/");
    ASSERT_TRUE(QDir(other.path()).mkdir("hall"));
    const QString hall = QDir(other.path()).filePath("hall");
    ASSERT_FALSE(CreateGameDatabase(QDir(other.path()).filePath("Slotdata.kvx"), g).pending());
    // Taken before Allocate runs, so that the backup can be compared byte for byte with the game
    // as it was.
    const QByteArray previous = contents(QDir(other.path()).filePath("Slotdata.kvx"));
    if (c.shipTheHall) shipHall(hall);
    // Returning true makes a step fail; here that is Replace, and only in the second case. The
    // hook refers to the loop variable, so it has to be cleared before the next round.
    setCompactionFaultForTesting([&c](CompactionStep step) { return c.failCompaction && step == CompactionStep::Replace; });
    boxes.queue(MessageAnswer::Yes);
    allocate();
    setCompactionFaultForTesting({});
    ASSERT_FALSE(shown().isEmpty());
    const QString backup = QDir(other.path()).filePath("Slotdata.bak.kvx");
    // The box gives the reason and then the full path of the backup, so the user can find the game
    // that was not archived.
    EXPECT_EQ(shown().last(), c.message + "\n\nThe previous game is kept as " + backup + ".");
    EXPECT_EQ(contents(backup), previous);
    EXPECT_EQ(QFileInfo::exists(QDir(hall).filePath("Hallfame.kvx")), c.shipTheHall) << "never made there";
    if (c.shipTheHall) {
      // A compaction that fails at Replace leaves the old Hall of Fame in place, without the new
      // row.
      EXPECT_TRUE(hallRows(hall).empty());
    }
    // The missing archive does not block the switch; the kept backup is what makes going on
    // acceptable.
    EXPECT_EQ(storeState().dataDirPrefix, other.path() + "/");
    EXPECT_TRUE(state.picturesAllocated);
  }
}

TEST_F(AllocateFixture, AGameWhoseHallOfFameIsItsOwnDirectoryGetsOneMadeThere) {
  // A designed machine that never started a new game holds no Hall of Fame.
  writePreviousGame(previousGame());
  // previousGame stores no Hall of Fame location, which means the profile's own directory. That is
  // the case in which a missing database is created.
  ASSERT_FALSE(QFile::exists(saveFile("Hallfame.kvx")));
  boxes.queue(MessageAnswer::Yes);
  allocate();
  EXPECT_TRUE(state.hallOfFameWritten);
  const std::vector<HallRow> rows = hallRows(save.path());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].game, "Old Game");
  // The row was written, so no backup is needed, and nothing was made in the current data
  // directory either.
  EXPECT_FALSE(QFile::exists(saveFile("Slotdata.bak.kvx")));
  EXPECT_FALSE(QFile::exists(data.filePath("Hallfame.kvx")));
}

TEST_F(AllocateFixture, TheHallOfFameOfAForeignProfileIsUsedOnlyWhereTheProgramKeepsOne) {
  QTemporaryDir elsewhere, current;
  shipHall(elsewhere.path());
  shipHall(current.path());
  // The current game's own location is the fallback offered by the question; it holds an empty
  // Hall of Fame of its own.
  game().gameStrings[slot::hallOfFameDirectory] = current.path() + "/";
  const QString userData = userDataDirectory();
  ASSERT_TRUE(QDir().mkpath(userData));
  shipHall(userData);
  struct Case {
    QString stored;
    bool question;
    QString rowIn;  // where the row lands; empty: inside the profile itself
  };
  // Locations inside the profile and the user data directory pass without a question. An unrelated
  // absolute path, paths that climb out with "..", and a name of 101 characters bring the
  // question, and with Yes the row goes to the current location.
  const std::vector<Case> cases = {
      {"", false, ""},
      {"hall", false, ""},
      {userData + "/", false, userData},
      {elsewhere.path() + "/", true, current.path()},
      {"../", true, current.path()},
      {"hall/../../", true, current.path()},
      {QString(101, QLatin1Char('h')), true, current.path()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.toStdString());
    QTemporaryDir profile;
    GameDefinition g = previousGame();
    g.gameStrings[slot::hallOfFameDirectory] = c.stored;
    ASSERT_FALSE(CreateGameDatabase(QDir(profile.path()).filePath("Slotdata.kvx"), g).pending());
    // Relative locations are read against the profile; "hall" below it.
    if (c.stored == "hall") {
      ASSERT_TRUE(QDir(profile.path()).mkdir("hall"));
      shipHall(QDir(profile.path()).filePath("hall"));
    }
    if (c.stored.isEmpty()) shipHall(profile.path());
    const QString expected = c.stored == "hall" ? QDir(profile.path()).filePath("hall")
                             : c.stored.isEmpty() ? profile.path()
                                                  : c.rowIn;
    // The user data and current databases live through the whole loop, so rows are counted
    // relative to this number. The four cases that fall back to the current one take it from 0 to
    // 4.
    const std::size_t before = hallRows(expected).size();
    state = ReelPictureState{};
    for (int k = 1; k <= 3; ++k) {
      state.board.claim(k);
      state.board.markFilled(k);
    }
    state.saveDirectory = profile.path();
    storeState().dataDirPrefix = data.path() + "/";
    boxes.shown.clear();
    // Assigning replaces what is left in the queue. A case without the Hall of Fame question
    // leaves its second Yes unused, and it must not carry over to the next one.
    boxes.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    allocate();
    EXPECT_EQ(shown().contains(kInvalidHallQuestion), c.question);
    EXPECT_EQ(hallRows(expected).size(), before + 1);
    // The foreign Hall of Fame exists and could take rows, so staying empty shows that it was
    // refused and not merely missing.
    EXPECT_TRUE(hallRows(elsewhere.path()).empty());
  }
}

TEST_F(AllocateFixture, DecliningTheCurrentHallOfFameKeepsTheGameBesideUnarchived) {
  QTemporaryDir elsewhere;
  shipHall(elsewhere.path());
  GameDefinition g = previousGame();
  g.gameStrings[slot::hallOfFameDirectory] = elsewhere.path() + "/";
  writePreviousGame(g);
  // Yes accepts the new pictures; No declines the current Hall of Fame, so the game has nowhere to
  // be archived.
  boxes.answers = {MessageAnswer::Yes, MessageAnswer::No};
  allocate();
  EXPECT_TRUE(shown().contains(kInvalidHallQuestion));
  EXPECT_TRUE(hallRows(elsewhere.path()).empty());
  EXPECT_TRUE(QFile::exists(saveFile("Slotdata.bak.kvx")));
  // Declining affects only the archiving: the backup holds the game and the switch still takes
  // place.
  EXPECT_EQ(storeState().dataDirPrefix, save.path() + "/");
}

TEST(DirectoryPaths, OneDirectoryWrittenInManyWaysIsOne) {
  QTemporaryDir root;
  ASSERT_TRUE(QDir(root.path()).mkdir("a"));
  ASSERT_TRUE(QFile::link(root.filePath("a"), root.filePath("link")));
  const QString a = root.filePath("a");
  // The forms cover closing slashes, a dot step, a symbolic link, and a step through b, which does
  // not exist below a.
  for (const QString& other : {a + "/", a + "//", root.path() + "/./a", root.filePath("link"), a + "/b/.."})
    EXPECT_TRUE(sameDirectory(a, other)) << other.toStdString();
  EXPECT_FALSE(sameDirectory(a, root.path()));
  // An empty path matches no directory, although Qt could read it as the current one.
  EXPECT_FALSE(sameDirectory(a, ""));
  EXPECT_TRUE(directoryHolds(root.path(), a));
  EXPECT_FALSE(directoryHolds(a, root.path()));
  EXPECT_FALSE(directoryHolds(a, a + "x"));  // "/a" does not hold "/ax"
  EXPECT_TRUE(fitsStoredPathLimit(QString(99, 'p')));
  // 99 characters pass and 100 do not: the data directory prefix carries a closing slash, which
  // turns 99 into 100.
  EXPECT_FALSE(fitsStoredPathLimit(QString(100, 'p')));
}

}  // namespace
}  // namespace tavlero::pictures
