/*
 * Checks the figures FillStatistics writes into the page labels and the slots it updates in the
 * settings array. The fixture fills that array with counters, prize rows and a stored value of
 * game; each fill starts from new captions, so the array alone carries what one view leaves for
 * the next. The tests on changes rely on this: a first fill stores shares and totals as the last
 * view, the test raises some counters, and a second fill compares against them. Two tests call
 * ShowChangeLabel and ShowCountLabel directly, with labels of their own.
 */
#include "stats/StatisticsFigures.h"

#include "stats/DecimalFigures.h"
#include "stats/StatisticsRows.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>

#include <limits>

namespace tavlero::stats {
namespace {

// Labels that carry a figure (not a caption) on the statistics rows and counts.
const std::vector<int> kFigureLabels = {16,  46,  48,  22,  24,  26,  27,  28,  30,  32,  34,  35,  36,  38,  40,
                                        42,  43,  44,  54,  56,  58,  59,  60,  62,  64,  66,  67,  68,  70,  72,
                                        74,  75,  76,  78,  79,  80,  84,  86,  88,  89,  90,  92,  94,  96,  97,
                                        98,  100, 102, 104, 106, 108, 110, 112, 114, 116, 118, 119, 120, 122, 125};

class StatisticsFiguresTest : public ::testing::Test {
 protected:
  // A game of 200 paid spins with scatter and natural prizes and a value of game of 92.5.
  void SetUp() override {
    s[slot::gameLimit] = 100000000;
    s[slot::paidSpinsPlayed] = 200;
    s[slot::spinsUpCount] = 123;
    // 400 lines over 200 spins give the average of 2 in label 110, and 1000 bet over 200 spins the
    // average bet of 5 in label 116.
    s[slot::linesPlayedSum] = 400;
    s[slot::betTotalPlayed] = 1000;
    // Rows 0 and 2 are the only ones with wins. They pay 150 + 800 = 950, so their shares are 150
    // / 950 = 15.789 % and 800 / 950 = 84.211 %, and the sampled value is 950 of 1000 bet, or 95
    // %.
    setRow(0, 20, 190, 150, 30, 15);
    setRow(2, 50, 150, 800, 120, 60);
    s[slot::returnWhole] = 92;
    s[slot::returnFraction] = 5;
  }

  // A prize row is spread over two places: four consecutive slots per row from prizeStatRows, and
  // one slot per row from prizeStatCounts. Row 2 therefore has its paid total at prizeStatRows + 4
  // * 2 + 2, the offset 10 that a later test writes directly.
  void setRow(int k, int largest, int wonAt, int paid, int betSum, int count) {
    const int first = slot::prizeStatRows + 4 * k;
    s[first] = largest;
    s[first + 1] = wonAt;
    s[first + 2] = paid;
    s[first + 3] = betSum;
    s[slot::prizeStatCounts + k] = count;
  }

  // Labels are rebuilt before each fill, so a label hidden or shown by an earlier fill cannot
  // affect the next one. The settings array is passed on as it stands and keeps the last view.
  StatisticsFillResult fill(bool reset = false) {
    labels = StatisticsCaptions();
    return FillStatistics(reset, s, page, labels);
  }

  const StatisticsLabel& label(int index) const { return labels[index]; }
  double number(int index) const { return label(index).text.toDouble(); }

  SettingsArray s{};
  StatisticsPageValues page{92.5f, 0.0f, QStringLiteral(".")};
  StatisticsLabels labels;
};

TEST_F(StatisticsFiguresTest, FirstViewShowsCountsSharesAndTheSampledValue) {
  const StatisticsFillResult result = fill();
  EXPECT_EQ(result.pageSpinTotal, 200);
  EXPECT_TRUE(result.resetAllowed);
  EXPECT_EQ(label(16).text, "000000200");
  EXPECT_EQ(label(100).text, "000000123");
  // 200 paid spins less the 123 that went up leave 77.
  EXPECT_EQ(label(100).toolTip, "000000077 spins down");
  EXPECT_EQ(label(22).text, "000000020");
  // The prize was last won at spin 190 of 200, which is 10 turns ago.
  EXPECT_EQ(label(24).text, "000000010");
  EXPECT_EQ(label(26).text, "15.789");
  // The effective bet is the row's bet sum over its count: 30 / 15 here, and 120 / 60 for label
  // 42.
  EXPECT_EQ(label(26).toolTip, "Number of prizes 15. Effective bet : 2.0000");
  EXPECT_EQ(label(25).toolTip, "How much this prize type contributes to the Sampled Value Of Game below");
  EXPECT_EQ(label(42).text, "84.211");
  EXPECT_EQ(label(42).toolTip, "Number of prizes 60. Effective bet : 2.0000");
  for (int i : {27, 28, 43, 44}) EXPECT_FALSE(label(i).visible) << i;  // nothing to compare with yet
  for (int i : {30, 32, 34, 54, 62, 70, 84, 92, 78}) EXPECT_FALSE(label(i).visible) << i;  // rows never won
  EXPECT_EQ(label(110).text, "2");
  EXPECT_EQ(label(116).text, "5");
  EXPECT_EQ(label(118).text, "95");
  EXPECT_FALSE(label(119).visible);
  EXPECT_FALSE(label(120).visible);
  EXPECT_EQ(label(122).text, "102.70");  // two decimals from 100, as stored
  EXPECT_TRUE(label(122).toolTip.isEmpty());
  // The last view moves as one: total paid and total bet, and the shares shown.
  EXPECT_EQ(s[slot::totalPaidAtLastView], 950);
  EXPECT_EQ(s[slot::totalBetAtLastView], 1000);
  // A stored share takes three slots: whole part, fraction digits as an integer, and the number of
  // zeros leading the fraction. 15.789 becomes 15, 789 and 0 in slots 104, 105 and 140; label 42
  // uses 108, 109 and 142.
  EXPECT_EQ(s[104], 15);
  EXPECT_EQ(s[105], 789);
  EXPECT_EQ(s[140], 0);
  EXPECT_EQ(s[108], 84);
  EXPECT_EQ(s[109], 211);
  EXPECT_EQ(s[142], 0);
}

TEST_F(StatisticsFiguresTest, ReopeningWithoutPlayShowsTheSameFiguresAndChangesNothing) {
  fill();
  const SettingsArray afterFirst = s;
  const StatisticsLabels firstLabels = labels;
  fill();
  for (int i = 0; i <= kSettingCount; ++i) {
    // The scratch slots are working space for decimal conversion, so their contents may differ
    // between two views that show the same figures.
    if (i >= slot::scratchFractionZeros && i <= slot::scratchDecimalPair + 1) continue;
    EXPECT_EQ(s[i], afterFirst[i]) << "slot " << i;
  }
  for (int i : kFigureLabels) {
    EXPECT_EQ(label(i).visible, firstLabels[i].visible) << i;
    if (label(i).visible) {
      EXPECT_EQ(label(i).text, firstLabels[i].text) << i;
    }
  }
  // With no play in between, the change labels stay hidden; they do not appear with a "No change"
  // remark.
  for (int i : {27, 43, 119}) EXPECT_FALSE(label(i).visible) << i;
}

TEST_F(StatisticsFiguresTest, NewPlayShowsHowEachShareAndTheSampledValueMoved) {
  fill();
  s[slot::betTotalPlayed] = 2000;
  // Offsets 2 and 10 are the paid totals of rows 0 and 2. The new total is 300 + 1500 = 1800,
  // which makes the shares 16.667 % and 83.333 % and the sampled value 1800 / 2000 = 90 %.
  s[slot::prizeStatRows + 2] = 300;
  s[slot::prizeStatRows + 10] = 1500;
  fill();
  EXPECT_EQ(label(26).text, "16.667");
  EXPECT_EQ(label(42).text, "83.333");
  EXPECT_EQ(label(27).text, "Up by ");
  EXPECT_EQ(label(28).colour, kUpColour);
  // The current share enters unrounded, the previous one as stored with three decimals: 16.66667 /
  // 15.789 gives a rise of 5.5587 %. Rounding the current share first would give 5.5608 and miss
  // the tolerance.
  EXPECT_NEAR(number(28), 5.5587, 0.00015);
  EXPECT_EQ(label(27).toolTip, "% change from last time this form was clicked");
  EXPECT_EQ(label(43).text, "Down by");
  EXPECT_EQ(label(44).colour, kDownColour);
  EXPECT_NEAR(number(44), 1.0422, 0.00015);
  EXPECT_EQ(label(118).text, "90");
  EXPECT_EQ(label(119).text, "Down by");
  // The sampled value fell from 950 / 1000 to 1800 / 2000, and (95 - 90) / 95 is 5.2632 %.
  EXPECT_NEAR(number(120), 5.2632, 0.00015);
  EXPECT_EQ(s[slot::totalPaidAtLastView], 1800);
  EXPECT_EQ(s[slot::totalBetAtLastView], 2000);
  EXPECT_EQ(s[104], 16);
  EXPECT_EQ(s[105], 667);
}

TEST(ShowChangeLabelTest, RemarkAndAmountFollowTheRatioOfTheShares) {
  struct Case {
    float previous, current;
    const char* remark;
    const char* amount;  // nullptr: the amount is hidden
    int colour;
  };
  // The remark depends on the relative change, not on the difference in points. From 12.5 to 12.51
  // is a rise of 0.08 % and counts as no change, while 12.52 is 0.16 % and already counts as up.
  // 0.9999 stands for a value below 1, so two shares below 1 compare as equal whatever their
  // digits.
  const Case cases[] = {
      {12.5f, 12.51f, "No change", nullptr, kPageTextColour},
      {12.5f, 12.52f, "Up by ", "0.9999", kUpColour},  // a change below 1 % reads so
      {10.0f, 12.0f, "Up by ", "20", kUpColour},
      {12.0f, 10.0f, "Down by", "16.667", kDownColour},
      {0.9999f, 0.4f, "No change", nullptr, kPageTextColour},  // both below 1 %
      {0.9999f, 1.5f, "Up by ", "50.015", kUpColour},
      {999.99f, 1500.0f, "No change", nullptr, kPageTextColour},  // both at the top of the scale
  };
  for (const Case& c : cases) {
    StatisticsLabels labels = StatisticsCaptions();
    SettingsArray scratch{};
    // The current share comes before the previous one, the reverse of the order in the table. The
    // remark goes to the given label and the amount to the one after it.
    ShowChangeLabel(c.current, c.previous, 27, scratch, QStringLiteral("."), labels);
    SCOPED_TRACE(testing::Message() << c.previous << " -> " << c.current);
    EXPECT_EQ(labels[27].text, c.remark);
    EXPECT_EQ(labels[27].toolTip, "% change from last time this form was clicked");
    EXPECT_EQ(labels[28].visible, c.amount != nullptr);
    if (c.amount) {
      EXPECT_EQ(labels[28].text, c.amount);
    }
    EXPECT_EQ(labels[28].colour, c.colour);
  }
}

TEST(ShowCountLabelTest, CountsArePaddedToTheGameLimitAndZeroHides) {
  StatisticsLabels labels = StatisticsCaptions();
  // The width is the number of digits in the limit, nine for 100000000.
  ShowCountLabel(16, 7, 7, 100000000, labels);
  EXPECT_EQ(labels[16].text, "000000007");
  ShowCountLabel(16, 123456, 123456, 100, labels);
  EXPECT_EQ(labels[16].text, "123456");  // longer than the limit: written in full
  // The tool tip holds the rest of the total, 50 - 30 = 20, padded to the four digits of the limit
  // 1000.
  ShowCountLabel(102, 30, 50, 1000, labels);
  EXPECT_EQ(labels[102].toolTip, "0020 long spins");
  ShowCountLabel(104, 0, 50, 1000, labels);
  EXPECT_FALSE(labels[104].visible);
  ShowCountLabel(104, 5, 50, 1000, labels);  // only a count makes a label visible again
  EXPECT_TRUE(labels[104].visible);
  EXPECT_EQ(labels[104].toolTip, "0045 slow spins");
}

TEST_F(StatisticsFiguresTest, APrizeOnTheLatestSpinHidesItsTurnsAgo) {
  // The winning spin equals the 200 spins played, so the distance is zero, and a zero count hides
  // its label.
  s[slot::prizeStatRows + 1] = 200;
  fill();
  EXPECT_TRUE(label(22).visible);
  EXPECT_FALSE(label(24).visible);
}

TEST_F(StatisticsFiguresTest, NewGameHidesEveryFigureAndDisablesTheReset) {
  s = SettingsArray{};
  s[slot::gameLimit] = 100000000;
  const StatisticsFillResult result = fill();
  EXPECT_FALSE(result.resetAllowed);
  for (int i : kFigureLabels) EXPECT_FALSE(label(i).visible) << i;
}

TEST_F(StatisticsFiguresTest, ResetZeroesTheStatisticsAndCountsItself) {
  s[slot::statsResetCount] = 2;
  s[slot::moneyBackLastSteps] = 3;
  // Adding the index leaves a nonzero value in each slot of the block, so a slot the reset skips
  // shows up in the check below.
  for (int i = slot::statisticsBlock; i <= slot::linesPlayedSum; ++i) s[i] += i;  // something everywhere
  const SettingsArray before = s;
  const StatisticsFillResult result = fill(true);
  EXPECT_TRUE(result.resetDone);
  EXPECT_EQ(result.pageSpinTotal, 0);
  for (int i = slot::statisticsBlock; i <= slot::linesPlayedSum; ++i) EXPECT_EQ(s[i], 0) << "slot " << i;
  EXPECT_EQ(s[slot::statsResetCount], 3);
  // A reset clears only the statistics block. The steps of the last money back run and the
  // calculated value of game have to survive it.
  EXPECT_EQ(s[slot::moneyBackLastSteps], 3);
  EXPECT_EQ(s[slot::returnWhole], before[slot::returnWhole]);
  for (int i : kFigureLabels) EXPECT_EQ(label(i).visible, i == 125) << i;
  EXPECT_EQ(label(125).text, "000000003");

  // The first view after further play has nothing to compare with.
  s[slot::paidSpinsPlayed] = 10;
  s[slot::betTotalPlayed] = 10;
  setRow(0, 5, 4, 5, 1, 1);
  fill();
  // Row 0 holds the only payout, so its share is the whole 5 of 5 paid.
  EXPECT_EQ(label(26).text, "100");
  EXPECT_FALSE(label(27).visible);
  EXPECT_FALSE(label(119).visible);
}

TEST_F(StatisticsFiguresTest, LastMoneyBackStrategyDecodesTheStepsOfTheRunInProgress) {
  s[slot::moneyBackPaidTotal] = 40;
  s[slot::moneyBackStepBets] = 5;
  s[slot::moneyBackStepBets + 1] = 503;
  s[slot::moneyBackStepBets + 2] = 1003;
  s[slot::moneyBackLastSteps] = 3;
  fill();
  EXPECT_EQ(label(112).text, "5 ,5 ,10");
  // The total of the decoded steps, 5 + 5 + 10.
  EXPECT_EQ(label(114).text, "20");
  s[slot::moneyBackLastSteps] = 99;  // a damaged count reads no step beyond the fifteen
  fill();
  // Fifteen steps are joined by fourteen commas; steps with no stored bet are still listed.
  EXPECT_EQ(label(112).text.count(QLatin1Char(',')), 14);
}

TEST_F(StatisticsFiguresTest, AverageBetBelowOneKeepsFourDecimals) {
  s[slot::paidSpinsPlayed] = 10;
  s[slot::freeSpinsPlayed] = 20;
  s[slot::betTotalPlayed] = 10;
  fill();
  // Free spins count in the divisor although they add no bet: 10 / (10 + 20) = 0.3333.
  EXPECT_EQ(label(116).text, "0.3333");
}

TEST_F(StatisticsFiguresTest, JackpotRowWaitsForAJackpotAndCountsTheOpenCycle) {
  s[slot::jackpotSpins] = 40;
  s[slot::jackpotOpenCycleBets] = 60;
  fill();
  // Jackpot spins and open cycle bets alone do not show the row.
  EXPECT_FALSE(label(84).visible);
  s[slot::betTotalPlayed] = 1100;  // new play
  s[slot::jackpotLargest] = 50;
  s[slot::jackpotLargestSpin] = 180;
  s[slot::jackpotPaidTotal] = 50;
  s[slot::jackpotCycleBets] = 100;
  fill();
  EXPECT_EQ(label(84).text, "000000050");
  // The largest jackpot fell on spin 180 of 200, 20 spins ago.
  EXPECT_EQ(label(86).text, "000000020");
  EXPECT_EQ(label(88).text, "5");  // 50 of 1000 paid
  // Bets of the closed and the open cycle are added before dividing: (100 + 60) / 40 = 4.
  EXPECT_EQ(label(88).toolTip, "While feature active - Number of spins 40. Effective bet 4.0000");
}

TEST_F(StatisticsFiguresTest, ComparisonUsesTheMoneyBackValueWhenThereIsOne) {
  page = {92.5f, 95.0f, QStringLiteral(".")};
  fill();
  // The sampled 95 is measured against 95.0 instead of 92.5, which gives exactly 100.
  EXPECT_EQ(label(122).text, "100");
  EXPECT_EQ(label(122).toolTip, "Optimised Money back VOG used for comparison");
  page = {0, 0, QStringLiteral(".")};
  fill();
  // Without any value of game the comparison and its caption disappear, but the sampled value
  // needs only paid and bet totals and stays.
  EXPECT_TRUE(label(118).visible);
  EXPECT_FALSE(label(121).visible);
  EXPECT_FALSE(label(122).visible);
}

TEST_F(StatisticsFiguresTest, APreviousShareReadsBackExactlyInACommaLocale) {
  page.decimalSeparator = QStringLiteral(",");
  s[slot::betTotalPlayed] = 1000;
  s[slot::totalBetAtLastView] = 500;  // new play since the last view
  setRow(2, 0, 0, 0, 0, 0);
  setRow(0, 20, 190, 1205, 30, 15);
  setRow(1, 20, 190, 8795, 30, 15);  // shares 12.05 and 87.95
  s[104] = 12;
  s[105] = 5;
  // The one leading zero makes the pair 12 and 5 read as 12.05. Ignoring it would give 12.5, and
  // the unchanged share of 1205 in 10000 would show as a fall.
  s[140] = 1;
  EXPECT_FLOAT_EQ(DecimalSettingValue(104, s), 12.05f);
  fill();
  EXPECT_EQ(label(26).text, "12,05");
  EXPECT_EQ(label(27).text, "No change");
}

TEST_F(StatisticsFiguresTest, BonusPaidWithNothingElsePaidShowsNoShareInsteadOfFailing) {
  s = SettingsArray{};
  s[slot::gameLimit] = 1000;
  s[slot::freeSpinsPlayed] = 8;
  s[slot::noWinBonusCount] = 3;
  s[slot::noWinBonusUnits] = 12;
  s[slot::noWinBonusBetSum] = 2;
  fill();
  // The bonus share is divided by the other payouts, which are zero here, so there is no quotient
  // to show.
  EXPECT_FALSE(label(78).visible);
  EXPECT_FALSE(label(118).visible);   // nothing was bet
  EXPECT_EQ(label(116).text, "0");    // the average bet of spins that cost nothing
  EXPECT_EQ(label(48).text, "0008");
}

TEST_F(StatisticsFiguresTest, BonusShareIsMeasuredAgainstTheOtherPayouts) {
  s[slot::freeSpinsPlayed] = 20;
  s[slot::noWinBonusCount] = 4;
  s[slot::noWinBonusUnits] = 95;
  s[slot::noWinBonusBetSum] = 6;
  fill();
  // 95 bonus units against the 950 paid by the prize rows are 10 %. The bonus is not part of the
  // divisor; including it would give 95 / 1045, about 9.09 %.
  EXPECT_EQ(label(78).text, "10");
  EXPECT_EQ(label(78).toolTip, "Number of spins while feature active - 4. Effective Bet Total 1.5000");
  EXPECT_EQ(s[120], 10);
}

TEST_F(StatisticsFiguresTest, PayoutsBeyondTheIntRangeAreSummedWithoutOverflow) {
  // One such payout fits an int, but the sum of two does not. The shares and the 200 % sampled
  // value come out right only if the sum is taken in a wider type.
  const int big = std::numeric_limits<int>::max() - 5;
  setRow(0, 20, 190, big, 30, 15);
  setRow(2, 50, 150, big, 120, 60);
  s[slot::betTotalPlayed] = big;
  fill();
  EXPECT_EQ(label(26).text, "50");
  EXPECT_EQ(label(42).text, "50");
  EXPECT_EQ(label(118).text, "200");
  // The slot is an int, so the total is stored as the largest int instead of wrapping round.
  EXPECT_EQ(s[slot::totalPaidAtLastView], std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace tavlero::stats
