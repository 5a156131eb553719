#pragma once
// Plays the chunks of one sampled-return run on a pool of threads while the
// calling thread hands out the latest progress caption now and then. Each chunk has its own
// random stream and rules context; the totals come back added in chunk
// order, so they do not depend on the number of threads.

#include "returns/SampledReturn.h"
#include "returns/SampledReturnChunk.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

namespace tavlero {

constexpr std::int64_t kCaptionStep = 5000;
// A caption at most this often: about 20 a second.
constexpr std::chrono::milliseconds kReportInterval{50};

// "Processed N" for the last whole step of 5000 within `spins`.
QString ProcessedCaption(std::int64_t spins);

class SampledReturnRunner {
 public:
  SampledReturnRunner(const SampledReturnPlan& plan, double seed, std::int64_t spins, std::int64_t chunkSpins);

  // Blocks until every chunk is played, or a cancel or a failed chunk ends
  // them all (the totals are then marked failed).
  SampledReturnTotals run(int threads, const SampledReturnProgress& progress, const std::atomic<bool>* cancel);

  const QString& lastCaption() const { return lastCaption_; }

 private:
  void work();
  void report(const SampledReturnProgress& progress, const std::atomic<bool>* cancel, int workers);
  void reportLatest(const SampledReturnProgress& progress, std::unique_lock<std::mutex>& lock);

  const SampledReturnPlan& plan_;
  const double seed_;
  const std::int64_t spins_;
  const std::int64_t chunkSpins_;
  std::vector<SampledReturnTotals> chunks_;
  std::atomic<std::size_t> nextChunk_{0};
  std::atomic<std::int64_t> played_{0};
  std::atomic<bool> stop_{false};  // a cancel or a failed chunk ends the others
  std::int64_t shown_ = 0;         // spins of the last caption handed out
  QString lastCaption_;
  QString failure_;
  std::mutex mutex_;
  std::condition_variable done_;
  int finished_ = 0;
};

}  // namespace tavlero
