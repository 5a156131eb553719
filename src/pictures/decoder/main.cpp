// The picture decoder helper: decodes the picture files the game hands it on
// its standard input (each an opened file passed with its request), one at a
// time, and answers each with the pixels or the refusal on its standard
// output (see pictures/DecoderWire.h). It keeps no descriptor but these and
// its standard error, runs under hard limits on memory and processor time,
// and is shut in a system call filter before it reads a byte of a picture; a
// decoder that crashes, runs away or tries anything beyond decoding ends only
// this process, and the game refuses that one picture.

#include "pictures/DecoderBudget.h"
#include "pictures/DecoderWire.h"
#include "pictures/PictureDecoding.h"
#include "pictures/decoder/DecoderSandbox.h"

#include <QFile>

#include <malloc.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

using namespace tavlero::pictures;

namespace {

int gReplies = -1;  // the game's end of the socket; standard output goes to standard error

bool writeAll(const void* data, size_t size) {
  const auto* at = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t put = ::write(gReplies, at, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    at += put;
    size -= static_cast<size_t>(put);
  }
  return true;
}

qint64 processMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

long long addressSpaceBytes() {
  long long pages = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%lld", &pages) != 1) pages = 0;
    std::fclose(statm);
  }
  return pages * sysconf(_SC_PAGESIZE);
}

// No core files of a decoder's crash; one heap, whose freed pictures go back
// to the system at once, so the address space limit holds for every picture.
// What decoding needs is loaded, the limits set, and the helper shut in; the
// reason in *why when it cannot be.
bool setUpProcess(QString* why) {
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  // The helper ends with its socket, when the game does. A hangup would end
  // it in the middle of a picture: the one the system sends a stopped process
  // whose process group loses its last tie to the session (the command that
  // started the game ends while the helper is held up), or the terminal's.
  signal(SIGHUP, SIG_IGN);
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  gReplies = dup(STDOUT_FILENO);
  dup2(STDERR_FILENO, STDOUT_FILENO);
  // Plugins and fonts are mapped before the limit is measured from.
  if (!loadDecoders()) std::fputs("The metafile fonts could not be read: metafile text is refused.\n", stderr);
  const rlim_t space = static_cast<rlim_t>(addressSpaceBytes() + (kDecoderMegabytes << 20));
  const rlimit memory{space, space};
  setrlimit(RLIMIT_AS, &memory);
  // A backstop over the whole life: past the soft limit the kernel stops the
  // helper, past the hard one it kills it.
  const rlimit lifetime{kDecoderLifetimeCpuSeconds + 5, kDecoderLifetimeCpuSeconds + 10};
  setrlimit(RLIMIT_CPU, &lifetime);
  return enterSandbox(why);
}

// The processor time this picture may take: past it the kernel sends the
// profiling signal, whose default ends the helper, and the game refuses the
// picture for its cost. Zero disarms.
void limitThisPicture(int milliseconds) {
  itimerval limit{};
  limit.it_value.tv_sec = milliseconds / 1000;
  limit.it_value.tv_usec = (milliseconds % 1000) * 1000;
  setitimer(ITIMER_PROF, &limit, nullptr);
}

bool sendReply(wire::Reply reply, const QByteArray& text) {
  reply.errorBytes = static_cast<std::uint32_t>(text.size());
  return writeAll(&reply, sizeof reply) && writeAll(text.constData(), size_t(text.size()));
}

// Rows in another format are converted one at a time: no second whole copy.
bool sendPicture(wire::Reply reply, const QImage& image) {
  const QImage::Format format = wire::wireFormatFor(image);
  reply.format = format;
  reply.width = image.width();
  reply.height = image.height();
  if (!writeAll(&reply, sizeof reply)) return false;
  const size_t rowBytes = size_t(image.width()) * 4;
  for (int y = 0; y < image.height(); ++y) {
    if (image.format() == format) {
      if (!writeAll(image.constScanLine(y), rowBytes)) return false;
      continue;
    }
    const QImage row = image.copy(0, y, image.width(), 1).convertToFormat(format);
    if (row.isNull() || !writeAll(row.constScanLine(0), rowBytes)) return false;
  }
  return true;
}

LoadedPicture decodeHanded(int fd, const wire::Request& request) {
  QFile file;
  if (::lseek(fd, 0, SEEK_SET) != 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
    return {QImage(), QStringLiteral("The file cannot be read.")};
  // The suffix the name claims is only a first guess of the kind.
  return decodePicture(file, QStringLiteral("picture.") + wire::requestSuffix(request), request.limits,
                       request.shown);
}

bool serveOne() {
  wire::Request request;
  int fd = -1;
  if (!wire::receiveWithDescriptor(STDIN_FILENO, &request, sizeof request, &fd)) return false;
  if (request.magic != wire::kRequestMagic || request.serial == wire::kReadySerial || fd < 0) return false;
  const qint64 before = processMicroseconds();
  limitThisPicture(std::max(request.limits.maxProcessorMilliseconds, 1));
  const LoadedPicture loaded = decodeHanded(fd, request);
  limitThisPicture(0);
  ::close(fd);
  wire::Reply reply;
  reply.serial = request.serial;
  const qint64 now = processMicroseconds();
  reply.processorMicroseconds = now - before;
  reply.helperMicroseconds = now;
  reply.retiring = now > qint64(kDecoderLifetimeCpuSeconds) * 1000000;
  reply.lasting = loaded.lasting;
  reply.overTime = loaded.overTime;
  const bool sent = loaded.ok() ? sendPicture(reply, loaded.image)
                                : sendReply(reply, loaded.error.toUtf8().left(wire::kMaxErrorBytes));
  return sent && !reply.retiring;
}

}  // namespace

int main() {
  closeInheritedDescriptors();
  // The first word: the helper stands, limited and shut in; or why it
  // cannot serve, and it leaves.
  QString why;
  if (!setUpProcess(&why)) {
    sendReply(wire::Reply(), why.toUtf8().left(wire::kMaxErrorBytes));
    return 1;
  }
  wire::Reply ready;
  ready.helperMicroseconds = processMicroseconds();
  if (!sendReply(ready, QByteArray())) return 1;
  while (serveOne()) {
  }
  return 0;
}
