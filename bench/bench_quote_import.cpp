// Time and peak memory of the quote import over hostile files: pipes, links
// to endless devices, and text files at the size limit made of line breaks or
// of one short line again and again. Each import runs in a child process of
// its own, so its peak memory (the program's own included) is its alone.
//   build/bench/bench_quote_import
// The time is the import's own, on the wall clock. Counters: peak_MB, the
// child's largest resident size; cpu_s, the child's largest processor time
// (the measure to trust on a busy machine); outcome, the
// QuoteImportOutcome (0 imported, 2 no quote, 3 refused); quotes, the quotes
// in the library afterwards.

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseCreate.h"
#include "platform/DatabasePassword.h"
#include "platform/MessageService.h"
#include "quotes/QuoteImport.h"
#include "quotes/QuotesTable.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include "../tests/quotes/HostileImportFiles.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tavlero;
using namespace tavlero::quotes;

namespace {

class YesToAll : public QuoteQuestions {
 public:
  void inform(const QString&) override {}
  bool confirm(const QString&) override { return true; }
  QString exportFile(const QString&, const QString&) override { return {}; }
};

bool makeEmptyLibrary(const QString& path) {
  QFile::remove(path);
  if (createDatabaseFile(path).pending()) return false;
  DatabaseConnection db;
  return !db.openExclusive(path, databasePassword()).pending() && !QuotesTable::createSchema(db).pending();
}

struct ChildResult {
  double seconds = 0;
  int outcome = -1;
  int quotes = 0;
  long peakKilobytes = 0;
  double cpuSeconds = 0;
  bool ended = false;
};

// Imports `file` in a child process that a minute's alarm ends should it hang.
ChildResult importInChild(const QString& file, const QString& library) {
  int channel[2];
  if (::pipe(channel) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    ::alarm(60);
    ScriptedMessages boxes;
    setMessageService(&boxes);
    storeState().dataDirPrefix = QFileInfo(library).absolutePath() + u'/';
    game().gameStrings[slot::quotesDirectory] = storeState().dataDirPrefix;
    YesToAll yes;
    const auto start = std::chrono::steady_clock::now();
    const QuoteImportOutcome outcome = ImportQuoteTextFile(file, library, yes);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const double report[3] = {took.count(), static_cast<double>(outcome),
                              static_cast<double>(game().gameSettings[slot::quoteCount])};
    const bool written = ::write(channel[1], report, sizeof report) == static_cast<ssize_t>(sizeof report);
    ::_exit(written ? 0 : 1);
  }
  ::close(channel[1]);
  double report[3] = {};
  const bool read = child > 0 && ::read(channel[0], report, sizeof report) == static_cast<ssize_t>(sizeof report);
  ::close(channel[0]);
  int status = 0;
  struct rusage usage {};
  if (child > 0) ::wait4(child, &status, 0, &usage);
  ChildResult result;
  result.ended = read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  result.seconds = report[0];
  result.outcome = static_cast<int>(report[1]);
  result.quotes = static_cast<int>(report[2]);
  result.peakKilobytes = usage.ru_maxrss;
  result.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                      static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  return result;
}

void importHostileFile(benchmark::State& state, const test::HostileImportFile& hostile) {
  QTemporaryDir directory;
  const QString file = directory.filePath(QStringLiteral("hostile.txt"));
  const QString library = directory.filePath(QStringLiteral("Quotes.kvx"));
  if (!hostile.make(file)) {
    state.SkipWithError("cannot make the file");
    return;
  }
  long peak = 0;
  double cpu = 0;
  for (auto _ : state) {
    if (!makeEmptyLibrary(library)) {
      state.SkipWithError("cannot make the library");
      break;
    }
    const ChildResult result = importInChild(file, library);
    if (!result.ended) {
      state.SkipWithError("the import did not end");
      break;
    }
    state.SetIterationTime(result.seconds);
    peak = std::max(peak, result.peakKilobytes);
    cpu = std::max(cpu, result.cpuSeconds);
    state.counters["outcome"] = result.outcome;
    state.counters["quotes"] = result.outcome == static_cast<int>(QuoteImportOutcome::Imported) ? result.quotes : 0;
  }
  state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
  state.counters["cpu_s"] = cpu;
}

// What a child costs that imports nothing: the floor under every peak.
void nothingImported(benchmark::State& state) {
  long peak = 0;
  for (auto _ : state) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    struct rusage usage {};
    ::wait4(child, &status, 0, &usage);
    peak = std::max(peak, usage.ru_maxrss);
    state.SetIterationTime(0);
  }
  state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
}

const int registered = [] {
  benchmark::RegisterBenchmark("QuoteImport/NothingImported", nothingImported)->UseManualTime()->Iterations(3);
  for (const test::HostileImportFile& hostile : test::hostileImportFiles())
    benchmark::RegisterBenchmark((std::string("QuoteImport/") + hostile.name).c_str(),
                                 [&hostile](benchmark::State& state) { importHostileFile(state, hostile); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
  return 0;
}();

}  // namespace
