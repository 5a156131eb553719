/*
 * Pure string and integer arithmetic on the arguments alone: no database is read and no state is
 * kept.
 */
#include "quotes/QuoteEditorRules.h"

#include "quotes/QuotesTable.h"

#include <algorithm>
#include <cmath>

namespace tavlero::quotes {

QString RowCaption(const QString& text, double scaleX) {
  const float limit = 90.0f * static_cast<float>(scaleX);
  // nearbyint rounds halves to even in the default mode: scaleX 1.25 gives a limit of 112.5 and
  // keeps 112 characters.
  const int kept = static_cast<int>(std::nearbyint(limit));
  if (text.size() > limit) return text.left(kept) + QStringLiteral(" ...");
  return text.left(kept);
}

QString FormatQuoteIndex(int n, int quoteCount) {
  const int m = n >= quoteCount ? quoteCount : n;
  if (m >= 10000000) return QString::number(m);
  return QStringLiteral("%1").arg(m, 8, 10, QLatin1Char('0'));
}

QString DeleteConfirmation(int position, const QString& text) {
  return QStringLiteral("Click again to delete quote %1: \"%2\"")
      .arg(QString::number(position + 1), RowCaption(text, 1.0));
}

int ScrollMaximum(int quoteCount, int step) {
  if (step < 1) step = 1;
  // 100 quotes at step 16 give (100 + 15) / 16 * 16 = 112. The sum is made in long long so that a
  // count near the int limit cannot overflow.
  const long long rounded = (static_cast<long long>(std::max(quoteCount, 0)) + step - 1) / step * step;
  return static_cast<int>(std::min<long long>(rounded, kQuoteCountLimit));
}

int TopRowForScroll(int value, int quoteCount) {
  int top = std::max(value, 0);
  // Nine rows must fit below the top: value 15 of 20 quotes becomes 11. With 5 quotes this gives
  // -4, which the last line lifts to 0.
  if (top + 9 > quoteCount) top = quoteCount - 9;
  return std::max(top, 0);
}

QByteArray ExportText(const QStringList& lines, bool endLast) {
  QByteArray text = lines.join(QStringLiteral("\r\n")).toUtf8();
  if (endLast && !lines.isEmpty()) text += "\r\n";
  return text;
}

QString ExportFileName(const QString& exportName) {
  if (exportName.isEmpty()) return QStringLiteral("Favrites");
  QString safe;
  for (QChar c : exportName)
    if (c.isLetterOrNumber() || c == u'-' || c == u'_') safe += c;
  return QStringLiteral("QuotesFor_") + safe + u'_';
}

}  // namespace tavlero::quotes
