/*
 * Draws seeds from the clock and restarts the random sequence from the stored one.
 * RenewSeedIfDue() compares the clock with the stored time fields, calls NewRandomSeed() if a
 * field differs, and then restarts the sequence in either case. NewRandomSeed() itself does not
 * touch the stored time.
 */
#include "store/RandomSeed.h"

#include "platform/Clock.h"
#include "platform/RandomSource.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QDate>
#include <array>
#include <cmath>

namespace tavlero {
namespace {

constexpr int kMaxSeed = 50000000;

float dayFraction(const QTime& t) { return static_cast<float>(t.msecsSinceStartOfDay() / 86400000.0); }

// Day number counted from 30 December 1899.
float dayNumber(const QDate& d) { return static_cast<float>(d.toJulianDay() - QDate(1899, 12, 30).toJulianDay()); }

int drawSeed() { return static_cast<int>(std::floor(randomSource().next() * static_cast<float>(kMaxSeed) + 1.0f)); }

}  // namespace

void NewRandomSeed(bool markChanged) {
  auto& settings = game().gameSettings;
  const float t1 = dayFraction(currentDateTime().time());
  const float d = dayNumber(currentDateTime().date());
  const float t2 = dayFraction(currentDateTime().time());
  // Date and time are mixed so that the value varies within a day: at noon both fractions are 0.5,
  // giving the day number squared, times 2.
  randomSource().reseed(static_cast<float>(std::pow(d, 2.0f * t2 + 1.0f) * (2.0f * t1 + 1.0f)));
  int seed = drawSeed();
  // The clock may not have moved since the reseed; draw on from the same
  // sequence instead of reseeding with the same value forever.
  while (seed == settings[slot::randomSeed] || seed <= 0) seed = drawSeed();
  settings[slot::randomSeed] = seed;
  if (markChanged) play().seedChanged = kTrue;
}

void RenewSeedIfDue(bool& changed) {
  changed = false;
  auto& settings = game().gameSettings;
  const QDateTime now = currentDateTime();
  // The order matches both the reseed period and the slots from lastReseedTime on, so one index
  // serves all three.
  const std::array<int, 6> clockFields = {now.time().second(), now.time().minute(), now.time().hour(),
                                          now.date().day(),    now.date().month(),  now.date().year()};
  const int period = settings[slot::reseedPeriod];
  // A period outside 0 to 5 names no clock field and renews the seed on every call.
  if (period < 0 || period > 5) {
    NewRandomSeed(false);
    changed = true;
  } else {
    // Fields finer than the period are ignored: with period 2, a new minute changes nothing, but a
    // new hour, day, month or year does.
    for (int field = period; field <= 5; ++field) {
      const int stored = slot::lastReseedTime + field;
      if (settings[stored] != clockFields[field]) {
        settings[stored] = clockFields[field];
        NewRandomSeed(false);
        changed = true;
        break;
      }
    }
  }
  // Needed even when the seed is unchanged, since earlier draws have moved the sequence on and a
  // replay must begin at its start.
  randomSource().restart();
  randomSource().reseed(settings[slot::randomSeed]);
}

}  // namespace tavlero
