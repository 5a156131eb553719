// Pictures from outside the program are decoded by the helper process: a
// picture it draws is the picture decoded here, a helper that dies or runs
// away refuses that picture only, and the game takes from the helper no
// picture that its limits would refuse.

#include "pictures/DecoderProcess.h"
#include "pictures/DecoderWire.h"
#include "pictures/PictureLoader.h"
#include "platform/ProgramPaths.h"

#include "pictures/HostilePictures.h"
#include "support/HangWatch.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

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

// True once the child `pid` has ended (and waits to be reaped).
bool ended(pid_t pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return true;
  const QByteArray text = stat.readAll();
  const qsizetype name = text.lastIndexOf(')');
  return name < 0 || text.mid(name + 2, 1) == "Z";
}

QImage comparable(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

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
  watch_.start("identical pictures");
  for (const char* name : {"p.bmp", "p.jpg", "p.png", "p.ico", "p.gif", "p.wmf"}) {
    const LoadedPicture here = decodePicture(path(name));
    const LoadedPicture there = loadPicture(path(name));
    ASSERT_TRUE(here.ok()) << name << " " << here.error.toStdString();
    ASSERT_TRUE(there.ok()) << name << " " << there.error.toStdString();
    EXPECT_EQ(comparable(here.image), comparable(there.image)) << name;
  }
  watch_.stop();
  EXPECT_GT(DecoderProcess::shared().helperId(), 0);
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

TEST_F(PictureDecoderTest, TheHelpersLimitsAreTheCallersLimits) {
  ASSERT_TRUE(test::coordinateImage(300, 200).save(path("p.png"), "png"));
  PictureLimits limits;
  limits.maxMegabytes = 1;  // 300 x 200 x 4 bytes twice: more than 1 MB with room
  limits.maxSide = 250;
  watch_.start("limits");
  const LoadedPicture refused = loadPicture(path("p.png"), limits);
  watch_.stop();
  EXPECT_FALSE(refused.ok());
  EXPECT_TRUE(refused.error.contains(QLatin1String("too large"))) << refused.error.toStdString();
}

TEST_F(PictureDecoderTest, PicturesShippedWithTheProgramAreReadHereOthersInTheHelper) {
  QTemporaryDir program;
  const QString blank = program.filePath(QStringLiteral("blank.bmp"));
  ASSERT_TRUE(test::coordinateImage(4, 4).save(blank, "bmp"));
  const QByteArray saved = qgetenv("TAVLERO_SHARE_DIR");
  const bool wasSet = qEnvironmentVariableIsSet("TAVLERO_SHARE_DIR");
  qputenv("TAVLERO_SHARE_DIR", QFile::encodeName(program.path()));
  EXPECT_TRUE(shippedWithProgram(blank));
  ASSERT_TRUE(test::coordinateImage(4, 4).save(path("p.bmp"), "bmp"));
  EXPECT_FALSE(shippedWithProgram(path("p.bmp")));
  // A folder whose name only starts like the program directory's is not inside it.
  const QString beside = program.path() + QStringLiteral("x");
  ASSERT_TRUE(QDir().mkpath(beside));
  ASSERT_TRUE(test::coordinateImage(4, 4).save(beside + QStringLiteral("/blank.bmp"), "bmp"));
  EXPECT_FALSE(shippedWithProgram(beside + QStringLiteral("/blank.bmp")));
  QDir(beside).removeRecursively();
  // A link into the program directory reads the shipped file it names.
  ASSERT_TRUE(QFile::link(blank, path("link.bmp")));
  EXPECT_TRUE(shippedWithProgram(path("link.bmp")));
  if (wasSet) qputenv("TAVLERO_SHARE_DIR", saved);
  else qunsetenv("TAVLERO_SHARE_DIR");
}

TEST(DecoderWireTest, AReplyIsCheckedAgainstTheLimitsBeforeItsPixelsAreRead) {
  const PictureLimits limits;
  QString why;
  wire::Reply reply;
  reply.format = QImage::Format_RGB32;
  reply.width = 800;
  reply.height = 600;
  EXPECT_TRUE(wire::replyFits(reply, limits, &why));
  for (auto [width, height] : {std::pair{60000, 60000}, {0, 10}, {-5, 10}, {5793, 5793}}) {
    reply.width = width;
    reply.height = height;
    EXPECT_FALSE(wire::replyFits(reply, limits, &why)) << width << "x" << height;
  }
  reply.width = 10;
  reply.height = 10;
  reply.format = QImage::Format_Indexed8;  // a colour table would have to follow
  EXPECT_FALSE(wire::replyFits(reply, limits, &why));
  reply.format = 0;
  reply.errorBytes = wire::kMaxErrorBytes + 1;
  EXPECT_FALSE(wire::replyFits(reply, limits, &why));
  reply.errorBytes = 12;
  EXPECT_TRUE(wire::replyFits(reply, limits, &why));
  reply.magic = 0;
  EXPECT_FALSE(wire::replyFits(reply, limits, &why));
}

}  // namespace
}  // namespace tavlero::pictures
