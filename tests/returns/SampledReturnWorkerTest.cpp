/*
 * Runs the simulated return on a worker's background thread, once to the end and once cancelled.
 * Captions and the final result come back through callbacks, while wait() hands the same outcome
 * to the calling thread, which then compares it with a direct call. A cancelled run must come back
 * as not completed, and storing it must be refused.
 */
#include "returns/SampledReturnWorker.h"

#include "SampledReturnTestDesigns.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

using namespace tavlero;
using namespace tavlero::sampled;

namespace {

TEST(SampledReturnWorker, RunsOnAThreadOfItsOwnAndReports) {
  const GameDefinition def = featureDesign(200000);
  SampledReturnOptions options;
  options.seed = 99;
  options.threads = 2;
  options.chunkSpins = 20000;
  std::mutex mutex;
  std::vector<QString> captions;
  std::thread::id reportedFrom;
  bool finished = false;
  SampledReturnWorker worker;
  worker.start(
      def, options,
      [&](const QString& caption) {
        std::lock_guard lock(mutex);
        captions.push_back(caption);
        reportedFrom = std::this_thread::get_id();
      },
      [&](const SampledReturnResult& result) {
        std::lock_guard lock(mutex);
        finished = result.completed;
      });
  const SampledReturnResult& result = worker.wait();
  ASSERT_TRUE(result.completed);
  // The callbacks write these variables from another thread, so they are read under the same
  // mutex.
  std::lock_guard lock(mutex);
  EXPECT_TRUE(finished);
  ASSERT_FALSE(captions.empty());
  EXPECT_EQ(captions.back(), QStringLiteral("Processed 200000"));
  EXPECT_NE(reportedFrom, std::this_thread::get_id()) << "captions come from the run's own thread";
  // Seed, thread count and chunk size are the same in both runs, so the accumulators must match
  // exactly, not just closely.
  const SampledReturnResult direct = SimulateReturn(def, options);
  EXPECT_EQ(result.totals.accumulator, direct.totals.accumulator);
}

TEST(SampledReturnWorker, ACancelledRunStoresNothing) {
  // Fifty million spins keep the run busy long enough for running() and cancel() to meet it
  // unfinished.
  const GameDefinition def = featureDesign(50000000);
  SampledReturnOptions options;
  options.threads = 2;
  SampledReturnWorker worker;
  worker.start(def, options, {});
  EXPECT_TRUE(worker.running());
  worker.cancel();
  const SampledReturnResult& result = worker.wait();
  EXPECT_FALSE(result.completed);
  EXPECT_FALSE(worker.running());
  SettingsArray settings{};
  EXPECT_FALSE(StoreSampledReturn(result, settings));
}

}  // namespace
