// The picture decoder helper's sandbox, tried in forked children: a child
// that has loaded the decoders and entered the sandbox is killed by any call
// that would reach beyond it, and still decodes every kind of picture as a
// process without the sandbox does.

#include "pictures/decoder/DecoderSandbox.h"
#include "pictures/PictureLimits.h"
#include "pictures/WmfReader.h"

#include "pictures/HostilePictures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <seccomp.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <thread>
#include <vector>

namespace tavlero::pictures {
namespace {

constexpr int kReachedTheEnd = 0;
constexpr int kSandboxRefused = 3;

struct ChildEnd {
  bool hung = false;
  int status = 0;
  QByteArray output;  // what the child wrote to its pipe
};

// Runs `body` in a forked child with the write end of a pipe; its result is
// the child's exit code. The child leaves no core file, whatever kills it. A
// child still running after a minute is killed and reported as hung.
ChildEnd runChild(const std::function<int(int pipe)>& body) {
  ChildEnd end;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    end.hung = true;
    return end;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    ::close(fds[0]);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    _exit(body(fds[1]));
  }
  ::close(fds[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  auto left = [&deadline] {
    return int(
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
            .count());
  };
  for (;;) {
    pollfd readable{fds[0], POLLIN, 0};
    if (left() <= 0) break;
    const int ready = poll(&readable, 1, left());
    if (ready <= 0) continue;
    char buffer[4096];
    const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
    if (got <= 0) break;
    end.output.append(buffer, got);
  }
  ::close(fds[0]);
  while (waitpid(pid, &end.status, WNOHANG) == 0) {
    if (left() <= 0) {
      end.hung = true;
      ::kill(pid, SIGKILL);
      waitpid(pid, &end.status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return end;
}

void say(int pipe, const QByteArray& text) {
  for (qsizetype at = 0; at < text.size();) {
    const ssize_t put = ::write(pipe, text.constData() + at, size_t(text.size() - at));
    if (put <= 0) return;
    at += put;
  }
}

// Loads the decoders and enters the sandbox as the helper does; false (with
// the reason said on the pipe) when the sandbox was refused.
bool enterLikeTheHelper(int pipe) {
  loadDecoders();
  QString reason;
  if (enterSandbox(&reason)) return true;
  say(pipe, "refused: " + reason.toUtf8());
  return false;
}

std::string described(const ChildEnd& end) {
  if (end.hung) return "hung";
  std::string text = WIFSIGNALED(end.status) ? "killed by signal " + std::to_string(WTERMSIG(end.status))
                                             : "exited with " + std::to_string(WEXITSTATUS(end.status));
  return text + ", having said: " + end.output.toStdString();
}

class DecoderSandboxTest : public ::testing::Test {
 protected:
  QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir_;
};

// Each action is tried by a child already in the sandbox. `before` runs
// before the child enters it (what a picture's fault would find in place).
struct Forbidden {
  const char* what;
  std::function<void()> act;
  std::function<void()> before = [] {};
};

TEST_F(DecoderSandboxTest, ACallBeyondDecodingKillsTheHelper) {
  ASSERT_TRUE(test::writeBytes(path("secret.txt"), "the user's file"));
  const std::string secret = path("secret.txt").toStdString();
  const std::string planted = path("planted.txt").toStdString();
  const pid_t game = getpid();
  int datagrams[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, datagrams), 0);
  int wake[2];
  ASSERT_EQ(pipe2(wake, O_CLOEXEC), 0);
  std::thread* waiting = nullptr;

  const Forbidden actions[] = {
      {"opens a file to read it", [&] { ::open(secret.c_str(), O_RDONLY); }},
      {"creates a file", [&] { ::open(planted.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600); }},
      {"starts a program", [] { execl("/bin/sh", "sh", "-c", "exit 0", static_cast<char*>(nullptr)); }},
      {"starts a process",
       [] {
         if (fork() == 0) _exit(0);
       }},
      {"opens a network socket", [] { socket(AF_INET, SOCK_STREAM, 0); }},
      {"sends to an address of its choosing",
       [&] {
         sockaddr_un elsewhere{};
         elsewhere.sun_family = AF_UNIX;
         std::memcpy(elsewhere.sun_path + 1, "tavlero-elsewhere", 17);  // an abstract name
         sendto(datagrams[0], "x", 1, 0, reinterpret_cast<sockaddr*>(&elsewhere), sizeof elsewhere);
       }},
      {"raises its privileges", [] { (void)!setuid(0); }},
      {"makes memory it could run",
       [] { mmap(nullptr, 4096, PROT_READ | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0); }},
      {"makes its memory runnable",
       [] {
         void* page = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
         mprotect(page, 4096, PROT_READ | PROT_EXEC);
       }},
      {"reads the game's memory",
       [&] {
         char into[8];
         iovec local{into, sizeof into};
         iovec remote{&waiting, 1};
         process_vm_readv(game, &local, 1, &remote, 1, 0);
       }},
      {"changes the game's limits",
       [&] {
         rlimit limit{};
         prlimit(game, RLIMIT_CPU, nullptr, &limit);
       }},
      // The filter holds for every thread, and kills the whole process.
      {"opens a file from a thread started before the sandbox",
       [&] {
         say(wake[1], "go");
         waiting->join();
       },
       [&] {
         waiting = new std::thread([&] {
           char go[2];
           if (::read(wake[0], go, sizeof go) > 0) ::open(secret.c_str(), O_RDONLY);
         });
       }},
  };
  for (const Forbidden& action : actions) {
    const ChildEnd end = runChild([&](int pipe) {
      action.before();
      if (!enterLikeTheHelper(pipe)) return kSandboxRefused;
      say(pipe, "sandboxed");
      action.act();
      return kReachedTheEnd;
    });
    EXPECT_TRUE(!end.hung && WIFSIGNALED(end.status) && WTERMSIG(end.status) == SIGSYS &&
                end.output == "sandboxed")
        << "a helper that " << action.what << ": " << described(end);
  }
  EXPECT_FALSE(QFile::exists(path("planted.txt")));
  for (int fd : {datagrams[0], datagrams[1], wake[0], wake[1]}) ::close(fd);
}

TEST_F(DecoderSandboxTest, AHelperThatAbortsEndsAsAnAbort) {
  // abort() signals the process itself: a decoder's own assertion stays told
  // apart from a refused call.
  const ChildEnd end = runChild([](int pipe) {
    if (!enterLikeTheHelper(pipe)) return kSandboxRefused;
    say(pipe, "sandboxed");
    std::abort();
  });
  EXPECT_TRUE(!end.hung && WIFSIGNALED(end.status) && WTERMSIG(end.status) == SIGABRT &&
              end.output == "sandboxed")
      << described(end);
}

TEST_F(DecoderSandboxTest, AHelperWhoseFilterTheKernelRefusesIsToldWhy) {
  // As under a container whose own filter forbids filters: the helper must
  // learn it was not sandboxed, to serve no picture.
  const ChildEnd end = runChild([](int pipe) {
    scmp_filter_ctx forbidding = seccomp_init(SCMP_ACT_ALLOW);
    if (!forbidding || seccomp_rule_add(forbidding, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(seccomp), 0) != 0 ||
        seccomp_load(forbidding) != 0)
      return 1;
    if (enterLikeTheHelper(pipe)) return kReachedTheEnd;
    return kSandboxRefused;
  });
  EXPECT_TRUE(!end.hung && WIFEXITED(end.status) && WEXITSTATUS(end.status) == kSandboxRefused &&
              end.output.startsWith("refused: ") && end.output.size() > 20)
      << described(end);
}

// Decodes a picture from its bytes as the helper does: metafiles with the
// metafile reader, every other kind with Qt's readers, told the format by
// the name's suffix or left to find it by the content.
QImage decodeFromMemory(const QString& name, QByteArray bytes, bool bySuffix) {
  const PictureLimits limits;
  if (looksLikeWmf(bytes.left(18))) {
    QString error;
    return readWmf(bytes, limits, &error);
  }
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, bySuffix ? QFileInfo(name).suffix().toLatin1() : QByteArray());
  reader.setAutoTransform(false);
  reader.setAllocationLimit(megabytesPerCopy(limits, kRasterCopies));
  return reader.read();
}

// The picture as its format, size, palette and pixels, hashed: no conversion,
// which for a large picture Qt would share out to threads.
QByteArray fingerprint(const QImage& image) {
  if (image.isNull()) return "refused";
  QCryptographicHash hash(QCryptographicHash::Sha256);
  for (QRgb colour : image.colorTable())
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(&colour), 4));
  const qsizetype rowBytes = (qsizetype(image.width()) * image.depth() + 7) / 8;
  for (int y = 0; y < image.height(); ++y)
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes));
  return QByteArray::number(int(image.format())) + ' ' + QByteArray::number(image.width()) + 'x' +
         QByteArray::number(image.height()) + ' ' + hash.result().toHex();
}

// Set in a run of this program that acts as a fresh helper: the folder of the
// pictures it decodes.
constexpr char kFreshHelperFolder[] = "TAVLERO_TEST_SANDBOXED_PICTURES";

// A fresh helper: reads the pictures, loads the decoders, enters the sandbox
// and then decodes each picture both ways, one line each on its output.
int decodeAsAFreshHelper(const QString& folder) {
  std::vector<std::pair<QString, QByteArray>> files;
  for (const QString& name : QDir(folder).entryList(QDir::Files)) {
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) return 1;
    files.emplace_back(name, file.readAll());
  }
  if (!enterLikeTheHelper(STDOUT_FILENO)) return kSandboxRefused;
  for (const auto& [name, bytes] : files)
    for (bool bySuffix : {true, false})
      say(STDOUT_FILENO, "decoded\t" + name.toLatin1() + (bySuffix ? " by name" : " by content") + '\t' +
                             fingerprint(decodeFromMemory(name, bytes, bySuffix)) + '\n');
  return kReachedTheEnd;
}

// The helper is a fresh process, which has loaded nothing before it loads
// the decoders: so is the child here, this program run again for this test.
TEST_F(DecoderSandboxTest, AFreshHelperDecodesEveryKindInTheSandboxAsWithoutIt) {
  const QString folder = qEnvironmentVariable(kFreshHelperFolder);
  if (!folder.isEmpty()) _exit(decodeAsAFreshHelper(folder));

  // Large enough that a conversion would be shared out to threads, which the
  // sandbox refuses; icons are at most 256 pixels a side.
  const QImage opaque = test::coordinateImage(640, 480);
  QImage alpha = opaque.convertToFormat(QImage::Format_ARGB32);
  alpha.setPixel(3, 4, qRgba(10, 20, 30, 40));
  QImage icon = test::coordinateImage(256, 256).convertToFormat(QImage::Format_ARGB32);
  icon.setPixel(5, 6, qRgba(50, 60, 70, 0));
  for (const char* kind : {"bmp", "jpg", "ppm", "pgm", "pbm", "xbm", "xpm"})
    ASSERT_TRUE(opaque.save(path("p.") + QLatin1String(kind), kind)) << kind;
  ASSERT_TRUE(alpha.save(path("p.png"), "png"));
  ASSERT_TRUE(icon.save(path("p.ico"), "ico"));
  ASSERT_TRUE(icon.save(path("p.cur"), "cur"));
  ASSERT_TRUE(test::writeBytes(path("p.gif"), QByteArray::fromHex("474946383961010001008000"
                                                                  "00ff0000000000"
                                                                  "2c00000000010001000002024401003b")));
  ASSERT_TRUE(test::writeBytes(path("shapes.wmf"), test::WmfWriter::halfRed(300, 200)));
  ASSERT_TRUE(test::writeBytes(path("text.wmf"), test::WmfWriter::textInFaces()));
  ASSERT_TRUE(test::writeBytes(path("pattern.wmf"), test::patternBrushWmf(8, 8)));
  // Refused over the allocation limit, with Qt's warning written on the way.
  ASSERT_TRUE(test::writeBytes(path("bomb.jpg"), test::progressiveJpegBomb(6000, 3)));

  std::map<QByteArray, QByteArray> unsandboxed;
  for (const QString& name : QDir(dir_.path()).entryList(QDir::Files)) {
    QFile file(QDir(dir_.path()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray bytes = file.readAll();
    for (bool bySuffix : {true, false}) {
      const QImage image = decodeFromMemory(name, bytes, bySuffix);
      EXPECT_EQ(image.isNull(), name == "bomb.jpg") << name.toStdString();
      unsandboxed[name.toLatin1() + (bySuffix ? " by name" : " by content")] = fingerprint(image);
    }
  }
  ASSERT_EQ(unsandboxed.size(), 30u);

  const ::testing::TestInfo* self = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = std::string("--gtest_filter=") + self->test_suite_name() + "." + self->name();
  const QByteArray folderBytes = QFile::encodeName(dir_.path());
  const ChildEnd end = runChild([&](int pipe) {
    dup2(pipe, STDOUT_FILENO);
    setenv(kFreshHelperFolder, folderBytes.constData(), 1);  // the child's own environment
    execl("/proc/self/exe", "test_pictures", filter.c_str(), static_cast<char*>(nullptr));
    return 127;
  });
  ASSERT_TRUE(!end.hung && WIFEXITED(end.status) && WEXITSTATUS(end.status) == kReachedTheEnd)
      << described(end);
  std::map<QByteArray, QByteArray> sandboxed;
  for (const QByteArray& line : end.output.split('\n')) {
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() == 3 && fields[0] == "decoded") sandboxed[fields[1]] = fields[2];
  }
  EXPECT_EQ(sandboxed, unsandboxed);
}

}  // namespace
}  // namespace tavlero::pictures
