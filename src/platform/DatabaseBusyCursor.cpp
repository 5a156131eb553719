#include "platform/DatabaseBusyCursor.h"

namespace tavlero {
namespace {
struct BusyCursor {
  std::function<void(bool)> handler;
  bool shown = false;
};
BusyCursor& busyCursor() {
  static BusyCursor instance;
  return instance;
}
}  // namespace

void setDatabaseBusyCursorHandler(std::function<void(bool busy)> handler) {
  busyCursor() = BusyCursor{std::move(handler), false};
}

void showDatabaseBusyCursor(bool busy) {
  BusyCursor& cursor = busyCursor();
  // Only changes reach the handler, so a pointer set once is restored once.
  if (cursor.shown == busy) return;
  cursor.shown = busy;
  if (cursor.handler) cursor.handler(busy);
}

}  // namespace tavlero
