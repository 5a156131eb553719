#pragma once
// The wall clock, replaceable in tests.

#include <QDateTime>
#include <functional>

namespace tavlero {

QDateTime currentDateTime();
// Installs a fixed or stepping clock; an empty function returns to the real one.
void setClockForTesting(std::function<QDateTime()> clock);

}  // namespace tavlero
