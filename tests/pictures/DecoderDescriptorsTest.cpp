// The picture decoder helper holds only what it is given (its socket and the
// standard error), whatever the program that started the game left open: a
// decoder's fault finds no file or pipe of anybody else's.

#include "pictures/DecoderProcess.h"
#include "pictures/PictureLoader.h"

#include "pictures/PictureFixtures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

namespace tavlero::pictures {
namespace {

// What each descriptor of process `pid` leads to ("/tmp/a", "pipe:[123]"), by number.
std::map<int, std::string> descriptorsOf(pid_t pid) {
  namespace fs = std::filesystem;
  std::map<int, std::string> targets;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error))
    targets[std::stoi(entry.path().filename().string())] = fs::read_symlink(entry.path(), error).string();
  return targets;
}

// A descriptor the test opened, closed however the test ends.
struct Opened {
  int fd = -1;
  ~Opened() {
    if (fd >= 0) ::close(fd);
  }
};

TEST(DecoderDescriptorsTest, TheHelperHoldsNoDescriptorLeftOpenByWhatStartedTheGame) {
  QTemporaryDir dir;
  const QString picture = dir.filePath(QStringLiteral("p.png"));
  ASSERT_TRUE(test::coordinateImage(20, 10).save(picture, "png"));
  // Opened without close-on-exec, as a careless launcher leaves them: every
  // program started from here inherits them.
  const Opened scratch{::open(QFile::encodeName(dir.filePath(QStringLiteral("scratch"))).constData(),
                              O_RDWR | O_CREAT, 0600)};
  ASSERT_GE(scratch.fd, 0);
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const Opened reading{ends[0]};
  const Opened writing{ends[1]};
  std::map<int, std::string> mine = descriptorsOf(::getpid());
  const std::string leftOpen[] = {mine[scratch.fd], mine[writing.fd]};  // "pipe:[inode]" for either end
  ASSERT_NE(leftOpen[0], "");
  ASSERT_NE(leftOpen[1], "");

  DecoderProcess::shared().stopHelper();
  const LoadedPicture first = loadPicture(picture);
  ASSERT_TRUE(first.ok()) << first.error.toStdString();
  const pid_t helper = DecoderProcess::shared().helperId();
  ASSERT_GT(helper, 0);
  const std::map<int, std::string> held = descriptorsOf(helper);
  ASSERT_TRUE(held.count(STDIN_FILENO)) << "the helper's descriptors could not be read";
  for (const auto& [fd, target] : held)
    for (const std::string& inherited : leftOpen) EXPECT_NE(target, inherited) << "descriptor " << fd;

  const LoadedPicture after = loadPicture(picture);
  EXPECT_TRUE(after.ok()) << after.error.toStdString();
  EXPECT_EQ(DecoderProcess::shared().helperId(), helper);
}

}  // namespace
}  // namespace tavlero::pictures
