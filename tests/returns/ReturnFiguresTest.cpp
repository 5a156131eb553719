/*
 * Checks that computed figures are turned into whole and fraction settings correctly, or not at
 * all. Each test prepares a settings array with known contents, fills a ReturnFigures, calls
 * StoreReturnFigures and reads the slots back. A figure that is not a number must make the call
 * return false and leave the array as it was, format version included.
 */
#include "returns/ReturnFigures.h"
#include "store/PayRulesRevision.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tavlero;

namespace {

// The value 77 marks old contents: a slot that still reads 77 after the call was not written. The
// other slots are zero.
SettingsArray Previous() {
  SettingsArray settings{};
  for (int s : {29, 30, 31, 32, 33, 34, 137, 138, 139, 154}) settings[s] = 77;
  return settings;
}

}  // namespace

TEST(StoreReturnFigures, WritesTheThreeDecimalFiguresAndTheThresholdCount) {
  SettingsArray settings = Previous();
  ReturnFigures figures;
  // The return and the no-prize chance are rounded to three decimals: 93.30898 gives 93 and 309,
  // and 70.75376 gives 70 and 754.
  figures.returnPercent = 93.30898f;
  figures.noPrizeChance = 70.75376f;
  figures.bestRatio = 1.2f;  // money back returns 111.97077, stored as 111.970
  figures.storesThresholdWinCount = true;
  figures.thresholdWinCount = 2328768;
  ASSERT_TRUE(StoreReturnFigures(figures, settings));
  EXPECT_EQ(settings[slot::returnWhole], 93);
  EXPECT_EQ(settings[slot::returnFraction], 309);
  EXPECT_EQ(settings[slot::returnFractionZeros], 0);
  EXPECT_EQ(settings[slot::moneyBackReturnWhole], 111);
  EXPECT_EQ(settings[slot::moneyBackReturnFraction], 97);  // 111.970
  EXPECT_EQ(settings[slot::moneyBackReturnFractionZeros], 0);
  EXPECT_EQ(settings[slot::noPrizeChanceWhole], 70);
  EXPECT_EQ(settings[slot::noPrizeChanceFraction], 754);
  EXPECT_EQ(settings[slot::noPrizeChanceFractionZeros], 0);
  EXPECT_EQ(settings[slot::thresholdWinCount], 2328768);
}

TEST(StoreReturnFigures, MoneyBackOffStoresItAsBelowOneAndKeepsTheCount) {
  SettingsArray settings = Previous();
  // bestRatio and storesThresholdWinCount keep their defaults here. A figure below one is written
  // as whole 0 with fraction 9999, so 0.5 does not come out as 0 and 500.
  ReturnFigures figures;
  figures.returnPercent = 93.30898f;
  figures.noPrizeChance = 0.5f;
  ASSERT_TRUE(StoreReturnFigures(figures, settings));
  EXPECT_EQ(settings[slot::moneyBackReturnWhole], 0);
  EXPECT_EQ(settings[slot::moneyBackReturnFraction], 9999);
  EXPECT_EQ(settings[slot::noPrizeChanceWhole], 0);
  EXPECT_EQ(settings[slot::noPrizeChanceFraction], 9999);
  EXPECT_EQ(settings[slot::thresholdWinCount], 77);
}

TEST(StoreReturnFigures, MoneyBackIsFormedFromTheReturnAsStored) {
  // 99.9995 is stored as 100; the money-back return is 100 x ratio, not 99.9995 x ratio.
  SettingsArray settings = Previous();
  ReturnFigures figures;
  figures.returnPercent = 99.9995f;
  figures.noPrizeChance = 60.0f;
  figures.bestRatio = 1.23456f;
  ASSERT_TRUE(StoreReturnFigures(figures, settings));
  EXPECT_EQ(settings[slot::returnWhole], 100);
  EXPECT_EQ(settings[slot::returnFraction], 0);
  // The money-back fraction has two digits here: 100 x 1.23456 is 123.456, rounded to 123.46 and
  // stored as 123 and 46.
  EXPECT_EQ(settings[slot::moneyBackReturnWhole], 123);
  EXPECT_EQ(settings[slot::moneyBackReturnFraction], 46);
}

TEST(StoreReturnFigures, AFigureThatIsNotANumberStoresNothing) {
  SettingsArray settings = Previous();
  ReturnFigures figures;
  figures.returnPercent = 90.0f;
  // The return is valid and would fit its slots, so writing figures one by one before checking
  // them all would leave 90 behind. Comparing the whole array catches that.
  figures.noPrizeChance = std::numeric_limits<float>::quiet_NaN();
  figures.storesThresholdWinCount = true;
  EXPECT_FALSE(StoreReturnFigures(figures, settings));
  EXPECT_EQ(settings, Previous());
}

TEST(StoreReturnFigures, AReturnThatIsNotANumberStoresNothing) {
  SettingsArray settings = Previous();
  ReturnFigures figures;
  figures.returnPercent = std::numeric_limits<float>::quiet_NaN();
  figures.noPrizeChance = 60.0f;
  figures.storesThresholdWinCount = true;
  EXPECT_FALSE(StoreReturnFigures(figures, settings));
  EXPECT_EQ(settings, Previous());
}

// Figures stored now were computed under the current pay rules: the design
// says so, and a later load no longer marks them due.
TEST(StoreReturnFigures, StampsTheDesignWithTheCurrentPayRules) {
  // Version 5 must be replaced by the current one, and a design already at the current one must
  // stay there.
  for (const int version : {5, kPayRulesFormatVersion}) {
    SettingsArray settings = Previous();
    settings[slot::dataFormatVersion] = version;
    ReturnFigures figures;
    figures.returnPercent = 90.0f;
    figures.noPrizeChance = 60.0f;
    ASSERT_TRUE(StoreReturnFigures(figures, settings));
    EXPECT_EQ(settings[slot::dataFormatVersion], kPayRulesFormatVersion) << version;
  }
  SettingsArray failed = Previous();
  failed[slot::dataFormatVersion] = 5;
  ReturnFigures figures;
  figures.returnPercent = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(StoreReturnFigures(figures, failed));
  EXPECT_EQ(failed[slot::dataFormatVersion], 5) << "nothing stored, nothing stamped";
}
