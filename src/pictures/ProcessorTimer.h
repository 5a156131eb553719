#pragma once
// The processor time the calling thread has spent since start(): the time a
// picture's decoding costs, whatever else the machine is doing.

#include <QtGlobal>

namespace tavlero::pictures {

// The calling thread's processor time so far, in microseconds.
qint64 threadProcessorMicroseconds();

class ProcessorTimer {
 public:
  void start() { started_ = threadProcessorMicroseconds(); }
  qint64 elapsedMicroseconds() const { return threadProcessorMicroseconds() - started_; }
  qint64 elapsed() const { return elapsedMicroseconds() / 1000; }  // milliseconds

 private:
  qint64 started_ = threadProcessorMicroseconds();
};

}  // namespace tavlero::pictures
