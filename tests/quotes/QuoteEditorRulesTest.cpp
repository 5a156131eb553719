// The quote editor's small rules: row captions, the picture index, the
// scroll range and the export's text and name.

#include "quotes/QuoteEditorRules.h"

#include <gtest/gtest.h>

namespace tavlero::quotes {
namespace {

// The limit is 90 characters times the scale, rounded down: 90 × 1.28 = 115.2, so 115 characters
// fit and the 116th brings the cut. The ellipsis comes on top of the limit, so a cut caption is
// longer than it.
TEST(RowCaption, CutsAtTheScaledLimitWithAnEllipsis) {
  struct Case {
    int length;
    double scale;
    int kept;
    bool cut;
  } cases[] = {{90, 1.0, 90, false}, {91, 1.0, 90, true}, {115, 1.28, 115, false},
               {116, 1.28, 115, true}, {10, 1.0, 10, false}, {0, 1.0, 0, false}};
  for (const Case& c : cases) {
    const QString text(c.length, u'x');
    const QString caption = RowCaption(text, c.scale);
    EXPECT_EQ(caption, QString(c.kept, u'x') + (c.cut ? QStringLiteral(" ...") : QString()))
        << c.length << " at " << c.scale;
  }
}

TEST(FormatQuoteIndex, EightDigitsClampedToTheCount) {
  EXPECT_EQ(FormatQuoteIndex(1, 500), "00000001");
  EXPECT_EQ(FormatQuoteIndex(345, 500), "00000345");
  EXPECT_EQ(FormatQuoteIndex(600, 500), "00000500");
  EXPECT_EQ(FormatQuoteIndex(32767, 32767), "00032767");
  EXPECT_EQ(FormatQuoteIndex(12345678, 20000000), "12345678");
}

// The count goes up to the next multiple of the second argument: 33 with 20 gives 40. For 32753
// with 16 that would be 32768, one past the bar's range, so near the ceiling only bounds are
// checked.
TEST(ScrollMaximum, RoundsUpWithoutLeavingTheBarsRange) {
  EXPECT_EQ(ScrollMaximum(10, 16), 16);
  EXPECT_EQ(ScrollMaximum(32, 16), 32);
  EXPECT_EQ(ScrollMaximum(33, 20), 40);
  // Counts next to the ceiling once overflowed a 16-bit sum.
  for (int count : {32753, 32760, 32767}) {
    EXPECT_GE(ScrollMaximum(count, 16), count - 1) << count;
    EXPECT_LE(ScrollMaximum(count, 16), 32767) << count;
  }
}

// The highest top row is the count less 9, and not below 0: 91 for 100 quotes, 32758 for 32767, 0
// for 4.
TEST(TopRowForScroll, NeverShowsPastTheLastQuote) {
  EXPECT_EQ(TopRowForScroll(0, 100), 0);
  EXPECT_EQ(TopRowForScroll(50, 100), 50);
  EXPECT_EQ(TopRowForScroll(96, 100), 91);
  EXPECT_EQ(TopRowForScroll(112, 100), 91);
  EXPECT_EQ(TopRowForScroll(5, 4), 0);
  EXPECT_EQ(TopRowForScroll(32767, 32767), 32758);
}

// The flag ends the last line with a line break too, but an empty list stays empty even then.
TEST(ExportText, LinesJoinedByCrLf) {
  EXPECT_EQ(ExportText({"A", "B", "C"}, false), QByteArray("A\r\nB\r\nC"));
  EXPECT_EQ(ExportText({"A", "B"}, true), QByteArray("A\r\nB\r\n"));
  EXPECT_EQ(ExportText({"A"}, false), QByteArray("A"));
  EXPECT_EQ(ExportText({}, true), QByteArray());
  EXPECT_EQ(ExportText({QStringLiteral("Caf\u00e9 \u2026")}, false), QStringLiteral("Caf\u00e9 \u2026").toUtf8());
}

// Dots and slashes are dropped, so a name taken from outside cannot lead into another folder.
TEST(ExportFileName, OffersASafeName) {
  EXPECT_EQ(ExportFileName({}), "Favrites");
  EXPECT_EQ(ExportFileName(QStringLiteral("49irishcoffee")), "QuotesFor_49irishcoffee_");
  EXPECT_EQ(ExportFileName(QStringLiteral("7../../etc/x")), "QuotesFor_7etcx_");
}

}  // namespace
}  // namespace tavlero::quotes
