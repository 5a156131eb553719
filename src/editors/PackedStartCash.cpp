/*
 * Packs two start cashes into one integer by joining their decimal digits, and unpacks them again,
 * replacing a cash that fails the check with 250.
 */
#include "editors/PackedStartCash.h"

#include <QString>

namespace tavlero::editors {
namespace {

constexpr int kDefaultStartCash = 250;

int validOrDefault(int cash) { return isValidStartCash(cash) ? cash : kDefaultStartCash; }

}  // namespace

bool isValidStartCash(int cash) { return cash >= 50 && cash <= 500 && cash % 50 == 0; }

StartCashPair decodePackedStartCash(int packed) {
  if (packed <= 0) return {};
  const QString digits = QString::number(packed);
  int current = digits.left(3).toInt();
  // A two-digit 50 pulls in the first digit of next: 50300 gives 503. A valid next begins with 1
  // to 5, so the result is 501 to 505, above the highest valid cash.
  if (current > 500) current = 50;
  const int next = digits.right(3).toInt();
  return {validOrDefault(current), validOrDefault(next)};
}

int encodePackedStartCash(int current, int next) {
  return (QString::number(current) + QString::number(next)).toInt();
}

}  // namespace tavlero::editors
