#pragma once
// Runs the sampled return on a thread of its own, so the window that asked
// for it stays responsive. Qt Core only: the callbacks are plain functions
// called on the worker's thread; a window posts them to its own thread
// (QMetaObject::invokeMethod with a queued connection) before touching
// widgets, and stores the figures there with StoreSampledReturn. The
// callbacks must not destroy the worker.

#include "returns/SampledReturn.h"

#include <atomic>
#include <functional>
#include <thread>

namespace tavlero {

class SampledReturnWorker {
 public:
  using Finished = std::function<void(const SampledReturnResult& result)>;

  SampledReturnWorker() = default;
  SampledReturnWorker(const SampledReturnWorker&) = delete;
  SampledReturnWorker& operator=(const SampledReturnWorker&) = delete;
  // Cancels a run still going and waits for it.
  ~SampledReturnWorker();

  // Copies the design (its pictures left out) and starts playing it. A run
  // already going is cancelled first.
  void start(const GameDefinition& def, const SampledReturnOptions& options, SampledReturnProgress progress,
             Finished finished = {});
  bool running() const { return running_.load(); }
  void cancel() { cancel_ = true; }
  // Waits for the run to end and returns its result.
  const SampledReturnResult& wait();

 private:
  GameDefinition design_;
  SampledReturnResult result_;
  std::thread thread_;
  std::atomic<bool> cancel_{false};
  std::atomic<bool> running_{false};
};

}  // namespace tavlero
