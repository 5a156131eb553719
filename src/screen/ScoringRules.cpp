/*
 * Sorts win records into statistics groups, decides and rounds the random jackpot, and builds
 * tooltip texts, all from the arguments alone.
 */
#include "screen/ScoringRules.h"

#include <cmath>

namespace tavlero::screen {

StatisticsGroup StatisticsGroupOf(const WinRecord& record, int scatter1, int scatter2) {
  if (record[substituteTookPartField] == 1) return SubstituteGroup;
  const int picture = record[winPictureField];
  // Without the test for 0, a record with no picture would match a scatter number of 0.
  if (picture != 0 && (picture == scatter1 || picture == scatter2)) return ScatterGroup;
  return NaturalsGroup;
}

bool JackpotFalls(float r, int pot, int tenths, int triggerNumber) {
  // Pot 12 and 4 tenths make n 124; with r 0.25 the draw is 63.
  const double n = 10.0 * pot + tenths;
  return std::nearbyint(2.0 * static_cast<double>(r) * n + 1.0) == static_cast<double>(triggerNumber);
}

int JackpotPayment(int pot, int tenths, int spinTotal, int gameLimit) {
  if (pot >= gameLimit) return pot;
  // With 5 tenths, a pot of 120 pays 121 at spin total 37 but 120 at 35.
  if (tenths > 5 || (tenths == 5 && spinTotal % 10 > 5)) return pot + 1;
  return pot;
}

QString LinePrefix(int line) {
  switch (line) {
    case 0: return QStringLiteral("*Middle*: ");
    case 1: return QStringLiteral("*Top*: ");
    default: return QStringLiteral("*Bottom*: ");
  }
}

QString RecordText(int picture, bool marked, int multiplier, long long amount) {
  if (marked) {
    return QStringLiteral(" Pic %1: %2 X (%3) ").arg(picture).arg(multiplier).arg(amount);
  }
  return QStringLiteral(" Pic %1: (%2) ").arg(picture).arg(amount);
}

}  // namespace tavlero::screen
