#pragma once
// The option combos of the general options window: their lists, which entry a
// stored value shows, and the captions that follow a choice. Plain rules on
// the game records; the window only shows what these return.

#include <QString>
#include <QStringList>

#include "store/GameRecords.h"

namespace tavlero::options {

constexpr int kOptionComboCount = 13;  // 0..12; the system sound combo (13) is filled apart

// The designed list of combo i (0..12); empty for any other index.
QStringList comboEntries(int combo);

// The game limits still on offer: the designed ones less those already reached
// by savedCash or any statistics slot 48..150; the largest always stays.
QStringList gameLimitEntries(const SettingsArray& settings);

// The text combo i shows for the stored values; empty for a value beyond the
// list. Combo 7 reads the spin or bet button style, combo 9 the prize range
// and combo 10 the shown sample size.
QString comboText(int combo, const SettingsArray& settings, bool spinButtonChosen,
                  int prizeRangeIndex, int shownSampleSize);

// Whether the sample-size combo may still change: not after any spin or
// statistics reset.
bool sampleSizeChangeable(const SettingsArray& settings);

QString monteCarloWaitCaption(int sampleSize);  // empty for an unlisted size
QString speedClassCaption(int speedClass);      // empty for an unlisted class
QString profileTooltip(int newGameProfile);

// The choice of entry `index` in combo i (0..8, 11) written into the settings.
// Combo 4 and 11 store the number of the entry's text. False when the index is
// outside the list; nothing is written then.
bool storeComboChoice(int combo, int index, const QString& text, SettingsArray& settings,
                      bool spinButtonChosen);

}  // namespace tavlero::options
