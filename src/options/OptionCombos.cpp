/*
 * Supplies the entry lists, shown texts and captions for the numbered option combos, and writes a
 * choice back into the settings array. Combos with a slot in indexSlot store the position of the
 * entry, so the order of their lists is part of the stored data. The game limit and the speed
 * class store the number itself and are matched by text instead. comboText reads the records and
 * storeComboChoice changes them, and both go through indexSlot so that they agree on the slot.
 */
#include "options/OptionCombos.h"

#include "store/SettingSlots.h"

#include <array>

namespace tavlero::options {

namespace {

// Must stay in ascending order with the largest 32-bit int last, because gameLimitEntries offers
// the last entry whatever the records hold.
const QStringList& designedGameLimits() {
  static const QStringList limits{"10000",     "100000",     "1000000",   "10000000",
                                  "100000000", "1000000000", "2147483647"};
  return limits;
}

// The slot combo i stores its entry index in, or -1.
int indexSlot(int combo, bool spinButtonChosen) {
  switch (combo) {
    case 0: return slot::reseedPeriod;
    case 1: return slot::spinUpChance;
    case 2: return slot::shortSpinChance;
    case 3: return slot::fastSpinChance;
    case 5: return slot::featureSpinInterval;
    case 6: return slot::prizeFlashSpeed;
    // One combo serves two buttons, so the caller's flag must match the button on show or the
    // style lands in the other one's slot.
    case 7: return spinButtonChosen ? slot::spinButtonStyle : slot::betButtonStyle;
    case 8: return slot::newGameProfile;
    // Combos 4, 9, 10, 11 and 12 end here and need their own handling in comboText.
    default: return -1;
  }
}

// A stored index outside the list gives an empty text rather than a failed access.
QString entryAt(const QStringList& list, int index) {
  return index >= 0 && index < list.size() ? list.at(index) : QString();
}

}  // namespace

QStringList comboEntries(int combo) {
  static const QStringList quarters{"0", "25", "50", "75", "100"};
  switch (combo) {
    case 0: return {"Second", "Minute", "Hour", "Day", "Month", "Year"};
    case 1:
    case 2:
    // The slot holds the position, not the percentage: "75" is stored as 3.
    case 3: return quarters;
    case 4: return designedGameLimits();
    case 5: return {"Short", "Med", "Long"};
    case 6: return {"None", "Slow", "Med", "Fast"};
    case 7:
      return {"ACSpiralRainbow",    "ACCyanWater",    "ACBlueBubblyWater",
              "ACAuroraZone",       "ACGreenWater",   "ACTriColorTemple",
              "ACUnderwaterClouds", "ACLollipopLand", "ACPictureX1"};
    // profileTooltip relies on this order: 0, 1, then the rest.
    case 8: return {"Saved", "Current", "Generic"};
    case 9:
      return {"1 - 4",     "5 - 9",     "10 - 24",     "25 - 49", "50 - 99",
              "100 - 249", "250 - 999", "1000 - 4999", "5000 +"};
    case 10:
      return {"0",       "50000",   "100000",   "200000",   "500000",
              "1000000", "5000000", "10000000", "20000000", "50000000"};
    case 11: return {"1", "2", "3", "5", "8", "15", "23", "58", "72"};
    case 12: return {"0", "1", "2", "3"};
    default: return {};
  }
}

// Offers just the limits above the saved cash and every value in the statistics block. The
// comparison is strict: with a highest value of 100000, the list starts at 1000000.
QStringList gameLimitEntries(const SettingsArray& settings) {
  long long highest = settings[slot::savedCash];
  for (int s = slot::statisticsBlock; s <= slot::statsResetCount; ++s)
    highest = std::max<long long>(highest, settings[s]);
  QStringList offered;
  const QStringList& designed = designedGameLimits();
  for (int k = 0; k < designed.size(); ++k) {
    // Keeps the list from being empty, even when a record has reached the top limit.
    const bool last = k == designed.size() - 1;
    if (last || highest < designed.at(k).toLongLong()) offered << designed.at(k);
  }
  return offered;
}

QString comboText(int combo, const SettingsArray& settings, bool spinButtonChosen,
                  int prizeRangeIndex, int shownSampleSize) {
  const int s = indexSlot(combo, spinButtonChosen);
  if (s >= 0) return entryAt(comboEntries(combo), settings[s]);
  switch (combo) {
    // Shown as stored, even if gameLimitEntries no longer offers it.
    case 4: return QString::number(settings[slot::gameLimit]);
    case 9: return entryAt(comboEntries(9), prizeRangeIndex);
    case 10: return QString::number(shownSampleSize);
    case 11: {
      const QString v = QString::number(settings[slot::speedClass]);
      return comboEntries(11).contains(v) ? v : QString();
    }
    case 12: return entryAt(comboEntries(12), settings[slot::midiDevice]);
    default: return {};
  }
}

// The sample size may change only before any play. The reset count is tested too, so play counters
// back at zero are not enough. Widening the first term makes the whole sum long long, which avoids
// int overflow.
bool sampleSizeChangeable(const SettingsArray& settings) {
  const long long played = static_cast<long long>(settings[slot::freeGamesPlayed]) +
                           settings[slot::freeSpinsPlayed] + settings[slot::paidSpinsPlayed];
  return settings[slot::statsResetCount] <= 0 && played <= 0;
}

// The cases match the entries of combo 10, so a size added there needs a caption here or it shows
// none.
QString monteCarloWaitCaption(int sampleSize) {
  switch (sampleSize) {
    case 0: return QStringLiteral("(Let Tavlero handle it)");
    case 50000: return QStringLiteral("(A shortish wait)");
    case 100000: return QStringLiteral("(A longer wait)");
    case 200000: return QStringLiteral("(Out for a stretch)");
    case 500000: return QStringLiteral("(Buff that +9 Garateen of Slay*)");
    case 1000000: return QStringLiteral("(Time to sharpen that +18 Flamberge)");
    case 5000000: return QStringLiteral("(Time to buff that +40 Steel Breastplate)");
    case 10000000: return QStringLiteral("(Try that Winged Helm (7,11) of \"The Know\")");
    case 20000000: return QStringLiteral("(Time to tip those 144 Silver Arrows(+3,+6))");
    case 50000000: return QStringLiteral("(Let it go 'til that Morning Star doth shine)");
    default: return {};
  }
}

QString speedClassCaption(int speedClass) {
  switch (speedClass) {
    case 1: return QStringLiteral("'Slow++ PC'");
    case 2: return QStringLiteral("'Slow+ PC'");
    case 3: return QStringLiteral("'Slow PC'");
    case 5: return QStringLiteral("'Medium PC'");
    case 8: return QStringLiteral("'Fast PC'");
    case 15: return QStringLiteral("'Fast+ PC'");
    case 23: return QStringLiteral("'Fast++ PC'");
    case 58: return QStringLiteral("'Fast+++ PC'");
    case 72: return QStringLiteral("'Fast++++ PC'");
    default: return {};
  }
}

// Any value other than 0 or 1, even one out of range, reads as generic.
QString profileTooltip(int newGameProfile) {
  if (newGameProfile == 0) return QStringLiteral("Saved settings as new game defaults");
  if (newGameProfile == 1) return QStringLiteral("Current settings as new game defaults");
  return QStringLiteral("Generic settings as new game defaults");
}

// Returns false and leaves the settings untouched when the choice can't be stored.
bool storeComboChoice(int combo, int index, const QString& text, SettingsArray& settings,
                      bool spinButtonChosen) {
  if (combo == 4 || combo == 11) {
    // The limit list shrinks as the records grow, so a position in it has no fixed meaning and the
    // text decides. Being in the list also ensures that toInt gets a valid number.
    const QStringList list = combo == 4 ? gameLimitEntries(settings) : comboEntries(11);
    if (!list.contains(text)) return false;
    settings[combo == 4 ? slot::gameLimit : slot::speedClass] = text.toInt();
    return true;
  }
  const int s = indexSlot(combo, spinButtonChosen);
  // Combos 9, 10 and 12 are refused here, as is index -1, which Qt uses for no selection.
  if (s < 0 || index < 0 || index >= comboEntries(combo).size()) return false;
  settings[s] = index;
  return true;
}

}  // namespace tavlero::options
