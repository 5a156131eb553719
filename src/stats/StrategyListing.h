#pragma once
// The money-back betting strategies of the statistics page: for each bet
// total a run can spend, every betting sequence of that total ("Possible
// bets") and the best ones ("Optimal bets"), with the value of game with
// money back that the best sequence gives. The window shows what this keeps.

#include "returns/MoneyBackStrategy.h"
#include "store/GameRecords.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace tavlero::stats {

inline const QString kAnyBetTotal = QStringLiteral("ANY");

// A sequence written as the page shows it: "1 ,1 ,2 ,5".
QString StrategyText(const BetSequenceTable& sequences, int column, int spins);

class StrategyListing {
 public:
  static constexpr int kMaxOptimalEntries = 200;

  // Reads the offered bets (right-aligned, entry 5 the largest) and the run length.
  void LoadBetTotals(const SettingsArray& settings);
  const BetTotals& betTotals() const { return betTotals_; }
  int spins() const { return spins_; }
  int firstTotal() const { return spins_ - 1 + betTotals_[5]; }
  int lastTotal() const { return spins_ * betTotals_[5]; }
  // "ANY", then every total from firstTotal() to lastTotal().
  QStringList BetTotalChoices() const;

  // Lists the strategies of the totals firstTotal..lastTotal (equal for one
  // total), the optimal ones over all of them when anySelected. False when
  // the design allows no strategy at all. settings gives the money-back
  // setup and takes the scratch decimal of a one-total figure.
  bool List(int firstTotal, int lastTotal, bool anySelected, float pageVog, float pageNoPrizeChance,
            SettingsArray& settings, const QString& separator);

  const QStringList& possible() const { return possible_; }
  const QStringList& optimal() const { return optimal_; }
  // The one total listed has no strategy: "Not possible" shows in the possible bets.
  bool notPossible() const { return notPossible_; }
  // The money-back figure (label 9) the last listing set, if it set one.
  const std::optional<QString>& moneyBackFigure() const { return moneyBackFigure_; }
  int bestBetTotal() const { return bestBetTotal_; }

 private:
  void noteOptimal(int position, float value, bool severalTotals, int total);
  QString moneyBackFigureFor(int total, float ratio, float pageVog, SettingsArray& settings,
                             const QString& separator) const;

  MoneyBackStrategy strategy_;
  BetTotals betTotals_{};
  int spins_ = 0;
  QStringList possible_;
  QStringList optimal_;
  std::array<int, kMaxOptimalEntries + 1> optimalEntries_{};
  float bestValue_ = 0;
  int bestBetTotal_ = 0;
  bool notPossible_ = false;
  std::optional<QString> moneyBackFigure_;
};

}  // namespace tavlero::stats
