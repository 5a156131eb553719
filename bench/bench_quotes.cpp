// Cost of the quote shown at each spin on the largest library.
//   build-*/bench/bench_quotes
// A library of 32,767 quotes, one in sixty-four with a thumbnail of its own
// and one in eight sharing one; the show mode opens it, picks the next (or a
// random) quote, wraps it, writes its picture to q0.bmp and closes it.

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseCreate.h"
#include "platform/DatabasePassword.h"
#include "platform/DatabaseStatement.h"
#include "quotes/LoadQuotesDatabase.h"
#include "quotes/QuotesTable.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <thread>

using namespace tavlero;

namespace {

constexpr int kQuotes = quotes::kQuoteCountLimit;
constexpr int kThumbnails = 500;

QByteArray thumbnailBytes(int n) {
  // A 64 x 64 24-bit bitmap's size.
  QByteArray bytes(12342, static_cast<char>(n));
  bytes[0] = 'B';
  bytes[1] = 'M';
  return bytes;
}

bool makeLibrary(const QString& path) {
  if (createDatabaseFile(path).pending()) return false;
  DatabaseConnection db;
  if (db.openExclusive(path, databasePassword()).pending()) return false;
  if (quotes::QuotesTable::createSchema(db).pending() || db.execute("BEGIN").pending()) return false;
  DatabaseStatement insert(db, QStringLiteral("INSERT INTO Quotez (Quotestr, Bmpindex, Bmpfile) VALUES (?1, ?2, ?3)"));
  for (int i = 0; i < kQuotes; ++i) {
    const int thumbnail = i % 8 == 0 ? (i / 8) % kThumbnails + 1 : 0;
    const bool owner = thumbnail > 0 && i / 8 < kThumbnails;
    insert.bind(1, QStringLiteral("Quote %1: a short saying of about the length the library holds, %2.")
                       .arg((i * 7919) % kQuotes)
                       .arg(i));
    insert.bind(2, thumbnail);
    insert.bind(3, owner ? QVariant(thumbnailBytes(thumbnail)) : QVariant());
    if (!insert.run()) return false;
    insert.reset();
  }
  return !db.execute("COMMIT").pending();
}

struct Library {
  QTemporaryDir directory;
  QString path;
  Library() {
    path = directory.path() + QStringLiteral("/Quotes.kvx");
    if (!makeLibrary(path)) std::fprintf(stderr, "cannot make the library\n");
    storeState().dataDirPrefix = directory.path() + u'/';
    // A library is read whole again at every open until it has stood
    // unchanged for a few seconds, as a user's library has.
    std::this_thread::sleep_for(std::chrono::seconds(4));
  }
};

Library& library() {
  static Library made;
  return made;
}

void showQuotes(benchmark::State& state, int randomOrder) {
  Library& made = library();
  game().gameSettings[slot::randomQuoteOrder] = randomOrder;
  game().gameSettings[slot::lastQuoteIndex] = kQuotes / 2;
  int index = 0;
  for (auto _ : state) {
    storeState().databasePath = made.path;
    if (!quotes::LoadQuotesDatabase(QStringLiteral("dummy.txt"), false, index, false)) {
      state.SkipWithError("the show mode failed");
      break;
    }
    benchmark::DoNotOptimize(index);
  }
}

void BM_QuoteShownSequential(benchmark::State& state) { showQuotes(state, 0); }
void BM_QuoteShownRandom(benchmark::State& state) { showQuotes(state, 1); }

BENCHMARK(BM_QuoteShownSequential)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuoteShownRandom)->Unit(benchmark::kMillisecond);

}  // namespace
