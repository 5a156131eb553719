/*
 * Keeps the one quote state of the process, made on first use, and the text of the help quote.
 */
#include "quotes/QuoteState.h"

namespace tavlero::quotes {

QuoteState& quoteState() {
  static QuoteState state;
  return state;
}

const QString kHelpQuote = QStringLiteral(
    "If these words, bye and bye, Lose appeal  to the eye 'Tis simple work to change     the text: "
    "<Enter>, General, Text Tab next, And a filename you supply.");

}  // namespace tavlero::quotes
