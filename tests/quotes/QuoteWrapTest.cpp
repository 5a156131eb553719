// Wrapping a quote into the four lines under the reels.

#include "quotes/QuoteState.h"
#include "quotes/QuoteWrap.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace tavlero::quotes {
namespace {

QString repeated(const QString& piece, int times) {
  QString text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// The name becomes part of the test's name, where googletest accepts only letters, digits and
// underscores. An empty entry in expected means that the line must stay empty.
struct WrapCase {
  const char* name;
  QString text;
  QuoteLineArray expected;
};

class QuoteWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(QuoteWrap, FillsTheLinesAsExpected) {
  const WrapCase& c = GetParam();
  // A new array for each case, since WrapQuoteText does not touch the lines it has no text for.
  QuoteLineArray lines;
  WrapQuoteText(c.text, lines);
  for (int k = 0; k < kQuoteLineCount; ++k) EXPECT_EQ(lines[k], c.expected[k]) << "line " << k;
}

const QString k43 = repeated(QStringLiteral("x"), 43);
// Seven characters more than a line holds, so without a blank the cut leaves 43 and 7.
const QString k50 = repeated(QStringLiteral("y"), 50);

// In the "word " case the text has 86 characters. The eighth blank, at offset 39, is the last
// within the first 43, so the line gets 39 characters and the blank at the cut is dropped. The
// second line goes the same way, and 86 - 80 = 6 characters remain for "word x". An ampersand is
// doubled only when it stands between blanks, which is why the one in "R&D" stays single.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuoteWrap,
    ::testing::Values(
        WrapCase{"Short", QStringLiteral("Spin on."), {QStringLiteral("Spin on."), {}, {}, {}}},
        WrapCase{"FortyThreeFitOneLine", k43, {k43, {}, {}, {}}},
        WrapCase{"NoBlankCutsAtFortyThree", k50, {k50.left(43), k50.mid(43), {}, {}}},
        WrapCase{"CutsAtTheLastBlankEachTime", repeated(QStringLiteral("word "), 17) + QStringLiteral("x"),
                 {repeated(QStringLiteral("word "), 8).chopped(1), repeated(QStringLiteral("word "), 8).chopped(1),
                  QStringLiteral("word x"), {}}},
        WrapCase{"AmpersandBetweenBlanksIsDoubled", QStringLiteral("Salt & pepper"),
                 {QStringLiteral("Salt && pepper"), {}, {}, {}}},
        WrapCase{"AmpersandInAWordStays", QStringLiteral("R&D & sales"), {QStringLiteral("R&D && sales"), {}, {}, {}}},
        WrapCase{"SpecialCharactersAreText", QStringLiteral("<b>Bold</b> & \u201cbrave\u201d"),
                 {QStringLiteral("<b>Bold</b> && \u201cbrave\u201d"), {}, {}, {}}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST(QuoteWrapHelp, HelpQuoteWrapsIntoFourLinesWithItsBlanksAndEnterVisible) {
  QuoteLineArray lines;
  WrapQuoteText(kHelpQuote, lines);
  EXPECT_EQ(lines[0], QStringLiteral("If these words, bye and bye, Lose appeal "));
  EXPECT_EQ(lines[1], QStringLiteral("to the eye 'Tis simple work to change    "));
  EXPECT_EQ(lines[2], QStringLiteral("the text: <Enter>, General, Text Tab next,"));
  EXPECT_EQ(lines[3], QStringLiteral("And a filename you supply."));
  // The sizes pin the blanks at the line ends, which belong to the help quote's layout and are
  // hard to see in the strings above.
  EXPECT_EQ(lines[0].size(), 41);
  EXPECT_EQ(lines[1].size(), 41);
  EXPECT_EQ(lines[2].size(), 42);
  EXPECT_EQ(lines[3].size(), 26);
}

TEST(QuoteWrapLimits, ShortQuoteLeavesTheOtherLinesAsTheyWere) {
  QuoteLineArray lines{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
  WrapQuoteText(QStringLiteral("New text"), lines);
  EXPECT_EQ(lines[0], QStringLiteral("New text"));
  // Old text stays in the unused lines, so a caller who wants them empty has to clear the array
  // before the call.
  EXPECT_EQ(lines[1], QStringLiteral("b"));
  EXPECT_EQ(lines[3], QStringLiteral("d"));
}

TEST(QuoteWrapLimits, TextBeyondFourLinesEndsWithAnEllipsisAndNoLineIsTooLong) {
  for (int length : {172, 176, 250, 1000}) {
    QString text;
    // Builds words of two characters and a blank, "w0 w1 w2 ", so there is a blank to cut at near
    // the end of every line.
    for (int i = 0; text.size() < length; ++i) text += QStringLiteral("w%1 ").arg(i % 10);
    text.truncate(length);
    QuoteLineArray lines;
    WrapQuoteText(text, lines);
    for (const QString& line : lines) EXPECT_LE(line.size(), kQuoteLineLength) << length;
    // Four lines of 43 characters, each with one blank dropped at its cut, account for at most
    // 176. Only 250 and 1000 are sure to overflow; for 172 and 176 just the line length is
    // checked.
    if (length > 4 * 44) {
      EXPECT_TRUE(lines[3].endsWith(QStringLiteral("..."))) << length;
    }
  }
}

TEST(QuoteWrapLimits, AmpersandsNeverPushALinePastFortyThreeShownCharacters) {
  // Each doubling lengthens the text still to wrap; every line is still cut.
  for (int pieces = 5; pieces <= 45; ++pieces) {
    // Without its last blank the text runs from 19 characters for 5 pieces to 179 for 45, so it
    // goes from one line to more than four.
    const QString text = repeated(QStringLiteral("x & "), pieces).chopped(1);
    QuoteLineArray lines;
    WrapQuoteText(text, lines);
    QStringList shown;
    for (const QString& line : lines) {
      // The limit applies to the caption, where a doubled ampersand counts once, and not to the
      // stored line.
      EXPECT_LE(QuoteLineCaption(line).size(), kQuoteLineLength) << pieces;
      if (!line.isEmpty()) shown << QuoteLineCaption(line);
    }
    // What fits is shown whole: the lines joined at their cuts give the quote back.
    if (!lines[3].endsWith(QStringLiteral("..."))) {
      // Each cut drops exactly one blank, so joining the captions with one blank restores the
      // text. An ellipsis means that text was left out, so that case is skipped.
      EXPECT_EQ(shown.join(u' '), text) << pieces;
    }
  }
}

TEST(QuoteWrapLimits, LongWordsOverFourLinesStillEndWithAnEllipsis) {
  QuoteLineArray lines;
  WrapQuoteText(repeated(QStringLiteral("z"), 200), lines);
  EXPECT_EQ(lines[0].size(), 43);
  // Three full lines take 129 of the 200 characters. The remaining 71 do not fit, so the last line
  // keeps 40 and the three dots bring it to 43.
  EXPECT_EQ(lines[3], repeated(QStringLiteral("z"), 40) + QStringLiteral("..."));
}

TEST(QuoteWrapCaption, DoubledAmpersandsShowAsOne) {
  // The caption undoes the doubling made by the wrap; a single ampersand passes through unchanged.
  EXPECT_EQ(QuoteLineCaption(QStringLiteral("Salt && pepper")), QStringLiteral("Salt & pepper"));
  EXPECT_EQ(QuoteLineCaption(QStringLiteral("R&D")), QStringLiteral("R&D"));
}

}  // namespace
}  // namespace tavlero::quotes
