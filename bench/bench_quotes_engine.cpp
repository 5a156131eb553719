// Cost of every quotes engine operation on the largest library: 32,767
// quotes and 500 thumbnails of a thumbnail's real size (77 x 77, 24-bit).
//   build-*/bench/bench_quotes_engine
// Each call opens the library, works and closes it, as the editor runs it.
// Operations that change the library are measured in pairs that leave it as
// it was (a text and back, an append and its delete), so every iteration
// sees the same library.

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseCreate.h"
#include "platform/DatabasePassword.h"
#include "platform/DatabaseStatement.h"
#include "quotes/QuotesEngine.h"
#include "quotes/QuotesTable.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <thread>

using namespace tavlero;
using namespace tavlero::quotes;

namespace {

constexpr int kQuotes = kQuoteCountLimit;
constexpr int kThumbnails = 500;

QByteArray thumbnailBytes(int n) {
  QByteArray bytes(54 + 77 * 80 * 3, static_cast<char>(n));
  bytes[0] = 'B';
  bytes[1] = 'M';
  return bytes;
}

// Quote i: every eighth carries thumbnail (i / 8) % 500 + 1, the first of each owning it.
QString quoteText(int i) {
  return QStringLiteral("Quote %1: a short saying of about the length the library holds, %2.")
      .arg((i * 7919) % kQuotes, 5, 10, QLatin1Char('0'))
      .arg(i);
}

bool makeLibrary(const QString& path) {
  if (createDatabaseFile(path).pending()) return false;
  DatabaseConnection db;
  if (db.openExclusive(path, databasePassword()).pending()) return false;
  if (QuotesTable::createSchema(db).pending() || db.execute("BEGIN").pending()) return false;
  DatabaseStatement insert(db, QStringLiteral("INSERT INTO Quotez (Quotestr, Bmpindex, Bmpfile) VALUES (?1, ?2, ?3)"));
  for (int i = 0; i < kQuotes; ++i) {
    const int thumbnail = i % 8 == 0 ? (i / 8) % kThumbnails + 1 : 0;
    const bool owner = thumbnail > 0 && i / 8 < kThumbnails;
    insert.bind(1, quoteText(i));
    insert.bind(2, thumbnail);
    insert.bind(3, owner ? QVariant(thumbnailBytes(thumbnail)) : QVariant());
    if (!insert.run()) return false;
    insert.reset();
  }
  return !db.execute("COMMIT").pending();
}

class YesQuestions : public QuoteQuestions {
 public:
  void inform(const QString&) override {}
  bool confirm(const QString&) override { return true; }
  QString exportFile(const QString&, const QString& directory) override { return directory + "/export.txt"; }
};

struct Library {
  QTemporaryDir directory;
  QString path;
  QString prefix;
  YesQuestions questions;
  Library() {
    path = directory.path() + QStringLiteral("/Quotes.kvx");
    prefix = directory.path() + u'/';
    if (!makeLibrary(path)) std::fprintf(stderr, "cannot make the library\n");
    storeState().dataDirPrefix = prefix;
    game().gameSettings[slot::quoteCount] = kQuotes;
    // A library that has stood a while, as a user's has when the editor opens.
    std::this_thread::sleep_for(std::chrono::seconds(5));
  }
  QuotesEngine engine() { return QuotesEngine(path, prefix, questions); }
};

Library& library() {
  static Library made;
  return made;
}

// Position of the quote owning thumbnail 250 (quote 1992 of the making).
int middleOwner(Library& made) {
  QuoteBrowseState browse;
  QuoteEditorView view;
  made.engine().reloadLists(browse, view, false);
  return static_cast<int>(view.texts.indexOf(quoteText(1992)));
}

void check(benchmark::State& state, EngineOutcome outcome) {
  if (outcome == EngineOutcome::Refused) state.SkipWithError("the engine call was refused");
  if (outcome == EngineOutcome::Failed) state.SkipWithError("the engine call failed");
}

void BM_Mode0_FillRows(benchmark::State& state) {
  Library& made = library();
  QuoteBrowseState browse;
  QuoteEditorView view;
  browse.topRow = kQuotes / 2;
  for (auto _ : state) check(state, made.engine().fillRows(browse, view, 1.0));
}

void BM_Mode1_ShowCandidate(benchmark::State& state) {
  Library& made = library();
  QuoteBrowseState browse;
  QuoteEditorView view;
  browse.currentQuote = middleOwner(made);
  for (auto _ : state) check(state, made.engine().showCandidate(browse, view));
}

// A text and back: two assignments per iteration.
void BM_Mode2_AssignTextTwice(benchmark::State& state) {
  Library& made = library();
  QuoteBrowseState browse;
  QuoteEditorView view;
  browse.currentQuote = kQuotes / 2;
  const QString original = made.engine().reloadLists(browse, view, false) == EngineOutcome::Done
                               ? view.texts[kQuotes / 2]
                               : QString();
  for (auto _ : state) {
    check(state, made.engine().assign(browse, view, QStringLiteral("A changed text"), {}));
    check(state, made.engine().assign(browse, view, original, {}));
  }
}

// A new picture for a quote owning its thumbnail alone.
void BM_Mode2_AssignNewCrop(benchmark::State& state) {
  Library& made = library();
  QuoteBrowseState browse;
  QuoteEditorView view;
  browse.currentQuote = middleOwner(made);
  made.engine().reloadLists(browse, view, false);
  const QString text = view.texts[browse.currentQuote];
  int round = 0;
  for (auto _ : state) {
    browse.thumbnailChanged = true;
    browse.noThumbnail = false;
    browse.thumbIndex = 0;
    check(state, made.engine().assign(browse, view, text, thumbnailBytes(++round % 200)));
  }
}

// A full library takes no more quotes: one quote without a thumbnail makes
// room first, and comes back afterwards.
void BM_Mode3_AppendThenDelete(benchmark::State& state) {
  Library& made = library();
  QuoteBrowseState browse;
  QuoteEditorView view;
  browse.currentQuote = 1;
  made.engine().reloadLists(browse, view, false);
  const QString room = view.texts[1];
  if (made.engine().remove(browse) != EngineOutcome::Done) state.SkipWithError("no room made");
  for (auto _ : state) {
    check(state, made.engine().append(browse, view));
    check(state, made.engine().remove(browse));
  }
  made.engine().append(browse, view);
  made.engine().assign(browse, view, room, {});
}

// The frame alone on a library just changed: a read-only call right after a
// change pays the open's and the close's full integrity check of the file.
void BM_Frame_FirstReadAfterAChange(benchmark::State& state) {
  Library& made = library();
  QuoteBrowseState browse;
  QuoteEditorView view;
  browse.currentQuote = kQuotes / 3;
  browse.selectedRow = kQuotes / 3;
  made.engine().reloadLists(browse, view, false);
  const QString original = view.texts[kQuotes / 3];
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    made.engine().assign(browse, view, ++round % 2 ? QStringLiteral("Frame text") : original, {});
    state.ResumeTiming();
    check(state, made.engine().rowThumbnail(browse));
  }
  made.engine().assign(browse, view, original, {});
}

void BM_Mode4_Purge(benchmark::State& state) {
  Library& made = library();
  game().gameSettings[slot::writeQuotesToText] = 0;
  for (auto _ : state) check(state, made.engine().purgeAndExport());
}

void BM_Mode4_ExportEveryQuote(benchmark::State& state) {
  Library& made = library();
  game().gameSettings[slot::writeQuotesToText] = 1;
  for (auto _ : state) check(state, made.engine().purgeAndExport());
  game().gameSettings[slot::writeQuotesToText] = 0;
}

void BM_Mode4_ExportOneThumbnail(benchmark::State& state) {
  Library& made = library();
  for (auto _ : state) check(state, made.engine().purgeAndExport(QStringLiteral("250name"), 250));
}

void BM_ModeMinus2_Reload(benchmark::State& state) {
  Library& made = library();
  QuoteBrowseState browse;
  QuoteEditorView view;
  for (auto _ : state) check(state, made.engine().reloadLists(browse, view, false));
}

void BM_ModeMinus3_ReloadAndCheck(benchmark::State& state) {
  Library& made = library();
  QuoteBrowseState browse;
  QuoteEditorView view;
  for (auto _ : state) check(state, made.engine().reloadLists(browse, view, true));
}

void BM_ModeMinus4_RowThumbnail(benchmark::State& state) {
  Library& made = library();
  QuoteBrowseState browse;
  browse.selectedRow = kQuotes - 3;
  for (auto _ : state) check(state, made.engine().rowThumbnail(browse));
}

void BM_ModeMinus5_PickPosition(benchmark::State& state) {
  Library& made = library();
  for (auto _ : state) {
    const auto at = made.engine().pickPosition(kThumbnails);
    if (!at) state.SkipWithError("no quote has the thumbnail");
    benchmark::DoNotOptimize(at);
  }
}

BENCHMARK(BM_Mode0_FillRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mode1_ShowCandidate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModeMinus2_Reload)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModeMinus3_ReloadAndCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModeMinus4_RowThumbnail)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModeMinus5_PickPosition)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mode4_ExportOneThumbnail)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mode4_ExportEveryQuote)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mode4_Purge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mode2_AssignTextTwice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mode2_AssignNewCrop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mode3_AppendThenDelete)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_FirstReadAfterAChange)->Unit(benchmark::kMillisecond);

}  // namespace
