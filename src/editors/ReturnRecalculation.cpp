/*
 * Runs a calculation away from the owner's thread and brings its end back through the event loop.
 * startRun() sets the flags, the worker queues reportFinished(), and that waits for the worker
 * before it clears running_ and emits finished(). The worker callbacks only queue calls, so the
 * flags are read and written on the owner's thread alone. One run goes at a time; a start during a
 * run is ignored.
 */
#include "editors/ReturnRecalculation.h"

#include <QMetaObject>

namespace tavlero::editors {

ReturnRecalculation::ReturnRecalculation(QObject* parent) : QObject(parent) {}

ReturnRecalculation::~ReturnRecalculation() {
  cancel();
  sampledWorker_.cancel();
  sampledWorker_.wait();
  if (exactThread_.joinable()) exactThread_.join();
}

void ReturnRecalculation::startRun(bool sampled) {
  // Assigning to a std::thread that is still joinable ends the program, so the last one is joined
  // first.
  if (exactThread_.joinable()) exactThread_.join();
  sampled_ = sampled;
  cancelled_ = false;
  running_ = true;
}

void ReturnRecalculation::startExact(const GameDefinition& design) {
  if (running_) return;
  startRun(false);
  exactDesign_ = design;
  // The thread works on this copy, without its pictures; it must stay untouched until the thread
  // is joined.
  exactDesign_.pictureList = {};
  exactThread_ = std::thread([this] {
    exact_ = CalculateExactReturn(exactDesign_, exactDesign_.reelPictureCounts, exactDesign_.pictureCount);
    // Queued to this object's thread; dropped if the object is gone by then.
    QMetaObject::invokeMethod(this, &ReturnRecalculation::reportFinished, Qt::QueuedConnection);
  });
}

void ReturnRecalculation::startSampled(const GameDefinition& design, const SampledReturnOptions& options) {
  if (running_) return;
  startRun(true);
  sampledWorker_.start(
      design, options,
      [this](const QString& caption) {
        QMetaObject::invokeMethod(this, [this, caption] { if (running_ && !cancelled_) emit progress(caption); },
                                  Qt::QueuedConnection);
      },
      [this](const SampledReturnResult&) {
        QMetaObject::invokeMethod(this, &ReturnRecalculation::reportFinished, Qt::QueuedConnection);
      });
}

void ReturnRecalculation::cancel() {
  if (!running_) return;
  cancelled_ = true;
  // An exact run is not interrupted: it goes to its end and is then reported as cancelled.
  if (sampled_) sampledWorker_.cancel();
}

void ReturnRecalculation::reportFinished() {
  if (!running_) return;
  if (exactThread_.joinable()) exactThread_.join();
  if (sampled_) sampledWorker_.wait();
  running_ = false;
  emit finished();
}

}  // namespace tavlero::editors
