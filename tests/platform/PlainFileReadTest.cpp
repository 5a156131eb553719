// Only plain files are read, and never more than one byte past the limit,
// whatever size the file claims.

#include "platform/PlainFileRead.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavlero::test {
namespace {

struct ReadCase {
  const char* name;
  const char* path;  // empty: a plain file of ten bytes
  qint64 mostBytes;
  PlainFileStatus status;
};

class PlainFileReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PlainFileReads, GiveTheWholeFileOrSayWhyNot) {
  const ReadCase& c = GetParam();
  QTemporaryDir folder;
  QString path = QString::fromLatin1(c.path);
  if (path.isEmpty()) {
    path = folder.filePath(QStringLiteral("ten.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0123456789");
  }
  const PlainFile read = ReadPlainFile(path, c.mostBytes);
  EXPECT_EQ(read.status, c.status);
  if (c.status == PlainFileStatus::Read) {
    EXPECT_EQ(read.bytes, QByteArray("0123456789"));
  } else {
    EXPECT_TRUE(read.bytes.isEmpty());
  }
  EXPECT_EQ(read.reason.isEmpty(), c.status != PlainFileStatus::Unreadable);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainFileReads,
    ::testing::Values(ReadCase{"AtTheLimit", "", 10, PlainFileStatus::Read},
                      ReadCase{"OneByteOver", "", 9, PlainFileStatus::TooLarge},
                      // The system's own files say they hold nothing and read on.
                      ReadCase{"SizeSaysNothing", "/proc/self/status", 16, PlainFileStatus::TooLarge},
                      ReadCase{"Device", "/dev/zero", 16, PlainFileStatus::NotPlain},
                      ReadCase{"Folder", "/", 16, PlainFileStatus::NotPlain},
                      ReadCase{"Missing", "/no such folder/quotes.txt", 16, PlainFileStatus::Unreadable}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavlero::test
