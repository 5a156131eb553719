#pragma once
// ScoreSpinResult: the win records of a stopped spin turned into money. The
// multipliers are applied, the won prize labels lit, every prize statistic
// updated, the random jackpot drawn, and the amount handed to the payout.
// A statistic passing the game limit is set to the limit and ends the game
// when the meter arrives; the rest of the spin's lines are still scored and
// paid.

#include <QString>

namespace tavlero::screen {

class Playdesk;

class PrizeScoring {
 public:
  explicit PrizeScoring(Playdesk& desk);

  void ScoreSpinResult();

 private:
  struct LineScore {
    long long prize = 0;   // in multiples of the bet multiplier
    QString text;
  };

  void scoreLines(bool cheat);
  void startFlashing();
  void showMultiplierCaption();
  LineScore scoreRecords(int line);
  void applyFeatureFactor(int line, LineScore& score);
  void countStatistics(int line);
  bool countInRow(int row, long long amount, int spinTotal);
  void drawJackpot();
  int featureParameterSet(bool games) const;

  Playdesk& desk_;
  bool substituteShown_ = false;
  bool naturalsShown_ = false;
};

}  // namespace tavlero::screen
