/*
 * Turns the results of the money-back strategy search into lists of text and one shown figure.
 * LoadBetTotals has to run first, since List works with the run length and bets it stores. List
 * goes through the bet totals, collects every sequence found and notes the positions of the best
 * ones, which are turned back into text at the end.
 */
#include "stats/StrategyListing.h"

#include "returns/ExactReturn.h"
#include "stats/DecimalFigures.h"
#include "store/DecimalSettings.h"
#include "store/SettingSlots.h"

#include <algorithm>
#include <cmath>

namespace tavlero::stats {
namespace {

}  // namespace

// Reads one column of the table, with spins counted from 1. List takes the best sequence from
// column 0 and the possible ones from column 1 upwards.
QString StrategyText(const BetSequenceTable& sequences, int column, int spins) {
  QString text;
  for (int spin = 1; spin <= spins; ++spin) {
    text += QString::number(sequences[spin][column]);
    if (spin < spins) text += QStringLiteral(" ,");
  }
  return text;
}

void StrategyListing::LoadBetTotals(const SettingsArray& settings) {
  strategy_.LoadBetTotals(settings, betTotals_);
  strategy_.SetQualifyingChance(StoredQualifyingChance(settings));
  spins_ = strategy_.spins();
}

QStringList StrategyListing::BetTotalChoices() const {
  QStringList choices{kAnyBetTotal};
  for (int total = firstTotal(); total <= lastTotal(); ++total) choices << QString::number(total);
  return choices;
}

// bestBetTotal_ is not reset with the other results: it outlives the call so that a later listing
// of one total can recognise the best total found over several.
bool StrategyListing::List(int firstTotal, int lastTotal, bool anySelected, float pageVog, float pageNoPrizeChance,
                           SettingsArray& settings, const QString& separator) {
  possible_.clear();
  optimal_.clear();
  optimalEntries_.fill(0);
  bestValue_ = 0;
  notPossible_ = false;
  moneyBackFigure_.reset();
  const int n = spins_;
  // Written as a negated range so that a NaN is refused too. The lists are already empty when this
  // returns false.
  if (!(pageVog > 0 && pageVog < 100) || n < 2 || betTotals_[4] <= 0) return false;
  const bool severalTotals = firstTotal != lastTotal;
  BetSequenceTable sequences{};
  for (int total = firstTotal; total <= lastTotal; ++total) {
    float ratio = 0;
    if (!strategy_.OptimiseMoneyBack(pageVog, pageNoPrizeChance, ratio, sequences, total)) {
      if (severalTotals) continue;
      possible_.clear();
      optimal_.clear();
      notPossible_ = true;
      moneyBackFigure_ = QString(6, QLatin1Char(' '));
      return true;
    }
    // Taken before this total adds its entries, so positions count from 1 over all totals: with 12
    // listed, a match on the third new entry is noted as 15 and read back as possible_[14].
    const int listed = static_cast<int>(possible_.size());
    const QString best = StrategyText(sequences, 0, n);
    optimal_ = QStringList{best};
    int entries = 0;
    for (int k = 1; k <= kMaxBetSequences && sequences[1][k] != 0; ++k) {
      const QString text = StrategyText(sequences, k, n);
      possible_ << text;
      ++entries;
      if (text == best) noteOptimal(listed + entries, ratio, severalTotals, total);
    }
    if (!severalTotals)
      moneyBackFigure_ = moneyBackFigureFor(total, ratio, pageVog, settings, separator);
    else if (total == lastTotal)
      moneyBackFigure_ = ShownReturnFigure(slot::moneyBackReturnWhole, settings, separator);
  }
  if (anySelected) {
    optimal_.clear();
    for (int i = 1; i <= kMaxOptimalEntries && optimalEntries_[i] >= 1; ++i) optimal_ << possible_[optimalEntries_[i] - 1];
  }
  return true;
}

// A best sequence that beats every total so far becomes the only optimal
// entry; one that equals the best joins them.
void StrategyListing::noteOptimal(int position, float value, bool severalTotals, int total) {
  if (value > bestValue_) {
    optimalEntries_.fill(0);
    optimalEntries_[1] = position;
    bestValue_ = value;
    if (severalTotals) bestBetTotal_ = total;
  } else if (value == bestValue_) {
    // The search starts at index 2 because index 0 is unused and index 1 holds the first best
    // entry. Once the array is full, further ties are dropped.
    auto free = std::find(optimalEntries_.begin() + 2, optimalEntries_.end(), 0);
    if (free != optimalEntries_.end()) *free = position;
  }
}

QString StrategyListing::moneyBackFigureFor(int total, float ratio, float pageVog,
                                            SettingsArray& settings, const QString& separator) const {
  if (total == bestBetTotal_) return ShownReturnFigure(slot::moneyBackReturnWhole, settings, separator);
  float value = MoneyBackReturn(pageVog, ratio);
  // The value goes through the scratch settings so that it is formatted by the same function as
  // the stored figure.
  StoreDecimalSetting(value, slot::scratchDecimalPair, slot::scratchFractionZeros, false, settings);
  return ShownReturnFigure(slot::scratchDecimalPair, settings, separator);
}

}  // namespace tavlero::stats
