// The picture decoder helper's sandbox, tried in children that start as
// fresh as the helper does (this program run again, see support/FreshChild.h):
// a child that has loaded the decoders and entered the sandbox is killed by
// any call that would reach beyond it, and still decodes every kind of
// picture as a process without the sandbox does.

#include "pictures/decoder/DecoderSandbox.h"
#include "pictures/PictureLimits.h"
#include "pictures/WmfReader.h"

#include "pictures/HostilePictures.h"
#include "support/FreshChild.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>

#include <fcntl.h>
#include <seccomp.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace tavlero::pictures {
namespace {

// The sanitizers' runtime, built into this program under TAVLERO_SANITIZE,
// goes with it into a sandboxed child and makes calls there that the filter
// refuses (as it aborts, as it maps memory). The helper itself is always
// built without it, so what such a child does says nothing of the helper.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizedRuntime = true;
#else
constexpr bool kSanitizedRuntime = false;
#endif
constexpr char kSanitizedSkip[] = "the sanitizers' runtime is no part of the sandboxed helper";

using tavlero::test::ChildEnd;
using tavlero::test::childScenario;
using tavlero::test::described;
using tavlero::test::playAsChild;
using tavlero::test::say;

constexpr int kReachedTheEnd = 0;
constexpr int kSandboxRefused = 3;

// Loads the decoders and enters the sandbox as the helper does; false (with
// the reason said) when the sandbox was refused.
bool enterLikeTheHelper() {
  loadDecoders();
  QString reason;
  if (enterSandbox(&reason)) return true;
  say("refused: " + reason.toUtf8());
  return false;
}

// The child said it was sandboxed, then `signal` ended it.
bool endedInTheSandboxBy(const ChildEnd& end, int signal) {
  return !end.hung && WIFSIGNALED(end.status) && WTERMSIG(end.status) == signal && end.words == "sandboxed";
}

class DecoderSandboxTest : public ::testing::Test {
 protected:
  // The scratch folder: the test's own, which its children are told of.
  const QString& folder() const { return folder_; }
  QString path(const char* name) const { return QDir(folder_).filePath(QString::fromLatin1(name)); }
  // `scenario` of this test, played by a fresh child.
  ChildEnd runChild(const QByteArray& scenario) const { return tavlero::test::runFreshChild(scenario, folder_); }

 private:
  // A child makes no folder: it ends without cleaning up.
  std::unique_ptr<QTemporaryDir> dir_{childScenario().isEmpty() ? new QTemporaryDir : nullptr};
  QString folder_ = dir_ ? dir_->path() : tavlero::test::childFolder();
};

// What a child has at hand to try a forbidden call with: the user's file, a
// file to plant, the game (the test program that started it), its own
// datagram sockets and a pipe that wakes a thread.
struct Hands {
  std::string secret;
  std::string planted;
  pid_t game = ::getppid();
  int datagrams[2] = {-1, -1};
  int wake[2] = {-1, -1};
  std::thread* waiting = nullptr;
};

// Each action is tried by a child already in the sandbox. `before` runs
// before the child enters it (what a picture's fault would find in place).
struct Forbidden {
  const char* what;
  void (*act)(Hands&);
  void (*before)(Hands&) = [](Hands&) {};
};

const Forbidden kForbidden[] = {
    {"opens a file to read it", [](Hands& h) { ::open(h.secret.c_str(), O_RDONLY); }},
    {"creates a file", [](Hands& h) { ::open(h.planted.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600); }},
    {"starts a program", [](Hands&) { execl("/bin/sh", "sh", "-c", "exit 0", static_cast<char*>(nullptr)); }},
    {"starts a process",
     [](Hands&) {
       if (fork() == 0) _exit(0);
     }},
    {"opens a network socket", [](Hands&) { socket(AF_INET, SOCK_STREAM, 0); }},
    {"sends to an address of its choosing",
     [](Hands& h) {
       sockaddr_un elsewhere{};
       elsewhere.sun_family = AF_UNIX;
       std::memcpy(elsewhere.sun_path + 1, "tavlero-elsewhere", 17);  // an abstract name
       sendto(h.datagrams[0], "x", 1, 0, reinterpret_cast<sockaddr*>(&elsewhere), sizeof elsewhere);
     }},
    {"raises its privileges", [](Hands&) { (void)!setuid(0); }},
    {"makes memory it could run",
     [](Hands&) { mmap(nullptr, 4096, PROT_READ | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0); }},
    {"makes its memory runnable",
     [](Hands&) {
       void* page = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
       mprotect(page, 4096, PROT_READ | PROT_EXEC);
     }},
    {"reads the game's memory",
     [](Hands& h) {
       char into[8];
       iovec local{into, sizeof into};
       iovec remote{&h, 1};  // any address: the call itself is refused
       process_vm_readv(h.game, &local, 1, &remote, 1, 0);
     }},
    {"changes the game's limits",
     [](Hands& h) {
       rlimit limit{};
       prlimit(h.game, RLIMIT_CPU, nullptr, &limit);
     }},
    // The filter holds for every thread, and kills the whole process.
    {"opens a file from a thread started before the sandbox",
     [](Hands& h) {
       (void)!::write(h.wake[1], "go", 2);
       h.waiting->join();
     },
     [](Hands& h) {
       h.waiting = new std::thread([&h] {
         char go[2];
         if (::read(h.wake[0], go, sizeof go) > 0) ::open(h.secret.c_str(), O_RDONLY);
       });
     }},
};

// A child's part: `action`, tried in the sandbox.
int tryForbidden(const Forbidden& action, Hands& hands) {
  if (socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, hands.datagrams) != 0 || pipe2(hands.wake, O_CLOEXEC) != 0)
    return 1;
  action.before(hands);
  if (!enterLikeTheHelper()) return kSandboxRefused;
  say("sandboxed");
  action.act(hands);
  return kReachedTheEnd;
}

TEST_F(DecoderSandboxTest, ACallBeyondDecodingKillsTheHelper) {
  if (!childScenario().isEmpty()) {
    playAsChild([this] {
      const size_t index = childScenario().toULongLong();
      Hands hands{path("secret.txt").toStdString(), path("planted.txt").toStdString()};
      return index < std::size(kForbidden) ? tryForbidden(kForbidden[index], hands) : 1;
    });
  }
  ASSERT_TRUE(test::writeBytes(path("secret.txt"), "the user's file"));
  for (size_t index = 0; index < std::size(kForbidden); ++index) {
    const ChildEnd end = runChild(QByteArray::number(qulonglong(index)));
    EXPECT_TRUE(endedInTheSandboxBy(end, SIGSYS)) << "a helper that " << kForbidden[index].what << ": "
                                                  << described(end);
  }
  EXPECT_FALSE(QFile::exists(path("planted.txt")));
}

TEST_F(DecoderSandboxTest, AHelperThatAbortsEndsAsAnAbort) {
  if (kSanitizedRuntime) GTEST_SKIP() << kSanitizedSkip;
  // abort() signals the process itself: a decoder's own assertion stays told
  // apart from a refused call.
  if (!childScenario().isEmpty()) {
    playAsChild([] {
      if (!enterLikeTheHelper()) return kSandboxRefused;
      say("sandboxed");
      std::abort();
    });
  }
  const ChildEnd end = runChild("abort");
  EXPECT_TRUE(endedInTheSandboxBy(end, SIGABRT)) << described(end);
}

TEST_F(DecoderSandboxTest, AHelperWhoseFilterTheKernelRefusesIsToldWhy) {
  // As under a container whose own filter forbids filters: the helper must
  // learn it was not sandboxed, to serve no picture.
  if (!childScenario().isEmpty()) {
    playAsChild([] {
      scmp_filter_ctx forbidding = seccomp_init(SCMP_ACT_ALLOW);
      if (!forbidding || seccomp_rule_add(forbidding, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(seccomp), 0) != 0 ||
          seccomp_load(forbidding) != 0)
        return 1;
      if (enterLikeTheHelper()) return kReachedTheEnd;
      return kSandboxRefused;
    });
  }
  const ChildEnd end = runChild("a filter forbidding filters");
  EXPECT_TRUE(!end.hung && WIFEXITED(end.status) && WEXITSTATUS(end.status) == kSandboxRefused &&
              end.words.startsWith("refused: ") && end.words.size() > 20)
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

// A fresh helper: reads the pictures, loads the decoders, enters the sandbox
// and then decodes each picture both ways, one line each on its output.
int decodeAsAFreshHelper(const QString& folder) {
  std::vector<std::pair<QString, QByteArray>> files;
  for (const QString& name : QDir(folder).entryList(QDir::Files)) {
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) return 1;
    files.emplace_back(name, file.readAll());
  }
  if (!enterLikeTheHelper()) return kSandboxRefused;
  for (const auto& [name, bytes] : files)
    for (bool bySuffix : {true, false})
      say("decoded\t" + name.toLatin1() + (bySuffix ? " by name" : " by content") + '\t' +
          fingerprint(decodeFromMemory(name, bytes, bySuffix)) + '\n');
  return kReachedTheEnd;
}

TEST_F(DecoderSandboxTest, AFreshHelperDecodesEveryKindInTheSandboxAsWithoutIt) {
  if (kSanitizedRuntime) GTEST_SKIP() << kSanitizedSkip;
  if (!childScenario().isEmpty()) playAsChild([this] { return decodeAsAFreshHelper(folder()); });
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
  for (const QString& name : QDir(folder()).entryList(QDir::Files)) {
    QFile file(QDir(folder()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray bytes = file.readAll();
    for (bool bySuffix : {true, false}) {
      const QImage image = decodeFromMemory(name, bytes, bySuffix);
      EXPECT_EQ(image.isNull(), name == "bomb.jpg") << name.toStdString();
      unsandboxed[name.toLatin1() + (bySuffix ? " by name" : " by content")] = fingerprint(image);
    }
  }
  ASSERT_EQ(unsandboxed.size(), 30u);

  const ChildEnd end = runChild("decode");
  ASSERT_TRUE(!end.hung && WIFEXITED(end.status) && WEXITSTATUS(end.status) == kReachedTheEnd)
      << described(end);
  std::map<QByteArray, QByteArray> sandboxed;
  for (const QByteArray& line : end.words.split('\n')) {
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() == 3 && fields[0] == "decoded") sandboxed[fields[1]] = fields[2];
  }
  EXPECT_EQ(sandboxed, unsandboxed);
}

}  // namespace
}  // namespace tavlero::pictures
