#pragma once
// What the quote choice leaves for the game screen: the four lines of the
// quote on show and its picture. The screen reads them after each choice.

#include "quotes/QuoteWrap.h"

#include <QString>

namespace tavlero::quotes {

struct QuotePicture {
  bool shown = false;  // the quote's thumbnail was written out and is to be shown
  QString path;        // the file it was written to (q0.bmp of the profile)
};

struct QuoteState {
  QuoteLineArray lines;
  QuotePicture picture;
  // A missing thumbnail is reported once a session, not at every spin.
  bool missingThumbnailReported = false;
  // A library that could not be read is said once and then left alone until
  // the program ends or the quotes are set up again; the saved quote settings
  // stay as they are, so the next start tries the library again.
  bool offForSession = false;
};

QuoteState& quoteState();
inline QuoteLineArray& quoteLines() { return quoteState().lines; }

// The quote shown on the very first start: it tells how to change the quotes.
extern const QString kHelpQuote;

}  // namespace tavlero::quotes
