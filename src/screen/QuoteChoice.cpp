#include "screen/QuoteChoice.h"

namespace tavlero::screen {

QuoteResult ChooseNextQuote(int& /*quoteIndex*/) {
  // The quote library (its database engine and choice) is not part of this
  // build yet; until it is, the game plays without quotes.
  QuoteLines() = QStringList{QString(), QString(), QString(), QString()};
  return QuoteResult::Unavailable;
}

QStringList& QuoteLines() {
  static QStringList lines{QString(), QString(), QString(), QString()};
  return lines;
}

}  // namespace tavlero::screen
