#pragma once
// Wrapping a quote into the four lines shown under the reels. A line holds
// at most 43 characters, cut at the last blank among the first 44; an
// ampersand between blanks is doubled ("&&") so a caption shows it as itself.

#include <QString>
#include <array>

namespace tavlero::quotes {

constexpr int kQuoteLineCount = 4;
constexpr int kQuoteLineLength = 43;
using QuoteLineArray = std::array<QString, kQuoteLineCount>;

// Puts one line of quoteText into lines[lineNumber] and leaves the rest in
// quoteText; remainingLength comes in as the text's length and goes out as
// the length of what is left.
void WrapQuoteLine(int lineNumber, int& remainingLength, QString& quoteText, QuoteLineArray& lines);

// Fills lines from 0 upward with the wrapped text and leaves the lines it
// does not need as they were. Text that does not fit four lines ends the
// last one with "...", so no quote is cut off silently.
void WrapQuoteText(const QString& text, QuoteLineArray& lines);

// The text a line shows: every "&&" stands for one "&".
QString QuoteLineCaption(const QString& line);

}  // namespace tavlero::quotes
