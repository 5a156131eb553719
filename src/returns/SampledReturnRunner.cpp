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

// Hands out captions until every worker is done; a cancel stops them all.
void SampledReturnRunner::report(const SampledReturnProgress& progress, const std::atomic<bool>* cancel,
                                 int workers) {
  std::unique_lock lock(mutex_);
  bool allDone = false;
  while (!allDone) {
    allDone = done_.wait_for(lock, std::chrono::milliseconds(50), [&] { return finished_ == workers; });
    if (cancel != nullptr && cancel->load()) stop_ = true;
    if (progress) reportSteps(progress, lock);
  }
}

// One caption for every 5000 spins played since the last one, in order, so
// the caller sees each step however the chunks are spread over threads.
void SampledReturnRunner::reportSteps(const SampledReturnProgress& progress, std::unique_lock<std::mutex>& lock) {
  const std::int64_t played = played_.load(std::memory_order_relaxed);
  for (std::int64_t next = shown_ + kCaptionStep; next <= played && !stop_; next += kCaptionStep) {
    shown_ = next;
    lastCaption_ = ProcessedCaption(next);
    lock.unlock();
    progress(lastCaption_);
    lock.lock();
  }
}

}  // namespace tavlero
