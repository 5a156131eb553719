/*
 * Checks, without a window, how stored settings become combo box texts and how a chosen entry goes
 * back into its slot. The tests start from a zeroed settings array and fill in only the slots a
 * rule reads. A value outside its list shows as an empty text, and a choice outside it returns
 * false and leaves the slot alone. The list of game limits is not fixed: it shrinks with the cash
 * and the statistics, and a limit can be stored only while it is still offered.
 */
#include "options/OptionCombos.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>

using namespace tavlero;
using namespace tavlero::options;

namespace {

// A limit is dropped once the cash or a counted statistic reaches it, equality included: cash of
// 10000 drops "10000", while a count of 9999 keeps it. A count of 150000 drops the first two
// entries, and 2000000000 leaves only the largest.
TEST(OptionCombos, GameLimitsAlreadyReachedAreDropped) {
  struct Case {
    int savedCash;
    int statisticsSlot;
    int statisticsValue;
    QStringList offered;
  };
  const Case cases[] = {
      {500, slot::paidSpinsPlayed, 0,
       {"10000", "100000", "1000000", "10000000", "100000000", "1000000000", "2147483647"}},
      {10000, slot::paidSpinsPlayed, 0,
       {"100000", "1000000", "10000000", "100000000", "1000000000", "2147483647"}},
      {500, slot::paidSpinsPlayed, 9999,
       {"10000", "100000", "1000000", "10000000", "100000000", "1000000000", "2147483647"}},
      {500, slot::statsResetCount, 150000, {"1000000", "10000000", "100000000", "1000000000", "2147483647"}},
      {500, slot::statisticsBlock, 2000000000, {"2147483647"}},
      // Slot 151 lies outside the counted statistics.
      {500, slot::moneyBackLastSteps, 2000000000,
       {"10000", "100000", "1000000", "10000000", "100000000", "1000000000", "2147483647"}},
  };
  for (const Case& c : cases) {
    // Zeroing matters here: a leftover count in another slot could drop entries of its own.
    SettingsArray s{};
    s[slot::savedCash] = c.savedCash;
    s[c.statisticsSlot] = c.statisticsValue;
    EXPECT_EQ(gameLimitEntries(s), c.offered) << c.savedCash << " " << c.statisticsSlot;
    // Deriving the list again drops nothing more.
    EXPECT_EQ(gameLimitEntries(s), c.offered);
  }
}

TEST(OptionCombos, GameLimitChoiceOnlyFromTheOfferedList) {
  SettingsArray s{};
  s[slot::savedCash] = 20000;
  s[slot::gameLimit] = 1000000;
  EXPECT_FALSE(storeComboChoice(4, 0, "10000", s, true));  // already reached
  EXPECT_EQ(s[slot::gameLimit], 1000000);
  // With 20000 in cash the list starts at "100000", which puts the largest limit in row 5. The
  // slot receives the number itself, not the row.
  EXPECT_TRUE(storeComboChoice(4, 5, "2147483647", s, true));
  EXPECT_EQ(s[slot::gameLimit], 2147483647);
}

// Rows are turned into texts, so a reseed period of 2 gives "Hour". Chances of 5 and -1 lie past
// either end of their lists and give an empty text, as does combo 13, which has no entry.
TEST(OptionCombos, StoredValuesShowTheirEntryAndNothingBeyondTheList) {
  SettingsArray s{};
  s[slot::reseedPeriod] = 2;
  s[slot::spinUpChance] = 4;
  s[slot::shortSpinChance] = 5;  // beyond the list
  s[slot::fastSpinChance] = -1;
  s[slot::gameLimit] = 100000;
  s[slot::featureSpinInterval] = 1;
  s[slot::prizeFlashSpeed] = 3;
  s[slot::spinButtonStyle] = 8;
  s[slot::betButtonStyle] = 1;
  s[slot::newGameProfile] = 2;
  s[slot::speedClass] = 23;
  s[slot::midiDevice] = 2;
  struct Case {
    int combo;
    bool spin;
    QString text;
  };
  const Case cases[] = {{0, true, "Hour"},      {1, true, "100"},  {2, true, ""},
                        {3, true, ""},          {4, true, "100000"}, {5, true, "Med"},
                        {6, true, "Fast"},      {7, true, "ACPictureX1"}, {7, false, "ACCyanWater"},
                        {8, true, "Generic"},   {9, true, "25 - 49"}, {10, true, "500000"},
                        {11, true, "23"},       {12, true, "2"}, {13, true, ""}};
  // The prize range 3 and the sample size 500000 are passed in rather than read from the slots.
  // The flag picks the button whose style combo 7 shows: style 8 for the spin button, 1 for the
  // bet button.
  for (const Case& c : cases)
    EXPECT_EQ(comboText(c.combo, s, c.spin, 3, 500000), c.text) << c.combo;
  s[slot::speedClass] = 4;  // not a class
  EXPECT_EQ(comboText(11, s, true, 0, 0), "");
}

// One paid spin, free game or free spin is enough to lock the sample size, and so is a single
// reset with all the play counters at 0.
TEST(OptionCombos, SampleSizeLockedAfterPlayOrReset) {
  struct Case {
    int slotNumber;
    int value;
    bool changeable;
  };
  const Case cases[] = {{slot::paidSpinsPlayed, 0, true}, {slot::paidSpinsPlayed, 1, false},
                        {slot::freeGamesPlayed, 1, false}, {slot::freeSpinsPlayed, 3, false},
                        {slot::statsResetCount, 1, false}};
  for (const Case& c : cases) {
    SettingsArray s{};
    s[c.slotNumber] = c.value;
    EXPECT_EQ(sampleSizeChangeable(s), c.changeable) << c.slotNumber;
  }
}

TEST(OptionCombos, CaptionsFollowTheirValues) {
  EXPECT_EQ(monteCarloWaitCaption(0), "(Let Tavlero handle it)");
  EXPECT_EQ(monteCarloWaitCaption(10000000), "(Try that Winged Helm (7,11) of \"The Know\")");
  // A sample size that is not in the list has no caption, and the same goes for speed class 4
  // below.
  EXPECT_EQ(monteCarloWaitCaption(123), "");
  EXPECT_EQ(speedClassCaption(5), "'Medium PC'");
  EXPECT_EQ(speedClassCaption(72), "'Fast++++ PC'");
  EXPECT_EQ(speedClassCaption(4), "");
  EXPECT_EQ(profileTooltip(0), "Saved settings as new game defaults");
  EXPECT_EQ(profileTooltip(1), "Current settings as new game defaults");
  // The list of profiles ends at 2, yet 7 still gets the text for generic settings: values other
  // than 0 and 1 fall through to it.
  EXPECT_EQ(profileTooltip(7), "Generic settings as new game defaults");
}

TEST(OptionCombos, ChoicesWriteTheirSlots) {
  SettingsArray s{};
  EXPECT_TRUE(storeComboChoice(1, 3, "75", s, true));
  EXPECT_EQ(s[slot::spinUpChance], 3);
  EXPECT_TRUE(storeComboChoice(7, 4, "ACGreenWater", s, false));
  EXPECT_EQ(s[slot::betButtonStyle], 4);
  // The flag was false, so only the bet button's style may change.
  EXPECT_EQ(s[slot::spinButtonStyle], 0);
  EXPECT_TRUE(storeComboChoice(11, 0, "58", s, true));
  EXPECT_EQ(s[slot::speedClass], 58);
  // Row 0 is the same as in the accepted call above, so it is the text that decides: 58 is a speed
  // class and 57 is not.
  EXPECT_FALSE(storeComboChoice(11, 0, "57", s, true));
  EXPECT_FALSE(storeComboChoice(5, 3, "", s, true));  // beyond "Long"
  EXPECT_EQ(s[slot::featureSpinInterval], 0);
}

}  // namespace
