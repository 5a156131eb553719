#pragma once
// Runs one return calculation, exact or sampled, on a thread of its own and
// reports back on the thread that started it: the "Processed N" captions of
// a sampled run as they come, then finished(). A cancelled run reports
// finished() with cancelled() true and its result is not to be stored.

#include "returns/ExactReturn.h"
#include "returns/SampledReturn.h"
#include "returns/SampledReturnWorker.h"

#include <QObject>
#include <atomic>
#include <memory>
#include <thread>

namespace tavlero::editors {

class ReturnRecalculation : public QObject {
  Q_OBJECT
 public:
  explicit ReturnRecalculation(QObject* parent = nullptr);
  // Cancels a run still going and waits for its thread.
  ~ReturnRecalculation() override;

  // design is copied; its reel counts and strips are the ones calculated.
  void startExact(const GameDefinition& design);
  void startSampled(const GameDefinition& design, const SampledReturnOptions& options);
  void cancel();

  bool running() const { return running_; }
  bool cancelled() const { return cancelled_; }
  bool sampled() const { return sampled_; }
  const ExactReturnResult& exactResult() const { return exact_; }
  const SampledReturnResult& sampledResult() const { return sampledWorker_.wait(); }

 signals:
  void progress(const QString& caption);
  void finished();

 private:
  void startRun(bool sampled);
  void reportFinished();

  bool running_ = false;
  bool cancelled_ = false;
  bool sampled_ = false;
  GameDefinition exactDesign_;
  ExactReturnResult exact_;
  std::thread exactThread_;
  mutable SampledReturnWorker sampledWorker_;
};

}  // namespace tavlero::editors
