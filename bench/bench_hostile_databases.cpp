// Cost of files far past the program's own limits, and of refusing damage.
//   build/bench/bench_hostile_databases
// A Hall of Fame of 2,000,000 rows: the grid's opening (the full check of a
// file not seen before, then the count and first page) and a page at any
// depth. Quote libraries of 200,000 and 2,000,000 quotes (the library holds
// at most 32,767): refused at open as damaged, and not opened again once the
// repair was declined. Each kind of damage to a main table: the refusal at
// open, and its repair.
// peak_MB is the process's peak resident size during the measured calls
// (reset before them); base_MB its resident size before.

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseCreate.h"
#include "platform/DatabaseErrors.h"
#include "platform/DatabaseKnownSchema.h"
#include "platform/DatabasePassword.h"
#include "platform/DatabaseRepair.h"
#include "platform/MessageService.h"
#include "stats/HallGridPage.h"
#include "store/DatabaseAccess.h"
#include "store/HallOfFame.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <utime.h>

using namespace tavlero;

namespace {

// Peak resident size, reset with clear_refs (Linux).
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }
double statusMb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::string(field).size())) / 1024.0;
  return 0;
}

// A later change time, so the next open checks the file whole again.
void touch(const QString& path) { utime(QFile::encodeName(path).constData(), nullptr); }

bool rawExec(const QString& path, const QString& sql) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK &&
            sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

// A file of the program with its main table `table` and `fill` run on it.
bool makeFile(const QString& path, const QString& table, const QString& fill) {
  if (createDatabaseFile(path).pending()) return false;
  {
    DatabaseConnection db;
    if (db.openExclusive(path, databasePassword()).pending() || createProgramTable(db, table).pending()) return false;
  }
  return rawExec(path, fill);
}

QString numbers(qint64 count) {
  return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(count);
}

constexpr qint64 kHallRows = 2'000'000;

struct BigFiles {
  QTemporaryDir directory;
  QString hall, quotes200k, quotes2m;
  bool ready = false;
  BigFiles() {
    hall = directory.filePath("Hallfame.kvx");
    quotes200k = directory.filePath("Quotes200k.kvx");
    quotes2m = directory.filePath("Quotes2m.kvx");
    const QString quoteFill = QStringLiteral(
        "INSERT INTO Quotez (Quotestr, Bmpindex) SELECT 'Quote ' || ((i * 7919) % 100003) || ', a saying of the "
        "length a library holds, number ' || i, 0 FROM n");
    ready = makeFile(hall, QStringLiteral("Hall"),
                     numbers(kHallRows) +
                         QStringLiteral("INSERT INTO Hall (Player, Game, Startcash, Endcash, Reason, Date, Spintotal, "
                                        "ReelChange, SymbolChange, GeneralChange, StatsResets, GameReplays, SVOG, VOG, "
                                        "MonteCarlo) SELECT 'Player ' || (i % 97), 'Game ' || (i % 13), 50 * (i % 10 + 1), "
                                        "i % 1000, i % 3 + 1, '2026-12-14', i * 37, i % 3, i % 2, 0, i % 4, i % 5, "
                                        "90.0 + i % 20, 95.5, (i % 4) * 500000 FROM n")) &&
            makeFile(quotes200k, QStringLiteral("Quotez"), numbers(200'000) + quoteFill) &&
            makeFile(quotes2m, QStringLiteral("Quotez"), numbers(2'000'000) + quoteFill);
  }
};

BigFiles& bigFiles() {
  static BigFiles files;
  return files;
}

void report(benchmark::State& state, double base, double peak) {
  state.counters["base_MB"] = base;
  state.counters["peak_MB"] = peak;
}

// The grid's opening of a Hall of Fame not seen before: the full check, the
// count and the first page.
void BM_HallOpenAndFirstPage(benchmark::State& state) {
  BigFiles& files = bigFiles();
  if (!files.ready) return state.SkipWithError("could not make the files");
  double base = 0, peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    touch(files.hall);
    base = statusMb("VmRSS:");
    resetPeak();
    state.ResumeTiming();
    DatabaseConnection db;
    if (db.openExclusive(files.hall, databasePassword()).pending()) return state.SkipWithError("open failed");
    int count = 0;
    CountHallRows(db, count);
    HallGridPage page;
    ReadHallGridPage(db, 0, 10, 0, QStringLiteral("."), page);
    if (count != kHallRows || page.rows != 10) return state.SkipWithError("wrong rows");
    peak = std::max(peak, statusMb("VmHWM:"));
  }
  report(state, base, peak);
}
BENCHMARK(BM_HallOpenAndFirstPage)->Unit(benchmark::kMillisecond)->Iterations(3);

// One page at the top, the middle and the end: walked to (second argument 0),
// or found from the row numbers with the row count the grid holds (1).
void BM_HallPageAt(benchmark::State& state) {
  BigFiles& files = bigFiles();
  if (!files.ready) return state.SkipWithError("could not make the files");
  DatabaseConnection db;
  if (db.openExclusive(files.hall, databasePassword()).pending()) return state.SkipWithError("open failed");
  const int first = static_cast<int>(state.range(0));
  const int count = state.range(1) != 0 ? static_cast<int>(kHallRows) : -1;
  const double base = statusMb("VmRSS:");
  resetPeak();
  for (auto _ : state) {
    HallGridPage page;
    ReadHallGridPage(db, first, 10, 5, QStringLiteral("."), page, count);
    if (page.rows != 10) return state.SkipWithError("wrong rows");
  }
  report(state, base, statusMb("VmHWM:"));
}
BENCHMARK(BM_HallPageAt)
    ->ArgsProduct({{0, kHallRows / 2, kHallRows - 10}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// A library past its limit is refused at open as damaged.
void BM_QuotesPastTheLimitRefused(benchmark::State& state) {
  BigFiles& files = bigFiles();
  if (!files.ready) return state.SkipWithError("could not make the files");
  const QString& path = state.range(0) == 0 ? files.quotes200k : files.quotes2m;
  double base = 0, peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    touch(path);
    base = statusMb("VmRSS:");
    resetPeak();
    state.ResumeTiming();
    DatabaseConnection db;
    if (db.openExclusive(path, databasePassword()).number != kDbDamaged) return state.SkipWithError("not refused");
    peak = std::max(peak, statusMb("VmHWM:"));
  }
  report(state, base, peak);
}
BENCHMARK(BM_QuotesPastTheLimitRefused)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every later opening of a library whose repair was declined: the game
// screen opens it at each spin.
void BM_QuotesDeclinedOpenedAgain(benchmark::State& state) {
  BigFiles& files = bigFiles();
  if (!files.ready) return state.SkipWithError("could not make the files");
  QString path = files.quotes2m;
  ScopedScriptedMessages boxes;
  boxes.queue(MessageAnswer::No);
  if (OpenGameDatabase(path, quotesMode)) return state.SkipWithError("opened");
  const double base = statusMb("VmRSS:");
  resetPeak();
  for (auto _ : state) {
    path = files.quotes2m;
    if (OpenGameDatabase(path, quotesMode)) return state.SkipWithError("opened");
  }
  // Asked at most once: the benchmark runs this more than once.
  if (boxes.shown.size() > 1) {
    for (const auto& shown : boxes.shown) std::fprintf(stderr, "%s\n", qPrintable(shown.text));
    state.SkipWithError("asked again");
  }
  report(state, base, statusMb("VmHWM:"));
}
BENCHMARK(BM_QuotesDeclinedOpenedAgain)->Unit(benchmark::kMicrosecond);

// Each kind of damage to a game database of 5,000 rows.
struct Damage {
  const char* name;
  const char* sql;
};
const Damage kDamages[] = {
    {"trigger named like the table", "CREATE TRIGGER Inpoot AFTER UPDATE ON Inpoot BEGIN SELECT 1; END"},
    {"number columns declared as text",
     "CREATE TABLE T (RowNumber INTEGER PRIMARY KEY, Bullean TEXT, Lorng TEXT, Streeng TEXT);"
     "INSERT INTO T SELECT * FROM Inpoot; DROP TABLE Inpoot; ALTER TABLE T RENAME TO Inpoot;"},
    {"row number kept as text",
     "CREATE TABLE T (RowNumber TEXT, Bullean INTEGER, Lorng INTEGER, Streeng TEXT);"
     "INSERT INTO T SELECT * FROM Inpoot; DROP TABLE Inpoot; ALTER TABLE T RENAME TO Inpoot;"},
    {"without row ids",
     "CREATE TABLE T (RowNumber INTEGER PRIMARY KEY, Bullean INTEGER, Lorng INTEGER, Streeng TEXT) WITHOUT ROWID;"
     "INSERT INTO T SELECT * FROM Inpoot; DROP TABLE Inpoot; ALTER TABLE T RENAME TO Inpoot;"},
    {"1e308 in Lorng", "UPDATE Inpoot SET Lorng = 1e308 WHERE RowNumber = 4000"},
    {"unique index named like the program's", "CREATE UNIQUE INDEX Qorder ON Inpoot (RowNumber)"},
};

struct DamagedFiles {
  QTemporaryDir directory;
  std::vector<QString> paths;
  DamagedFiles() {
    for (std::size_t i = 0; i < std::size(kDamages); ++i) {
      const QString path = directory.filePath(QStringLiteral("damaged%1.kvx").arg(i));
      makeFile(path, QStringLiteral("Inpoot"),
               numbers(5000) + QStringLiteral("INSERT INTO Inpoot (Bullean, Lorng, Streeng) SELECT i % 2, i * 10, "
                                              "'text ' || i FROM n; ") +
                   QLatin1String(kDamages[i].sql));
      paths.push_back(path);
    }
  }
};

DamagedFiles& damagedFiles() {
  static DamagedFiles files;
  return files;
}

void BM_DamageRefusedAtOpen(benchmark::State& state) {
  const QString& path = damagedFiles().paths[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(kDamages[state.range(0)].name);
  const double base = statusMb("VmRSS:");
  resetPeak();
  for (auto _ : state) {
    DatabaseConnection db;
    if (db.openExclusive(path, databasePassword()).number != kDbDamaged) return state.SkipWithError("not refused");
  }
  report(state, base, statusMb("VmHWM:"));
}
BENCHMARK(BM_DamageRefusedAtOpen)->DenseRange(0, std::size(kDamages) - 1)->Unit(benchmark::kMillisecond);

void BM_DamageRepaired(benchmark::State& state) {
  const QString& damaged = damagedFiles().paths[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(kDamages[state.range(0)].name);
  QTemporaryDir directory;
  const QString path = directory.filePath("Slotdata.kvx");
  double base = 0, peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (const char* name : {"Slotdata.kvx", "Slotdata.damaged.kvx"}) QFile::remove(directory.filePath(name));
    QFile::copy(damaged, path);
    base = statusMb("VmRSS:");
    resetPeak();
    state.ResumeTiming();
    const RepairReport repaired = repairDatabase(path, databasePassword());
    if (repaired.error.pending() || repaired.count.rowsRecovered != 5000) return state.SkipWithError("not repaired");
    peak = std::max(peak, statusMb("VmHWM:"));
  }
  report(state, base, peak);
}
BENCHMARK(BM_DamageRepaired)->DenseRange(0, std::size(kDamages) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
