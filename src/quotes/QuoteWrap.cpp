#include "quotes/QuoteWrap.h"

namespace tavlero::quotes {
namespace {

constexpr int kScanLength = kQuoteLineLength + 1;
const QString kEllipsis = QStringLiteral("...");

// " & " starting within the first 44 characters becomes " && ", scanning
// from the end so each doubling leaves the positions still to scan in place.
void doubleAmpersands(QString& text) {
  for (int j = qMin(kScanLength - 1, static_cast<int>(text.size()) - 3); j >= 0; --j) {
    if (text[j] == u' ' && text[j + 1] == u'&' && text[j + 2] == u' ') text.insert(j + 1, u'&');
  }
}

// The last line of a quote too long for four: cut at a blank where one is
// near, and marked as continued.
QString withEllipsis(const QString& line) {
  QString cut = line.left(kQuoteLineLength - kEllipsis.size());
  // A lone "&" left at the cut would read as half of a doubled pair.
  if (cut.endsWith(u'&') && !cut.endsWith(QStringLiteral("&&"))) cut.chop(1);
  const int blank = cut.lastIndexOf(u' ');
  if (blank > kQuoteLineLength / 2) cut.truncate(blank);
  return cut + kEllipsis;
}

}  // namespace

void WrapQuoteLine(int lineNumber, int& remainingLength, QString& quoteText, QuoteLineArray& lines) {
  doubleAmpersands(quoteText);
  QString line;
  if (remainingLength > kQuoteLineLength) {
    const int blank = quoteText.left(kScanLength).lastIndexOf(u' ');
    if (blank >= 0) {
      line = quoteText.left(blank);
      quoteText.remove(0, blank + 1);
    } else {
      line = quoteText.left(kQuoteLineLength);
      quoteText.remove(0, kQuoteLineLength);
    }
  } else {
    line = quoteText;
    quoteText.clear();
  }
  lines[static_cast<std::size_t>(lineNumber)] = line;
  remainingLength = static_cast<int>(quoteText.size());
}

void WrapQuoteText(const QString& text, QuoteLineArray& lines) {
  QString rest = text;
  int remaining = static_cast<int>(rest.size());
  // Every line is wrapped the same way, the last one included, so no line
  // runs past 43 characters whatever the text.
  for (int k = 0; k < kQuoteLineCount && !rest.isEmpty(); ++k) WrapQuoteLine(k, remaining, rest, lines);
  if (!rest.isEmpty()) {
    QString& last = lines[kQuoteLineCount - 1];
    last = withEllipsis(last + u' ' + rest);
  }
}

QString QuoteLineCaption(const QString& line) {
  QString caption = line;
  return caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

}  // namespace tavlero::quotes
