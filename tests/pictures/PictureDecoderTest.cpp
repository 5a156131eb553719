// Pictures from outside the program are decoded by the helper process: a
// picture it draws is the picture decoded here, a helper that dies or runs
// away refuses that picture only, and the game takes from the helper no
// picture that its limits would refuse.

#include "pictures/DecoderBudget.h"
#include "pictures/DecoderProcess.h"
#include "pictures/DecoderWire.h"
#include "pictures/PictureLoader.h"
#include "platform/MessageService.h"
#include "platform/ProgramPaths.h"

#include "pictures/DecoderStandIn.h"
#include "pictures/HostilePictures.h"
#include "pictures/PatientDecoder.h"
#include "support/HangWatch.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <signal.h>
#include <sys/wait.h>

namespace tavlero::pictures {
namespace {

class PictureDecoderTest : public ::testing::Test {
 protected:
  QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir_;
  tavlero::test::HangWatch watch_{std::chrono::seconds(60)};
};

// True once the child `pid` has ended, every thread of it (and waits to be reaped).
bool ended(pid_t pid) {
  siginfo_t info{};
  return ::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == pid;
}

// The program directory is `path` while the object lives.
class ProgramDirectoryAt {
 public:
  explicit ProgramDirectoryAt(const QString& path) : environment_("TAVLERO_SHARE_DIR", QFile::encodeName(path)) {}

 private:
  tavlero::test::ScopedEnvironment environment_;
};

// Loads beside a thread that changes the file go on until both kinds of
// load were met; the cap is far beyond need and only ends a fault.
constexpr int kLoadsCap = 20000;
bool bothMet(int one, int other) { return one > 0 && other > 0; }

// A thread that takes `step` (0, 1, 2, ...) over and over until the object
// ends, or until a step says no.
class RepeatedBeside {
 public:
  explicit RepeatedBeside(std::function<bool(int)> step)
      : thread_([this, step = std::move(step)] {
          for (int k = 0; !done_ && step(k); ++k) {
          }
        }) {}
  ~RepeatedBeside() {
    done_ = true;
    thread_.join();
  }
  RepeatedBeside(const RepeatedBeside&) = delete;
  RepeatedBeside& operator=(const RepeatedBeside&) = delete;

 private:
  std::atomic<bool> done_ = false;
  std::thread thread_;
};

QImage comparable(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// A small bitmap of one colour, as its file's bytes.
QByteArray bitmapOf(QRgb colour) {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(colour);
  return test::encoded(image, "bmp");
}

TEST_F(PictureDecoderTest, TheHelperIsBuiltBesideTheProgram) {
  EXPECT_FALSE(decoderProgramPath().isEmpty());
}

TEST_F(PictureDecoderTest, APictureDecodesIdenticallyHereAndInTheHelper) {
  QImage alpha = test::coordinateImage(50, 30).convertToFormat(QImage::Format_ARGB32);
  alpha.setPixel(3, 4, qRgba(10, 20, 30, 40));
  ASSERT_TRUE(test::coordinateImage(60, 40).save(path("p.bmp"), "bmp"));
  ASSERT_TRUE(test::coordinateImage(60, 40).save(path("p.jpg"), "jpg", 80));
  ASSERT_TRUE(alpha.save(path("p.png"), "png"));
  ASSERT_TRUE(alpha.save(path("p.ico"), "ico"));
  ASSERT_TRUE(test::writeBytes(path("p.gif"), QByteArray::fromHex("474946383961010001008000" "00ff0000000000"
                                                                  "2c00000000010001000002024401003b")));
  ASSERT_TRUE(test::writeBytes(path("p.wmf"), test::WmfWriter::halfRed(40, 20)));
  ASSERT_TRUE(test::writeBytes(path("text.wmf"), test::WmfWriter::textInFaces()));
  watch_.start("identical pictures");
  for (const char* name : {"p.bmp", "p.jpg", "p.png", "p.ico", "p.gif", "p.wmf", "text.wmf"}) {
    const LoadedPicture here = decodePicture(path(name));
    const LoadedPicture there = loadPicture(path(name));
    ASSERT_TRUE(here.ok()) << name << " " << here.error.toStdString();
    ASSERT_TRUE(there.ok()) << name << " " << there.error.toStdString();
    EXPECT_EQ(comparable(here.image), comparable(there.image)) << name;
  }
  watch_.stop();
  EXPECT_GT(DecoderProcess::shared().helperId(), 0);
}

TEST_F(PictureDecoderTest, TheHelperIsShutInBeforeItReadsAPicture) {
  ASSERT_TRUE(test::coordinateImage(20, 10).save(path("p.png"), "png"));
  watch_.start("a picture");
  ASSERT_TRUE(loadPicture(path("p.png")).ok());
  watch_.stop();
  const pid_t helper = DecoderProcess::shared().helperId();
  ASSERT_GT(helper, 0);
  QFile status(QStringLiteral("/proc/%1/status").arg(helper));
  ASSERT_TRUE(status.open(QIODevice::ReadOnly));
  const QByteArray text = status.readAll();
  EXPECT_TRUE(text.contains("\nNoNewPrivs:\t1\n")) << text.constData();
  EXPECT_TRUE(text.contains("\nSeccomp:\t2\n")) << text.constData();  // a filter, not none or strict
}

TEST_F(PictureDecoderTest, AHelperKilledBetweenPicturesIsStartedAgain) {
  ASSERT_TRUE(test::coordinateImage(20, 10).save(path("p.png"), "png"));
  watch_.start("a picture after a kill");
  ASSERT_TRUE(loadPicture(path("p.png")).ok());
  const pid_t first = DecoderProcess::shared().helperId();
  ASSERT_GT(first, 0);
  ::kill(first, SIGKILL);
  // Once it has ended, the dead helper is found (and reaped) at the next
  // picture, which decodes.
  while (!ended(first)) QThread::msleep(10);
  const LoadedPicture after = loadPicture(path("p.png"));
  watch_.stop();
  ASSERT_TRUE(after.ok()) << after.error.toStdString();
  EXPECT_NE(DecoderProcess::shared().helperId(), first);
  EXPECT_EQ(::waitpid(first, nullptr, WNOHANG), -1);  // no zombie left behind
}

TEST_F(PictureDecoderTest, AHelperThatRunsAwayIsKilledAndRefusesThatPictureOnly) {
  ASSERT_TRUE(test::coordinateImage(20, 10).save(path("p.png"), "png"));
  // One record that libwmf draws for over a minute.
  ASSERT_TRUE(test::writeBytes(path("slow.wmf"), test::longTextWmf(4000)));
  watch_.start("a runaway between two pictures");
  ASSERT_TRUE(loadPicture(path("p.png")).ok());
  const pid_t before = DecoderProcess::shared().helperId();
  const LoadedPicture killed = loadPicture(path("slow.wmf"));
  EXPECT_FALSE(killed.ok());
  EXPECT_EQ(DecoderProcess::shared().helperId(), -1);
  EXPECT_EQ(::waitpid(before, nullptr, WNOHANG), -1);  // killed and reaped
  const LoadedPicture next = loadPicture(path("p.png"));
  watch_.stop();
  EXPECT_TRUE(next.ok()) << next.error.toStdString();
}

// The processor time (clock ticks) the process `pid` has had so far; -1 once gone.
long long processorTicks(pid_t pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return -1;
  const QByteArray text = stat.readAll();
  // The fields after the command's closing parenthesis: state is the first,
  // utime and stime the 12th and 13th.
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 13) return -1;
  return fields[11].toLongLong() + fields[12].toLongLong();
}

// Loads `file` under `limits` in a running helper that `signal` ends from
// outside once it is busy on the picture (it is idle between pictures).
LoadedPicture loadEndedFromOutside(const QString& file, const PictureLimits& limits, const QString& small, int signal) {
  EXPECT_TRUE(loadPicture(small).ok());
  const pid_t helper = DecoderProcess::shared().helperId();
  if (helper <= 0) {
    ADD_FAILURE() << "no helper runs after a picture";
    return {};
  }
  const long long idle = processorTicks(helper);
  std::thread sender([helper, idle, signal] {
    while (processorTicks(helper) >= 0 && processorTicks(helper) < idle + 5) QThread::msleep(2);
    ::kill(helper, signal);
  });
  LoadedPicture ended = loadPicture(file, limits);
  sender.join();
  EXPECT_EQ(::waitpid(helper, nullptr, WNOHANG), -1) << signal;  // reaped
  return ended;
}

// Ended from outside while busy on a picture: by the system when memory runs
// short, or by a profiling signal that only looks like the helper's own
// timer, long before the picture has spent its limit.
TEST_F(PictureDecoderTest, AHelperEndedFromOutsideOnAPictureSaysNothingOfThePicture) {
  ASSERT_TRUE(test::coordinateImage(20, 10).save(path("p.png"), "png"));
  // The picture may run for a minute: the signal comes long before any limit.
  PictureLimits patient;
  patient.maxProcessorMilliseconds = 60000;
  patient.maxDrawMilliseconds = 60000;
  for (const int signal : {SIGKILL, SIGPROF}) {
    // Other bytes each time: the last load of each is an overrun of its picture.
    const QString slow = dir_.filePath(QStringLiteral("slow-%1.wmf").arg(signal));
    ASSERT_TRUE(test::writeBytes(slow, test::longTextWmf(4000 + signal)));
    // Not held against the picture, however often: a second overrun would
    // have it refused from memory at the third load.
    for (int k = 0; k < 3; ++k) {
      watch_.start("a helper ended from outside by signal " + std::to_string(signal));
      const std::uint32_t before = DecoderProcess::shared().requestsSent();
      const LoadedPicture ended = loadEndedFromOutside(slow, patient, path("p.png"), signal);
      watch_.stop();
      EXPECT_EQ(DecoderProcess::shared().requestsSent(), before + 2) << signal << " " << k;
      EXPECT_FALSE(ended.ok()) << signal;
      EXPECT_FALSE(ended.lasting) << signal;
      EXPECT_FALSE(ended.overTime) << signal;
    }
    // A fresh helper takes the picture again, and refuses it for its own cost
    // under a short limit, however little of a core a busy machine leaves it
    // before the game stops waiting.
    PictureLimits quick;
    quick.maxProcessorMilliseconds = 300;
    watch_.start("the picture under a short limit");
    const std::uint32_t before = DecoderProcess::shared().requestsSent();
    const test::PatientDecoder patient;
    const LoadedPicture again = loadPicture(slow, quick);
    watch_.stop();
    EXPECT_EQ(DecoderProcess::shared().requestsSent(), before + 1) << signal;
    EXPECT_FALSE(again.ok()) << signal;
    EXPECT_TRUE(again.overTime) << signal;
  }
}

TEST_F(PictureDecoderTest, AHelperThatLeavesInTheMiddleOfAPictureSaysNothingOfThePicture) {
  test::DecoderStandIn standIn("exit-on-request");
  ASSERT_TRUE(test::coordinateImage(20, 10).save(path("p.png"), "png"));
  watch_.start("a helper that leaves");
  for (int k = 0; k < 2; ++k) {
    const LoadedPicture left = loadPicture(path("p.png"));
    EXPECT_FALSE(left.ok());
    EXPECT_FALSE(left.lasting) << k;
  }
  watch_.stop();
  // Each time a fresh helper was asked again.
  EXPECT_EQ(standIn.starts(), 2);
}

TEST_F(PictureDecoderTest, TheHelpersLimitsAreTheCallersLimits) {
  // A bitmap is read whole: it cannot be brought within the limits by
  // decoding it smaller.
  ASSERT_TRUE(test::coordinateImage(300, 200).save(path("p.bmp"), "bmp"));
  PictureLimits limits;
  limits.maxMegabytes = 1;  // 300 x 200 x 4 bytes twice: more than 1 MB with room
  limits.maxSide = 250;
  watch_.start("limits");
  const LoadedPicture refused = loadPicture(path("p.bmp"), limits);
  watch_.stop();
  EXPECT_FALSE(refused.ok());
  EXPECT_TRUE(refused.error.contains(QLatin1String("too large"))) << refused.error.toStdString();
}

TEST_F(PictureDecoderTest, PicturesShippedWithTheProgramAreReadHereOthersInTheHelper) {
  QTemporaryDir program;
  const QString blank = program.filePath(QStringLiteral("blank.bmp"));
  ASSERT_TRUE(test::writeBytes(blank, bitmapOf(qRgb(255, 0, 0))));
  const ProgramDirectoryAt programAt(program.path());
  // A folder whose name only starts like the program directory's is not it.
  const QString beside = program.path() + QStringLiteral("x");
  ASSERT_TRUE(QDir().mkpath(beside));
  ASSERT_TRUE(test::writeBytes(beside + QStringLiteral("/blank.bmp"), bitmapOf(qRgb(0, 0, 255))));
  ASSERT_TRUE(test::writeBytes(path("p.bmp"), bitmapOf(qRgb(0, 255, 0))));
  // A link into the program directory reads the shipped file it names.
  ASSERT_TRUE(QFile::link(blank, path("link.bmp")));
  struct Case {
    QString path;
    bool here;
  };
  const Case cases[] = {
      {blank, true}, {path("link.bmp"), true}, {path("p.bmp"), false}, {beside + QStringLiteral("/blank.bmp"), false}};
  watch_.start("pictures here and there");
  for (const Case& c : cases) {
    const std::uint32_t before = DecoderProcess::shared().requestsSent();
    EXPECT_TRUE(loadPicture(c.path).ok()) << c.path.toStdString();
    EXPECT_EQ(DecoderProcess::shared().requestsSent(), before + (c.here ? 0 : 1)) << c.path.toStdString();
  }
  watch_.stop();
  QDir(beside).removeRecursively();
}

TEST_F(PictureDecoderTest, ALinkSwitchedDuringLoadsNeverBringsAnOutsideFileIntoThisProcess) {
  QTemporaryDir program;
  const QString shipped = program.filePath(QStringLiteral("blank.bmp"));
  QImage red(8, 8, QImage::Format_RGB32);
  red.fill(qRgb(255, 0, 0));
  QImage blue = red;
  blue.fill(qRgb(0, 0, 255));
  ASSERT_TRUE(red.save(shipped, "bmp"));
  ASSERT_TRUE(blue.save(path("outside.bmp"), "bmp"));
  const ProgramDirectoryAt programAt(program.path());
  const QByteArray link = QFile::encodeName(path("link.bmp"));
  const QByteArray fresh = QFile::encodeName(path("fresh.bmp"));
  const QByteArray targets[] = {QFile::encodeName(shipped), QFile::encodeName(path("outside.bmp"))};
  ASSERT_EQ(::symlink(targets[0].constData(), link.constData()), 0);
  // The link points now into the program directory, now outside it, swapped
  // whole each time so that it always names one of the two.
  const RepeatedBeside flipper([&](int k) {
    ::unlink(fresh.constData());
    if (::symlink(targets[k % 2].constData(), fresh.constData()) == 0) ::rename(fresh.constData(), link.constData());
    return true;
  });
  watch_.start("loads through a switching link");
  int outside = 0;
  int inside = 0;
  // Until both kinds were met: on a busy machine the flipper may not run at
  // all during the first loads.
  for (int k = 0; k < 300 || !bothMet(outside, inside); ++k) {
    ASSERT_LT(k, kLoadsCap) << "outside " << outside << ", inside " << inside;
    const std::uint32_t before = DecoderProcess::shared().requestsSent();
    const LoadedPicture loaded = loadPicture(path("link.bmp"));
    ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
    const bool fromOutside = loaded.image.pixel(0, 0) == qRgb(0, 0, 255);
    (fromOutside ? outside : inside) += 1;
    // Outside pixels come from the helper, never from a decoding here.
    if (fromOutside) {
      EXPECT_EQ(DecoderProcess::shared().requestsSent(), before + 1) << "load " << k;
    }
  }
  watch_.stop();
}


TEST_F(PictureDecoderTest, ACopyOfAShippedPictureIsDecodedHereWhereverItLiesWithOrWithoutADecoder) {
  QTemporaryDir program;
  ASSERT_TRUE(QDir().mkpath(program.filePath(QStringLiteral("Default"))));
  ASSERT_TRUE(test::writeBytes(program.filePath(QStringLiteral("Default/3.bmp")), bitmapOf(qRgb(255, 0, 0))));
  const ProgramDirectoryAt programAt(program.path());
  ASSERT_TRUE(test::writeBytes(path("3.bmp"), bitmapOf(qRgb(255, 0, 0))));
  ASSERT_TRUE(test::writeBytes(path("4.bmp"), bitmapOf(qRgb(254, 0, 0))));  // one bit apart
  watch_.start("copies of a shipped picture");
  std::uint32_t before = DecoderProcess::shared().requestsSent();
  EXPECT_TRUE(loadPicture(path("3.bmp")).ok());
  EXPECT_EQ(DecoderProcess::shared().requestsSent(), before);
  EXPECT_TRUE(loadPicture(path("4.bmp")).ok());
  EXPECT_EQ(DecoderProcess::shared().requestsSent(), before + 1);
  {
    ScopedScriptedMessages boxes;
    test::DecoderStandIn missing(nullptr);
    const LoadedPicture copy = loadPicture(path("3.bmp"));
    ASSERT_TRUE(copy.ok()) << copy.error.toStdString();
    EXPECT_EQ(copy.image.pixel(0, 0), qRgb(255, 0, 0));
    const LoadedPicture other = loadPicture(path("4.bmp"));
    EXPECT_FALSE(other.ok());
    EXPECT_FALSE(other.lasting);
    EXPECT_EQ(boxes.shown.size(), 1u);  // the missing decoder, once
  }
  watch_.stop();
}

TEST_F(PictureDecoderTest, AFileRewrittenDuringLoadsIsDecodedHereOnlyFromTheShippedBytesItHeld) {
  QTemporaryDir program;
  const QByteArray red = bitmapOf(qRgb(255, 0, 0));
  const QByteArray blue = bitmapOf(qRgb(0, 0, 255));
  ASSERT_EQ(red.size(), blue.size());
  ASSERT_TRUE(test::writeBytes(program.filePath(QStringLiteral("blank.bmp")), red));
  const ProgramDirectoryAt programAt(program.path());
  ASSERT_TRUE(test::writeBytes(path("q0.bmp"), red));
  // The file is rewritten in place, now with the shipped bytes, now with
  // others, so that a load may meet any mixture of the two.
  const int fd = ::open(QFile::encodeName(path("q0.bmp")).constData(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  const auto closeFile = qScopeGuard([fd] { ::close(fd); });
  const RepeatedBeside writer([&](int k) {
    const QByteArray& bytes = k % 2 ? blue : red;
    return ::pwrite(fd, bytes.constData(), size_t(bytes.size()), 0) == bytes.size();
  });
  watch_.start("loads of a file rewritten in place");
  int here = 0;
  int helper = 0;
  // Until both kinds were met: on a busy machine the writer may not run at
  // all during the first loads.
  for (int k = 0; k < 300 || !bothMet(here, helper); ++k) {
    ASSERT_LT(k, kLoadsCap) << "here " << here << ", helper " << helper;
    const std::uint32_t before = DecoderProcess::shared().requestsSent();
    const LoadedPicture loaded = loadPicture(path("q0.bmp"));
    if (DecoderProcess::shared().requestsSent() != before) {
      ++helper;
      continue;
    }
    ++here;
    // Decoded here: the shipped picture, whole.
    ASSERT_TRUE(loaded.ok()) << "load " << k << ": " << loaded.error.toStdString();
    EXPECT_EQ(loaded.image.convertToFormat(QImage::Format_RGB32), QImage::fromData(red).convertToFormat(QImage::Format_RGB32))
        << "load " << k;
  }
  watch_.stop();
}

TEST(DecoderWireTest, AReplyIsCheckedAgainstItsRequestAndTheLimitsBeforeItsPixelsAreRead) {
  const PictureLimits limits;
  QString why;
  wire::Reply reply;
  reply.serial = 7;
  reply.format = QImage::Format_RGB32;
  reply.width = 800;
  reply.height = 600;
  EXPECT_TRUE(wire::replyFits(reply, 7, limits, &why));
  // An answer to another request, or the helper's first word again.
  EXPECT_FALSE(wire::replyFits(reply, 8, limits, &why));
  EXPECT_FALSE(wire::replyFits(reply, wire::kReadySerial, limits, &why));
  for (auto [width, height] : {std::pair{60000, 60000}, {0, 10}, {-5, 10}, {5793, 5793}}) {
    reply.width = width;
    reply.height = height;
    EXPECT_FALSE(wire::replyFits(reply, 7, limits, &why)) << width << "x" << height;
  }
  reply.width = 10;
  reply.height = 10;
  reply.format = QImage::Format_Indexed8;  // a colour table would have to follow
  EXPECT_FALSE(wire::replyFits(reply, 7, limits, &why));
  reply.format = 0;
  reply.errorBytes = wire::kMaxErrorBytes + 1;
  EXPECT_FALSE(wire::replyFits(reply, 7, limits, &why));
  reply.errorBytes = 12;
  EXPECT_TRUE(wire::replyFits(reply, 7, limits, &why));
  reply.magic = 0;
  EXPECT_FALSE(wire::replyFits(reply, 7, limits, &why));
}

TEST_F(PictureDecoderTest, AnExtraReplyIsAFaultOfTheHelperNotTheNextPicturesAnswer) {
  test::DecoderStandIn standIn("extra-reply");
  ASSERT_TRUE(test::coordinateImage(20, 10).save(path("a.png"), "png"));
  ASSERT_TRUE(test::coordinateImage(20, 10).save(path("b.png"), "png"));
  ASSERT_TRUE(test::coordinateImage(20, 10).save(path("c.png"), "png"));
  watch_.start("an extra reply");
  const LoadedPicture first = loadPicture(path("a.png"));
  const LoadedPicture second = loadPicture(path("b.png"));
  const LoadedPicture third = loadPicture(path("c.png"));
  watch_.stop();
  ASSERT_TRUE(first.ok()) << first.error.toStdString();
  // The extra answer to the first picture waits in the socket: the second
  // picture meets it, refuses and ends that helper.
  EXPECT_FALSE(second.ok());
  EXPECT_TRUE(second.error.contains(QLatin1String("out of turn"))) << second.error.toStdString();
  EXPECT_TRUE(third.ok()) << third.error.toStdString();
  EXPECT_EQ(standIn.starts(), 2);
}

TEST_F(PictureDecoderTest, AMissingDecoderIsToldOnceAndItsPlaceNamedWhileShippedPicturesStillShow) {
  ScopedScriptedMessages boxes;
  QTemporaryDir program;
  const QString blank = program.filePath(QStringLiteral("blank.bmp"));
  ASSERT_TRUE(test::coordinateImage(4, 4).save(blank, "bmp"));
  ASSERT_TRUE(test::coordinateImage(5, 4).save(path("p.bmp"), "bmp"));  // not a copy of blank.bmp
  const ProgramDirectoryAt programAt(program.path());
  {
    test::DecoderStandIn missing(nullptr);
    for (int k = 0; k < 3; ++k) {
      const LoadedPicture outside = loadPicture(path("p.bmp"));
      EXPECT_FALSE(outside.ok());
      EXPECT_FALSE(outside.lasting);
    }
    EXPECT_TRUE(loadPicture(blank).ok());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QLatin1String("tavlero-picture-decoder")));
    EXPECT_TRUE(boxes.shown[0].text.contains(missing.program())) << boxes.shown[0].text.toStdString();
  }
  // Refused for a passing cause: the picture shows once the decoder is there.
  EXPECT_TRUE(loadPicture(path("p.bmp")).ok());
}

struct StartCase {
  const char* mode;
  const char* cause;  // what the notice says of it
  std::chrono::milliseconds startWait{kDecoderStartMilliseconds};
};

// A helper that leaves on its own before it is ready, or one of another
// build, is not tried again in the session; the user is told once why.
TEST_F(PictureDecoderTest, AHelperThatCannotServeIsStartedOnceInTheSession) {
  ASSERT_TRUE(test::coordinateImage(4, 4).save(path("p.bmp"), "bmp"));
  const StartCase cases[] = {{"exit", "it ended with status 0 before it was ready."},
                             {"old-build", "its first word was not the one expected."}};
  for (const StartCase& c : cases) {
    ScopedScriptedMessages boxes;
    test::DecoderStandIn standIn(c.mode);
    watch_.start(c.mode);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(loadPicture(path("p.bmp")).ok()) << c.mode;
    watch_.stop();
    EXPECT_EQ(standIn.starts(), 1) << c.mode;
    ASSERT_EQ(boxes.shown.size(), 1u) << c.mode;
    EXPECT_TRUE(boxes.shown[0].text.contains(standIn.program())) << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(boxes.shown[0].text.contains(QLatin1String(c.cause))) << boxes.shown[0].text.toStdString();
  }
}

// Killed as it starts, or silent past the wait as on a machine swamped for
// a moment: the start is tried again, a few times in a row at most, and not
// before the wait for a helper given up is over.
TEST_F(PictureDecoderTest, AStartLostToAPassingFaultIsTriedAgainAFewTimesInARow) {
  ASSERT_TRUE(test::coordinateImage(4, 4).save(path("p.bmp"), "bmp"));
  // The killed stand-in has the whole start wait to reach its main on a busy
  // machine; the silent one is refused alike whether it reached it or not.
  const StartCase cases[] = {{"killed", "it was ended by signal 9 ("},
                             {"silent", "it did not say it was ready", std::chrono::milliseconds(300)}};
  for (const StartCase& c : cases) {
    ScopedScriptedMessages boxes;
    test::DecoderStandIn standIn(c.mode, c.startWait);
    watch_.start(c.mode);
    for (int k = 0; k < 3; ++k) {
      const LoadedPicture refused = loadPicture(path("p.bmp"));
      EXPECT_FALSE(refused.ok()) << c.mode;
      EXPECT_FALSE(refused.lasting) << c.mode;
    }
    watch_.stop();
    EXPECT_EQ(standIn.starts(), kDecoderStartTries) << c.mode;
    ASSERT_EQ(boxes.shown.size(), 1u) << c.mode;
    EXPECT_TRUE(boxes.shown[0].text.contains(QLatin1String(c.cause))) << boxes.shown[0].text.toStdString();
  }
}

// Starts of the helper tried through failingSpawn.
std::atomic<int> gSpawnTries = 0;

// Refuses every start of the helper with `Error`, as the system does when it
// is short of processes (EAGAIN) or memory (ENOMEM), or will not run a file.
template <int Error>
int failingSpawn(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*, char* const[],
                 char* const[]) {
  ++gSpawnTries;
  return Error;
}

// The cause of a helper wanting, as a load that stops on a picture says it
// and as the notice says it.
struct WantCause {
  const char* told;
  const char* noticed;
};

struct NoHelperCase {
  const char* what;
  const char* mode;     // of the stand-in; nullptr: a program of this name at most
  QByteArray program;   // what that program holds; null: there is none
  bool executable;
  WantCause cause;
  DecoderProcess::Spawn spawn = nullptr;  // nullptr: the system's
  int spawns = 0;                         // starts tried through `spawn`
};

// A helper that is missing or cannot be run at all is said to be so; one
// that is there but was given up is not said to be missing. The notice and
// the loads give the same cause.
TEST_F(PictureDecoderTest, APictureRefusedForWantOfAHelperSaysWhetherItIsMissingOrCouldNotBeStarted) {
  ASSERT_TRUE(test::coordinateImage(4, 4).save(path("1.bmp"), "bmp"));
  const WantCause missing{"1.bmp cannot be shown: the picture decoder is missing or cannot be run.",
                          " is missing or cannot be run: "};
  const WantCause notStarted{"1.bmp cannot be shown: the picture decoder could not be started.",
                             " could not be started: "};
  const NoHelperCase cases[] = {
      {"missing", nullptr, QByteArray(), false, missing},
      {"not executable", nullptr, QByteArrayLiteral("#!/bin/sh\n"), false, missing},
      {"not a program", nullptr, QByteArray(64, '\x7f'), true, missing},
      {"killed on each start", "killed", QByteArray(), false, notStarted},
      {"left before it was ready", "exit", QByteArray(), false, notStarted},
      {"could not shut itself in", "unconfined", QByteArray(), false, notStarted},
      {"said a wrong first word", "old-build", QByteArray(), false, notStarted},
      // The program is there; the system cannot start it for the moment.
      {"no process to be had", "exit", QByteArray(), false, notStarted, &failingSpawn<EAGAIN>, kDecoderStartTries},
      {"no memory to be had", "exit", QByteArray(), false, notStarted, &failingSpawn<ENOMEM>, kDecoderStartTries},
      // The system will not run it (a folder mounted without execution).
      {"not allowed to run", "exit", QByteArray(), false, missing, &failingSpawn<EACCES>, 1},
  };
  for (const NoHelperCase& c : cases) {
    ScopedScriptedMessages boxes;
    test::DecoderStandIn standIn(c.mode);
    gSpawnTries = 0;
    if (c.spawn) standIn.spawnWith(c.spawn);
    if (!c.program.isNull()) {
      ASSERT_TRUE(test::writeBytes(standIn.program(), c.program)) << c.what;
      const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
      ASSERT_TRUE(QFile::setPermissions(standIn.program(), c.executable ? owner | QFileDevice::ExeOwner : owner));
    }
    watch_.start(c.what);
    // The load that finds the helper wanting, and one after it in the session.
    for (int k = 0; k < 2; ++k) {
      const LoadedPicture refused = loadPicture(path("1.bmp"));
      EXPECT_FALSE(refused.ok()) << c.what;
      EXPECT_FALSE(refused.lasting) << c.what;
      EXPECT_EQ(cannotBeShown(path("1.bmp"), refused).toStdString(), c.cause.told) << c.what << " " << k;
    }
    watch_.stop();
    ASSERT_EQ(boxes.shown.size(), 1u) << c.what;
    EXPECT_TRUE(boxes.shown[0].text.contains(QLatin1String(c.cause.noticed)))
        << c.what << ": " << boxes.shown[0].text.toStdString();
    EXPECT_EQ(gSpawnTries, c.spawns) << c.what;
  }
}

TEST_F(PictureDecoderTest, AHelperKilledOnItsFirstStartDecodesThePictureFromTheNext) {
  ScopedScriptedMessages boxes;
  test::DecoderStandIn standIn("killed-once");
  ASSERT_TRUE(test::coordinateImage(20, 10).save(path("p.png"), "png"));
  watch_.start("a first start killed");
  const LoadedPicture loaded = loadPicture(path("p.png"));
  watch_.stop();
  ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
  EXPECT_EQ(comparable(loaded.image), comparable(test::coordinateImage(20, 10)));
  EXPECT_EQ(standIn.starts(), 2);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(DecoderProcess::shared().unavailable().isEmpty());
}

struct HoldCase {
  const char* what;
  std::vector<int> resume;  // the signals that end the hold, in order
};

TEST_F(PictureDecoderTest, AHelperHeldUpByTheMachineStillAnswersForWhatThePictureCosts) {
  ASSERT_TRUE(test::coordinateImage(20, 10).save(path("a.png"), "png"));
  watch_.start("a first picture");
  ASSERT_TRUE(loadPicture(path("a.png")).ok());
  watch_.stop();
  const pid_t helper = DecoderProcess::shared().helperId();
  ASSERT_GT(helper, 0);
  // A stopped process whose process group loses its last tie to the session
  // (the command that started the run ends meanwhile) is sent a hangup, then
  // continued: the helper outlives that too.
  const HoldCase cases[] = {{"continued", {SIGCONT}}, {"hung up, then continued", {SIGHUP, SIGCONT}}};
  int width = 30;
  for (const HoldCase& c : cases) {
    const QString picture = dir_.filePath(QStringLiteral("b%1.png").arg(width));
    ASSERT_TRUE(test::coordinateImage(width++, 10).save(picture, "png")) << c.what;
    // The helper gets no processor for three seconds, as on a machine busy
    // with other work: the picture costs it no more for that.
    watch_.start(std::string("a helper held up, then ") + c.what);
    ASSERT_EQ(::kill(helper, SIGSTOP), 0);
    std::thread resume([helper, &c] {
      std::this_thread::sleep_for(std::chrono::seconds(3));
      for (const int signal : c.resume) ::kill(helper, signal);
    });
    const LoadedPicture held = loadPicture(picture);
    resume.join();
    watch_.stop();
    EXPECT_TRUE(held.ok()) << c.what << ": " << held.error.toStdString();
    EXPECT_EQ(DecoderProcess::shared().helperId(), helper) << c.what;
  }
}

}  // namespace
}  // namespace tavlero::pictures
