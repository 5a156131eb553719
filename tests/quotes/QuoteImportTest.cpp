// The count and import modes of the quote choice, and the rules that turn a
// text file into quotes.

#include "QuoteLibraryFixture.h"
#include "quotes/QuoteTextFile.h"

namespace tavlero::quotes::test {
namespace {

using namespace tavlero::slot;

QStringList libraryTexts(const QString& path) {
  QStringList texts;
  DatabaseConnection db;
  if (db.openExclusive(path, databasePassword()).pending()) return {QStringLiteral("<cannot open>")};
  DatabaseStatement rows(db, QStringLiteral("SELECT Quotestr FROM Quotez ORDER BY id"));
  while (rows.step() == DatabaseStatement::Row) texts << rows.value(0).toString();
  return texts;
}

class QuoteImport : public QuoteLibraryFixture {
 protected:
  QString textFile(const QByteArray& bytes) {
    const QString path = prefix + QStringLiteral("quotes.txt");
    writeFile(path, bytes);
    return path;
  }
};

TEST_F(QuoteImport, CountModeCountsTheTable) {
  makeLibrary(library, numberedQuotes(7));
  setting(quoteCount) = 99;
  ASSERT_TRUE(count());
  EXPECT_EQ(setting(quoteCount), 7);
  EXPECT_EQ(setting(lastQuoteIndex), 6);
}

TEST_F(QuoteImport, CountModeOnAnEmptyTableSucceedsWithoutABox) {
  makeLibrary(library, {});
  setting(quoteCount) = 12;
  setting(lastQuoteIndex) = 5;
  ASSERT_TRUE(count());
  EXPECT_EQ(setting(quoteCount), 0);
  EXPECT_EQ(setting(lastQuoteIndex), 0);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(QuoteImport, CountModeNameIsExact) {
  makeLibrary(library, numberedQuotes(3));
  // "dummy.txt" is not the count mode's name: it is a file to import, and
  // here a missing one, which leaves the library alone.
  EXPECT_FALSE(import(prefix + QStringLiteral("dummy.txt")));
  EXPECT_EQ(libraryTexts(library).size(), 3);
}

TEST_F(QuoteImport, ImportReplacesTheLibraryAndSkipsEmptyLines) {
  makeLibrary(library, {{QStringLiteral("Old one"), 1, pictureBytes(1)}});
  game().gameStrings[quotesDirectory].clear();
  const QString file = textFile("First\r\n\r\nSecond\nThird\n\nFourth\r\nFifth\n");
  ASSERT_TRUE(import(file));
  EXPECT_EQ(libraryTexts(library), (QStringList{"First", "Second", "Third", "Fourth", "Fifth"}));
  EXPECT_EQ(setting(quoteCount), 5);
  EXPECT_EQ(setting(lastQuoteIndex), 4);
  EXPECT_EQ(game().gameStrings[quotesDirectory], prefix);
  // Imported quotes carry no thumbnails.
  int index = 0;
  ASSERT_TRUE(show(index));
  EXPECT_EQ(index, 0);
  EXPECT_FALSE(quoteState().picture.shown);
}

TEST_F(QuoteImport, EmptyFileTurnsQuotesOffAndKeepsTheLibrary) {
  makeLibrary(library, numberedQuotes(2));
  ASSERT_TRUE(import(textFile("\r\n\n")));
  EXPECT_TRUE(game().gameStrings[quotesDirectory].isEmpty());
  EXPECT_EQ(libraryTexts(library).size(), 2);
}

TEST_F(QuoteImport, UnreadableFileLeavesTheLibraryAsItWas) {
  makeLibrary(library, numberedQuotes(4));
  EXPECT_FALSE(import(prefix + QStringLiteral("no such file.txt")));
  EXPECT_EQ(libraryTexts(library).size(), 4);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("The following Error occurred:")));
}

TEST_F(QuoteImport, ImportIntoALockedLibraryChangesNothing) {
  makeLibrary(library, numberedQuotes(4));
  DatabaseConnection holder;
  ASSERT_FALSE(holder.openExclusive(library, databasePassword()).pending());
  boxes.queue(MessageAnswer::No);  // "Retry File Open?"
  EXPECT_FALSE(import(textFile("New\n")));
  holder.close();
  EXPECT_EQ(libraryTexts(library).size(), 4);
}

TEST_F(QuoteImport, EmptyingWithoutAFileLeavesAnEmptyLibraryAndTheSettings) {
  makeLibrary(library, numberedQuotes(4));
  setting(quoteCount) = 4;
  ASSERT_TRUE(import(QStringLiteral("Clear.txt"), true));
  EXPECT_TRUE(libraryTexts(library).isEmpty());
  EXPECT_EQ(setting(quoteCount), 4);
  EXPECT_EQ(game().gameStrings[quotesDirectory], prefix);
}

TEST_F(QuoteImport, ImportStopsAtTheLargestLibrary) {
  QByteArray bytes;
  for (int i = 0; i < kQuoteCountLimit + 5; ++i) bytes += "Quote number " + QByteArray::number(i) + "\n";
  makeLibrary(library, {});
  ASSERT_TRUE(import(textFile(bytes)));
  EXPECT_EQ(setting(quoteCount), kQuoteCountLimit);
  ASSERT_TRUE(count());
  EXPECT_EQ(setting(quoteCount), kQuoteCountLimit);
}

struct LineCase {
  const char* name;
  QByteArray file;
  QStringList quotes;
  int cut, duplicates, refused;
};

class QuoteTextLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(QuoteTextLines, BecomeTheExpectedQuotes) {
  const LineCase& c = GetParam();
  const QuoteTextFile result = SelectImportedQuotes(decodeQuoteLines(c.file));
  EXPECT_EQ(result.quotes, c.quotes);
  EXPECT_EQ(result.cutLines, c.cut);
  EXPECT_EQ(result.duplicateLines, c.duplicates);
  EXPECT_EQ(result.refusedLines, c.refused);
}

const QByteArray k200 = QByteArray(200, 'a');

INSTANTIATE_TEST_SUITE_P(
    Cases, QuoteTextLines,
    ::testing::Values(
        LineCase{"LongLineIsCutTo172", k200 + "\nshort", {QString(172, u'a'), "short"}, 1, 0, 0},
        LineCase{"EmptyLinesAreSkipped", "\n\none\r\n\r\ntwo\r\n", {"one", "two"}, 0, 0, 0},
        LineCase{"DuplicatesAreSkippedCaseCounts", "Same\nsame\nSame\n", {"Same", "same"}, 0, 1, 0},
        LineCase{"CutLinesThatBecomeEqualAreOne", k200 + "\n" + k200 + "b", {QString(172, u'a')}, 2, 1, 0},
        LineCase{"Utf8CodePageCharactersAreKept", "caf\xc3\xa9 \xe2\x80\x9cnow\xe2\x80\x9d \xe2\x82\xac" "5 \xc5\x93uvre",
                 {QStringLiteral("caf\u00e9 \u201cnow\u201d \u20ac5 \u0153uvre")}, 0, 0, 0},
        LineCase{"Windows1252FileIsReadAsSuch", "caf\xe9 \x93now\x94 \x80" "5",
                 {QStringLiteral("caf\u00e9 \u201cnow\u201d \u20ac5")}, 0, 0, 0},
        LineCase{"CharactersBeyondTheCodePageRefuseTheLine",
                 "\xce\x9a\xce\xb1\xce\xbb\xce\xb7\n\xe6\x97\xa5\xe6\x9c\xac\nfine\n\xf0\x9f\x98\x80 smile\nbell\x07",
                 {"fine"}, 0, 0, 4},
        LineCase{"TabsBecomeBlanks", "one\ttwo", {"one two"}, 0, 0, 0},
        LineCase{"ByteOrderMarkIsNoCharacter", "\xef\xbb\xbf" "first\nsecond", {"first", "second"}, 0, 0, 0}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavlero::quotes::test
