/*
 * Keeps at most one replacement clock in a function-local static and falls back to Qt's clock
 * while none is installed.
 */
#include "platform/Clock.h"

namespace tavlero {
namespace {
std::function<QDateTime()>& override() {
  static std::function<QDateTime()> clock;
  return clock;
}
}  // namespace

QDateTime currentDateTime() { return override() ? override()() : QDateTime::currentDateTime(); }

void setClockForTesting(std::function<QDateTime()> clock) { override() = std::move(clock); }

}  // namespace tavlero
