/*
 * Fills the statistics labels in one pass over a working copy of the settings. The pass first
 * settles the spin and paid totals and whether bets were placed since the last view, then derives
 * shares and averages, and only then writes the rows that use them. Decimal figures pass through
 * scratch slots in the settings, so a share must be saved before another figure is formatted. The
 * earlier view's totals must also be read before they are replaced, which fixes the order of the
 * steps.
 */
#include "stats/StatisticsFigures.h"

#include "stats/DecimalFigures.h"
#include "stats/StatisticsRows.h"
#include "store/GameDatabase.h"
#include "store/SettingSlots.h"

#include <algorithm>
#include <limits>

namespace tavlero::stats {
namespace {

using std::int64_t;

const QString kShareTip = QStringLiteral("How much this prize type contributes to the Sampled Value Of Game below");
const QString kChangeTip = QStringLiteral("% change from last time this form was clicked");
const QString kMoneyBackVogTip = QStringLiteral("Optimised Money back VOG used for comparison");
const std::array<QString, 3> kCountTipWords = {QStringLiteral("spins down"), QStringLiteral("long spins"),
                                               QStringLiteral("slow spins")};

// The limit sets a minimum width only: 42 with a limit of 5000 becomes "0042", while a value with
// more digits than the limit is kept whole.
QString paddedCount(int64_t value, int gameLimit) {
  const QString text = QString::number(value);
  const qsizetype width = QString::number(gameLimit).size();
  return text.size() < width ? QString(width - text.size(), QLatin1Char('0')) + text : text;
}

// QString::number writes a point whatever the locale, so replacing it is enough: 2.5 with a comma
// separator becomes "2,5000".
QString averageText(float value, const QString& separator) {
  QString text = QString::number(static_cast<double>(value), 'f', 4);
  text.replace(QLatin1Char('.'), separator);
  return text;
}

// Settings slots hold int while the sums here are 64-bit; a total too large for a slot is stored
// as the nearest limit instead of wrapping.
int saturatedInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A share of the total paid in percent; nothing paid gives no share.
float shareOf(int64_t paid, int64_t totalPaid) {
  return totalPaid > 0 ? static_cast<float>(static_cast<double>(paid) / static_cast<double>(totalPaid) * 100.0) : 0.0f;
}

float averageOf(int64_t sum, int64_t count) {
  return count > 0 ? static_cast<float>(static_cast<double>(sum) / static_cast<double>(count)) : 0.0f;
}

// One fill of the page. It works on a copy of the settings and hands the
// copy back only when every figure is written, so the last-view slots move
// together.
class Fill {
 public:
  Fill(const SettingsArray& settings, const StatisticsPageValues& page, StatisticsLabels& labels)
      : s_(settings), page_(page), labels_(labels) {}

  StatisticsFillResult run(bool reset);
  const SettingsArray& settings() const { return s_; }

 private:
  void startFill(bool reset, StatisticsFillResult& result);
  void showCounts();
  void computeShares();
  void showRow(int k, const StatisticsRow& row);
  void showBonusRow();
  void showPreviousShare(int k, int remark);
  void showAverages();
  void showSampledValue();
  void showLastMoneyBackStrategy();

  void hide(std::initializer_list<int> indexes) {
    for (int i : indexes) labels_[i].visible = false;
  }
  QString decimal(float value, bool allowBelowOne = false) {
    return DecimalFigureText(value, allowBelowOne, s_, page_.decimalSeparator);
  }
  void count(int index, int64_t value) { ShowCountLabel(index, value, spinTotal_, s_[slot::gameLimit], labels_); }

  SettingsArray s_;
  const StatisticsPageValues& page_;
  StatisticsLabels& labels_;
  int64_t spinTotal_ = 0;
  int64_t totalPaid_ = 0;          // total paid at this view
  int64_t previousTotalPaid_ = 0;  // total paid at the last view, 0 when not recomputed
  // While true, the stored last-view figures stay as they are and the change remarks of the shares
  // are hidden.
  bool noNewBets_ = true;
  // Indexed by row number, with kBonusRow for the bonus. A share left at 0 tells the show methods
  // to hide that row's share.
  std::array<float, 9> shares_{};
  std::array<float, 9> averageBets_{};
  float sampledVog_ = 0;
};

StatisticsFillResult Fill::run(bool reset) {
  StatisticsFillResult result;
  startFill(reset, result);
  showCounts();
  computeShares();
  for (int k = 0; k < static_cast<int>(kStatisticsRows.size()); ++k) showRow(k, kStatisticsRows[k]);
  showBonusRow();
  showAverages();
  showSampledValue();
  showLastMoneyBackStrategy();
  // This must come after showSampledValue, which still needs the bet total of the previous view.
  // Stored earlier, it would pair the old paid total with the new bets.
  if (!noNewBets_) s_[slot::totalBetAtLastView] = s_[slot::betTotalPlayed];
  result.pageSpinTotal = spinTotal_;
  return result;
}

// Takes one of three routes: a reset, a view without new bets, or a view with new bets. Only the
// last recomputes the paid total and returns early; the other two fall through to the stored
// total.
void Fill::startFill(bool reset, StatisticsFillResult& result) {
  // Widening the first operand makes the whole addition 64-bit, so three large int counts cannot
  // overflow.
  spinTotal_ = int64_t{s_[slot::freeGamesPlayed]} + s_[slot::freeSpinsPlayed] + s_[slot::paidSpinsPlayed];
  if (reset) {
    noNewBets_ = true;
    for (int i = slot::statisticsBlock; i <= slot::linesPlayedSum; ++i) s_[i] = 0;
    // The reset counter lies just past the zeroed block, so it survives the loop and keeps
    // counting from one reset to the next.
    s_[slot::statsResetCount] = saturatedInt(int64_t{s_[slot::statsResetCount]} + 1);
    spinTotal_ = 0;
    result.resetDone = true;
  } else {
    if (spinTotal_ <= 0) result.resetAllowed = false;
    noNewBets_ = s_[slot::betTotalPlayed] == s_[slot::totalBetAtLastView];
    if (!noNewBets_) {
      // The old total is read before the slot is overwritten a few lines below; showSampledValue
      // needs it for the comparison.
      previousTotalPaid_ = s_[slot::totalPaidAtLastView];
      int64_t paid = 0;
      for (const StatisticsRow& row : kStatisticsRows) paid += s_[row.paidTotal];
      s_[slot::totalPaidAtLastView] = saturatedInt(paid);
      // The full sum is used for this fill even when the value stored in the slot had to be
      // clamped.
      totalPaid_ = paid;
      return;
    }
  }
  totalPaid_ = s_[slot::totalPaidAtLastView];
}

void Fill::showCounts() {
  sampledVog_ = 0;
  count(16, s_[slot::paidSpinsPlayed]);
  count(46, s_[slot::freeGamesPlayed]);
  count(48, s_[slot::freeSpinsPlayed]);
  count(100, s_[slot::spinsUpCount]);
  count(102, s_[slot::shortSpinsCount]);
  count(104, s_[slot::fastSpinsCount]);
  count(106, s_[slot::sameSeedRestarts]);
  count(108, s_[slot::newSeedRestarts]);
  count(125, s_[slot::statsResetCount]);
}

void Fill::computeShares() {
  for (int k = 0; k < static_cast<int>(kStatisticsRows.size()); ++k) {
    const StatisticsRow& row = kStatisticsRows[k];
    const int64_t betSum = s_[row.betSum];
    const int64_t counted = s_[row.count];
    // A skipped row keeps its initial share of 0. Otherwise 250 paid out of a total of 1000 gives
    // a share of 25 percent.
    if (betSum <= 0 || counted <= 0 || (row.needsPaid && s_[row.paidTotal] <= 0)) continue;
    shares_[k] = shareOf(s_[row.paidTotal], totalPaid_);
    // extraBetSum is a slot index in which 0 means no extra slot. Bets of 600 plus 200 extra over
    // 40 counted give an average of 20.
    averageBets_[k] = averageOf(betSum + (row.extraBetSum ? s_[row.extraBetSum] : 0), counted);
  }
  if (s_[slot::noWinBonusUnits] > 0 && s_[slot::noWinBonusBetSum] > 0) {
    shares_[kBonusRow] = shareOf(s_[slot::noWinBonusUnits], totalPaid_);
    averageBets_[kBonusRow] = averageOf(s_[slot::noWinBonusBetSum], s_[slot::noWinBonusCount]);
  }
}

// Labels are placed relative to the row's base: largest prize at b, spins since it was won at b +
// 2, share at b + 4, and the change remark with its amount at b + 5 and b + 6.
void Fill::showRow(int k, const StatisticsRow& row) {
  const int b = row.base;
  const bool shown = s_[row.betSum] > 0 && (!row.needsPaid || s_[row.paidTotal] > 0);
  if (!shown) {
    hide({b, b + 2, b + 4, b + 5, b + 6});
    labels_[b + 3].toolTip.clear();
    labels_[b + 5].toolTip.clear();
    return;
  }
  count(b, s_[row.largest]);
  // With 500 spins in total and the prize won at spin 420 this shows 80. A win on the latest spin
  // gives 0, which hides the label.
  count(b + 2, spinTotal_ - s_[row.wonAtSpin]);
  if (!(shares_[k] > 0)) {
    hide({b + 4, b + 5, b + 6});
    return;
  }
  labels_[b + 4].text = decimal(shares_[k]);
  const QString counted = QString::number(s_[row.count]);
  // Uses averageText because decimal() would overwrite the scratch slots, which must still hold
  // the share when showPreviousShare copies them.
  const QString average = averageText(averageBets_[k], page_.decimalSeparator);
  labels_[b + 4].toolTip = k < 6 ? QStringLiteral("Number of prizes ") + counted + QStringLiteral(". Effective bet : ") + average
                                 : QStringLiteral("While feature active - Number of spins ") + counted +
                                       QStringLiteral(". Effective bet ") + average;
  labels_[b + 3].toolTip = kShareTip;
  showPreviousShare(k, b + 5);
}

void Fill::showBonusRow() {
  const std::initializer_list<int> figures = {kBonusShare, kBonusShare + 1, kBonusShare + 2};
  if (!(s_[slot::noWinBonusUnits] > 0 && s_[slot::noWinBonusBetSum] > 0) || !(shares_[kBonusRow] > 0)) {
    hide(figures);
    return;
  }
  labels_[kBonusShare].text = decimal(shares_[kBonusRow]);
  labels_[kBonusShare].toolTip = QStringLiteral("Number of spins while feature active - ") +
                                 QString::number(s_[slot::noWinBonusCount]) + QStringLiteral(". Effective Bet Total ") +
                                 averageText(averageBets_[kBonusRow], page_.decimalSeparator);
  labels_[kBonusCaption].toolTip = kShareTip;
  showPreviousShare(kBonusRow, kBonusShare + 1);
}

// The share just written stands in the scratch decimal; with new play it
// becomes the row's previous share and the remark shows the change.
void Fill::showPreviousShare(int k, int remark) {
  const int previousSlot = previousShareSlot(k);
  // Must be read before the slots below take the new share; afterwards the row would be compared
  // with itself.
  const float previous = DecimalSettingValue(previousSlot, s_);
  if (noNewBets_) {
    hide({remark, remark + 1});
    return;
  }
  // Copied before ShowChangeLabel runs, since that puts its own amount into the scratch slots. The
  // copy is made even when there was no previous share, so the next view with new bets has one to
  // compare with.
  s_[previousSlot] = s_[slot::scratchDecimalPair];
  s_[previousSlot + 1] = s_[slot::scratchDecimalPair + 1];
  s_[previousShareZerosSlot(k)] = s_[slot::scratchFractionZeros];
  if (previous > 0)
    ShowChangeLabel(shares_[k], previous, remark, s_, page_.decimalSeparator, labels_);
  else
    hide({remark, remark + 1});
}

// Also sets sampledVog_ for showSampledValue. With no spins it stays 0, and the sampled value is
// hidden as well.
void Fill::showAverages() {
  if (spinTotal_ <= 0) {
    hide({110, 116});
    return;
  }
  labels_[110].text = decimal(averageOf(s_[slot::linesPlayedSum], spinTotal_));
  labels_[116].text = decimal(averageOf(s_[slot::betTotalPlayed], spinTotal_), true);
  // A fraction, not a percentage: 950 paid on 1000 bet gives 0.95.
  sampledVog_ = averageOf(totalPaid_, s_[slot::betTotalPlayed]);
}

void Fill::showSampledValue() {
  if (!(sampledVog_ > 0)) {
    hide({118, 119, 120, 121, 122});
    return;
  }
  labels_[118].text = decimal(100 * sampledVog_);
  const int64_t lastBet = s_[slot::totalBetAtLastView];
  // previousTotalPaid_ is set only when there are new bets, so a reset or an unchanged view hides
  // the remark here.
  if (lastBet <= 0 || previousTotalPaid_ <= 0)
    hide({119, 120});
  else
    ShowChangeLabel(sampledVog_, averageOf(previousTotalPaid_, lastBet), 119, s_, page_.decimalSeparator, labels_);
  // The money-back value is preferred and the plain one is the fallback. Both are percentages
  // while sampledVog_ is a fraction, hence the factor 10000: 0.95 against a page value of 95 shows
  // 100.
  if (page_.pageMoneyBackVog > 0) {
    labels_[122].text = decimal(10000 * sampledVog_ / page_.pageMoneyBackVog);
    labels_[122].toolTip = kMoneyBackVogTip;
  } else if (page_.pageVog > 0) {
    labels_[122].text = decimal(10000 * sampledVog_ / page_.pageVog);
  } else {
    hide({121, 122});
  }
}

void Fill::showLastMoneyBackStrategy() {
  if (s_[slot::moneyBackPaidTotal] <= 0 || s_[slot::moneyBackStepBets] <= 0) {
    hide({112, 114});
    return;
  }
  // The clamp limits the walk to 15 step slots whatever the stored number is. With 0 steps the
  // loop does not run, leaving an empty text and a total of 0; restored bets of 5, 10 and 20 give
  // "5 ,10 ,20" and 35.
  const int last = slot::moneyBackStepBets - 1 + std::clamp(s_[slot::moneyBackLastSteps], 0, 15);
  QString text;
  int64_t total = 0;
  for (int step = slot::moneyBackStepBets; step <= last; ++step) {
    const int bet = RestoredMoneyBackStepBet(s_[step]);
    text += QString::number(bet);
    if (step != last) text += QStringLiteral(" ,");
    total += bet;
  }
  labels_[112].text = text;
  labels_[114].text = QString::number(total);
}

}  // namespace

void ShowCountLabel(int index, int64_t value, int64_t pageSpinTotal, int gameLimit, StatisticsLabels& labels) {
  StatisticsLabel& label = labels[index];
  if (value == 0) {
    label.visible = false;
    return;
  }
  label.visible = true;
  label.text = paddedCount(value, gameLimit);
  // The index picks the tooltip words: 100, 102 and 104 map to 0, 1 and 2. With 500 spins and a
  // value of 423, the tooltip counts the other 77.
  if (index == 100 || index == 102 || index == 104)
    label.toolTip = paddedCount(pageSpinTotal - value, gameLimit) + QLatin1Char(' ') + kCountTipWords[(index - 100) / 2];
}

void ShowChangeLabel(float current, float previous, int index, SettingsArray& scratch, const QString& separator,
                     StatisticsLabels& labels) {
  // Both at the same display limit of a decimal figure: no change to show.
  const bool sameLimit = (previous == 0.9999f && current <= 0.9999f) || (previous == 999.99f && current >= 999.99f);
  const float ratio = sameLimit ? 1.0f : current / previous;
  StatisticsLabel& remark = labels[index];
  StatisticsLabel& amount = labels[index + 1];
  remark.toolTip = kChangeTip;
  // Changes of less than about 0.1 percent count as none: 50.02 after 50 is a ratio of 1.0004 and
  // reads "No change", while 60 after 50 gives 1.2 and an amount of 20.
  if (ratio >= 1.001f) {
    remark.text = QStringLiteral("Up by ");
    amount.colour = kUpColour;
    amount.text = DecimalFigureText((ratio - 1) * 100, false, scratch, separator);
  } else if (ratio <= 0.999f) {
    remark.text = QStringLiteral("Down by");
    amount.colour = kDownColour;
    amount.text = DecimalFigureText((1 - ratio) * 100, false, scratch, separator);
  } else {
    remark.text = QStringLiteral("No change");
    amount.visible = false;
  }
}

StatisticsFillResult FillStatistics(bool reset, SettingsArray& settings, const StatisticsPageValues& page,
                                    StatisticsLabels& labels) {
  Fill fill(settings, page, labels);
  const StatisticsFillResult result = fill.run(reset);
  // Settings are replaced only once the run has finished, whereas the labels are changed directly
  // as it goes.
  settings = fill.settings();
  return result;
}

}  // namespace tavlero::stats
