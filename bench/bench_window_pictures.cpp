// What a window's pictures cost together, measured on the real program.
//   build/bench/bench_window_pictures
// gameStart: the game started on a profile until it stands and leaves
// (TAVLERO_QUIT_AFTER_START), offscreen, on the shipped default profile and
// on the same profile whose fourteen reel pictures are 76-byte bitmaps that
// each declare 5792 x 5792 pixels. The time is the start; peak_MB the peak
// resident memory of the game and the peak of its decoder helper added up
// (read every 5 ms: an upper bound of what they held together).
// slowThumbnails: a pass of the quote editor over 180 thumbnails that are
// one slow metafile, each written to a scratch file before it is read, from
// the start of a session.

#include "pictures/DecoderProcess.h"
#include "pictures/PictureLoader.h"
#include "pictures/PictureRefusals.h"

#include "../tests/pictures/HostilePictures.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

using namespace tavlero::pictures;

namespace {

// A process's peak resident memory so far.
long peakKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// The peaks of the process and of each child (the decoder helper) seen so far.
void notePeaks(pid_t pid, std::map<pid_t, long>& peaks) {
  peaks[pid] = std::max(peaks[pid], peakKilobytes(pid));
  std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  pid_t child = 0;
  while (children >> child) peaks[child] = std::max(peaks[child], peakKilobytes(child));
}

bool copyFolder(const QString& from, const QString& to) {
  QDir().mkpath(to);
  for (const QFileInfo& file : QDir(from).entryInfoList(QDir::Files))
    if (!QFile::copy(file.filePath(), to + QLatin1Char('/') + file.fileName())) return false;
  return true;
}

struct Start {
  bool ok = false;
  double seconds = 0;
  double peakMegabytes = 0;
};

// Starts the game in `profile` and waits until it has left.
Start startGame(const QString& profile, const QString& home) {
  std::vector<std::string> variables;
  for (char** v = environ; *v; ++v) {
    const std::string text(*v);
    if (text.rfind("XDG_", 0) != 0 && text.rfind("TAVLERO_", 0) != 0 && text.rfind("QT_QPA_", 0) != 0) variables.push_back(text);
  }
  for (const std::string& extra :
       {std::string("QT_QPA_PLATFORM=offscreen"), std::string("SDL_AUDIODRIVER=dummy"),
        std::string("TAVLERO_QUIT_AFTER_START=1"), "XDG_DATA_HOME=" + (home + "/data").toStdString(),
        "XDG_CONFIG_HOME=" + (home + "/config").toStdString(), "XDG_RUNTIME_DIR=" + home.toStdString()})
    variables.push_back(extra);
  std::vector<char*> environment;
  for (std::string& v : variables) environment.push_back(v.data());
  environment.push_back(nullptr);
  const std::string program = TAVLERO_BIN_DIR "/tavlero";
  char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
  const QString before = QDir::currentPath();
  QDir::setCurrent(profile);
  QElapsedTimer clock;
  clock.start();
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, program.c_str(), nullptr, nullptr, arguments, environment.data());
  QDir::setCurrent(before);
  Start start;
  if (spawned != 0) return start;
  int status = 0;
  std::map<pid_t, long> peaks;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    notePeaks(pid, peaks);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  long peak = 0;
  for (const auto& [process, kilobytes] : peaks) peak += kilobytes;
  start.seconds = double(clock.nsecsElapsed()) / 1e9;
  start.peakMegabytes = double(peak) / 1024;
  start.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return start;
}

void gameStart(benchmark::State& state, bool hugeBitmaps) {
  QTemporaryDir home;
  const QString profile = home.filePath(QStringLiteral("profile"));
  if (!copyFolder(QStringLiteral(TAVLERO_SHARE_DIR "/Default"), profile)) {
    state.SkipWithError("could not copy the shipped profile");
    return;
  }
  if (hugeBitmaps) {
    for (int p = 1; p <= 14; ++p) {
      const QString path = profile + QStringLiteral("/%1.bmp").arg(p);
      QFile::remove(path);
      test::writeBytes(path, test::hugeXbm(5792));
    }
  }
  double peak = 0;
  for (auto _ : state) {
    const Start start = startGame(profile, home.path());
    if (!start.ok) state.SkipWithError("the game did not start and leave with status 0");
    state.SetIterationTime(start.seconds);
    peak = std::max(peak, start.peakMegabytes);
  }
  state.counters["peak_MB"] = peak;
}
void shippedProfileStart(benchmark::State& state) { gameStart(state, false); }
void hugeBitmapProfileStart(benchmark::State& state) { gameStart(state, true); }

void slowThumbnails(benchmark::State& state) {
  QTemporaryDir dir;
  const QByteArray slow = test::thickPenWmf(2);
  int refused = 0;
  for (auto _ : state) {
    // Each pass starts a session: the first thumbnail is decoded, and refused.
    state.PauseTiming();
    PictureRefusals::session().forget();
    DecoderProcess::shared().stopHelper();
    state.ResumeTiming();
    refused = 0;
    for (int k = 0; k < 180; ++k) {
      const QString scratch = dir.filePath(QStringLiteral("q%1.bmp").arg(k % 8 + 1));
      test::writeBytes(scratch, slow);
      if (!loadPicture(scratch, {}, PictureShown::stretchedInto({60, 60})).ok()) ++refused;
    }
  }
  state.counters["thumbnail_bytes"] = double(slow.size());
  state.counters["refused"] = refused;
}

}  // namespace

BENCHMARK(shippedProfileStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(hugeBitmapProfileStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(slowThumbnails)->Unit(benchmark::kMillisecond)->Iterations(3);
