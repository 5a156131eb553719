#pragma once
// The quote editor's small rules, as plain functions: the row caption, the
// 8-digit picture index, the scroll range and the export's text and name.

#include <QString>
#include <QStringList>

namespace tavlero::quotes {

// A row's caption: the first round(90 x scaleX) characters, followed by
// " ..." when the text is longer than 90 x scaleX.
QString RowCaption(const QString& text, double scaleX);

// Position n as the picture index shows it: at most quoteCount, eight digits
// below ten million.
QString FormatQuoteIndex(int n, int quoteCount);

// What the armed Delete says it removes: the quote's number in the list and
// the start of its text.
QString DeleteConfirmation(int position, const QString& text);

// The scroll bar's maximum: quoteCount rounded up to a multiple of `step`
// (16 x the screen's height scale), within the bar's 16-bit range.
int ScrollMaximum(int quoteCount, int step);

// The first row shown for a scroll value: at most quoteCount - 9.
int TopRowForScroll(int value, int quoteCount);

// The export file's text: lines joined by CR LF, the last one ending with
// CR LF only when `endLast`.
QByteArray ExportText(const QStringList& lines, bool endLast);

// The name the export offers: "Favrites", or "QuotesFor_" + name + "_" with
// only the characters a file name may safely hold.
QString ExportFileName(const QString& exportName);

}  // namespace tavlero::quotes
