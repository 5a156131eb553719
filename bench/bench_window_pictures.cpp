// What a window's pictures cost together, measured on the real program.
//   build/bench/bench_window_pictures
// gameStart: the game started on a profile until it stands and leaves
// (TAVLERO_QUIT_AFTER_START), offscreen, on the shipped default profile and
// on the same profile whose fourteen reel pictures are
//   hugeBitmap: 76-byte bitmaps that each declare 5792 x 5792 pixels;
//   metafile:   ordinary metafiles, each a few tenths of a second to draw;
//   photo:      photo-sized PNGs of 3000 x 2250 pixels.
// The time is the start; peak_MB the peak resident memory of the game and
// the peak of its decoder helper added up (read every 5 ms: an upper bound
// of what they held together).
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

enum class Reels { Shipped, HugeBitmaps, Metafiles, Photos };

// A metafile of many shapes, as a clip-art picture is: a few tenths of a
// second for libwmf to draw, well within the limits.
QByteArray ordinaryMetafile(int seed) { return test::bigPolygonWmf(1000 + 20 * seed); }

// A photo's worth of pixels, which PNG cannot pack small.
QImage photo(int seed) {
  QImage image(3000, 2250, QImage::Format_RGB32);
  quint32 noise = 2463534242u + quint32(seed);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      noise ^= noise << 13;
      noise ^= noise >> 17;
      noise ^= noise << 5;
      row[x] = qRgb((x / 12 + int(noise & 31)) % 256, (y / 9 + int(noise >> 8 & 31)) % 256, (seed * 20) % 256);
    }
  }
  return image;
}

bool writeReels(const QString& profile, Reels reels) {
  for (int p = 1; p <= 14; ++p) {
    const QString path = profile + QStringLiteral("/%1.bmp").arg(p);
    switch (reels) {
      case Reels::Shipped: break;
      case Reels::HugeBitmaps:
        if (!QFile::remove(path) || !test::writeBytes(path, test::hugeXbm(5792))) return false;
        break;
      case Reels::Metafiles:
        if (!QFile::remove(path) || !test::writeBytes(path, ordinaryMetafile(p))) return false;
        break;
      case Reels::Photos:
        if (!QFile::remove(path) || !photo(p).save(path, "png")) return false;
        break;
    }
  }
  return true;
}

void gameStart(benchmark::State& state, Reels reels) {
  QTemporaryDir home;
  const QString profile = home.filePath(QStringLiteral("profile"));
  if (!copyFolder(QStringLiteral(TAVLERO_SHARE_DIR "/Default"), profile) || !writeReels(profile, reels)) {
    state.SkipWithError("could not write the profile");
    return;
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

BENCHMARK_CAPTURE(gameStart, shipped, Reels::Shipped)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK_CAPTURE(gameStart, hugeBitmap, Reels::HugeBitmaps)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(gameStart, metafile, Reels::Metafiles)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK_CAPTURE(gameStart, photo, Reels::Photos)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(slowThumbnails)->Unit(benchmark::kMillisecond)->Iterations(3);
