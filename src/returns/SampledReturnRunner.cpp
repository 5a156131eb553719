#include "returns/SampledReturnRunner.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace tavlero {

QString ProcessedCaption(std::int64_t spins) {
  return QStringLiteral("Processed ") + QString::number(spins / kCaptionStep * kCaptionStep);
}

SampledReturnRunner::SampledReturnRunner(const SampledReturnPlan& plan, double seed, std::int64_t spins,
                                         std::int64_t chunkSpins)
    : plan_(plan), seed_(seed), spins_(spins), chunkSpins_(chunkSpins),
      chunks_(static_cast<std::size_t>((spins + chunkSpins - 1) / chunkSpins)) {}

SampledReturnTotals SampledReturnRunner::run(int threads, const SampledReturnProgress& progress,
                                             const std::atomic<bool>* cancel) {
  const int workers = std::clamp(threads, 1, static_cast<int>(chunks_.size()));
  std::vector<std::thread> pool;
  for (int t = 0; t < workers; ++t) pool.emplace_back([this] { work(); });
  report(progress, cancel, workers);
  for (std::thread& worker : pool) worker.join();
  SampledReturnTotals totals;
  for (const SampledReturnTotals& chunk : chunks_) totals.add(chunk);
  if (stop_) {
    totals.failed = true;
    totals.failure = failure_.isEmpty() ? QStringLiteral("cancelled") : failure_;
  }
  return totals;
}

void SampledReturnRunner::work() {
  for (std::size_t k = nextChunk_++; k < chunks_.size() && !stop_; k = nextChunk_++) {
    const std::int64_t first = static_cast<std::int64_t>(k) * chunkSpins_;
    SampledReturnChunk chunk(plan_, ChunkSeed(seed_, static_cast<std::int64_t>(k)));
    chunks_[k] = chunk.run(std::min(chunkSpins_, spins_ - first), played_, stop_);
    if (chunks_[k].failed && !stop_.exchange(true)) {
      std::lock_guard lock(mutex_);
      failure_ = chunks_[k].failure;
    }
  }
  std::lock_guard lock(mutex_);
  ++finished_;
  done_.notify_all();
}

// Hands out the latest caption at most once a reporting interval until every
// worker is done, and once more at the end; a cancel stops them all.
void SampledReturnRunner::report(const SampledReturnProgress& progress, const std::atomic<bool>* cancel,
                                 int workers) {
  using Clock = std::chrono::steady_clock;
  std::unique_lock lock(mutex_);
  Clock::time_point nextCaption = Clock::now() + kReportInterval;
  bool allDone = false;
  while (!allDone) {
    allDone = done_.wait_until(lock, nextCaption, [&] { return finished_ == workers; });
    if (cancel != nullptr && cancel->load()) stop_ = true;
    const Clock::time_point now = Clock::now();
    if (!allDone && now < nextCaption) continue;  // a worker ended early: not yet time
    nextCaption = now + kReportInterval;
    if (progress) reportLatest(progress, lock);
  }
}

// The last whole step of 5000 played, when it moved since the last caption;
// the steps in between are of no use to a window showing one caption.
void SampledReturnRunner::reportLatest(const SampledReturnProgress& progress, std::unique_lock<std::mutex>& lock) {
  const std::int64_t played = played_.load(std::memory_order_relaxed);
  const std::int64_t step = played / kCaptionStep * kCaptionStep;
  if (stop_ || step <= shown_) return;
  shown_ = step;
  lastCaption_ = ProcessedCaption(step);
  const QString caption = lastCaption_;
  lock.unlock();
  progress(caption);
  lock.lock();
}

}  // namespace tavlero
