/*
 * Gives the quote tests a library file on disk and a way to run LoadQuotesDatabase against it. A
 * test first calls makeLibrary, since SetUp only chooses the path and creates no library. It then
 * calls show, count or import, which set the shared database path and pass on the matching
 * arguments. Results come back through global state (game settings, play state, quote state, quote
 * lines) and through the recorded message boxes. That state outlives a test, so SetUp resets it
 * before each one.
 */
#pragma once
// A quotes database made in a temporary profile directory with the database
// layer itself, and the game records set up as the quote choice reads them.

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseCreate.h"
#include "platform/DatabasePassword.h"
#include "platform/DatabaseStatement.h"
#include "platform/MessageService.h"
#include "quotes/LoadQuotesDatabase.h"
#include "quotes/QuoteState.h"
#include "quotes/QuotesTable.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace tavlero::quotes::test {

// The defaults let a test write {text}, {text, n} or {text, n, bytes}. A number without bytes
// makes a record that refers to a picture held by another record, or by none.
struct SeedQuote {
  SeedQuote(const QString& t, int n = 0, const QByteArray& bytes = {}) : text(t), thumbnail(n), picture(bytes) {}
  QString text;
  int thumbnail = 0;
  QByteArray picture;  // the record's own picture bytes (empty: none)
};

// Picture bytes that are recognisably n's and `size` long.
inline QByteArray pictureBytes(int n, int size = 300) {
  // Each byte after "BM" depends on its offset and on n: at offset 2, n = 1 gives (14 + 13) % 256
  // = 27 and n = 2 gives 40.
  QByteArray bytes("BM");
  while (bytes.size() < size) bytes.append(static_cast<char>((bytes.size() * 7 + n * 13) % 256));
  // Matters only for a size below 2, where "BM" alone is already too long.
  return bytes.left(size);
}

inline QByteArray fileBytes(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads the same as an empty one, so a test for absence has to ask
  // QFile::exists.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // A failed ASSERT returns from this helper only; the calling test records the failure and goes
  // on.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

inline void makeLibrary(const QString& path, const std::vector<SeedQuote>& quotes,
                        const QString& password = databasePassword()) {
  QFile::remove(path);
  ASSERT_FALSE(createDatabaseFile(path, password).pending());
  DatabaseConnection db;
  ASSERT_FALSE(db.openExclusive(path, password).pending());
  ASSERT_FALSE(QuotesTable::createSchema(db).pending());
  ASSERT_FALSE(db.execute("BEGIN").pending());
  // Declared after db, so it is destroyed before the connection it belongs to.
  DatabaseStatement insert(db, QStringLiteral("INSERT INTO Quotez (Quotestr, Bmpindex, Bmpfile) VALUES (?1, ?2, ?3)"));
  for (const SeedQuote& quote : quotes) {
    insert.bind(1, quote.text);
    insert.bind(2, quote.thumbnail);
    // No picture is bound as an invalid QVariant, not as a byte array of length zero.
    insert.bind(3, quote.picture.isEmpty() ? QVariant() : QVariant(quote.picture));
    ASSERT_TRUE(insert.run()) << insert.error().description.toStdString();
    insert.reset();
  }
  ASSERT_FALSE(db.execute("COMMIT").pending());
}

// Quotes "Quote 00".."Quote <n-1>", in library order by their number.
inline std::vector<SeedQuote> numberedQuotes(int n) {
  std::vector<SeedQuote> quotes;
  // Two padded digits keep text order equal to number order up to 100 quotes; beyond that "Quote
  // 100" sorts before "Quote 11".
  for (int i = 0; i < n; ++i) quotes.push_back({QStringLiteral("Quote %1").arg(i, 2, 10, QLatin1Char('0'))});
  return quotes;
}

class QuoteLibraryFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(profile.isValid());
    prefix = profile.path() + u'/';
    library = prefix + QStringLiteral("Quotes.kvx");
    storeState().dataDirPrefix = prefix;
    game() = GameDefinition{};
    play() = PlayState{};
    quoteState() = QuoteState{};
    // Must follow the reset of game() above, which would wipe it.
    game().gameStrings[slot::quotesDirectory] = prefix;
  }
  void TearDown() override {
    storeState().databasePath.clear();
    quoteState() = QuoteState{};
  }

  int& setting(int s) { return game().gameSettings[s]; }

  // The show mode, as the game screen calls it before a spin.
  bool show(int& index) {
    // On return, index holds the position of the quote shown.
    storeState().databasePath = library;
    return LoadQuotesDatabase(QStringLiteral("dummy.txt"), false, index, false);
  }
  bool count() {
    storeState().databasePath = library;
    int index = 0;
    return LoadQuotesDatabase(kCountOnlyFile, true, index, false);
  }
  bool import(const QString& textFile, bool noFileRead = false) {
    storeState().databasePath = library;
    int index = 0;
    return LoadQuotesDatabase(textFile, true, index, noFileRead);
  }
  QString line(int k) const { return quoteLines()[static_cast<std::size_t>(k)]; }

  // Removes the directory when the fixture is destroyed, which is after TearDown has run.
  QTemporaryDir profile;
  QString prefix;
  QString library;
  ScopedScriptedMessages boxes;
};

}  // namespace tavlero::quotes::test
