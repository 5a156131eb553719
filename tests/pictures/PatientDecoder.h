#pragma once
// The shared picture decoder waits for each reply as long as `wait` while the
// object lives, the game's own wait again after: a test whose picture must be
// ended by the helper's own processor-time limit is then not cut short by the
// game's wait on a machine so busy that the helper gets little of a core.

#include "pictures/DecoderBudget.h"
#include "pictures/DecoderProcess.h"

#include <chrono>

namespace tavlero::pictures::test {

class PatientDecoder {
 public:
  explicit PatientDecoder(std::chrono::milliseconds wait = std::chrono::minutes(10)) {
    DecoderProcess::shared().setReplyWait(wait);
  }
  ~PatientDecoder() { DecoderProcess::shared().setReplyWait(std::chrono::milliseconds(kDecoderWallFloorMilliseconds)); }
  PatientDecoder(const PatientDecoder&) = delete;
  PatientDecoder& operator=(const PatientDecoder&) = delete;
};

}  // namespace tavlero::pictures::test
