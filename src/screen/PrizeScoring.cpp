/*
 * Turns the win records of a spin into prizes, statistics and one payment. ScoreSpinResult resets
 * the sums, then scoreLines takes each bet line through scoreRecords, applyFeatureFactor and
 * countStatistics in that order, since the later steps use what the earlier ones left in the
 * records and the desk's variables. Prizes are summed in units of the bet; betMultiplier comes in
 * only for texts, statistics and the payment. The jackpot draw follows the lines, and PayPrize
 * gets a single amount at the end.
 */
#include "screen/PrizeScoring.h"

#include "app/SoundAndMusic.h"
#include "platform/RandomSource.h"
#include "platform/gui/Colours.h"
#include "platform/gui/StyledButton.h"
#include "rules/RulesContext.h"
#include "screen/CheckedMath.h"
#include "screen/PayoutMeter.h"
#include "screen/Playdesk.h"
#include "screen/PrizePanel.h"
#include "screen/ScoringRules.h"
#include "store/SettingSlots.h"

#include <algorithm>
#include <limits>

namespace tavlero::screen {
namespace {

SettingsArray& settings() { return game().gameSettings; }

// The spins of all three kinds, added in 64 bits and capped at the largest int. The total is
// stored beside a largest prize to tell on which spin it fell.
int spinTotal() {
  const SettingsArray& s = settings();
  const long long total =
      static_cast<long long>(s[slot::freeGamesPlayed]) + s[slot::freeSpinsPlayed] + s[slot::paidSpinsPlayed];
  return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

int clampToInt(long long value) {
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace

PrizeScoring::PrizeScoring(Playdesk& desk) : desk_(desk) {}

// The feature set whose parameters apply: A when the feature line's
// picture owns slot A of the kind, else B.
int PrizeScoring::featureParameterSet(bool games) const {
  const RulesContext& rules = rulesContext();
  const int picture = rules.lineStops[rules.featureLine][featurePictureField];
  // Entry 0 of featurePictures owns set A for free games, entry 2 for free spins. The result is
  // used as an index into the parameter tables.
  return picture == game().featurePictures[games ? 0 : 2] ? 0 : 1;
}

PrizeScoring::LineScore PrizeScoring::scoreRecords(int line) {
  DeskVariables& v = desk_.v;
  const SettingsArray& s = settings();
  LineScore score;
  for (int e = 1; e <= std::min(v.lineWinCount[line], kMaxLineWinRecords); ++e) {
    WinRecord& record = v.lineWins[line][e];
    const int picture = record[winPictureField];
    const int column = record[prizeColumnField];
    const long long value = game().prizeTable[picture][column];
    const bool marked = record[multiplierMarkField] == 1;
    int m = 1;
    if (marked) {
      desk_.ui.lblmisc[9]->show();
      if (s[slot::substituteMultiplier] > 0) {
        m = s[slot::substituteMultiplier];
        substituteShown_ = true;
      } else {
        m = s[slot::naturalsMultiplier];
        naturalsShown_ = true;
      }
    }
    score.text += RecordText(picture, marked, m, v.betMultiplier * value);
    desk_.panel().HighlightPicture(e, picture, column);
    // A table value of 20 with a factor of 3 adds 60 here; a bet multiplier of 2 makes it 120 only
    // when it is paid.
    score.prize += m * value;
    // The field now holds the factor instead of the mark, and countStatistics multiplies by it.
    // Score a set of records only once: a second pass would take the factor 1 of an unmarked
    // record for a mark.
    record[multiplierMarkField] = m;
  }
  return score;
}

// The free sequence's multiplier, or its no-prize bonus on a losing line.
void PrizeScoring::applyFeatureFactor(int line, LineScore& score) {
  DeskVariables& v = desk_.v;
  const SettingsArray& s = settings();
  const GameDefinition& def = game();
  // Reset for each line, because countStatistics multiplies by it even where no feature factor
  // applies.
  v.featureWinMultiplier = 1;
  const int originOnly = s[slot::featureBonusOnOriginLine];
  // A setting of 0 admits every line to the factor or bonus, 1 only the feature line, and any
  // other value none.
  const bool restricted = originOnly != 0 && !(originOnly == 1 && line == rulesContext().featureLine);
  if (restricted) {
    if (score.prize == 0) score.text = QStringLiteral("0 ");
    return;
  }
  if (score.prize < 1) {
    if (v.freeSpinNumber > 0) {
      v.lineFeatureBonus = def.freeSpinsParams[featureParameterSet(false)][13];
    } else if (v.freeGameNumber > 0) {
      v.lineFeatureBonus = def.freeGamesParams[featureParameterSet(true)][7];
    }
    // Outside a free sequence the bonus is still the 0 set by scoreLines, so a losing line ends
    // here.
    if (v.lineFeatureBonus < 1) {
      score.text = QStringLiteral("0 ");
      return;
    }
    score.text = QStringLiteral("No-Prize feature bonus : (%1)")
                     .arg(static_cast<long long>(v.lineFeatureBonus) * v.betMultiplier);
    SettingsArray& w = game().gameSettings;
    AddSaturating(w[slot::noWinBonusCount], 1);
    AddSaturating(w[slot::noWinBonusUnits], v.lineFeatureBonus);
    // The count and units grow with each bonus line, but the bet is added only once until the flag
    // is cleared.
    if (v.noWinBonusBetCounted != kTrue) {
      AddSaturating(w[slot::noWinBonusBetSum], v.betMultiplier);
      v.noWinBonusBetCounted = kTrue;
    }
    return;
  }
  AddSaturating(game().gameSettings[slot::winningLineBetSum], v.betMultiplier);
  if (v.freeSpinNumber > 0) {
    v.featureWinMultiplier = def.freeSpinsParams[featureParameterSet(false)][12];
  } else if (v.freeGameNumber > 0) {
    v.featureWinMultiplier = def.freeGamesParams[featureParameterSet(true)][6];
  }
  // A multiplier of 0 would take the whole sequence's wins away.
  v.featureWinMultiplier = std::max(1, v.featureWinMultiplier);
  score.prize *= v.featureWinMultiplier;
}

// One prize into statistics row k; false when the row's total passed the limit.
bool PrizeScoring::countInRow(int row, long long amount, int total) {
  DeskVariables& v = desk_.v;
  SettingsArray& s = game().gameSettings;
  // A row has four cells: largest prize, its spin, sum of prizes and sum of bets. Row 2 starts 8
  // cells after prizeStatRows. A prize equal to the largest also replaces it, so the latest spin
  // is kept.
  const int base = slot::prizeStatRows + 4 * row;
  if (amount >= s[base]) {
    s[base] = clampToInt(amount);
    s[base + 1] = total;
  }
  const bool within = AddChecked(s[base + 2], amount) && s[base + 2] <= s[slot::gameLimit];
  // Rows 0 to 2 add the bet for every prize. Rows 3 to 5 add it once until their own flag is
  // cleared, so the order of the flags must match the rows.
  if (row < 3) {
    AddSaturating(s[base + 3], v.betMultiplier);
  } else {
    Flag* counted[] = {&v.scatterFeatureBetCounted, &v.substituteFeatureBetCounted, &v.naturalsFeatureBetCounted};
    if (*counted[row - 3] != kTrue) {
      AddSaturating(s[base + 3], v.betMultiplier);
      *counted[row - 3] = kTrue;
    }
  }
  AddSaturating(s[slot::prizeStatCounts + row], 1);
  if (!within) s[base + 2] = s[slot::gameLimit];
  return within;
}

void PrizeScoring::countStatistics(int line) {
  DeskVariables& v = desk_.v;
  const GameDefinition& def = game();
  const bool during = v.freeSpinNumber > 0 || v.freeGameNumber > 0;
  const int total = spinTotal();
  for (int e = 1; e <= std::min(v.lineWinCount[line], kMaxLineWinRecords); ++e) {
    const WinRecord& record = v.lineWins[line][e];
    // A bet of 2, a feature factor of 3, a record factor of 2 and a table value of 10 count as
    // 120.
    const long long amount = static_cast<long long>(v.betMultiplier) * v.featureWinMultiplier *
                             record[multiplierMarkField] *
                             def.prizeTable[record[winPictureField]][record[prizeColumnField]];
    const StatisticsGroup group = StatisticsGroupOf(record, def.scatterList[1][2], def.scatterList[2][2]);
    const int row = StatisticsRow(group, during);
    const bool within = countInRow(row, amount, total);
    // The same group's row for the other phase is only read; a sum above the limit there raises
    // limitReached too.
    const int other = StatisticsRow(group, !during);
    const bool otherWithin = settings()[slot::prizeStatRows + 4 * other + 2] <= settings()[slot::gameLimit];
    if (!within || !otherWithin) v.limitReached = kTrue;
  }
}

void PrizeScoring::drawJackpot() {
  DeskVariables& v = desk_.v;
  SettingsArray& s = game().gameSettings;
  const float r = randomSource().next();
  if (!JackpotFalls(r, s[slot::jackpotPot], s[slot::jackpotPotTenths], s[slot::jackpotTriggerNumber])) return;
  const int total = spinTotal();
  // Must be worked out before the pot is put back to its start amount below.
  v.featurePayout = JackpotPayment(s[slot::jackpotPot], s[slot::jackpotPotTenths], total, s[slot::gameLimit]);
  v.jackpotWonThisSpin = v.featurePayout;
  PlaydeskControls& ui = desk_.ui;
  for (QLabel* label : {ui.lblmisc[2], ui.lblmisc[3], ui.lblrandom[0], ui.lblrandom[1]})
    SetLabelTextColour(label, s[slot::textHighlightColour]);
  SetCaption(ui.lblmisc[4], game().gameStrings[slot::jackpotCaption]);
  v.blinkCount = 0;
  PlaySoundEffect(game().gameStrings[slot::soundFiles + 3], false);
  desk_.timers.jackpot.start();
  for (auto* button : ui.Candy) button->setEnabled(false);
  s[slot::jackpotPot] = s[slot::jackpotStartAmount];
  s[slot::jackpotPotTenths] = 0;
  if (v.featurePayout >= s[slot::jackpotLargest]) {
    s[slot::jackpotLargest] = v.featurePayout;
    s[slot::jackpotLargestSpin] = total;
  }
  AddSaturating(s[slot::jackpotCycleBets], s[slot::jackpotOpenCycleBets]);
  s[slot::jackpotOpenCycleBets] = 0;
  if (!AddChecked(s[slot::jackpotPaidTotal], v.featurePayout) || s[slot::jackpotPaidTotal] > s[slot::gameLimit]) {
    v.limitReached = kTrue;
    s[slot::jackpotPaidTotal] = s[slot::gameLimit];
  }
}

// Every bet line: its records priced and lit, the feature's factor, the
// statistics, the line's sum and the meter's tooltip.
void PrizeScoring::scoreLines(bool cheat) {
  DeskVariables& v = desk_.v;
  const SettingsArray& s = settings();
  QLabel* winMeter = desk_.ui.lblprizemeter[1];
  for (int line = 0; line <= s[slot::linesBetMinusOne]; ++line) {
    LineScore score = scoreRecords(line);
    v.lineFeatureBonus = 0;
    applyFeatureFactor(line, score);
    if (!cheat) countStatistics(line);
    // Moved on only after scoreRecords, which used the old count as the base for this line's label
    // places.
    v.wonPrizeLabelCount += std::min(v.lineWinCount[line], kMaxLineWinRecords);
    // The bonus counts as a win but has no record. Raising the count earlier could make
    // countStatistics read a record that was never filled for this line.
    if (v.lineFeatureBonus > 0) ++v.lineWinCount[line];
    v.linePrizeSum = clampToInt(v.linePrizeSum + v.lineFeatureBonus + score.prize);
    if (score.prize > 0) {
      const QColor highlight = gui::colourFromBgr(s[slot::prizeHighlightColour]);
      desk_.ui.shapes.pointerColours[2 * line] = highlight;
      desk_.ui.shapes.pointerColours[2 * line + 1] = highlight;
    }
    // Text is appended, so the tooltip must be emptied before scoring or the last spin's lines
    // stay in it.
    winMeter->setToolTip(winMeter->toolTip() + LinePrefix(line) + score.text);
  }
  desk_.update();
}

void PrizeScoring::startFlashing() {
  DeskVariables& v = desk_.v;
  if (v.linePrizeSum <= 0) return;
  const int speed = settings()[slot::prizeFlashSpeed];
  // Speeds 1, 2 and 3 give 1200, 800 and 400 ms; a speed below 1 gives 800.
  desk_.timers.Prizeflash.setInterval(speed < 1 ? 800 : 1600 - 400 * speed);
  desk_.timers.Prizeflash.start();
  v.prizeFlashLit = kTrue;
}

void PrizeScoring::showMultiplierCaption() {
  const SettingsArray& s = settings();
  if (substituteShown_) {
    SetCaption(desk_.ui.lblmisc[9], QStringLiteral("Substitute multiplier: %1X").arg(s[slot::substituteMultiplier]));
  } else if (naturalsShown_) {
    SetCaption(desk_.ui.lblmisc[9], QStringLiteral("Naturals multiplier : %1X").arg(s[slot::naturalsMultiplier]));
  }
}

void PrizeScoring::ScoreSpinResult() {
  DeskVariables& v = desk_.v;
  SettingsArray& s = game().gameSettings;
  const bool cheat = rulesContext().cheatPicture > 0;
  v.wonPrizeLabelCount = 0;
  v.scattersBelow = 0;
  v.linePrizeSum = 0;
  substituteShown_ = naturalsShown_ = false;
  if (cheat) v.lineWinCount[1] = v.lineWinCount[2] = 0;
  // Remembered so that only a limit first reached by these lines skips the played lines and the
  // jackpot draw.
  const bool limitBefore = v.limitReached == kTrue;
  scoreLines(cheat);
  startFlashing();
  // A statistic at the limit ends the spin's counting, as its payment ends the game.
  const bool statisticsLimit = v.limitReached == kTrue && !limitBefore;
  long long linePayment = static_cast<long long>(v.betMultiplier) * v.linePrizeSum;
  v.cheatPayment = 0;
  if (cheat) {
    // Keeps the cash within the limit: with a limit of 1000, cash of 950 and a win of 200, 50 is
    // paid. Cash already past the limit gives a negative amount, which becomes 0 below.
    linePayment = std::min<long long>(linePayment, static_cast<long long>(s[slot::gameLimit]) - v.cash);
    v.cheatPayment = clampToInt(std::max<long long>(0, linePayment));
  } else if (!statisticsLimit) {
    if (!AddChecked(s[slot::linesPlayedSum], s[slot::linesBetMinusOne] + 1)) {
      s[slot::linesPlayedSum] = s[slot::gameLimit];
      v.limitReached = kTrue;
    } else if (s[slot::jackpotEnabled] == 1) {
      drawJackpot();
    }
  }
  showMultiplierCaption();
  // A featurePayout above 0, such as a jackpot just drawn, goes to PayPrize in place of the line
  // payment; linePrizeSum stays in the desk's variables.
  if (v.featurePayout > 0) {
    desk_.payout().PayPrize(v.featurePayout);
  } else {
    desk_.payout().PayPrize(clampToInt(std::max<long long>(0, linePayment)));
  }
}

}  // namespace tavlero::screen
