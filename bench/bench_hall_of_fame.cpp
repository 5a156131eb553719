// Cost of the Hall of Fame grid over a large Hallfame.kvx.
//   build-*/bench/bench_hall_of_fame
// A Hall of Fame of 100,000 rows: the grid's opening counts the rows and
// reads its first page; paging reads ten rows at any depth of the table.

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseErrors.h"
#include "platform/DatabaseKnownSchema.h"
#include "platform/DatabasePassword.h"
#include "platform/DatabaseStatement.h"
#include "stats/HallGridPage.h"
#include "store/HallOfFame.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace tavlero;

namespace {

constexpr int kRows = 100'000;

struct LargeHall {
  QTemporaryDir directory;
  QString path;
  bool ready = false;

  LargeHall() {
    path = directory.path() + QStringLiteral("/Hallfame.kvx");
    if (!QFile::copy(QStringLiteral(TAVLERO_SHARE_DIR "/Hallfame.kvx"), path)) return;
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    DatabaseConnection db;
    if (db.openExclusive(path, databasePassword()).pending() || db.execute("BEGIN").pending()) return;
    DatabaseStatement insert(db, QStringLiteral(
        "INSERT INTO Hall (Player, Game, Startcash, Endcash, Reason, Date, Spintotal, ReelChange, "
        "SymbolChange, GeneralChange, StatsResets, GameReplays, SVOG, VOG, MonteCarlo) "
        "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    for (int i = 0; i < kRows; ++i) {
      const QVariant values[] = {QStringLiteral("Player %1").arg(i % 97), QStringLiteral("Game %1").arg(i % 13),
                                 50 * (i % 10 + 1), i % 1000, i % 3 + 1, QStringLiteral("2026-12-14"),
                                 i * 37LL, i % 3, i % 2, 0, i % 4, i % 5, 90.0 + i % 20, (i % 2 ? -1 : 1) * 95.5,
                                 (i % 4) * 500'000};
      for (int k = 0; k < 15; ++k) insert.bind(k + 1, values[k]);
      if (!insert.run()) return;
      insert.reset();
    }
    ready = !db.execute("COMMIT").pending();
  }
};

LargeHall& largeHall() {
  static LargeHall hall;
  return hall;
}

void openAndFirstPage(benchmark::State& state) {
  LargeHall& hall = largeHall();
  if (!hall.ready) {
    state.SkipWithError("could not build the Hall of Fame");
    return;
  }
  for (auto _ : state) {
    DatabaseConnection db;
    if (db.openExclusive(hall.path, databasePassword()).pending()) state.SkipWithError("open failed");
    int count = 0;
    CountHallRows(db, count);
    HallGridPage page;
    ReadHallGridPage(db, 0, 10, 0, QStringLiteral("."), page);
    benchmark::DoNotOptimize(page.cells.data());
    if (count != kRows || page.rows != 10) state.SkipWithError("wrong rows");
  }
}
BENCHMARK(openAndFirstPage)->Unit(benchmark::kMillisecond);

// One page at the top, the middle and the end of the table, at a position of eight columns.
void pageAt(benchmark::State& state) {
  LargeHall& hall = largeHall();
  if (!hall.ready) {
    state.SkipWithError("could not build the Hall of Fame");
    return;
  }
  DatabaseConnection db;
  if (db.openExclusive(hall.path, databasePassword()).pending()) state.SkipWithError("open failed");
  const int first = static_cast<int>(state.range(0));
  for (auto _ : state) {
    HallGridPage page;
    ReadHallGridPage(db, first, 10, 5, QStringLiteral("."), page);
    benchmark::DoNotOptimize(page.cells.data());
    if (page.rows != 10) state.SkipWithError("wrong rows");
  }
}
BENCHMARK(pageAt)->Arg(0)->Arg(kRows / 2)->Arg(kRows - 10)->Unit(benchmark::kMicrosecond);

// The check every first opening makes: the schema, and the kinds of the
// values of every number column over the whole table.
void knownSchemaCheck(benchmark::State& state) {
  LargeHall& hall = largeHall();
  if (!hall.ready) {
    state.SkipWithError("could not build the Hall of Fame");
    return;
  }
  DatabaseConnection db;
  if (db.openExclusive(hall.path, databasePassword()).pending()) state.SkipWithError("open failed");
  for (auto _ : state)
    if (checkKnownSchema(db).pending()) state.SkipWithError("found damaged");
}
BENCHMARK(knownSchemaCheck)->Unit(benchmark::kMillisecond);

// A row holding a 3 MB text in a number column: the opening finds the file
// damaged without reading the text; the grid never pages over it.
void openWithLongTextInANumberColumn(benchmark::State& state) {
  QTemporaryDir directory;
  const QString path = directory.path() + QStringLiteral("/Hallfame.kvx");
  if (!QFile::copy(QStringLiteral(TAVLERO_SHARE_DIR "/Hallfame.kvx"), path)) return state.SkipWithError("no copy");
  QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  {
    DatabaseConnection db;
    if (db.openExclusive(path, databasePassword()).pending() ||
        db.execute("INSERT INTO Hall (Player, Startcash) VALUES ('P', printf('%.*c', 3000000, 'x'))").pending())
      return state.SkipWithError("could not build the Hall of Fame");
  }
  for (auto _ : state) {
    DatabaseConnection db;
    if (db.openExclusive(path, databasePassword()).number != kDbDamaged) state.SkipWithError("not found damaged");
  }
}
BENCHMARK(openWithLongTextInANumberColumn)->Unit(benchmark::kMillisecond);

}  // namespace
