#pragma once
// The show mode of the quote choice on an open library: which position comes
// next, its lines and its picture.

#include "platform/AppError.h"

namespace tavlero::quotes {

class QuotesTable;

// The position to show out of `count` quotes (count > 0), by the settings:
// the help quote while a first run starts, a random one on a first run or in
// random order, else the one after lastQuoteIndex (wrapping to 0). Updates
// lastQuoteIndex as the order requires. Random positions draw one number from
// the game's random source.
int ChooseQuotePosition(QuotesTable& table, int count, int callerPosition, AppError& error);

// Shows the quote at `position`: fills quoteLines(), thumbActionIndex and the
// quote picture. False only when the quote itself cannot be read; a missing
// picture shows the quote without one.
bool ShowQuoteAt(QuotesTable& table, int position, AppError& error);

}  // namespace tavlero::quotes
