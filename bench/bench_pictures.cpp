// Time the picture loader takes over hostile files: each must end, drawn or
// refused, well within the two seconds the viewer may take.
//   build/bench/bench_pictures

#include "pictures/PictureLoader.h"
#include "pictures/WmfReader.h"

#include "../tests/pictures/PictureFixtures.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <optional>

using namespace tavlero::pictures;

namespace {

// expectDrawn: whether the picture must be drawn (true) or refused (false);
// unset, either, as long as it ends in time.
void loadFile(benchmark::State& state, const QByteArray& bytes, std::optional<bool> expectDrawn) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("p"));
  if (!test::writeBytes(path, bytes)) {
    state.SkipWithError("could not write the file");
    return;
  }
  for (auto _ : state) {
    const LoadedPicture loaded = loadPicture(path);
    benchmark::DoNotOptimize(loaded.image.constBits());
    if (expectDrawn && loaded.ok() != *expectDrawn) state.SkipWithError(loaded.error.toUtf8().constData());
    state.counters["drawn"] = loaded.ok() ? 1 : 0;
  }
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

}  // namespace

BENCHMARK(cameraSizedPng)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(tinyWmfWithHugeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(hundredWholeCanvasFills)->Unit(benchmark::kMillisecond);
BENCHMARK(manyRecordsLargeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(tooManyRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(fillsPastTheDrawingTime)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(largestMetafileDrawn)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(pngBombRefused)->Unit(benchmark::kMillisecond);
BENCHMARK(largestPngDecoded)->Unit(benchmark::kMillisecond)->Iterations(2);
