#pragma once
// The quote shown during play: the game screen's side of the quote choice.
// The quote library chooses the next quote, wraps it into the four quote
// lines and writes its thumbnail; the screen shows them.

#include <QString>

namespace tavlero::screen {

class Playdesk;

enum class QuoteResult {
  Shown,   // a quote was chosen (index set)
  Failed,  // the quotes database cannot be opened or read
};

// Picks the next quote from storeState().databasePath (quotesDirectory's Quotes.kvx).
QuoteResult ChooseNextQuote(int& quoteIndex);

// Empties the four quote lines.
void ClearQuoteLines();
// The caption of quote line k (0..3): empty when the line is.
QString QuoteLineCaptionAt(int k);

// Puts the chosen quote's thumbnail into the quote picture, or hides the
// picture when the quote has none.
void ShowQuotePicture(Playdesk& desk);

}  // namespace tavlero::screen
