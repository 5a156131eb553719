/*
 * Pins down entries of the rule tables for numbered settings and text settings, and how
 * settingWithinLimits applies them to a value. A rule combines an optional upper limit, a
 * replacement, an error code and a way to treat negative values.
 */
#include "store/SettingRules.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tavlero;

TEST(SettingRules, ChecksReplacementsAndNegativesFromTheLoadTable) {
  // The replacement need not be the limit: seconds are accepted up to 72 but replaced by 59, and a
  // day above 31 becomes 28.
  const struct { int slot; int limit; int code; int replacement; } cases[] = {
      {slot::reseedPeriod, 6, 23, 6},       {slot::lastReseedSecond, 72, 24, 59},
      {slot::speedClass, 72, 24, 59},       {slot::lastReseedDay, 31, 26, 28},
      {slot::backgroundMidiOrder, 8, 11, 7}, {slot::moneyBackStepBets + 14, 30030, 21, 30030},
      {slot::packedStartCash, 500500, 28, 500500}, {slot::previousShareZeros + 8, 3, 13, 3},
  };
  for (const auto& c : cases) {
    const SettingRule& rule = settingRule(c.slot);
    // This must stop the test when there is no limit, since the next line reads the optional's
    // value.
    ASSERT_TRUE(rule.upperLimit.has_value()) << c.slot;
    EXPECT_EQ(*rule.upperLimit, c.limit) << c.slot;
    EXPECT_EQ(rule.errorCode, c.code) << c.slot;
    EXPECT_EQ(rule.replacement, c.replacement) << c.slot;
  }
  EXPECT_TRUE(settingRule(slot::backgroundMidiOrder).checksMagnitude);
  EXPECT_FALSE(settingRule(slot::bigPictures).upperLimit.has_value());
  EXPECT_FALSE(settingRule(slot::wallpaperColour).upperLimit.has_value());
  for (int s : {55, 56, 152, 161, 162, 185, 187}) EXPECT_EQ(settingRule(s).negative, NegativeRule::Allowed) << s;
  EXPECT_EQ(settingRule(slot::returnWhole).negative, NegativeRule::MadePositive);
  EXPECT_EQ(settingRule(slot::lastQuoteIndex).negative, NegativeRule::ZeroedSilently);
  EXPECT_EQ(settingRule(slot::savedCash).negative, NegativeRule::Refused);
  EXPECT_FALSE(settingRule(slot::screenFlowState).stored);
}

// The lowest int has no positive counterpart, so negating it would overflow; a setting that is
// made positive gets the highest int instead. Where the magnitude is checked, -8 is within the
// limit of 8, while -9 gives the replacement 7. A refused negative, as for savedCash, ends as 0.
TEST(SettingRules, WithinLimitsTakesTheLoadsAnswers) {
  constexpr int lowest = std::numeric_limits<int>::min();
  const struct { int slot; int value; int expected; } cases[] = {
      {slot::returnWhole, -9512, 9512},
      {slot::returnWhole, lowest, std::numeric_limits<int>::max()},
      {slot::backgroundMidiOrder, -8, -8},
      {slot::backgroundMidiOrder, -9, 7},
      {slot::backgroundMidiOrder, lowest, 7},
      {slot::savedCash, lowest, 0},
      {slot::betMultiplierIndex, 0, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(settingWithinLimits(c.slot, c.value), c.expected) << c.slot << " " << c.value;
}

TEST(SettingRules, SavedProfileHoldsSixtyFourSlotsInOrder) {
  const auto& slots = savedProfileSlots();
  // The list must be in ascending order; its members are counted separately, through the flag in
  // each rule.
  EXPECT_TRUE(std::is_sorted(slots.begin(), slots.end()));
  int members = 0;
  // The flag is a bool and adds 1 for each rule that belongs to the profile.
  for (const SettingRule& rule : settingRules()) members += rule.inSavedProfile;
  EXPECT_EQ(members, 64);
  EXPECT_TRUE(settingRule(slot::speedClass).inSavedProfile);
  EXPECT_FALSE(settingRule(slot::gameOver).inSavedProfile);
}

TEST(SettingRules, GenericDefaults) {
  EXPECT_EQ(settingRule(slot::gameLimit).genericDefault, 100000000);
  // -1 is a real default here, so a missing default has to be an empty optional and not a special
  // number.
  EXPECT_EQ(settingRule(slot::wallpaperColour).genericDefault, -1);
  EXPECT_EQ(settingRule(slot::storedTitleStyle).genericDefault, 2);
  EXPECT_EQ(settingRule(slot::prizeRowTextColours).genericDefault, 0x7891D);
  EXPECT_FALSE(settingRule(slot::savedCash).genericDefault.has_value()) << "the generic profile keeps the cash";
  EXPECT_FALSE(settingRule(slot::speedClass).genericDefault.has_value());
}

TEST(StringRules, CodesAndOrderOfTheTextChecks) {
  EXPECT_EQ(stringRule(1).characters, TextCheck::Path);
  EXPECT_EQ(stringRule(1).lengthCode, 46);
  EXPECT_EQ(stringRule(7).maxLength, 20);
  EXPECT_EQ(stringRule(7).charactersCode, 45);
  // Rule 7 checks the length before the characters and rule 13 the other way round. This matters
  // for a text that fails both, because the two checks have separate error codes.
  EXPECT_FALSE(stringRule(7).charactersFirst);
  EXPECT_TRUE(stringRule(13).charactersFirst);
  EXPECT_EQ(stringRule(25).lengthCode, 49);
  EXPECT_TRUE(stringRule(38).emptiedWhenMissing);
  EXPECT_TRUE(stringRule(50).emptiedWhenMissing);
  EXPECT_FALSE(stringRule(12).emptiedWhenMissing);
  EXPECT_EQ(stringRule(51).characters, TextCheck::None);
}
