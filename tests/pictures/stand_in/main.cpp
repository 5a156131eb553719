// A picture decoder helper that misbehaves on purpose, for the tests of the
// game's side. What it does is chosen by TAVLERO_STAND_IN_MODE:
//   serve            answers each request with a small picture
//   extra-reply      answers each request with a small picture, then once more
//   exit             ends before its first word
//   exit-on-request  ends when a request comes, without a reply
//   silent           never says anything
//   old-build        says the first word of an older build, then nothing
//   unconfined       says in its first word that it cannot be shut in, and ends
//   killed           is killed before its first word, every time
//   killed-once      is killed before its first word on its first start;
//                    every later start is the real helper beside it
// Each start appends a line to the file TAVLERO_STAND_IN_STARTS names, if any
// (killed-once tells its first start by it).

#include "pictures/DecoderWire.h"

#include <QByteArray>
#include <QImage>

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace tavlero::pictures;

namespace {

bool writeAll(const void* data, size_t size) {
  const auto* at = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t put = ::write(STDOUT_FILENO, at, size);
    if (put <= 0) return false;
    at += put;
    size -= size_t(put);
  }
  return true;
}

// A 2 x 2 picture of one colour, told by the request's serial.
bool replyWithPicture(std::uint32_t serial) {
  wire::Reply reply;
  reply.serial = serial;
  reply.format = QImage::Format_RGB32;
  reply.width = 2;
  reply.height = 2;
  const std::uint32_t pixel = 0xFF000000u | (serial * 40u % 256u) << 16;
  const std::uint32_t pixels[4] = {pixel, pixel, pixel, pixel};
  return writeAll(&reply, sizeof reply) && writeAll(pixels, sizeof pixels);
}

// Counts this start in the starts file; how many starts came before it.
int countStart() {
  const char* starts = std::getenv("TAVLERO_STAND_IN_STARTS");
  if (!starts) return 0;
  int before = 0;
  if (FILE* file = std::fopen(starts, "r")) {
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) before += c == '\n';
    std::fclose(file);
  }
  if (FILE* file = std::fopen(starts, "a")) {
    std::fputs("started\n", file);
    std::fclose(file);
  }
  return before;
}

// Becomes the real helper, which lies beside this program.
int execRealHelper(const char* self) {
  QByteArray real(self);
  real = real.left(real.lastIndexOf('/') + 1) + "tavlero-picture-decoder";
  char* const arguments[] = {real.data(), nullptr};
  ::execv(real.constData(), arguments);
  return 127;
}

}  // namespace

int main(int, char** argv) {
  const int before = countStart();
  const QByteArray mode = qgetenv("TAVLERO_STAND_IN_MODE");
  if (mode == "exit") return 0;
  if (mode == "killed" || (mode == "killed-once" && before == 0)) ::raise(SIGKILL);
  if (mode == "killed-once") return execRealHelper(argv[0]);
  if (mode == "old-build") {
    // The ready word of the build before: a header of 48 bytes whose magic
    // was "TVRP".
    char old[48] = {};
    const std::uint32_t magic = 0x54565250;
    std::memcpy(old, &magic, sizeof magic);
    writeAll(old, sizeof old);
    for (;;) pause();
  }
  if (mode == "unconfined") {
    const QByteArray why = "the kernel refuses its system call filter.";
    wire::Reply refusal;
    refusal.errorBytes = std::uint32_t(why.size());
    writeAll(&refusal, sizeof refusal);
    writeAll(why.constData(), size_t(why.size()));
    return 1;
  }
  if (mode == "silent") {
    for (;;) pause();
  }
  const wire::Reply ready;
  if (!writeAll(&ready, sizeof ready)) return 1;
  for (;;) {
    wire::Request request;
    int fd = -1;
    if (!wire::receiveWithDescriptor(STDIN_FILENO, &request, sizeof request, &fd)) return 0;
    if (fd >= 0) ::close(fd);
    if (mode == "exit-on-request") return 0;
    if (!replyWithPicture(request.serial)) return 0;
    if (mode == "extra-reply" && !replyWithPicture(request.serial)) return 0;
  }
}
