#include "pictures/DecoderProcess.h"

#include "pictures/DecoderBudget.h"
#include "pictures/DecoderWire.h"
#include "pictures/PictureReasons.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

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

extern char** environ;

namespace tavlero::pictures {
namespace {

const char kDecoderName[] = "tavlero-picture-decoder";

using Clock = std::chrono::steady_clock;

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

qint64 processorMicroseconds(const rusage& usage) {
  return (qint64(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000000 + usage.ru_utime.tv_usec +
         usage.ru_stime.tv_usec;
}

// The game's wait for a reply: a safety net well above the processor time
// the helper itself is held to.
int replyWaitMilliseconds(const PictureLimits& limits) {
  return std::max(kDecoderWallFloorMilliseconds, kDecoderWallFactor * std::max(limits.maxProcessorMilliseconds, 1));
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
  return unavailable_.isEmpty() && (running() || start());
}

QString DecoderProcess::unavailable() {
  std::lock_guard lock(mutex_);
  return unavailable_;
}

QString DecoderProcess::takeNotice() {
  std::lock_guard lock(mutex_);
  if (unavailable_.isEmpty() || told_) return {};
  told_ = true;
  return unavailable_ + QStringLiteral("\n\nPictures that do not come with the game cannot be shown in this session.");
}

void DecoderProcess::setProgram(const QString& program) {
  std::lock_guard lock(mutex_);
  stop();
  program_ = program;
  unavailable_.clear();
  told_ = false;
}

QString DecoderProcess::program() {
  std::lock_guard lock(mutex_);
  return program_;
}

std::uint32_t DecoderProcess::requestsSent() {
  std::lock_guard lock(mutex_);
  return sent_;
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

bool DecoderProcess::start() {
  const QString found = program_.isEmpty() ? decoderProgramPath() : program_;
  const QFileInfo info(found);
  if (found.isEmpty() || !info.isFile() || !info.isExecutable()) {
    const QStringList places = program_.isEmpty() ? decoderPlaces() : QStringList{program_};
    unavailable_ = QStringLiteral("The picture decoder %1 is missing or cannot be run: it was looked for as %2.")
                       .arg(QLatin1String(kDecoderName), places.join(QStringLiteral(" and ")));
    return false;
  }
  const QByteArray program = QFile::encodeName(info.absoluteFilePath());
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    unavailable_ = cannotStart(info.absoluteFilePath(), QString::fromLocal8Bit(std::strerror(errno)));
    return false;
  }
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
  char* const arguments[] = {const_cast<char*>(program.constData()), nullptr};
  pid_t pid = -1;
  const int spawned = ::posix_spawn(&pid, program.constData(), &files, &attributes, arguments, environ);
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attributes);
  ::close(ends[1]);
  if (spawned != 0) {
    ::close(ends[0]);
    unavailable_ = cannotStart(info.absoluteFilePath(), QString::fromLocal8Bit(std::strerror(spawned)));
    return false;
  }
  pid_ = pid;
  socket_ = ends[0];
  chargedMicros_ = 0;
  // The first word says the helper stands with its limits set, or why it
  // cannot serve (a kernel that refuses its confinement).
  wire::Reply ready;
  const auto deadline = Clock::now() + std::chrono::milliseconds(kDecoderStartMilliseconds);
  QString why = QStringLiteral("it did not say it was ready within %1 seconds.").arg(kDecoderStartMilliseconds / 1000);
  bool standing = readUntil(socket_, &ready, sizeof ready, deadline);
  if (standing && (ready.magic != wire::kReplyMagic || ready.serial != wire::kReadySerial || ready.format != 0 ||
                   ready.errorBytes > wire::kMaxErrorBytes)) {
    standing = false;
    why = QStringLiteral("its first word was not the one expected.");
  } else if (standing && ready.errorBytes > 0) {
    QByteArray text(qsizetype(ready.errorBytes), Qt::Uninitialized);
    standing = false;
    if (readUntil(socket_, text.data(), size_t(text.size()), deadline)) why = QString::fromUtf8(text);
  } else if (!standing && millisecondsLeft(deadline) > 0) {
    why = QStringLiteral("it ended as it started.");
  }
  if (!standing) {
    stop();
    unavailable_ = cannotStart(info.absoluteFilePath(), why);
    qWarning("%s", qPrintable(unavailable_));
    return false;
  }
  return true;
}

LoadedPicture DecoderProcess::decode(int fd, const QString& name, const PictureLimits& limits,
                                     const PictureShown& shown) {
  std::lock_guard lock(mutex_);
  return decodeLocked(fd, name, limits, shown);
}

LoadedPicture DecoderProcess::decodeLocked(int fd, const QString& name, const PictureLimits& limits,
                                           const PictureShown& shown) {
  if (!unavailable_.isEmpty()) return refused(reason::noDecoder(), false);
  // A helper that ended between two pictures is found here, and a fresh one started.
  if (!running() && !start()) return refused(reason::noDecoder(), false);
  if (++serial_ == wire::kReadySerial) ++serial_;
  ++sent_;
  const wire::Request request = wire::makeRequest(serial_, name, limits, shown);
  const int wait = replyWaitMilliseconds(limits);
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
  chargedMicros_ += reply.processorMicroseconds;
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
// helper stopped by its processor-time limit refuses the picture for its
// cost; any other end (a kill from outside, by the system or by hand; an
// exit of its own; the game's own wait running out on a machine too busy)
// says nothing of the picture.
LoadedPicture DecoderProcess::helperEnded(const PictureLimits& limits, Clock::time_point deadline) {
  const bool endedByItself = millisecondsLeft(deadline) > 0 && awaitEnd(deadline);
  stop();  // its socket, and the helper itself unless it ended
  LoadedPicture result;
  result.processorMicroseconds = std::max<qint64>(lastProcessorMicros_ - chargedMicros_, 0);
  const bool overTime = endedByItself && WIFSIGNALED(lastStatus_) && WTERMSIG(lastStatus_) == SIGPROF;
  if (overTime) {
    result.error = reason::tooLong();
    result.lasting = true;
    result.overTime = true;
    result.processorMicroseconds =
        std::max<qint64>(result.processorMicroseconds, qint64(limits.maxProcessorMilliseconds) * 1000);
    return result;
  }
  result.error = endedByItself ? reason::decoderStopped() : reason::tooLong();
  return result;
}

}  // namespace tavlero::pictures
