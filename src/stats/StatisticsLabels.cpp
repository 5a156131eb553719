/*
 * Builds the statistics page's starting labels as plain records: captions get fixed text, and
 * labels without a caption here stay empty. Fixed indices are set one by one, while the three
 * captions that every payout row shares are placed from the row table, so they follow a row's base
 * label.
 */
#include "stats/StatisticsLabels.h"

#include "stats/StatisticsRows.h"

namespace tavlero::stats {

StatisticsLabels StatisticsCaptions() {
  StatisticsLabels labels;
  // The index goes into the array unchecked, so it must stay within 0..125.
  auto caption = [&labels](int index, const char* text) { labels[index].text = QString::fromLatin1(text); };
  caption(0, "Possible bets");
  caption(1, "Optimal bets");
  caption(2, "Bet total");
  caption(3, "Money Back Strategies");
  caption(4, "Statistics ");
  caption(7, "This program aims to promote the more relaxing and entertaining features of Slot Machine games. ");
  caption(8, "Value of game with money back option");
  labels[8].toolTip = QStringLiteral(
      "Values with Bet Total showing an integral amount are optimal only for that Bet Total value");
  caption(12, "Value of game");
  caption(13, "Chance of no prize");
  caption(14, "Stats Resets");
  caption(15, "During the");
  caption(17, "Non - Free Games and Spins");
  caption(18, "With Scatters");
  caption(19, "With Substitutes");
  caption(20, "With Naturals");
  caption(45, "During the");
  caption(47, "Free Games and");
  caption(49, "Free Spins");
  caption(50, "With Scatters");
  caption(51, "With Substitutes");
  caption(52, "With Naturals");
  // The base label holds the largest-prize figure, so its caption sits one label before it. Row 0
  // with base 22 gets captions at 21, 23 and 25; the jackpot row with base 84 gets them at 83, 85
  // and 87.
  for (const StatisticsRow& row : kStatisticsRows) {
    caption(row.base - 1, "Largest prize");
    caption(row.base + 1, "Turns ago");
    caption(row.base + 3, "~  SVOG");
  }
  caption(77, "Free Spin && Free Game no-win bonus pay ~  SVOG");
  caption(81, "Random Jackpot");
  caption(82, "Money Back");
  caption(99, " No of Spins Up");
  caption(101, "No of Spins of Short Duration");
  caption(103, "No of Fast Spins");
  caption(105, "No of Restarts with Same Random Seed");
  caption(107, "No of Restarts with Different Random Seed");
  caption(109, "Average Lines played");
  caption(111, "Strategy in last Money Back Win");
  caption(113, "&& Bet Total");
  caption(115, "Average bet size");
  caption(117, "Sampled Value of Game");
  caption(121, "~  to true Value of Game");
  return labels;
}

}  // namespace tavlero::stats
