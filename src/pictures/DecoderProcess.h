#pragma once
// The game's side of the picture decoder helper: one helper process, started
// at the first picture and kept for the next ones, so a profile's pictures
// pay for one start. A helper that crashes, runs past its time or answers
// out of turn is killed; that picture is refused and the next one starts a
// fresh helper. Only the helper's own word on a picture, or the end its
// processor-time limit put to it, is held against the picture. A start lost
// to a passing fault (the helper killed as it starts, the system short of
// processes or memory, or not ready in time on a swamped machine) is tried
// again after a short pause, a few times in a row at most; a helper given up
// so is tried again at the first picture some seconds later, unless the
// session has already lost a few starts to the wait for it to be ready. A
// helper that is missing, cannot be run, leaves on its own before it is
// ready, cannot shut itself in or says a wrong first word is not tried again
// in the session. While no helper can be had every outside picture is
// refused at once, for a helper missing or for one that could not be
// started, and the user is told why once for each cause, in the same words
// as each refused picture.

#include "pictures/PictureDecoding.h"

#include <QSet>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <spawn.h>
#include <sys/types.h>

namespace tavlero::pictures {

class DecoderProcess {
 public:
  // `program` empty: the helper beside the game (decoderProgramPath()).
  explicit DecoderProcess(QString program = {});
  ~DecoderProcess();
  DecoderProcess(const DecoderProcess&) = delete;
  DecoderProcess& operator=(const DecoderProcess&) = delete;

  // The helper of this program.
  static DecoderProcess& shared();

  // Decodes the opened file `fd` in the helper; `name` only says the kind its
  // name claims.
  LoadedPicture decode(int fd, const QString& name, const PictureLimits& limits, const PictureShown& shown);

  // Starts the helper unless one runs; false when none can be had in this
  // session.
  bool standing();
  // Why no helper can be had now; empty while one can.
  QString unavailable();
  // What the user is told of it: the first time for each cause, empty after.
  QString takeNotice();
  // Points at another helper program and forgets what the session learned
  // of the last one (tests; empty: the one beside the game).
  void setProgram(const QString& program);
  QString program();
  // Forgets what the session learned of the helper: a verdict, the causes
  // told, and the starts lost to the wait for it to be ready (tests).
  void forgetSession();
  // How long a start may take before the helper is ready (tests).
  void setStartWait(std::chrono::milliseconds wait);
  // The least the game waits for a reply to a picture (tests whose picture
  // must meet the helper's own processor-time limit first, however busy the
  // machine; default kDecoderWallFloorMilliseconds).
  void setReplyWait(std::chrono::milliseconds wait);
  // What starts the helper process: posix_spawn, or a stand-in that fails
  // as a system short of processes does (tests; nullptr: posix_spawn).
  using Spawn = std::function<int(pid_t*, const char*, const posix_spawn_file_actions_t*,
                                  const posix_spawnattr_t*, char* const[], char* const[])>;
  void setSpawn(Spawn spawn);
  // The clock the wait before a given-up helper is tried again is read on,
  // and what pauses between two starts in a row (tests; empty: the steady
  // clock, and a sleep of the calling thread).
  using Now = std::function<std::chrono::steady_clock::time_point()>;
  using Pause = std::function<void(std::chrono::milliseconds)>;
  void setClock(Now now);
  void setPause(Pause pause);

  // Requests sent in this process's life (for tests: a picture refused from
  // memory sends none).
  std::uint32_t requestsSent();
  // Helper processes spawned in this process's life, counted here so that a
  // helper killed before its own first line still counts (for tests).
  std::uint32_t helpersStarted();

  // The helper's process id while one runs, else -1 (for tests).
  pid_t helperId();
  // Ends the helper; the next picture starts a fresh one.
  void stopHelper();
  // The peak memory (kilobytes) of the last helper that ended (for the benchmark).
  long lastHelperPeakKilobytes();

 private:
  LoadedPicture decodeLocked(int fd, const QString& name, const PictureLimits& limits, const PictureShown& shown);
  LoadedPicture readReply(std::uint32_t serial, const PictureLimits& limits, int waitMilliseconds);
  LoadedPicture helperEnded(const PictureLimits& limits, std::chrono::steady_clock::time_point deadline);
  bool givenUp();
  bool start();
  struct StartOutcome;
  StartOutcome startOnce(const QString& program);
  StartOutcome awaitReady();
  StartOutcome notReady(std::chrono::steady_clock::time_point deadline);
  void forget();
  void stop();
  bool awaitEnd(std::chrono::steady_clock::time_point deadline);
  bool running();
  void reap(int options);

  std::mutex mutex_;
  QString program_;
  pid_t pid_ = -1;
  int socket_ = -1;
  std::uint32_t serial_ = 0;  // of the last request
  std::uint32_t sent_ = 0;
  std::uint32_t spawned_ = 0;
  int lastStatus_ = 0;             // how the last helper ended (wait status)
  long lastPeakKilobytes_ = 0;
  qint64 lastProcessorMicros_ = 0;  // the last helper's processor time in all
  qint64 spokeAtMicros_ = 0;        // this helper's processor time when it last spoke
  std::chrono::milliseconds startWait_;
  std::chrono::milliseconds replyWait_;
  Spawn spawn_;
  Now now_;
  Pause pause_;
  int lateStarts_ = 0;              // starts not ready within the wait, in this session
  QString unavailable_;
  QString pictureRefusal_;          // what a picture is told while no helper can be had
  // When a helper given up on passing faults is tried again; none while no
  // helper was given up, or while the verdict holds for the session.
  std::optional<std::chrono::steady_clock::time_point> retryAt_;
  QSet<QString> told_;              // the causes the user was told of

};

// Where the helper program is: beside the game, or in the build tree's bin
// folder for the tests and benchmarks. Empty when it cannot be found.
QString decoderProgramPath();

}  // namespace tavlero::pictures
