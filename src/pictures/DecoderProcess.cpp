#include "pictures/DecoderProcess.h"

#include "pictures/DecoderBudget.h"
#include "pictures/DecoderWire.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

extern char** environ;

namespace tavlero::pictures {
namespace {

const char kDecoderName[] = "tavlero-picture-decoder";
const QString kStopped = QStringLiteral("The picture decoder stopped on this picture.");

using Clock = std::chrono::steady_clock;

LoadedPicture refused(const QString& why) { return {QImage(), why}; }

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

bool sendUntil(int fd, const void* data, size_t size, Clock::time_point deadline) {
  const auto* at = static_cast<const char*>(data);
  while (size > 0) {
    pollfd waiting{fd, POLLOUT, 0};
    const int ready = ::poll(&waiting, 1, millisecondsLeft(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    const ssize_t put = ::send(fd, at, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (put < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (put <= 0) return false;
    at += put;
    size -= static_cast<size_t>(put);
  }
  return true;
}

QString executableDirectory() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

}  // namespace

QString decoderProgramPath() {
  const QString here = executableDirectory();
  for (const QString& candidate : {here + QLatin1Char('/') + QLatin1String(kDecoderName),
                                   here + QStringLiteral("/../bin/") + QLatin1String(kDecoderName)}) {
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

// Reaps the helper once it has ended (WNOHANG: if it has); its peak memory is kept.
void DecoderProcess::reap(int options) {
  rusage usage{};
  pid_t ended = -1;
  do {
    ended = ::wait4(pid_, nullptr, options, &usage);
  } while (ended < 0 && errno == EINTR);
  if (ended == 0) return;  // still running
  if (ended == pid_) lastPeakKilobytes_ = usage.ru_maxrss;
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

bool DecoderProcess::start(QString* why) {
  const QByteArray program = QFile::encodeName(decoderProgramPath());
  if (program.isEmpty()) {
    *why = QStringLiteral("The picture decoder is missing.");
    qWarning("%s was not found beside the program", kDecoderName);
    return false;
  }
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    *why = QStringLiteral("The picture decoder could not start.");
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
    *why = QStringLiteral("The picture decoder could not start.");
    return false;
  }
  pid_ = pid;
  socket_ = ends[0];
  wire::Reply ready;
  const auto deadline = Clock::now() + std::chrono::milliseconds(kDecoderStartMilliseconds);
  if (!readUntil(socket_, &ready, sizeof ready, deadline) || ready.magic != wire::kReplyMagic) {
    stop();
    *why = QStringLiteral("The picture decoder could not start.");
    return false;
  }
  return true;
}

LoadedPicture DecoderProcess::decode(const QString& path, const PictureLimits& limits) {
  std::lock_guard lock(mutex_);
  return decodeLocked(path, limits);
}

LoadedPicture DecoderProcess::decodeLocked(const QString& path, const PictureLimits& limits) {
  QString why;
  // A helper that ended between two pictures is found here, and a fresh one started.
  if (!running() && !start(&why)) return refused(why);

  const auto deadline = Clock::now() + std::chrono::milliseconds(kDecoderWallMilliseconds);
  const QByteArray name = path.toUtf8();
  if (name.size() > qsizetype(wire::kMaxPathBytes)) return refused(QStringLiteral("The file name is too long."));
  const wire::Request request{wire::kRequestMagic, static_cast<std::uint32_t>(name.size()), limits};
  wire::Reply reply;
  if (!sendUntil(socket_, &request, sizeof request, deadline) ||
      !sendUntil(socket_, name.constData(), size_t(name.size()), deadline) ||
      !readUntil(socket_, &reply, sizeof reply, deadline)) {
    const bool late = millisecondsLeft(deadline) == 0;
    stop();
    return refused(late ? QStringLiteral("The picture takes too long to read.") : kStopped);
  }
  if (!wire::replyFits(reply, limits, &why)) {
    stop();
    return refused(why);
  }
  LoadedPicture result;
  bool whole = false;
  if (reply.format == 0) {
    QByteArray text(qsizetype(reply.errorBytes), Qt::Uninitialized);
    whole = readUntil(socket_, text.data(), size_t(text.size()), deadline);
    result.error = QString::fromUtf8(text);
  } else {
    QImage image(reply.width, reply.height, static_cast<QImage::Format>(reply.format));
    whole = !image.isNull() && readUntil(socket_, image.bits(), size_t(image.sizeInBytes()), deadline);
    if (whole) result.image = std::move(image);
    else result.error = QStringLiteral("The picture takes too long to read.");
  }
  if (!whole || reply.retiring) stop();
  return result;
}

}  // namespace tavlero::pictures
