// Seeded quote text files of damaged lines (empty, blank, one letter again and
// again, control characters, characters a quote cannot hold, lines far past
// the quote's length, a long line whose cut falls inside a character) with
// every kind of line break. The reading of a file must not depend on how its
// lines end, on its encoding, or on empty and blank lines put between them.

#include "quotes/QuoteTextFile.h"
#include "quotes/QuotesTable.h"

#include <QSet>
#include <QStringEncoder>
#include <gtest/gtest.h>
#include <random>

namespace tavlero::quotes::test {
namespace {

constexpr int kFiles = 150;

class DamagedText {
 public:
  explicit DamagedText(unsigned seed) : random_(seed) {}

  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  QString line() {
    static const QString kWords[] = {QStringLiteral("a"), QStringLiteral("caf\u00e9"), QStringLiteral("\u201cquoted\u201d"),
                                     QStringLiteral("\u20ac5"), QStringLiteral("tab\there"), QStringLiteral("words")};
    switch (pick(0, 9)) {
      case 0: return {};
      case 1: return QString(pick(1, 6), pick(0, 1) ? u' ' : u'\t');
      case 2: return QStringLiteral("a");
      case 3: return QStringLiteral("bell\u0007");
      case 4: return QStringLiteral("\u039a\u03b1\u03bb\u03b7");
      case 5: return QString(pick(150, 400), u'x');
      // A character of two UTF-16 units, or of three UTF-8 bytes, where the
      // line is cut.
      case 6: return QString(pick(168, 173), u'y') + QStringLiteral("\U0001F600\u20ac tail");
      case 7: return QString(pick(169, 175), u' ') + QStringLiteral("z");
      default: {
        QString text;
        for (int i = pick(1, 8); i > 0; --i) text += kWords[pick(0, 5)] + u' ';
        return text;
      }
    }
  }

  // A first line long enough that a few control characters never make the
  // file look like no text.
  QStringList lines(int count) {
    QStringList result{QString(200, u'f')};
    for (int i = 0; i < count; ++i) result << (pick(0, 7) == 0 ? result[pick(0, i)] : line());
    return result;
  }

  // The lines joined by breaks of each kind, drawn per line.
  QString joined(const QStringList& lines) {
    static const QString kBreaks[] = {QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r")};
    QString text;
    for (const QString& line : lines) text += line + kBreaks[pick(0, 2)];
    if (pick(0, 1)) text.chop(1);
    return text;
  }

  // Empty and blank lines put between the others.
  QStringList withBlanks(QStringList lines) {
    for (int i = pick(1, 10); i > 0; --i) lines.insert(pick(0, static_cast<int>(lines.size())), pick(0, 1) ? QString() : QStringLiteral(" \t "));
    return lines;
  }

 private:
  std::mt19937 random_;
};

QByteArray encoded(QStringEncoder::Encoding encoding, const QString& text) {
  QStringEncoder encoder(encoding);
  return QByteArray(encoder(text));
}

QByteArray utf8(const QString& text) { return text.toUtf8(); }

void expectSame(const QuoteTextFile& a, const QuoteTextFile& b, const char* variant) {
  SCOPED_TRACE(variant);
  EXPECT_EQ(a.quotes, b.quotes);
  EXPECT_EQ(a.cutLines, b.cutLines);
  EXPECT_EQ(a.duplicateLines, b.duplicateLines);
  EXPECT_EQ(a.refusedLines, b.refusedLines);
  EXPECT_EQ(a.truncated, b.truncated);
}

void expectQuotes(const QuoteTextFile& file) {
  QSet<QString> seen;
  for (const QString& quote : file.quotes) {
    EXPECT_FALSE(quote.trimmed().isEmpty());
    EXPECT_LE(quote.size(), kQuoteTextLimit);
    EXPECT_FALSE(quote.back().isHighSurrogate());
    EXPECT_FALSE(seen.contains(quote)) << quote.toStdString();
    seen.insert(quote);
  }
}

TEST(QuoteTextFuzz, LineBreaksEncodingsAndBlankLinesChangeNoQuote) {
  for (unsigned seed = 1; seed <= kFiles; ++seed) {
    SCOPED_TRACE(seed);
    DamagedText damage(seed);
    const QStringList lines = damage.lines(damage.pick(1, 60));
    const QString text = damage.joined(lines);
    const QuoteTextFile read = SelectImportedQuotes(utf8(text));
    expectQuotes(read);
    expectSame(read, SelectImportedQuotes(utf8(damage.joined(lines))), "other line breaks");
    expectSame(read, SelectImportedQuotes(utf8(damage.joined(damage.withBlanks(lines)))), "blank lines between");
    expectSame(read, SelectImportedQuotes("\xEF\xBB\xBF" + utf8(text)), "UTF-8 with its mark");
    expectSame(read, SelectImportedQuotes("\xFF\xFE" + encoded(QStringEncoder::Utf16LE, text)), "UTF-16LE");
    expectSame(read, SelectImportedQuotes("\xFE\xFF" + encoded(QStringEncoder::Utf16BE, text)), "UTF-16BE");
  }
}

// Past a megabyte the text is read in pieces: a character across the end of
// a piece is read whole.
TEST(QuoteTextFuzz, LargeFilesReadAsTheirLinesDo) {
  for (unsigned seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    DamagedText damage(seed);
    QStringList lines;
    // Long lines of characters of every UTF-8 length, shifted per file so that
    // the pieces end at every offset inside a character.
    lines << QString(static_cast<int>(seed), u'p');
    for (int i = 0; i < 9000; ++i)
      lines << QStringLiteral("%1 \u00e9\u20ac ").arg(i).repeated(damage.pick(10, 30)) +
                   (i % 7 == 0 ? QStringLiteral("\U0001F600") : QString());
    lines << damage.lines(200);
    const QString text = damage.joined(lines);
    const QuoteTextFile read = SelectImportedQuotes(utf8(text));
    ASSERT_GT(read.quotes.size(), 8000);
    expectSame(read, SelectImportedQuotes("\xFF\xFE" + encoded(QStringEncoder::Utf16LE, text)), "UTF-16LE");
    expectSame(read, SelectImportedQuotes("\xFE\xFF" + encoded(QStringEncoder::Utf16BE, text)), "UTF-16BE");
  }
}

}  // namespace
}  // namespace tavlero::quotes::test
