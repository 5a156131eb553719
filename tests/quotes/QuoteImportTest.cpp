// The count and import modes of the quote choice, and the rules that turn a
// text file into quotes.

#include "HostileImportFiles.h"
#include "HostileQuoteFiles.h"
#include "QuotesEngineFixture.h"
#include "quotes/QuoteImport.h"
#include "quotes/QuoteTextDecoder.h"
#include "quotes/QuoteTextFile.h"
#include "support/HangWatch.h"

#include <QDir>
#include <functional>

namespace tavlero::quotes::test {
namespace {

using namespace tavlero::slot;

// Reads the table over a connection of its own, not through the code under test. A library that
// does not open gives a one-line marker, since an empty list would look like an empty library. The
// open is exclusive, so a test that holds the library must let go of it first.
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
  // The name is the same each time, so a second call in one test overwrites the first file.
  QString textFile(const QByteArray& bytes) {
    const QString path = prefix + QStringLiteral("quotes.txt");
    writeFile(path, bytes);
    return path;
  }
};

// The 99 is a stale count that has to be replaced by the table's own. The last index counts from
// 0, so 7 quotes give 6.
TEST_F(QuoteImport, CountModeCountsTheTable) {
  makeLibrary(library, numberedQuotes(7));
  setting(quoteCount) = 99;
  ASSERT_TRUE(count());
  EXPECT_EQ(setting(quoteCount), 7);
  EXPECT_EQ(setting(lastQuoteIndex), 6);
}

// With no quotes the last index is 0, not the -1 that count less one would give.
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

// The file mixes CR LF and bare LF, with an empty line of each kind. The quotes directory is
// emptied first, so finding it set afterwards shows that the import itself did it.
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

// Quotes off for the session, after a library that could not be read, come
// back once they are set up again from a library that reads.
TEST_F(QuoteImport, SettingTheQuotesUpAgainEndsTheirSessionOff) {
  quoteState().offForSession = true;
  EXPECT_FALSE(count());  // no library there yet
  EXPECT_TRUE(quoteState().offForSession);
  makeLibrary(library, numberedQuotes(3));
  ASSERT_TRUE(count());
  EXPECT_FALSE(quoteState().offForSession);
  // Turned off again by hand, because the count has just turned the quotes on and the import has
  // to be seen doing it too.
  quoteState().offForSession = true;
  ASSERT_TRUE(import(textFile("One\nTwo\n")));
  EXPECT_FALSE(quoteState().offForSession);
}

// A file that was read but holds no quote shows no box of its own, unlike the missing file in the
// next test, which shows one.
TEST_F(QuoteImport, FileWithoutAQuoteFailsAndKeepsTheLibraryAndTheQuotesOn) {
  makeLibrary(library, numberedQuotes(2));
  EXPECT_FALSE(import(textFile("\r\n\n")));
  EXPECT_EQ(game().gameStrings[quotesDirectory], prefix);
  EXPECT_EQ(libraryTexts(library).size(), 2);
  EXPECT_TRUE(boxes.shown.empty()) << "the caller says that the import failed";
}

TEST_F(QuoteImport, UnreadableFileLeavesTheLibraryAsItWas) {
  makeLibrary(library, numberedQuotes(4));
  EXPECT_FALSE(import(prefix + QStringLiteral("no such file.txt")));
  EXPECT_EQ(libraryTexts(library).size(), 4);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("The following Error occurred:")));
}

// The holder's exclusive lock makes the import's own open fail, and the answer No ends its
// retries. The holder is closed before the check because libraryTexts opens the library
// exclusively as well.
TEST_F(QuoteImport, ImportIntoALockedLibraryChangesNothing) {
  makeLibrary(library, numberedQuotes(4));
  DatabaseConnection holder;
  ASSERT_FALSE(holder.openExclusive(library, databasePassword()).pending());
  boxes.queue(MessageAnswer::No);  // "Retry File Open?"
  EXPECT_FALSE(import(textFile("New\n")));
  holder.close();
  EXPECT_EQ(libraryTexts(library).size(), 4);
}

// With the second argument true no file is read, and none of that name is made here. Only the
// table is emptied: the count setting stays at 4 and the directory stays set.
TEST_F(QuoteImport, EmptyingWithoutAFileLeavesAnEmptyLibraryAndTheSettings) {
  makeLibrary(library, numberedQuotes(4));
  setting(quoteCount) = 4;
  ASSERT_TRUE(import(QStringLiteral("Clear.txt"), true));
  EXPECT_TRUE(libraryTexts(library).isEmpty());
  EXPECT_EQ(setting(quoteCount), 4);
  EXPECT_EQ(game().gameStrings[quotesDirectory], prefix);
}

// The lines are numbered because duplicates would be left out and the limit never reached. The
// count afterwards reads the table again, which shows that the stored rows, and not just the
// setting, stop at the limit.
TEST_F(QuoteImport, ImportStopsAtTheLargestLibrary) {
  QByteArray bytes;
  for (int i = 0; i < kQuoteCountLimit + 5; ++i) bytes += "Quote number " + QByteArray::number(i) + "\n";
  makeLibrary(library, {});
  ASSERT_TRUE(import(textFile(bytes)));
  EXPECT_EQ(setting(quoteCount), kQuoteCountLimit);
  ASSERT_TRUE(count());
  EXPECT_EQ(setting(quoteCount), kQuoteCountLimit);
}

// Starts each test from five quotes and two thumbnails. The last index is set to 3, not to the 4
// that counting would give, so code that rewrites the settings without need is noticed even when
// it leaves the library alone.
class QuoteFileImport : public QuoteLibraryFixture {
 protected:
  void SetUp() override {
    QuoteLibraryFixture::SetUp();
    makeLibrary(library, illustratedLibrary());
    setting(quoteCount) = 5;
    setting(lastQuoteIndex) = 3;
    before = readLibrary(library);
  }
  // The file lies beside the library, and its bare name is what the question and the report show.
  QuoteImportOutcome importBytes(const QByteArray& bytes, const QString& name = QStringLiteral("quotes.txt")) {
    writeFile(prefix + name, bytes);
    return ImportQuoteTextFile(prefix + name, library, questions);
  }
  // The size check returns from this helper alone and keeps the loop within `before`; the calling
  // test goes on after it. The settings are compared as well, since a refused import must touch
  // neither.
  void expectLibraryAsBefore() {
    const auto now = readLibrary(library);
    ASSERT_EQ(now.size(), before.size());
    for (std::size_t i = 0; i < now.size(); ++i) {
      EXPECT_EQ(now[i].text, before[i].text);
      EXPECT_EQ(now[i].thumbnail, before[i].thumbnail);
      EXPECT_EQ(now[i].picture, before[i].picture);
    }
    EXPECT_EQ(setting(quoteCount), 5);
    EXPECT_EQ(setting(lastQuoteIndex), 3);
    EXPECT_EQ(game().gameStrings[quotesDirectory], prefix);
  }
  // `answers` is filled before an import; `asked` and `told` record the questions and the reports
  // that came of it.
  ScriptedQuestions questions;
  std::vector<StoredQuote> before;
};

// The files that once turned quotes off without a word or replaced a library
// with junk without asking.
struct HostileFile {
  const char* name;
  // A function, so that the larger contents are built when their test runs and not when the cases
  // are listed.
  std::function<QByteArray()> bytes;
  QuoteImportOutcome outcome;
  int quotes;  // in the library afterwards, when imported
  bool cut;    // the file was cut at the library's limit
};

class QuoteHostileFiles : public QuoteFileImport, public ::testing::WithParamInterface<HostileFile> {};

// A file without quotes is turned down before anything is asked, so the answer prepared here goes
// unused in those cases. An import asks once, replaces the library, sets both settings and reports
// once.
TEST_P(QuoteHostileFiles, AreImportedWhenTheyHoldQuotesAndLeaveTheLibraryOtherwise) {
  const HostileFile& c = GetParam();
  questions.answers = {true};
  ASSERT_EQ(importBytes(c.bytes()), c.outcome);
  if (c.outcome != QuoteImportOutcome::Imported) {
    expectLibraryAsBefore();
    EXPECT_TRUE(questions.asked.isEmpty());
    EXPECT_TRUE(questions.told.isEmpty());
    EXPECT_TRUE(boxes.shown.empty());
    return;
  }
  ASSERT_EQ(questions.asked.size(), 1);
  // The 5 and 2 describe the library being replaced: three of its quotes have a thumbnail, but
  // Alpha and Gamma share number 1, so two thumbnails go.
  EXPECT_EQ(questions.asked[0], importQuestion(5, 2, c.quotes, QStringLiteral("quotes.txt")));
  EXPECT_EQ(static_cast<int>(readLibrary(library).size()), c.quotes);
  EXPECT_EQ(setting(quoteCount), c.quotes);
  EXPECT_EQ(setting(lastQuoteIndex), c.quotes - 1);
  ASSERT_EQ(questions.told.size(), 1);
  // The report mentions the limit exactly when lines were lost to it: 100,000 distinct lines
  // against room for 32,767.
  EXPECT_EQ(questions.told[0].contains(QStringLiteral("cut at 32,767 quotes")), c.cut);
}

// The random bytes come from a fixed seed and are the same in each run. In the second random case
// every NUL becomes 0x01, so that file has to be turned down by something other than the rule
// against NUL bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, QuoteHostileFiles,
    ::testing::Values(
        HostileFile{"Utf16WithItsMark",
                    [] { return utf16WithMark(QStringLiteral("Caf\u00e9 au lait\r\nThe \u20ac and the \u201cdollar\u201d\r\n")); },
                    QuoteImportOutcome::Imported, 2, false},
        HostileFile{"EmptyFile", [] { return QByteArray(); }, QuoteImportOutcome::NoQuote, 0, false},
        HostileFile{"NulBytes", [] { return QByteArray(4096, '\0'); }, QuoteImportOutcome::NoQuote, 0, false},
        HostileFile{"RandomBytes", [] { return randomBytes(200 * 1024); }, QuoteImportOutcome::NoQuote, 0, false},
        HostileFile{"RandomBytesWithoutNul",
                    [] { return randomBytes(200 * 1024).replace('\0', '\x01'); }, QuoteImportOutcome::NoQuote, 0, false},
        HostileFile{"HundredThousandLines", [] { return numberedLines(100000); }, QuoteImportOutcome::Imported,
                    kQuoteCountLimit, true}),
    [](const ::testing::TestParamInfo<HostileFile>& info) { return std::string(info.param.name); });

class QuoteImportHostileFiles : public QuoteFileImport,
                                public ::testing::WithParamInterface<HostileImportFile> {
 protected:
  // A read that waits on a pipe cannot be stopped from inside.
  tavlero::test::HangWatch watch{std::chrono::seconds(60)};
};

// The three outcomes differ in what the user sees. An import shows no error box, a file without
// quotes shows none either, and a file that cannot be read shows exactly one, with its path and
// the reason. The watch covers only the import, not the making of the file.
TEST_P(QuoteImportHostileFiles, AreRefusedByNameOrImportedWithTheirQuotes) {
  const HostileImportFile& c = GetParam();
  const QString path = prefix + QStringLiteral("hostile.txt");
  ASSERT_TRUE(c.make(path));
  questions.answers = {true};
  watch.start(c.name);
  const QuoteImportOutcome outcome = ImportQuoteTextFile(path, library, questions);
  watch.stop();
  ASSERT_EQ(outcome, c.outcome);
  if (outcome == QuoteImportOutcome::Imported) {
    EXPECT_EQ(static_cast<int>(readLibrary(library).size()), c.quotes);
    EXPECT_EQ(setting(quoteCount), c.quotes);
    EXPECT_TRUE(boxes.shown.empty());
    return;
  }
  expectLibraryAsBefore();
  EXPECT_TRUE(questions.asked.isEmpty());
  if (outcome == QuoteImportOutcome::NoQuote) {
    EXPECT_TRUE(boxes.shown.empty());
    return;
  }
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.contains(
      QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), QLatin1String(c.refusal))))
      << boxes.shown[0].text.toStdString();
}

// The names become part of the test names, so GoogleTest needs them unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, QuoteImportHostileFiles, ::testing::ValuesIn(hostileImportFiles()),
                         [](const ::testing::TestParamInfo<HostileImportFile>& info) {
                           return std::string(info.param.name);
                         });

// The question gives both sides in numbers before anything is written, and after No there is
// neither a report nor a change to the library or its settings.
TEST_F(QuoteFileImport, TheQuestionSaysWhatGoesAndWhatComesAndNoKeepsTheLibrary) {
  questions.answers = {false};
  EXPECT_EQ(importBytes("One\nTwo\nThree\n", QStringLiteral("mine.txt")), QuoteImportOutcome::Declined);
  ASSERT_EQ(questions.asked.size(), 1);
  EXPECT_EQ(questions.asked[0],
            "Replace the quotes library with the quotes of \"mine.txt\"?\n\n"
            "Going: 5 quotes and 2 thumbnails.\nComing: 3 quotes, without thumbnails.");
  EXPECT_TRUE(questions.told.isEmpty());
  expectLibraryAsBefore();
}

// The fixture's library is replaced by an empty one, so there is nothing to lose and no answer is
// prepared. The count setting is still 5 from SetUp until the import makes it 1.
TEST_F(QuoteFileImport, AnEmptyLibraryIsFilledWithoutAQuestion) {
  makeLibrary(library, {});
  EXPECT_EQ(importBytes("Only one\n"), QuoteImportOutcome::Imported);
  EXPECT_TRUE(questions.asked.isEmpty());
  EXPECT_EQ(setting(quoteCount), 1);
  EXPECT_EQ(questions.told.size(), 1);
}

// Six lines go in. The 180 and 175 characters are cut but still imported, the second "Kept" is a
// duplicate and the line with the bell character is refused, which leaves four quotes: "Kept", the
// two cut lines and "Also kept".
TEST_F(QuoteFileImport, TheReportCountsTheLinesLeftOut) {
  questions.answers = {true};
  const QByteArray file = "Kept\n" + QByteArray(180, 'x') + "\n" + QByteArray(175, 'y') + "\nKept\nBell\x07\nAlso kept\n";
  ASSERT_EQ(importBytes(file), QuoteImportOutcome::Imported);
  ASSERT_EQ(questions.told.size(), 1);
  EXPECT_EQ(questions.told[0],
            "4 quotes imported from \"quotes.txt\".\n\n"
            "Lines refused (characters a quote cannot hold): 1\n"
            "Lines cut to 172 characters: 2\n"
            "Duplicate lines left out: 1\n\n"
            "The whole file was read.");
  EXPECT_EQ(game().gameStrings[quotesDirectory], prefix);
}

// A UTF-8 file with a bad byte in it, or its last character cut in two, is
// still read as UTF-8: the line holding the bad bytes is refused, every other
// line is a quote.
TEST(QuoteTextEncoding, AUtf8FileWithABadByteIsReadAsUtf8) {
  QByteArray good;
  QStringList expected;
  // Each line has six characters of more than one byte, 3,000 in the whole file, so a single
  // broken sequence stays far below the share at which the file would be read as Windows-1252.
  for (int n = 0; n < 500; ++n) {
    const QString quote = QStringLiteral("Quote %1: caf\u00e9 \u201cnow\u201d \u2014 \u20ac%1 \u0153uvre").arg(n);
    expected << quote;
    good += quote.toUtf8() + "\n";
  }
  struct Damage {
    const char* name;
    QByteArray file;
  };
  // The first damage puts a line of its own before quote 250; the second ends the file on a lead
  // byte with nothing after it. Neither touches a good line, so the expected quotes are the same
  // for both and one line is refused.
  const Damage damages[] = {
      {"one bad byte on a line of its own", QByteArray(good).insert(good.indexOf("Quote 250"), "bad \xff byte\n")},
      {"the last character cut in two", good + "last line caf\xc3"},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.name);
    const std::optional<QuoteText> text = quoteTextOf(d.file);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->encoding, QuoteEncoding::Utf8);
    const QuoteTextFile read = SelectImportedQuotes(d.file);
    // Has to stop the test on a mismatch, because the loop below indexes both lists by the
    // expected size.
    ASSERT_EQ(read.quotes.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
      ASSERT_EQ(read.quotes[i].toStdString(), expected[i].toStdString()) << "line " << i;
    EXPECT_EQ(read.refusedLines, 1);
  }
}

// Where UTF-8 with bad bytes ends and Windows-1252 begins: at most one broken
// sequence for every 8 well-formed characters of more than one byte, and for
// every 64 bytes of the file.
TEST(QuoteTextEncoding, FewBrokenSequencesAmongManyCharactersAreUtf8AndMoreAreWindows1252) {
  // `valid` times "é" in UTF-8, `broken` bytes that start no character, and
  // plain letters up to `size` bytes.
  const auto file = [](int valid, int broken, int size) {
    // 0xFF occurs nowhere in UTF-8, so each one is a broken sequence of its own. Each "é" takes
    // two bytes, so `size` must be at least twice `valid` plus `broken`: 8, 1 and 64 give 17 bytes
    // and 47 letters.
    QByteArray bytes = QByteArray("\xc3\xa9").repeated(valid) + QByteArray(broken, '\xff');
    return bytes + QByteArray(size - bytes.size(), 'a');
  };
  struct Case {
    const char* name;
    QByteArray bytes;
    QuoteEncoding encoding;
  };
  // The pairs stand on either side of each limit. One broken needs 8 good characters and 64 bytes,
  // so 7 characters or 63 bytes tip the file over; two broken need 16 and 128. The cut character
  // is two stray bytes but counts once, or 8 good ones would not be enough for it.
  const Case cases[] = {
      {"one broken among 8", file(8, 1, 200), QuoteEncoding::Utf8},
      {"one broken among 7", file(7, 1, 200), QuoteEncoding::Windows1252},
      {"two broken among 16", file(16, 2, 200), QuoteEncoding::Utf8},
      {"two broken among 15", file(15, 2, 200), QuoteEncoding::Windows1252},
      {"one broken in 64 bytes", file(8, 1, 64), QuoteEncoding::Utf8},
      {"one broken in 63 bytes", file(8, 1, 63), QuoteEncoding::Windows1252},
      {"a character cut in two is one broken sequence", file(8, 0, 200) + "\xe2\x80", QuoteEncoding::Utf8},
      {"overlong forms are broken", file(8, 0, 200) + QByteArray("\xc0\xaf").repeated(2), QuoteEncoding::Windows1252},
      // Windows-1252 text: each accented letter is a broken sequence, and an
      // accented capital before a typographic quote the rare pair that reads.
      {"Windows-1252 text", "Cr\xe8me br\xfbl\xe9" "e, \xc9\x93quoted\x94 and na\xefve caf\xe9s at \x80" "5 each",
       QuoteEncoding::Windows1252},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<QuoteText> text = quoteTextOf(c.bytes);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->encoding, c.encoding);
  }
}

// What one file should become. The counts are of lines, and a line can be in more than one of
// them: a long line that is cut and then equals an earlier quote counts as cut and as a duplicate.
struct LineCase {
  const char* name;
  QByteArray file;
  QStringList quotes;
  int cut, duplicates, refused;
};

class QuoteTextLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(QuoteTextLines, BecomeTheExpectedQuotes) {
  const LineCase& c = GetParam();
  const QuoteTextFile result = SelectImportedQuotes(c.file);
  EXPECT_EQ(result.quotes, c.quotes);
  EXPECT_EQ(result.cutLines, c.cut);
  EXPECT_EQ(result.duplicateLines, c.duplicates);
  EXPECT_EQ(result.refusedLines, c.refused);
}

// 28 characters over the limit of 172, for the cases about cutting.
const QByteArray k200 = QByteArray(200, 'a');

// Duplicates are compared after cutting, so 200 letters and the same with a "b" added become one
// quote, with 2 cut and 1 duplicate. A line cut down to blanks counts nowhere. Four control
// characters in 17 bytes make the whole file no text, while one in 59 refuses only its line.
// Contents with NUL bytes state their length, because the literal would otherwise end at the first
// NUL: the little-endian case has 2 bytes of mark and 8 units of 2 bytes, 18 in all.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuoteTextLines,
    ::testing::Values(
        LineCase{"LongLineIsCutTo172", k200 + "\nshort", {QString(172, u'a'), "short"}, 1, 0, 0},
        LineCase{"EmptyLinesAreSkipped", "\n\none\r\n\r\ntwo\r\n", {"one", "two"}, 0, 0, 0},
        LineCase{"BlankLinesAreNoQuote", " \n\t\n  \t \r\n\r\r kept \r", {" kept "}, 0, 0, 0},
        LineCase{"ALineCutToBlanksIsNoQuote", QByteArray(180, ' ') + "x\nlast", {"last"}, 0, 0, 0},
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
        LineCase{"ByteOrderMarkIsNoCharacter", "\xef\xbb\xbf" "first\nsecond", {"first", "second"}, 0, 0, 0},
        LineCase{"Utf16LittleEndianWithItsMark", QByteArray("\xff\xfe" "c\0" "a\0" "f\0" "\xe9\0" "\r\0" "\n\0" "\xac\x20" "5\0", 18),
                 {QStringLiteral("caf\u00e9"), QStringLiteral("\u20ac5")}, 0, 0, 0},
        LineCase{"Utf16BigEndianWithItsMark", QByteArray("\xfe\xff" "\0o\0n\0e\0\n\0t\0w\0o", 16), {"one", "two"}, 0, 0, 0},
        LineCase{"Utf16HalfAPairRefusesItsLine",
                 QByteArray("\xff\xfe" "o\0k\0\n\0" "\x3d\xd8" "a\0b\0c\0d\0e\0f\0g\0h\0i\0j\0", 30), {"ok"}, 0, 0, 1},
        // Without a mark, NUL bytes mean binary data or UTF-16 that is not guessed.
        LineCase{"NulBytesAreNoText", QByteArray("one\0two\nthree\n", 14), {}, 0, 0, 0},
        LineCase{"ManyControlCharactersAreNoText", "ab\x01\x02\ncd\x03\x04\nefghij\n", {}, 0, 0, 0},
        LineCase{"AFewControlCharactersRefuseOnlyTheirLines",
                 "first line of the file\nsecond\x1b line\nthird line of the file\n",
                 {"first line of the file", "third line of the file"}, 0, 0, 1}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavlero::quotes::test
