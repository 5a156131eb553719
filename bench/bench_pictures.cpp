// Time the picture loader takes over hostile files: each must end, drawn or
// refused, well within the two seconds the viewer may take.
//   build/bench/bench_pictures

#include "pictures/PictureLoader.h"
#include "pictures/WmfReader.h"

#include "../tests/pictures/PictureFixtures.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

using namespace tavlero::pictures;

namespace {

void loadFile(benchmark::State& state, const QByteArray& bytes, bool expectDrawn) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("p"));
  if (!test::writeBytes(path, bytes)) {
    state.SkipWithError("could not write the file");
    return;
  }
  for (auto _ : state) {
    const LoadedPicture loaded = loadPicture(path);
    benchmark::DoNotOptimize(loaded.image.constBits());
    if (loaded.ok() != expectDrawn) state.SkipWithError(loaded.error.toUtf8().constData());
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
  loadFile(state, test::WmfWriter::wholeCanvasRectangles(2000, 2000, 2000), false);
}
void largestMetafileDrawn(benchmark::State& state) {
  loadFile(state, test::WmfWriter::wholeCanvasRectangles(2048, 2048, 2), true);
}
void pngBombRefused(benchmark::State& state) { loadFile(state, test::pngBomb(16000, 16000), false); }
void largestPngDecoded(benchmark::State& state) { loadFile(state, test::pngBomb(5000, 5000), true); }

}  // namespace

BENCHMARK(tinyWmfWithHugeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(hundredWholeCanvasFills)->Unit(benchmark::kMillisecond);
BENCHMARK(manyRecordsLargeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(tooManyRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(fillsPastTheDrawingTime)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(largestMetafileDrawn)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(pngBombRefused)->Unit(benchmark::kMillisecond);
BENCHMARK(largestPngDecoded)->Unit(benchmark::kMillisecond)->Iterations(2);
