#include "pictures/DecoderProcess.h"

#include "pictures/DecoderBudget.h"
#include "pictures/DecoderWire.h"
#include "pictures/PictureReasons.h"
#include "platform/ProgramLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>
#include <thread>

extern char** environ;

namespace tavlero::pictures {
namespace {

const char kDecoderName[] = "tavlero-picture-decoder";

using Clock = std::chrono::steady_clock;

void sleepFor(std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); }

// A refusal of the picture itself (lasting) or of this moment only.
LoadedPicture refused(const QString& why, bool lasting) { return {QImage(), why, lasting}; }

int millisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// Reads exactly `size` bytes unless the deadline passes or the helper goes.
bool readUntil(int fd, void* data, size_t size, Clock::time_point deadline) {
  auto* at = static_cast<char*>(data);
  while (size > 0) {
    pollfd waiting{fd, POLLIN, 0};
    const int ready = ::poll(&waiting, 1, millisecondsLeft(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    const ssize_t got = ::recv(fd, at, size, MSG_DONTWAIT);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got <= 0) return false;
    at += got;
    size -= static_cast<size_t>(got);
  }
  return true;
}

QString executableDirectory() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

// The places the helper is looked for, in order, without repeats.
QStringList decoderPlaces() {
  const QString here = executableDirectory();
  QStringList places;
  for (const QString& folder : {here, here + QStringLiteral("/../bin")}) {
    const QString place = QDir::cleanPath(folder) + QLatin1Char('/') + QLatin1String(kDecoderName);
    if (!places.contains(place)) places << place;
  }
  return places;
}

QString cannotStart(const QString& program, const QString& why) {
  return QStringLiteral("The picture decoder %1 could not be started: %2").arg(program, why);
}

QString cannotRun(const QString& program, const QString& why) {
  return QStringLiteral("The picture decoder %1 is missing or cannot be run: %2").arg(program, why);
}

// The system short of processes, memory or descriptors for a moment, or the
// program being written as it is installed: the helper is there and a later
// start may succeed. Any other refusal says the program cannot be run.
bool spawnFailurePasses(int error) {
  switch (error) {
    case EAGAIN:
    case ENOMEM:
    case ENFILE:
    case EMFILE:
    case ETXTBSY:
    case EINTR:
      return true;
    default:
      return false;
  }
}

qint64 processorMicroseconds(const rusage& usage) {
  return (qint64(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000000 + usage.ru_utime.tv_usec +
         usage.ru_stime.tv_usec;
}

// The game's wait for a reply: a safety net well above the processor time
// the helper itself is held to, and never below `floor`.
int replyWaitMilliseconds(const PictureLimits& limits, std::chrono::milliseconds floor) {
  const long long wait =
      std::max<long long>(floor.count(), kDecoderWallFactor * (long long)std::max(limits.maxProcessorMilliseconds, 1));
  return int(std::min<long long>(wait, std::numeric_limits<int>::max()));
}

}  // namespace

QString decoderProgramPath() {
  for (const QString& candidate : decoderPlaces()) {
    const QFileInfo info(candidate);
    if (info.isFile() && info.isExecutable()) return info.absoluteFilePath();
  }
  return {};
}

DecoderProcess& DecoderProcess::shared() {
  static DecoderProcess process;
  return process;
}

DecoderProcess::DecoderProcess(QString program)
    : program_(std::move(program)),
      startWait_(kDecoderStartMilliseconds),
      replyWait_(kDecoderWallFloorMilliseconds),
      spawn_(::posix_spawn),
      now_(&Clock::now),
      pause_(&sleepFor) {}

DecoderProcess::~DecoderProcess() { stop(); }

pid_t DecoderProcess::helperId() {
  std::lock_guard lock(mutex_);
  return running() ? pid_ : -1;
}

void DecoderProcess::stopHelper() {
  std::lock_guard lock(mutex_);
  stop();
}

long DecoderProcess::lastHelperPeakKilobytes() {
  std::lock_guard lock(mutex_);
  return lastPeakKilobytes_;
}

bool DecoderProcess::standing() {
  std::lock_guard lock(mutex_);
  return !givenUp() && (running() || start());
}

QString DecoderProcess::unavailable() {
  std::lock_guard lock(mutex_);
  return unavailable_;
}

QString DecoderProcess::takeNotice() {
  std::lock_guard lock(mutex_);
  if (unavailable_.isEmpty() || told_.contains(unavailable_)) return {};
  told_.insert(unavailable_);
  return unavailable_ + (retryAt_ ? QStringLiteral("\n\nUntil it starts, pictures that do not come with the game "
                                                   "cannot be shown.")
                                  : QStringLiteral("\n\nPictures that do not come with the game cannot be shown "
                                                   "in this session."));
}

void DecoderProcess::setProgram(const QString& program) {
  std::lock_guard lock(mutex_);
  stop();
  program_ = program;
  forget();
}

void DecoderProcess::forgetSession() {
  std::lock_guard lock(mutex_);
  forget();
}

void DecoderProcess::forget() {
  unavailable_.clear();
  pictureRefusal_.clear();
  retryAt_.reset();
  told_.clear();
  lateStarts_ = 0;
}

void DecoderProcess::setStartWait(std::chrono::milliseconds wait) {
  std::lock_guard lock(mutex_);
  startWait_ = wait;
}

void DecoderProcess::setReplyWait(std::chrono::milliseconds wait) {
  std::lock_guard lock(mutex_);
  replyWait_ = wait;
}

void DecoderProcess::setSpawn(Spawn spawn) {
  std::lock_guard lock(mutex_);
  spawn_ = spawn ? std::move(spawn) : Spawn(::posix_spawn);
}

void DecoderProcess::setClock(Now now) {
  std::lock_guard lock(mutex_);
  now_ = now ? std::move(now) : Now(&Clock::now);
}

void DecoderProcess::setPause(Pause pause) {
  std::lock_guard lock(mutex_);
  pause_ = pause ? std::move(pause) : Pause(&sleepFor);
}

QString DecoderProcess::program() {
  std::lock_guard lock(mutex_);
  return program_;
}

std::uint32_t DecoderProcess::requestsSent() {
  std::lock_guard lock(mutex_);
  return sent_;
}

std::uint32_t DecoderProcess::helpersStarted() {
  std::lock_guard lock(mutex_);
  return spawned_;
}

// Reaps the helper once it has ended (WNOHANG: if it has); how it ended, its
// peak memory and its processor time are kept.
void DecoderProcess::reap(int options) {
  rusage usage{};
  int status = 0;
  pid_t ended = -1;
  do {
    ended = ::wait4(pid_, &status, options, &usage);
  } while (ended < 0 && errno == EINTR);
  if (ended == 0) return;  // still running
  if (ended == pid_) {
    lastStatus_ = status;
    lastPeakKilobytes_ = usage.ru_maxrss;
    lastProcessorMicros_ = processorMicroseconds(usage);
  }
  pid_ = -1;
}

bool DecoderProcess::running() {
  if (pid_ <= 0) return false;
  reap(WNOHANG);
  if (pid_ > 0) return true;
  stop();  // gone between two pictures
  return false;
}

void DecoderProcess::stop() {
  if (socket_ >= 0) ::close(socket_);
  socket_ = -1;
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    reap(0);
  }
  pid_ = -1;
}

// A helper whose socket closed is ending: its end is waited for, up to the
// deadline, so that its own end (its time limit, a crash, a kill from
// outside) is what is known of it. True when it ended and was reaped; one
// that lingers is left to the caller.
bool DecoderProcess::awaitEnd(Clock::time_point deadline) {
  // The helper's process descriptor becomes readable when it ends.
  const int watch = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
  while (pid_ > 0) {
    reap(WNOHANG);
    const int left = millisecondsLeft(deadline);
    if (pid_ <= 0 || left == 0) break;
    pollfd ending{watch, POLLIN, 0};
    if (watch < 0 || ::poll(&ending, 1, left) < 0) ::usleep(2000);  // a kernel without process descriptors
  }
  if (watch >= 0) ::close(watch);
  return pid_ <= 0;
}

// How one start of the helper went: it stands, or why not, and whether that
// is the session's verdict on the helper or a fault of the moment.
struct DecoderProcess::StartOutcome {
  bool standing = false;
  bool lasting = false;
  QString why;
  bool runs = true;  // false: the system will not run the program at all
  bool late = false;  // not ready within the start wait
};

// True while a verdict on the helper holds: for the session, or for a
// helper given up on passing faults until its wait is over.
bool DecoderProcess::givenUp() {
  if (unavailable_.isEmpty()) return false;
  if (!retryAt_ || now_() < *retryAt_) return true;
  unavailable_.clear();
  pictureRefusal_.clear();
  retryAt_.reset();
  return false;
}

bool DecoderProcess::start() {
  const QString found = program_.isEmpty() ? decoderProgramPath() : program_;
  const QFileInfo info(found);
  if (found.isEmpty() || !info.isFile() || !info.isExecutable()) {
    const QStringList places = program_.isEmpty() ? decoderPlaces() : QStringList{program_};
    unavailable_ = cannotRun(QLatin1String(kDecoderName),
                             QStringLiteral("it was looked for as %1.").arg(places.join(QStringLiteral(" and "))));
    pictureRefusal_ = reason::noDecoder();
    return false;
  }
  const QString program = info.absoluteFilePath();
  for (int lost = 1;; ++lost) {
    StartOutcome outcome = startOnce(program);
    if (outcome.standing) return true;
    if (outcome.late) ++lateStarts_;
    const bool waitsSpent = lateStarts_ >= kDecoderStartTries;
    if (!outcome.lasting && !waitsSpent && lost < kDecoderStartTries) {
      qCWarning(programLog, "%s It is started again.", qPrintable(cannotStart(program, outcome.why)));
      pause_(std::chrono::milliseconds(kDecoderStartPauseMilliseconds * lost));
      continue;
    }
    if (!outcome.lasting && waitsSpent) {
      outcome.why += QStringLiteral(" After %1 starts that were not ready in time, it is not tried again in this "
                                    "session.")
                         .arg(lateStarts_);
    } else if (!outcome.lasting) {
      outcome.why += QStringLiteral(" After %1 starts in a row lost so, it is tried again at the first picture "
                                    "%2 seconds from now.")
                         .arg(lost)
                         .arg(kDecoderRetryMilliseconds / 1000);
      retryAt_ = now_() + std::chrono::milliseconds(kDecoderRetryMilliseconds);
    }
    // The notice and every refused picture give the same cause: a helper
    // that is there but was given up is not said to be missing.
    unavailable_ = outcome.runs ? cannotStart(program, outcome.why) : cannotRun(program, outcome.why);
    pictureRefusal_ = outcome.runs ? reason::decoderNotStarted() : reason::noDecoder();
    qCWarning(programLog, "%s", qPrintable(unavailable_));
    return false;
  }
}

DecoderProcess::StartOutcome DecoderProcess::startOnce(const QString& program) {
  const QByteArray path = QFile::encodeName(program);
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    return {false, false,
            QStringLiteral("its socket could not be made (%1).").arg(QString::fromLocal8Bit(std::strerror(errno)))};
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  char* const arguments[] = {const_cast<char*>(path.constData()), nullptr};
  pid_t pid = -1;
  const int spawned = spawn_(&pid, path.constData(), &files, &attributes, arguments, environ);
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attributes);
  ::close(ends[1]);
  if (spawned != 0) {
    ::close(ends[0]);
    const QString error = QString::fromLocal8Bit(std::strerror(spawned));
    if (spawnFailurePasses(spawned))
      return {false, false, QStringLiteral("the system refused it for the moment (%1).").arg(error)};
    return {false, true, QStringLiteral("the system will not run it (%1).").arg(error), false};
  }
  ++spawned_;
  pid_ = pid;
  socket_ = ends[0];
  lastProcessorMicros_ = 0;
  spokeAtMicros_ = 0;
  StartOutcome outcome = awaitReady();
  if (!outcome.standing) stop();
  return outcome;
}

// The first word says the helper stands with its limits set, or why it
// cannot serve (a kernel that refuses its confinement). Its magic is read
// first, so that a helper of another build, whose word may be shorter, is
// refused at once.
DecoderProcess::StartOutcome DecoderProcess::awaitReady() {
  const auto deadline = Clock::now() + startWait_;
  const StartOutcome wrongWord{false, true, QStringLiteral("its first word was not the one expected.")};
  wire::Reply ready;
  auto* bytes = reinterpret_cast<char*>(&ready);
  if (!readUntil(socket_, bytes, sizeof ready.magic, deadline)) return notReady(deadline);
  if (ready.magic != wire::kReplyMagic) return wrongWord;
  if (!readUntil(socket_, bytes + sizeof ready.magic, sizeof ready - sizeof ready.magic, deadline))
    return notReady(deadline);
  if (ready.serial != wire::kReadySerial || ready.format != 0 || ready.errorBytes > wire::kMaxErrorBytes)
    return wrongWord;
  if (ready.errorBytes > 0) {
    QByteArray text(qsizetype(ready.errorBytes), Qt::Uninitialized);
    if (!readUntil(socket_, text.data(), size_t(text.size()), deadline))
      text = QByteArrayLiteral("it says it cannot serve, but not why.");
    return {false, true, QString::fromUtf8(text)};
  }
  spokeAtMicros_ = ready.helperMicroseconds;
  return {true, false, {}};
}

// A helper gone before its first word was whole, or silent past the wait. A
// signal, or the wait running out on a swamped machine, is a fault of the
// moment; an exit of its own is the helper's answer.
DecoderProcess::StartOutcome DecoderProcess::notReady(Clock::time_point deadline) {
  if (millisecondsLeft(deadline) > 0 && awaitEnd(deadline)) {
    if (WIFSIGNALED(lastStatus_)) {
      const int signal = WTERMSIG(lastStatus_);
      return {false, false,
              QStringLiteral("it was ended by signal %1 (%2) before it was ready.")
                  .arg(signal)
                  .arg(QString::fromLocal8Bit(::strsignal(signal)))};
    }
    return {false, true,
            QStringLiteral("it ended with status %1 before it was ready.").arg(WEXITSTATUS(lastStatus_))};
  }
  return {.why = QStringLiteral("it did not say it was ready within %1 seconds.").arg(startWait_.count() / 1000.0),
          .late = true};
}

LoadedPicture DecoderProcess::decode(int fd, const QString& name, const PictureLimits& limits,
                                     const PictureShown& shown) {
  std::lock_guard lock(mutex_);
  return decodeLocked(fd, name, limits, shown);
}

LoadedPicture DecoderProcess::decodeLocked(int fd, const QString& name, const PictureLimits& limits,
                                           const PictureShown& shown) {
  // A helper that ended between two pictures is found here, and a fresh one started.
  if (givenUp() || (!running() && !start())) return refused(pictureRefusal_, false);
  if (++serial_ == wire::kReadySerial) ++serial_;
  ++sent_;
  const wire::Request request = wire::makeRequest(serial_, name, limits, shown);
  const int wait = replyWaitMilliseconds(limits, replyWait_);
  if (!wire::sendWithDescriptor(socket_, &request, sizeof request, fd, wait)) {
    // Gone before it had the picture: nothing is known of the picture.
    stop();
    return refused(reason::decoderStopped(), false);
  }
  return readReply(serial_, limits, wait);
}

LoadedPicture DecoderProcess::readReply(std::uint32_t serial, const PictureLimits& limits, int waitMilliseconds) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(waitMilliseconds);
  wire::Reply reply;
  if (!readUntil(socket_, &reply, sizeof reply, deadline)) return helperEnded(limits, deadline);
  QString why;
  if (!wire::replyFits(reply, serial, limits, &why)) {
    // A fault of the helper, not of the picture.
    stop();
    return refused(why, false);
  }
  spokeAtMicros_ = reply.helperMicroseconds;
  LoadedPicture result;
  result.processorMicroseconds = reply.processorMicroseconds;
  if (reply.format == 0) {
    QByteArray text(qsizetype(reply.errorBytes), Qt::Uninitialized);
    if (!readUntil(socket_, text.data(), size_t(text.size()), deadline)) return helperEnded(limits, deadline);
    result.error = QString::fromUtf8(text);
    result.lasting = reply.lasting != 0;
    result.overTime = reply.overTime != 0;
  } else {
    QImage image(reply.width, reply.height, static_cast<QImage::Format>(reply.format));
    if (image.isNull()) {
      stop();
      return refused(reason::tooLarge(), false);
    }
    if (!readUntil(socket_, image.bits(), size_t(image.sizeInBytes()), deadline))
      return helperEnded(limits, deadline);
    result.image = std::move(image);
  }
  if (reply.retiring) stop();
  return result;
}

// The helper went before its reply was whole, or the game's wait ran out: it
// is ended, and the picture refused for what the helper's end says. Only a
// helper stopped by its own processor-time timer, having spent the picture's
// limit on it, refuses the picture for its cost; any other end (a kill or a
// profiling signal from outside, by the system or by hand; an exit of its
// own; the game's own wait running out on a machine too busy) says nothing
// of the picture.
LoadedPicture DecoderProcess::helperEnded(const PictureLimits& limits, Clock::time_point deadline) {
  const bool endedByItself = millisecondsLeft(deadline) > 0 && awaitEnd(deadline);
  stop();  // its socket, and the helper itself unless it ended
  LoadedPicture result;
  result.processorMicroseconds = std::max<qint64>(lastProcessorMicros_ - spokeAtMicros_, 0);
  const qint64 limit = qint64(std::max(limits.maxProcessorMilliseconds, 1)) * 1000;
  const bool overTime = endedByItself && WIFSIGNALED(lastStatus_) && WTERMSIG(lastStatus_) == SIGPROF &&
                        spentItsLimit(result.processorMicroseconds, limit);
  if (overTime) {
    result.error = reason::tooLong();
    result.lasting = true;
    result.overTime = true;
    result.processorMicroseconds = std::max(result.processorMicroseconds, limit);
    return result;
  }
  result.error = endedByItself ? reason::decoderStopped() : reason::tooLong();
  return result;
}

}  // namespace tavlero::pictures
