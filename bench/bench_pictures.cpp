// Time and memory the picture loader takes over hostile files: each must end,
// drawn or refused, within the two seconds and 300 MB a picture may cost (the
// game and its decoder helper together); and what the helper's start costs.
//   build/bench/bench_pictures
// Counters: parent_MB is the game's peak above what it held before the
// picture, helper_MB the helper's peak (its own start included), total_MB both.

#include "pictures/DecoderProcess.h"
#include "pictures/PictureLoader.h"
#include "pictures/WmfReader.h"

#include "../tests/pictures/HostilePictures.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <fstream>
#include <optional>
#include <string>

using namespace tavlero::pictures;

namespace {

// A field of /proc/self/status, in kilobytes.
long statusKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  return 0;
}

// The peak resident memory starts again from what is resident now.
void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// expectDrawn: whether the picture must be drawn (true) or refused (false);
// unset, either, as long as it ends in time. Each load meets a helper that is
// already running (its start is measured on its own below) and ends it after,
// so that its peak memory is known.
void loadFile(benchmark::State& state, const QByteArray& bytes, std::optional<bool> expectDrawn,
              const PictureShown& shown = {}) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("p"));
  const QString warm = dir.filePath(QStringLiteral("warm.bmp"));
  if (!test::writeBytes(path, bytes) || !test::coordinateImage(8, 8).save(warm, "bmp")) {
    state.SkipWithError("could not write the file");
    return;
  }
  DecoderProcess& helper = DecoderProcess::shared();
  double parent = 0;
  double child = 0;
  for (auto _ : state) {
    state.PauseTiming();
    loadPicture(warm);
    const long before = statusKilobytes("VmRSS");
    resetPeakMemory();
    state.ResumeTiming();
    const LoadedPicture loaded = loadPicture(path, {}, shown);
    state.PauseTiming();
    parent = std::max(parent, double(statusKilobytes("VmHWM") - before) / 1024);
    helper.stopHelper();
    child = std::max(child, double(helper.lastHelperPeakKilobytes()) / 1024);
    state.ResumeTiming();
    benchmark::DoNotOptimize(loaded.image.constBits());
    if (expectDrawn && loaded.ok() != *expectDrawn) state.SkipWithError(loaded.error.toUtf8().constData());
    state.counters["drawn"] = loaded.ok() ? 1 : 0;
  }
  state.counters["parent_MB"] = parent;
  state.counters["helper_MB"] = child;
  state.counters["total_MB"] = parent + child;
}

void tinyWmfWithHugeFrame(benchmark::State& state) {
  loadFile(state, test::WmfWriter::wholeCanvasRectangles(8000, 8000, 1), false);
}
void hundredWholeCanvasFills(benchmark::State& state) {
  loadFile(state, test::WmfWriter::wholeCanvasRectangles(8000, 8000, 100), false);
}
void manyRecordsLargeFrame(benchmark::State& state) {
  loadFile(state, test::WmfWriter::wholeCanvasRectangles(8000, 8000, 20000), false);
}
void tooManyRecords(benchmark::State& state) {
  loadFile(state, test::WmfWriter::wholeCanvasRectangles(64, 64, 70000), false);
}
void fillsPastTheDrawingTime(benchmark::State& state) {
  loadFile(state, test::WmfWriter::wholeCanvasRectangles(2048, 2048, 20000), false);
}
void largestMetafileDrawn(benchmark::State& state) {
  loadFile(state, test::WmfWriter::wholeCanvasRectangles(2048, 2048, 2), true);
}
void pngBombRefused(benchmark::State& state) { loadFile(state, test::pngBomb(16000, 16000), false); }
void largestPngDecoded(benchmark::State& state) { loadFile(state, test::pngBomb(5000, 5000), true); }

// A colour photo of 24 million pixels, as a camera takes it: the largest
// ordinary picture the viewer is given. Drawn in about a second on an idle
// machine; refused when its decoding passes the time allowed.
void cameraSizedPng(benchmark::State& state) {
  QImage photo(6000, 4000, QImage::Format_RGB32);
  for (int y = 0; y < photo.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
    for (int x = 0; x < photo.width(); ++x) line[x] = qRgb(x * 7 + y, y * 3 ^ x, (x * y) >> 5);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  photo.save(&buffer, "png", 50);
  photo = QImage();
  loadFile(state, bytes, std::nullopt);
}

// Hostile files that took the program down, drew for many seconds or took
// hundreds of megabytes before the helper.
void patternBrushOfNoSize(benchmark::State& state) { loadFile(state, test::patternBrushWmf(0, 0), false); }
void patternBrushWrappingToNoSize(benchmark::State& state) {
  loadFile(state, test::patternBrushWmf(65536, 65536), false);
}
void thickPenTwoPoints(benchmark::State& state) { loadFile(state, test::thickPenWmf(2), false); }
void thickPenFourPoints(benchmark::State& state) { loadFile(state, test::thickPenWmf(4), false); }
void thickPenTenPoints(benchmark::State& state) { loadFile(state, test::thickPenWmf(10), false); }
void longTextRecord(benchmark::State& state) { loadFile(state, test::longTextWmf(4000), false); }
void polygonOf32767Points(benchmark::State& state) { loadFile(state, test::bigPolygonWmf(32767), false); }
void hugeRunLengthStretch(benchmark::State& state) {
  loadFile(state, test::hugeRleStretchWmf(32767, 32767), false);
}
void progressiveJpegBomb(benchmark::State& state) { loadFile(state, test::progressiveJpegBomb(5792, 3), false); }
void cmykProgressiveJpegBomb(benchmark::State& state) {
  loadFile(state, test::progressiveJpegBomb(5792, 4), false);
}
void jpegOfThousandsOfScans(benchmark::State& state) {
  loadFile(state, test::progressiveJpegBomb(4096, 3, 6000), false);
}
// The same bombs kept at a reel picture's size: JPEG's scaled decoding.
void progressiveJpegBombShownSmall(benchmark::State& state) {
  loadFile(state, test::progressiveJpegBomb(5792, 3), std::nullopt, PictureShown::stretchedInto({150, 150}));
}
void cmykProgressiveJpegBombShownSmall(benchmark::State& state) {
  loadFile(state, test::progressiveJpegBomb(5792, 4), std::nullopt, PictureShown::stretchedInto({150, 150}));
}
void pngWithTextBomb(benchmark::State& state) { loadFile(state, test::pngTextBomb(12), false); }

// The start-up path: the helper's start with its first picture, and a
// profile's twenty reel pictures through one helper, against the same read
// in this process.
void helperStartAndFirstPicture(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("1.bmp"));
  test::coordinateImage(96, 96).save(path, "bmp");
  for (auto _ : state) {
    state.PauseTiming();
    DecoderProcess::shared().stopHelper();
    state.ResumeTiming();
    if (!loadPicture(path).ok()) state.SkipWithError("not drawn");
  }
  DecoderProcess::shared().stopHelper();
  state.counters["helper_MB"] = double(DecoderProcess::shared().lastHelperPeakKilobytes()) / 1024;
}

void twentyPictures(benchmark::State& state, bool inHelper) {
  QTemporaryDir dir;
  QStringList paths;
  for (int k = 1; k <= 20; ++k) {
    paths << dir.filePath(QStringLiteral("%1.bmp").arg(k));
    test::coordinateImage(96, 96).save(paths.back(), "bmp");
  }
  for (auto _ : state) {
    state.PauseTiming();
    DecoderProcess::shared().stopHelper();
    state.ResumeTiming();
    for (const QString& path : paths) {
      const bool ok = inHelper ? loadPicture(path).ok() : decodePicture(path).ok();
      if (!ok) state.SkipWithError("not drawn");
    }
  }
}
void profilePicturesThroughTheHelper(benchmark::State& state) { twentyPictures(state, true); }
void profilePicturesInProcess(benchmark::State& state) { twentyPictures(state, false); }

}  // namespace

BENCHMARK(helperStartAndFirstPicture)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(profilePicturesThroughTheHelper)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(profilePicturesInProcess)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(patternBrushOfNoSize)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(patternBrushWrappingToNoSize)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(thickPenTwoPoints)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(thickPenFourPoints)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(thickPenTenPoints)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(longTextRecord)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(polygonOf32767Points)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(hugeRunLengthStretch)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(progressiveJpegBomb)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(cmykProgressiveJpegBomb)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(jpegOfThousandsOfScans)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(progressiveJpegBombShownSmall)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(cmykProgressiveJpegBombShownSmall)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(pngWithTextBomb)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(cameraSizedPng)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(tinyWmfWithHugeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(hundredWholeCanvasFills)->Unit(benchmark::kMillisecond);
BENCHMARK(manyRecordsLargeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(tooManyRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(fillsPastTheDrawingTime)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(largestMetafileDrawn)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(pngBombRefused)->Unit(benchmark::kMillisecond);
BENCHMARK(largestPngDecoded)->Unit(benchmark::kMillisecond)->Iterations(2);
