#pragma once
// The game's side of the picture decoder helper: one helper process, started
// at the first picture and kept for the next ones, so a profile's pictures
// pay for one start. A helper that crashes, runs past its time or answers
// out of turn is killed; that picture is refused and the next one starts a
// fresh helper.

#include "pictures/PictureDecoding.h"

#include <QString>
#include <mutex>
#include <sys/types.h>

namespace tavlero::pictures {

class DecoderProcess {
 public:
  DecoderProcess() = default;
  ~DecoderProcess();
  DecoderProcess(const DecoderProcess&) = delete;
  DecoderProcess& operator=(const DecoderProcess&) = delete;

  // The helper of this program.
  static DecoderProcess& shared();

  // Decodes the file at the absolute `path` in the helper.
  LoadedPicture decode(const QString& path, const PictureLimits& limits);

  // The helper's process id while one runs, else -1 (for tests).
  pid_t helperId();
  // Ends the helper; the next picture starts a fresh one.
  void stopHelper();
  // The peak memory (kilobytes) of the last helper that ended (for the benchmark).
  long lastHelperPeakKilobytes();

 private:
  LoadedPicture decodeLocked(const QString& path, const PictureLimits& limits);
  bool start(QString* why);
  void stop();
  bool running();
  void reap(int options);

  std::mutex mutex_;
  pid_t pid_ = -1;
  int socket_ = -1;
  long lastPeakKilobytes_ = 0;
};

// Where the helper program is: beside the game, or in the build tree's bin
// folder for the tests and benchmarks. Empty when it cannot be found.
QString decoderProgramPath();

}  // namespace tavlero::pictures
