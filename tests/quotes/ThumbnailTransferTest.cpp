// Moving thumbnails between a record and the scratch files.

#include "QuoteLibraryFixture.h"
#include "quotes/ThumbnailFiles.h"
#include "quotes/ThumbnailTransfer.h"

namespace tavlero::quotes::test {
namespace {

class ThumbnailTransfer : public QuoteLibraryFixture {
 protected:
  void SetUp() override {
    QuoteLibraryFixture::SetUp();
    makeLibrary(library, {{QStringLiteral("one")}});
    ASSERT_FALSE(db.openExclusive(library, databasePassword()).pending());
  }
  DatabaseConnection db;
};

TEST_F(ThumbnailTransfer, RoundTripKeepsEveryByteAtEachSize) {
  QuotesTable table(db);
  for (int size : {100, 32768, 40000}) {
    const QByteArray picture = pictureBytes(size % 7, size);
    writeFile(prefix + QStringLiteral("q3.bmp"), picture);
    AppError error;
    ASSERT_TRUE(TransferThumbnailBlob(table, 1, true, 3, prefix, error)) << size;
    EXPECT_EQ(table.pictureOf(1, error), picture) << size;
    QFile::remove(prefix + QStringLiteral("q5.bmp"));
    ASSERT_TRUE(TransferThumbnailBlob(table, 1, false, 5, prefix, error)) << size;
    EXPECT_EQ(fileBytes(prefix + QStringLiteral("q5.bmp")), picture) << size;
  }
}

TEST_F(ThumbnailTransfer, EmptyFileFailsSilentlyAndLeavesTheRecord) {
  QuotesTable table(db);
  AppError error;
  ASSERT_FALSE(table.setPicture(1, pictureBytes(1)).pending());
  writeFile(prefix + QStringLiteral("q0.bmp"), {});
  EXPECT_FALSE(TransferThumbnailBlob(table, 1, true, 0, prefix, error));
  EXPECT_FALSE(error.pending());
  EXPECT_EQ(table.pictureOf(1, error), pictureBytes(1));
}

TEST_F(ThumbnailTransfer, RecordWithoutPictureWritesNoFile) {
  QuotesTable table(db);
  AppError error;
  EXPECT_FALSE(TransferThumbnailBlob(table, 1, false, 2, prefix, error));
  EXPECT_FALSE(QFile::exists(prefix + QStringLiteral("q2.bmp")));
}

TEST_F(ThumbnailTransfer, OversizeFileIsRefused) {
  QuotesTable table(db);
  writeFile(prefix + QStringLiteral("q1.bmp"), QByteArray(int(kThumbnailByteLimit) + 1, 'x'));
  AppError error;
  EXPECT_FALSE(TransferThumbnailBlob(table, 1, true, 1, prefix, error));
  EXPECT_TRUE(error.pending());
  EXPECT_TRUE(table.pictureOf(1, error).isEmpty());
}

TEST(ThumbnailFilesPaths, ScratchFilesOnlyInAKnownProfile) {
  EXPECT_EQ(scratchPicturePath(QStringLiteral("/p/"), 0), QStringLiteral("/p/q0.bmp"));
  EXPECT_EQ(scratchPicturePath(QStringLiteral("/p"), 8), QStringLiteral("/p/q8.bmp"));
  EXPECT_TRUE(scratchPicturePath(QStringLiteral("/p/"), 9).isEmpty());
  EXPECT_TRUE(scratchPicturePath(QStringLiteral("/p/"), -1).isEmpty());
  EXPECT_TRUE(scratchPicturePath(QString(), 0).isEmpty());
  EXPECT_TRUE(scratchPicturePath(QStringLiteral("relative/"), 0).isEmpty());
}

// The player keeps pictures named q0.bmp .. q9.bmp in the profile; the
// editor's rows wrote over all of them but q3 and q6, whose quotes have no
// picture. Only the files written go; the player's own stay as they were.
TEST_F(ThumbnailTransfer, RemovingScratchFilesTakesOnlyThoseThisRunWrote) {
  const auto path = [this](int k) { return prefix + QStringLiteral("q%1.bmp").arg(k); };
  for (int k = 0; k <= 9; ++k) writeFile(path(k), "the player's own");
  for (int k : {0, 1, 2, 4, 5, 7, 8}) {
    AppError error;
    ASSERT_TRUE(writeThumbnailFile(path(k), pictureBytes(k), error)) << k;
  }
  removeScratchPictures(prefix);
  for (int k : {0, 1, 2, 4, 5, 7, 8}) EXPECT_FALSE(QFile::exists(path(k))) << k;
  for (int k : {3, 6, 9}) EXPECT_EQ(fileBytes(path(k)), "the player's own") << k;
  EXPECT_TRUE(QFile::exists(library));
  // Removed once, a file is no longer the run's: written again by the player, it stays.
  writeFile(path(0), "the player's own");
  removeScratchPictures(prefix);
  EXPECT_EQ(fileBytes(path(0)), "the player's own");
}

}  // namespace
}  // namespace tavlero::quotes::test
