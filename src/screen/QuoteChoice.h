#pragma once
// The quote shown during play. The quote library chooses the next quote,
// fills the four quote lines and shows its thumbnail in the game screen's
// quote picture; this is the game screen's side of that call.

#include <QStringList>

namespace tavlero::screen {

enum class QuoteResult {
  Shown,        // a quote was chosen (index set)
  Failed,       // the quotes database cannot be opened or read
  Unavailable,  // this build has no quote library: quotes stay off quietly
};

// Picks and shows the next quote from quotesDirectory's Quotes.kvx.
QuoteResult ChooseNextQuote(int& quoteIndex);

// The four lines of the quote shown (quoteLines 0..3).
QStringList& QuoteLines();

}  // namespace tavlero::screen
