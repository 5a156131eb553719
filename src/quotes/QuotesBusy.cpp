/*
 * Keeps the last reported busy state and one replaceable observer; the flag is stored first, so
 * the observer already reads the new state.
 */
#include "quotes/QuotesBusy.h"

namespace tavlero::quotes {
namespace {

std::function<void(bool)>& observer() {
  static std::function<void(bool)> installed;
  return installed;
}
bool busyNow = false;

}  // namespace

void setQuotesBusyObserver(std::function<void(bool)> o) { observer() = std::move(o); }

void notifyQuotesBusy(bool busy) {
  busyNow = busy;
  if (observer()) observer()(busy);
}

bool quotesBusy() { return busyNow; }

}  // namespace tavlero::quotes
