// The show mode of the quote choice: which quote comes next, its lines, its
// picture, and what a damaged or missing library does.

#include "QuoteLibraryFixture.h"
#include "platform/DatabaseErrors.h"
#include "platform/RandomSource.h"
#include "quotes/ThumbnailFiles.h"

#include <sqlite3.h>

namespace tavlero::quotes::test {
namespace {

using namespace tavlero::slot;

class QuoteShow : public QuoteLibraryFixture {};

TEST_F(QuoteShow, SequentialOrderWalksThePositionsAndWraps) {
  makeLibrary(library, numberedQuotes(3));
  // Position 2 is the last of three, so the next step wraps to 0 and the four calls give 0, 1, 2,
  // 0.
  setting(lastQuoteIndex) = 2;  // as an import of three quotes leaves it
  std::vector<int> shown;
  for (int i = 0; i < 4; ++i) {
    // No quote has position -1, so a call that left index alone would be noticed.
    int index = -1;
    ASSERT_TRUE(show(index));
    shown.push_back(index);
    EXPECT_EQ(line(0), QStringLiteral("Quote %1").arg(index, 2, 10, QLatin1Char('0')));
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
  EXPECT_EQ(setting(lastQuoteIndex), 0);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(QuoteShow, PositionsFollowTheTextIgnoringCaseNotTheRecordOrder) {
  makeLibrary(library, {{QStringLiteral("banana")}, {QStringLiteral("Apple")}, {QStringLiteral("cherry")},
                        {QStringLiteral("apple")}});
  // The step from -1 leads to position 0, so the four calls walk the whole order once.
  setting(lastQuoteIndex) = -1;
  QStringList order;
  for (int i = 0; i < 4; ++i) {
    int index = 0;
    ASSERT_TRUE(show(index));
    order << line(0);
  }
  // Equal texts but for case keep their record order.
  EXPECT_EQ(order, (QStringList{"Apple", "apple", "banana", "cherry"}));
}

TEST_F(QuoteShow, PositionsFollowALibraryChangedBetweenSpins) {
  makeLibrary(library, numberedQuotes(3));
  setting(lastQuoteIndex) = -1;
  int index = 0;
  ASSERT_TRUE(show(index));
  EXPECT_EQ(line(0), QStringLiteral("Quote 00"));
  {
    // Another window adds a quote that sorts first.
    DatabaseConnection db;
    // The connection lives only in this block, so its exclusive hold is gone before the next show
    // opens the library.
    ASSERT_FALSE(db.openExclusive(library, databasePassword()).pending());
    DatabaseStatement insert(db, QStringLiteral("INSERT INTO Quotez (Quotestr) VALUES ('A new first')"));
    ASSERT_TRUE(insert.run());
  }
  ASSERT_TRUE(show(index));
  // The new quote takes position 0 and moves "Quote 00" to 1. The step from 0 to 1 therefore shows
  // the same text again.
  EXPECT_EQ(index, 1);
  EXPECT_EQ(line(0), QStringLiteral("Quote 00"));
  EXPECT_EQ(setting(quoteCount), 4);
}

TEST_F(QuoteShow, CountComesFromTheTableNotTheSavedSetting) {
  makeLibrary(library, numberedQuotes(3));
  // Saved by another profile sharing the library when it held more quotes.
  setting(quoteCount) = 40;
  // The next position, 26, would be valid among the 40 saved quotes but lies past the 3 in the
  // table, so the choice wraps to 0.
  setting(lastQuoteIndex) = 25;
  int index = -1;
  ASSERT_TRUE(show(index));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(setting(quoteCount), 3);
  EXPECT_EQ(line(0), QStringLiteral("Quote 00"));
}

TEST_F(QuoteShow, RandomOrderDrawsFromTheGamesRandomSource) {
  makeLibrary(library, numberedQuotes(10));
  setting(randomQuoteOrder) = 1;
  setting(lastQuoteIndex) = 4;
  randomSource().restart();
  randomSource().reseed(77);
  std::vector<int> expected;
  // The cast drops the fraction, so a draw of 0.57 among ten quotes means position 5. One draw is
  // expected for each show; an extra one would shift all later positions.
  for (int i = 0; i < 5; ++i) expected.push_back(static_cast<int>(randomSource().next() * 10));
  // The same seed gives the same quotes; as quotes take draws from the
  // game's own source, reels with quotes on differ from reels with them off.
  randomSource().restart();
  // Repeats the restart and reseed made before the expected draws, so both loops see the same
  // sequence.
  randomSource().reseed(77);
  std::vector<int> shown;
  for (int i = 0; i < 5; ++i) {
    int index = -1;
    ASSERT_TRUE(show(index));
    shown.push_back(index);
  }
  EXPECT_EQ(shown, expected);
  // Random choice leaves the sequential position where it was.
  EXPECT_EQ(setting(lastQuoteIndex), 4);
}

TEST_F(QuoteShow, FirstRunStartsWithTheHelpQuoteThenRecounts) {
  auto quotes = numberedQuotes(5);
  quotes.push_back({kHelpQuote});
  quotes.push_back({QStringLiteral("bells ring")});
  quotes.push_back({QStringLiteral("All in good time")});
  makeLibrary(library, quotes);
  // The two values set here and on the next line together make this a first run.
  setting(baseDataFlag) = 1;
  play().startingUp = kTrue;
  int index = 0;
  ASSERT_TRUE(show(index));
  EXPECT_EQ(index, 2);  // after "All ..." and "bells ...", before "Quote nn"
  EXPECT_EQ(line(2), QStringLiteral("the text: <Enter>, General, Text Tab next,"));
  EXPECT_EQ(setting(quoteCount), 8);
  // The last of the eight positions, 8 - 1, so that the next sequential step wraps to the first
  // quote.
  EXPECT_EQ(setting(lastQuoteIndex), 7);
}

TEST_F(QuoteShow, FirstRunWithoutTheHelpQuoteKeepsTheCallersPosition) {
  makeLibrary(library, numberedQuotes(5));
  setting(baseDataFlag) = 1;
  play().startingUp = kTrue;
  // With no help quote to look up, the position passed in is the one shown, here "Quote 03".
  int index = 3;
  ASSERT_TRUE(show(index));
  EXPECT_EQ(index, 3);
  EXPECT_EQ(line(0), QStringLiteral("Quote 03"));
}

TEST_F(QuoteShow, OwnThumbnailIsWrittenToQ0ByteForByte) {
  const QByteArray picture = pictureBytes(1, 40000);
  makeLibrary(library, {{QStringLiteral("With a picture"), 1, picture}});
  int index = 0;
  ASSERT_TRUE(show(index));
  // The action index takes the record's thumbnail number.
  EXPECT_EQ(play().thumbActionIndex, 1);
  ASSERT_TRUE(quoteState().picture.shown);
  EXPECT_EQ(quoteState().picture.path, prefix + QStringLiteral("q0.bmp"));
  EXPECT_EQ(fileBytes(prefix + QStringLiteral("q0.bmp")), picture);
}

TEST_F(QuoteShow, SharedThumbnailShowsTheOwnersPictureAndAShorterPictureLeavesNoOldBytes) {
  const QByteArray big = pictureBytes(1, 5000);
  const QByteArray small = pictureBytes(2, 700);
  // The leading letters fix the order of the three shows. The second record has number 1 but no
  // bytes, so its picture has to come from the first.
  makeLibrary(library, {{QStringLiteral("a owner one"), 1, big},
                        {QStringLiteral("b sharer of one"), 1, {}},
                        {QStringLiteral("c owner two"), 2, small}});
  setting(lastQuoteIndex) = -1;
  int index = 0;
  ASSERT_TRUE(show(index));
  ASSERT_TRUE(show(index));
  EXPECT_EQ(line(0), QStringLiteral("b sharer of one"));
  EXPECT_EQ(play().thumbActionIndex, 1);
  EXPECT_EQ(fileBytes(prefix + QStringLiteral("q0.bmp")), big);
  ASSERT_TRUE(show(index));
  // The 700 bytes replace a file of 5000; were it not cut to the new length, 4300 old bytes would
  // follow and the comparison would fail.
  EXPECT_EQ(fileBytes(prefix + QStringLiteral("q0.bmp")), small);
}

TEST_F(QuoteShow, QuoteWithoutThumbnailShowsNoPicture) {
  // Zero and a negative number both mean no thumbnail, so neither record leads to a picture file
  // or an action index.
  makeLibrary(library, {{QStringLiteral("Plain"), 0, {}}, {QStringLiteral("Still plain"), -3, {}}});
  setting(lastQuoteIndex) = -1;
  for (int i = 0; i < 2; ++i) {
    int index = 0;
    ASSERT_TRUE(show(index));
    EXPECT_EQ(play().thumbActionIndex, 0);
    EXPECT_FALSE(quoteState().picture.shown);
  }
  EXPECT_FALSE(QFile::exists(prefix + QStringLiteral("q0.bmp")));
}

TEST_F(QuoteShow, MissingThumbnailShowsTheQuoteWithoutItAndSaysSoOnce) {
  // No record holds picture bytes for number 7, so the lookup for "Orphan" finds nothing.
  makeLibrary(library, {{QStringLiteral("Orphan"), 7, {}}, {QStringLiteral("Plain"), 0, {}}});
  setting(lastQuoteIndex) = -1;
  for (int i = 0; i < 4; ++i) {
    int index = 0;
    ASSERT_TRUE(show(index)) << "quotes stay on";
    if (index == 0) {
      EXPECT_EQ(line(0), QStringLiteral("Orphan"));
      EXPECT_EQ(play().thumbActionIndex, 0);
      EXPECT_FALSE(quoteState().picture.shown);
    }
  }
  // Four shows over two quotes reach "Orphan" twice, at the first and third pass, yet only one
  // message appears.
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Quote Thumbnail not found!"));
}

TEST_F(QuoteShow, OversizePictureIsNotHandedOut) {
  // One byte over the limit, the smallest size that is refused. The quote itself is still shown,
  // with one message about its picture.
  makeLibrary(library, {{QStringLiteral("Huge"), 1, pictureBytes(1, int(kThumbnailByteLimit) + 1)}});
  int index = 0;
  ASSERT_TRUE(show(index));
  EXPECT_FALSE(quoteState().picture.shown);
  EXPECT_FALSE(QFile::exists(prefix + QStringLiteral("q0.bmp")));
  ASSERT_EQ(boxes.shown.size(), 1u);
}

TEST_F(QuoteShow, ThumbnailNumberBeyondTheNameTableNamesNoSound) {
  makeLibrary(library, {{QStringLiteral("Far"), 501, pictureBytes(3)}});
  int index = 0;
  ASSERT_TRUE(show(index));
  // The action index falls back to 0 while the picture is still shown: the two are decided
  // separately.
  EXPECT_EQ(play().thumbActionIndex, 0);
  EXPECT_TRUE(quoteState().picture.shown);
}

TEST_F(QuoteShow, EmptyLibraryCannotShowAQuote) {
  makeLibrary(library, {});
  int index = 0;
  EXPECT_FALSE(show(index));
}

TEST_F(QuoteShow, MissingLibraryFailsAndLeavesTheLinesEmpty) {
  int index = 0;
  EXPECT_FALSE(show(index));
  EXPECT_TRUE(line(0).isEmpty());
  EXPECT_FALSE(QFile::exists(library)) << "an open never creates the library";
}

TEST_F(QuoteShow, PasswordProtectedLibraryFailsWithItsMessage) {
  // Only the creation uses this password; show has no password argument, so the library stays
  // closed to it.
  makeLibrary(library, numberedQuotes(2), QStringLiteral("someone else's"));
  int index = 0;
  EXPECT_FALSE(show(index));
  // Has to be an ASSERT, because the next line reads the first element.
  ASSERT_FALSE(boxes.shown.empty());
  EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Password Protected"));
}

TEST_F(QuoteShow, DamagedLibraryFailsWhenTheRepairIsDeclined) {
  // Enough records for the file to reach past the block overwritten below.
  makeLibrary(library, numberedQuotes(200));
  QFile file(library);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  // Bytes 8192 to 12287 are overwritten. The start of the file, with the SQLite header, stays
  // intact, so the file still looks like a database.
  file.seek(4096 * 2);
  file.write(QByteArray(4096, '\x5a'));
  file.close();
  // Queued before show, because the question is asked and answered during that call.
  boxes.queue(MessageAnswer::No);  // "Attempt to Repair it?"
  int index = 0;
  EXPECT_FALSE(show(index));
  ASSERT_FALSE(boxes.shown.empty());
  EXPECT_TRUE(boxes.shown[0].text.endsWith(QStringLiteral("Attempt to Repair it?")));
}

TEST_F(QuoteShow, WrongFileInThePlaceOfTheLibraryFails) {
  writeFile(library, QByteArray("not a database at all"));
  int index = 0;
  EXPECT_FALSE(show(index));
  // A failed open must leave a foreign file exactly as it was, neither recreated nor repaired.
  EXPECT_EQ(fileBytes(library), QByteArray("not a database at all"));
}

TEST_F(QuoteShow, LibraryIsClosedAfterEveryCall) {
  makeLibrary(library, numberedQuotes(2));
  int index = 0;
  ASSERT_TRUE(show(index));
  DatabaseConnection other;
  // An exclusive open fails while another connection holds the library, so success here shows that
  // show let go of it.
  EXPECT_FALSE(other.openExclusive(library, databasePassword()).pending());
}

}  // namespace
}  // namespace tavlero::quotes::test
