#pragma once
// A small machine for the play-rules tests, and helpers that put chosen
// pictures in the visible window and print win records as short text.
//
// Pictures (letter: number, rules, prizes for 5/4/3/2/1 of a kind):
//   A 1 left to right               500 100 25 5 1
//   B 2 left and right to left      200  50 10 3 1
//   C 3 any position                100  20  5 2 0
//   D 4 middle threes                80  16  4 2 0
//   S 5 scatter, left to right       50  10  3 1 0
//   W 6 substitute for A, no prizes
//   x 7 filler, no prizes
//   y 8 five of a kind only            7
//   F 9, G 10: feature pictures, no prizes
// All wins pay, substitute multiplier 2, one line bet.

#include "rules/RulesContext.h"
#include "rules/SpinEvaluation.h"
#include "store/SettingSlots.h"

#include <string>

namespace tavlero::test {

enum Picture : int { A = 1, B, C, D, S, W, X, Y, F, G };
constexpr const char* kLetters = "?ABCDSWxyFGHIJK";

inline int pictureOf(char letter) {
  for (int p = 1; p <= kMaxPictures; ++p)
    if (kLetters[p] == letter) return p;
  return 0;
}

inline void setPrizes(GameDefinition& def, int p, std::initializer_list<int> fiveToOne) {
  int column = fiveOfAKindColumn;
  for (int prize : fiveToOne) def.prizeTable[p][column++] = prize;
}

inline void recountReels(GameDefinition& def) {
  for (int r = 1; r <= kReels; ++r) {
    def.reelPictureCounts[r].fill(0);
    for (int stop = 1; stop <= kStops; ++stop) ++def.reelPictureCounts[r][def.reelStrips[r - 1][stop]];
  }
}

// Shows three rows at `stop` for a downward spin: the top row at the stop,
// the middle row one below, the bottom row two below.
inline void showWindow(GameDefinition& def, const char* top, const char* middle, const char* bottom,
                       int stop = 10) {
  auto wrap = [](int s) { return (s + kStops - 1) % kStops + 1; };
  for (int r = 0; r < kReels; ++r) {
    def.reelStrips[r][wrap(stop)] = pictureOf(top[r]);
    def.reelStrips[r][wrap(stop - 1)] = pictureOf(middle[r]);
    def.reelStrips[r][wrap(stop - 2)] = pictureOf(bottom[r]);
  }
  recountReels(def);
}

inline GameDefinition testDesign() {
  GameDefinition def;
  def.pictureCount = 10;
  def.auxPictureCount = 10;
  setPrizes(def, A, {500, 100, 25, 5, 1});
  setPrizes(def, B, {200, 50, 10, 3, 1});
  setPrizes(def, C, {100, 20, 5, 2, 0});
  setPrizes(def, D, {80, 16, 4, 2, 0});
  setPrizes(def, S, {50, 10, 3, 1, 0});
  setPrizes(def, Y, {7, 0, 0, 0, 0});
  for (int p : {A, B, C, D, S}) def.prizeTable[p][paysLeftToRightColumn] = 1;
  def.prizeTable[B][paysRightToLeftColumn] = 1;
  def.prizeTable[C][paysAnyPositionColumn] = 1;
  def.prizeTable[D][paysMiddleThreesColumn] = 1;
  def.prizeTable[S][scatterColumn] = 1;
  def.substitutesFor[W][A] = kTrue;
  for (int p = 1; p <= kMaxPictures; ++p)
    for (int r = 1; r <= kReels; ++r) def.substituteReels[p][r] = kTrue;
  for (int r = 0; r < kReels; ++r) {
    for (int stop = 1; stop <= kStops; ++stop) def.reelStrips[r][stop] = X;
    def.reelStrips[r][20] = W;  // every reel carries the substitute somewhere
  }
  recountReels(def);
  def.gameSettings[slot::substituteMultiplier] = 2;
  def.gameSettings[slot::naturalsMultiplier] = 0;
  def.gameSettings[slot::allWinsPay] = 1;
  def.gameSettings[slot::linesBetMinusOne] = 0;
  return def;
}

struct Spin {
  LineWinCounts counts{};
  LineWins wins{};
};

// Every reel stopped at `stop` turning in `direction`.
inline Spin spinAt(RulesContext& ctx, int stop = 10, int direction = 1) {
  ctx.refreshTables();
  ctx.reelStops.fill(stop);
  ctx.spinDirection = direction;
  ctx.reelLastDirection.fill(direction);
  Spin spin;
  EvaluateSpinPrizes(ctx, spin.counts, spin.wins);
  return spin;
}

// "A8*m": picture A, column 8, a substitute took part (*), multiplier mark (m).
inline std::string describeLine(const Spin& spin, int line) {
  std::string text;
  for (int e = 1; e <= spin.counts[line]; ++e) {
    const WinRecord& record = spin.wins[line][e];
    if (!text.empty()) text += ' ';
    text += kLetters[record[winPictureField]];
    text += std::to_string(record[prizeColumnField]);
    if (record[substituteTookPartField] == 1) text += '*';
    if (record[multiplierMarkField] == 1) text += 'm';
  }
  return text;
}

}  // namespace tavlero::test
