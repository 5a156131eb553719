#pragma once
// The quote editor's busy state, told to the windows that must not be used
// meanwhile (the options window and the game-type panel). Those windows lie
// above this library, so the program installs the one observer that reaches
// them (src/app/wiring).

#include <functional>

namespace tavlero::quotes {

void setQuotesBusyObserver(std::function<void(bool busy)> observer);
// Tells the observer, when one is installed.
void notifyQuotesBusy(bool busy);
// True between notifyQuotesBusy(true) and notifyQuotesBusy(false).
bool quotesBusy();

}  // namespace tavlero::quotes
