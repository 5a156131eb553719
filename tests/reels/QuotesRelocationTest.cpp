// Placing a new game's quotes database on real directories: copies from the
// previous profile or the master, emptied copies, the master's count, and
// quotes switched off with the message when no database can be placed.
#include "platform/DatabaseConnection.h"
#include "platform/DatabaseCreate.h"
#include "platform/MessageService.h"
#include "quotes/QuotesTable.h"
#include "reels/QuotesRelocation.h"
#include "store/SettingSlots.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavlero::reels {
namespace {

// Three sibling directories stand for the master, the new profile and another profile. Tests put
// databases with different quote counts in them, so the count found afterwards tells which one was
// copied.
class QuotesRelocation : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    master = dir(QStringLiteral("master"));
    profile = dir(QStringLiteral("profile"));
    other = dir(QStringLiteral("other"));
    // Any text here means quotes are on; clearing it switches them off. The path itself is
    // replaced during relocation.
    def.gameStrings[slot::quotesDirectory] = QStringLiteral("/somewhere/");
    store.dataDirPrefix = profile;
  }

  // The returned path ends in a slash because callers append the file name straight to it.
  QString dir(const QString& name) {
    QDir(root.path()).mkpath(name);
    return root.filePath(name) + QLatin1Char('/');
  }

  // A quotes database holding `quotes` quotes.
  static void writeQuotes(const QString& directory, int quotes) {
    const QString path = directory + QStringLiteral("Quotes.kvx");
    // The steps depend on each other: the file must exist before it is opened, and the table
    // before it is filled. A failed ASSERT leaves this helper but not the calling test.
    ASSERT_FALSE(createDatabaseFile(path).pending());
    DatabaseConnection db;
    ASSERT_FALSE(db.openExclusive(path, databasePassword()).pending());
    ASSERT_FALSE(quotes::QuotesTable::createSchema(db).pending());
    QStringList texts;
    for (int i = 0; i < quotes; ++i) texts << QStringLiteral("Quote number %1 of the test library").arg(i);
    ASSERT_FALSE(quotes::QuotesTable(db).replaceAll(texts).pending());
  }

  static int quotesIn(const QString& directory) {
    // Starts at -1 so that a count that fails is not mistaken for an emptied database with 0
    // quotes.
    int count = -1;
    EXPECT_FALSE(CountQuotes(directory + QStringLiteral("Quotes.kvx"), count).pending());
    return count;
  }

  // Hashes the whole file, so a rewrite is noticed even when the number of quotes stays the same.
  // A file that cannot be opened gives an empty array.
  static QByteArray digest(const QString& directory) {
    QFile file(directory + QStringLiteral("Quotes.kvx"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
  }

  void relocate() { RelocateQuotesDatabase(master, def, store); }

  QString& quotesDirectory() { return def.gameStrings[slot::quotesDirectory]; }

  // Quotes count as off when one message was shown and the directory is empty. The size is
  // asserted first because the next line reads the first message.
  void expectQuotesOff() {
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, kQuotesRelocationFailed);
    EXPECT_TRUE(quotesDirectory().isEmpty());
  }

  QTemporaryDir root;
  QString master, profile, other;
  GameDefinition def;
  StoreState store;
  ScopedScriptedMessages boxes;
};

// Seven quotes give a count of 7 and a last index of 6, counted from zero. Both come from the
// master, since play points there while the profile's own copy is empty.
TEST_F(QuotesRelocation, ProfileWithoutDatabaseGetsAnEmptiedCopyAndPlaysTheMastersQuotes) {
  writeQuotes(master, 7);
  relocate();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(quotesIn(profile), 0);
  EXPECT_EQ(quotesIn(master), 7);
  EXPECT_EQ(def.gameSettings[slot::quoteCount], 7);
  EXPECT_EQ(def.gameSettings[slot::lastQuoteIndex], 6);
  EXPECT_EQ(def.gameSettings[slot::quotesInBaseDir], 1);
  EXPECT_EQ(def.gameSettings[slot::randomQuoteOrder], 1);
  EXPECT_EQ(quotesDirectory(), master);
}

TEST_F(QuotesRelocation, QuotesOffStayOffWhileTheCopyIsStillMade) {
  writeQuotes(master, 3);
  quotesDirectory().clear();
  relocate();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(quotesDirectory().isEmpty());
  EXPECT_EQ(quotesIn(profile), 0);
}

struct OwnDatabaseCase {
  const char* name;
  int inBaseDir;
  bool quotesOn;
};
// The fixture already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ProfileWithOwnDatabase : public QuotesRelocation, public ::testing::WithParamInterface<OwnDatabaseCase> {};

TEST_P(ProfileWithOwnDatabase, NothingIsCopiedAndPlayPointsWhereTheSettingSays) {
  writeQuotes(master, 3);
  writeQuotes(profile, 5);
  def.gameSettings[slot::quotesInBaseDir] = GetParam().inBaseDir;
  if (!GetParam().quotesOn) quotesDirectory().clear();
  const QByteArray before = digest(profile);
  relocate();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(digest(profile), before);
  // Quotes that are off win over the setting. Otherwise 0 points play at the profile and 1 at the
  // master.
  const QString expected = !GetParam().quotesOn ? QString() : GetParam().inBaseDir == 0 ? profile : master;
  EXPECT_EQ(quotesDirectory(), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ProfileWithOwnDatabase,
                         ::testing::Values(OwnDatabaseCase{"own_quotes", 0, true},
                                           OwnDatabaseCase{"masters_quotes", 1, true},
                                           OwnDatabaseCase{"quotes_off", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The copy keeps all four quotes, unlike one made from the master. The previous directory is
// cleared afterwards, so the move is not carried out again at the next relocation.
TEST_F(QuotesRelocation, ProfileMovedFromAnotherProfileTakesItsQuotes) {
  writeQuotes(master, 3);
  writeQuotes(other, 4);
  store.previousDataDir = other;
  relocate();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(quotesIn(profile), 4);
  EXPECT_EQ(quotesDirectory(), profile);
  EXPECT_TRUE(store.previousDataDir.isEmpty());
}

// The paths must be compared after they are resolved. Compared as text they would differ, the
// master would pass for an ordinary profile, and the copy would keep its 3 quotes.
TEST_F(QuotesRelocation, ProfileMovedFromTheMastersDirectoryGetsAnEmptiedCopy) {
  writeQuotes(master, 3);
  // Another spelling of the master's directory is still the master's.
  store.previousDataDir = master + QStringLiteral("../master/.");
  relocate();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(quotesIn(profile), 0);
  EXPECT_EQ(quotesIn(master), 3);
}

// Coming from the master normally gives an emptied copy. Emptying must apply just to a file copied
// in the same run, or the profile's own 5 quotes would be lost.
TEST_F(QuotesRelocation, ADatabaseTheProfileAlreadyHadIsNeverEmptied) {
  writeQuotes(master, 3);
  writeQuotes(profile, 5);
  store.previousDataDir = master;
  relocate();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(quotesIn(profile), 5);
}

// The previous directory is the profile itself, which has nothing to copy, so the case falls back
// to the master: an emptied copy, with play pointed at the master's 6 quotes.
TEST_F(QuotesRelocation, PicturesSavedBackWithoutADatabaseGetTheMastersInsteadOfLosingQuotes) {
  writeQuotes(master, 6);
  store.previousDataDir = profile;
  relocate();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(quotesIn(profile), 0);
  EXPECT_EQ(quotesDirectory(), master);
  EXPECT_EQ(def.gameSettings[slot::quoteCount], 6);
}

// No master is written here, so this also shows that a profile with its own database does not need
// one.
TEST_F(QuotesRelocation, PicturesSavedBackIntoAProfileWithItsDatabasePointAtIt) {
  writeQuotes(profile, 2);
  store.previousDataDir = profile;
  relocate();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(quotesDirectory(), profile);
  EXPECT_EQ(quotesIn(profile), 2);
}

TEST_F(QuotesRelocation, AFileUnderOneKilobyteCountsAsAbsentAndIsReplaced) {
  writeQuotes(master, 3);
  writeQuotes(other, 4);
  // The text is 14 bytes long, far below the limit. The file is closed before relocation so its
  // contents are on disk when the size is checked.
  QFile small(profile + QStringLiteral("Quotes.kvx"));
  ASSERT_TRUE(small.open(QIODevice::WriteOnly));
  small.write("not a database");
  small.close();
  store.previousDataDir = other;
  relocate();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(quotesIn(profile), 4);
}

// The previous directory is forgotten even when placing fails, and no half-made file is left in
// the profile.
TEST_F(QuotesRelocation, NoMasterAndNoDatabaseSwitchesQuotesOff) {
  store.previousDataDir = other;
  relocate();
  expectQuotesOff();
  EXPECT_TRUE(store.previousDataDir.isEmpty());
  EXPECT_FALSE(QFile::exists(profile + QStringLiteral("Quotes.kvx")));
}

TEST_F(QuotesRelocation, DamagedMasterShowsTheErrorAndSwitchesQuotesOff) {
  QFile junk(master + QStringLiteral("Quotes.kvx"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  // At 4096 bytes the file passes the size check and counts as present, so the failure comes when
  // it is used as a database. That is why an error box comes before the usual message, and why
  // expectQuotesOff, which wants a single box, is not used.
  junk.write(QByteArray(4096, 'x'));
  junk.close();
  relocate();
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("The following Error occurred:")));
  EXPECT_EQ(boxes.shown[1].text, kQuotesRelocationFailed);
  EXPECT_TRUE(quotesDirectory().isEmpty());
}

// The name of 110 letters plus the temporary root makes the path too long to store. The length
// matters when the directory is written to the settings, after the copy, so the 2 quotes are in
// place although quotes are off.
TEST_F(QuotesRelocation, ADirectoryLongerThanTheStoredLimitSwitchesQuotesOffAfterTheCopy) {
  writeQuotes(master, 3);
  const QString deep = dir(QString(110, QLatin1Char('d')));
  store.dataDirPrefix = deep;
  def.gameSettings[slot::quotesInBaseDir] = 0;
  writeQuotes(other, 2);
  store.previousDataDir = other;
  relocate();
  expectQuotesOff();
  EXPECT_EQ(quotesIn(deep), 2);
}

}  // namespace
}  // namespace tavlero::reels
