/*
 * Plays a copied design on one background thread, ending and joining an earlier run before a new
 * one starts or the object goes.
 */
#include "returns/SampledReturnWorker.h"

namespace tavlero {

SampledReturnWorker::~SampledReturnWorker() {
  cancel();
  wait();
}

void SampledReturnWorker::start(const GameDefinition& def, const SampledReturnOptions& options,
                                SampledReturnProgress progress, Finished finished) {
  // The old thread must be joined before the members are rewritten: it reads design_ and cancel_
  // and writes result_.
  cancel();
  wait();
  design_ = def;
  design_.pictureList = {};  // pictures belong to the window's thread and are not needed
  result_ = {};
  cancel_ = false;
  running_ = true;
  thread_ = std::thread([this, options, progress = std::move(progress), finished = std::move(finished)] {
    result_ = SimulateReturn(design_, options, progress, &cancel_);
    // Cleared before the callback, which therefore finds running() false.
    running_ = false;
    if (finished) finished(result_);
  });
}

const SampledReturnResult& SampledReturnWorker::wait() {
  if (thread_.joinable()) thread_.join();
  return result_;
}

}  // namespace tavlero
