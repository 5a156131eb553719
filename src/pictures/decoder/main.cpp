// The picture decoder helper: decodes the picture files the game names on its
// standard input, one at a time, and answers each with the pixels or the
// refusal on its standard output (see pictures/DecoderWire.h). It runs under
// hard limits on memory and processor time; a decoder that crashes or runs
// away ends only this process, and the game refuses that one picture.

#include "pictures/DecoderBudget.h"
#include "pictures/DecoderWire.h"
#include "pictures/PictureDecoding.h"

#include <QImageReader>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace tavlero::pictures;

namespace {

int gReplies = -1;  // the game's end of the socket; standard output goes to standard error

bool readAll(int fd, void* data, size_t size) {
  auto* at = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t got = ::read(fd, at, size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    at += got;
    size -= static_cast<size_t>(got);
  }
  return true;
}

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

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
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
void setUpProcess() {
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  gReplies = dup(STDOUT_FILENO);
  dup2(STDERR_FILENO, STDOUT_FILENO);
  // The image format plugins are found and mapped before the limit is set.
  QImageReader::supportedImageFormats();
  const rlim_t space = static_cast<rlim_t>(addressSpaceBytes() + (kDecoderMegabytes << 20));
  const rlimit memory{space, space};
  setrlimit(RLIMIT_AS, &memory);
  const rlimit lifetime{kDecoderLifetimeCpuSeconds + kDecoderCpuSeconds + 1,
                        kDecoderLifetimeCpuSeconds + kDecoderCpuSeconds + 1};
  setrlimit(RLIMIT_CPU, &lifetime);
}

// The processor time this picture may take: the kernel ends the helper past it.
void limitThisPicture() {
  const rlim_t until = static_cast<rlim_t>(std::ceil(cpuSeconds())) + kDecoderCpuSeconds;
  rlimit cpu{};
  getrlimit(RLIMIT_CPU, &cpu);
  cpu.rlim_cur = std::min(until, cpu.rlim_max);
  setrlimit(RLIMIT_CPU, &cpu);
}

bool sendRefusal(const QString& why, bool retiring) {
  const QByteArray text = why.toUtf8().left(wire::kMaxErrorBytes);
  wire::Reply reply;
  reply.errorBytes = static_cast<std::uint32_t>(text.size());
  reply.retiring = retiring;
  return writeAll(&reply, sizeof reply) && writeAll(text.constData(), size_t(text.size()));
}

// Rows in another format are converted one at a time: no second whole copy.
bool sendPicture(const QImage& image, bool retiring) {
  const QImage::Format format = wire::wireFormatFor(image);
  wire::Reply reply;
  reply.format = format;
  reply.width = image.width();
  reply.height = image.height();
  reply.retiring = retiring;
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

bool serveOne() {
  wire::Request request;
  if (!readAll(STDIN_FILENO, &request, sizeof request)) return false;
  if (request.magic != wire::kRequestMagic || request.pathBytes > wire::kMaxPathBytes) return false;
  std::vector<char> path(request.pathBytes);
  if (!readAll(STDIN_FILENO, path.data(), path.size())) return false;
  limitThisPicture();
  const LoadedPicture loaded =
      decodePicture(QString::fromUtf8(path.data(), qsizetype(path.size())), request.limits);
  const bool retiring = cpuSeconds() > double(kDecoderLifetimeCpuSeconds);
  const bool sent = loaded.ok() ? sendPicture(loaded.image, retiring) : sendRefusal(loaded.error, retiring);
  return sent && !retiring;
}

}  // namespace

int main() {
  setUpProcess();
  // The first word: the helper stands and its limits are set.
  const wire::Reply ready;
  if (!writeAll(&ready, sizeof ready)) return 1;
  while (serveOne()) {
  }
  return 0;
}
