/*
 * Checks how free games and free spins carry over from one spin to the next: which reels stay held
 * and at what stop, which sequence follows one that is played out, and which factors and
 * substitutes apply meanwhile. Some tests bring about a real trigger with spinAndTrigger, which
 * leaves the stops, hold marks and waiting sequences in the context and the counters in
 * FeatureCounters; the call under test starts from there. Others write that state by hand.
 */
#include "FeatureTestSupport.h"
#include "rules/FeatureFactors.h"
#include "rules/FeatureSequences.h"

#include <gtest/gtest.h>

using namespace tavlero;
using namespace tavlero::test;

namespace {

// Free spins of G held on reels 1-3 of the middle line, triggered at stop 10
// turning down.
struct HeldSpins {
  // The design is declared before the context because members are initialised in this order and
  // the context is built from it.
  GameDefinition def = featureDesign();
  RulesContext ctx{def};
  FeatureCounters c;

  HeldSpins() {
    def.freeSpinsParams[0][4] = 1;
    showWindow(def, "xxxxx", "GGGxx", "xxxxx");
    // The design was changed after the context had been built, so its tables are refreshed before
    // the spin.
    ctx.refreshTables();
    spinAndTrigger(ctx, c);
  }
};

TEST(StepFeatureReels, HeldReelsShowTheTriggerWindow) {
  HeldSpins spins;
  RulesContext& ctx = spins.ctx;
  ASSERT_EQ(spins.c.freeSpinNumber, 1);
  const HeldCellStops cells = StepFeatureReels(ctx, kFalse);
  EXPECT_EQ(ctx.reelHeld, (ReelFlags{kTrue, kTrue, kTrue, kFalse, kFalse}));
  EXPECT_EQ(ctx.lineStops[0][0], 10) << "same direction: the stored stop stays";
  EXPECT_EQ(ctx.reelStops[0], 10);
  EXPECT_EQ(cells[0], (std::array<int, 4>{7, 10, 9, 8}));
  EXPECT_EQ(cells[3], (std::array<int, 4>{})) << "turning reels get no cells";
  EXPECT_EQ(ctx.lineStops[0][3], 10) << "a turning reel takes its stop at the trigger";
}

// Turning the other way, the window is read from its other end, so the stored stop moves from 10
// to 8 while the cells stay at stops 7 to 10. Without the move, the held reels would be scored on
// pictures other than those they show.
TEST(StepFeatureReels, ADirectionChangeMovesTheStoredStopsTwoStops) {
  HeldSpins spins;
  RulesContext& ctx = spins.ctx;
  // The new direction is set in the context and also announced by the kTrue passed to the call.
  ctx.spinDirection = -1;
  const HeldCellStops cells = StepFeatureReels(ctx, kTrue);
  EXPECT_EQ(ctx.lineStops[0][0], 8);
  EXPECT_EQ(ctx.reelStops[0], 8);
  EXPECT_EQ(ctx.reelHeld[0], kTrue);
  EXPECT_EQ(ctx.reelLastDirection[0], -1);
  EXPECT_EQ(cells[0], (std::array<int, 4>{7, 10, 9, 8}));
  // The held reels still show G on the middle line when the spin is scored.
  LineWinCounts counts{};
  LineWins wins{};
  EvaluateSpinPrizes(ctx, counts, wins);
  EXPECT_EQ(ctx.windowLinePictures[0][0], G);
  EXPECT_EQ(ctx.windowLinePictures[0][2], G);
}

TEST(StepFeatureReels, HeldReelsOnTheTopLineKeepTheirCell) {
  GameDefinition def = featureDesign();
  // Two lines are bet, so the top line, index 1, takes part and can trigger.
  def.gameSettings[slot::linesBetMinusOne] = 1;
  def.freeSpinsParams[0][1] = 1;
  showWindow(def, "GGxxx", "xxxxx", "xxxxx");
  RulesContext ctx(def);
  FeatureCounters c;
  spinAndTrigger(ctx, c);
  ASSERT_EQ(ctx.featureLine, 1);
  StepFeatureReels(ctx, kFalse);
  EXPECT_EQ(ctx.reelHeld, (ReelFlags{kTrue, kTrue, kFalse, kFalse, kFalse}));
  EXPECT_EQ(ctx.reelStops[0], 9) << "the stop moves by the top line's offset";
  LineWinCounts counts{};
  LineWins wins{};
  EvaluateSpinPrizes(ctx, counts, wins);
  EXPECT_EQ(ctx.windowRow0[0], G) << "row 0 shows the stored stop";
  EXPECT_EQ(ctx.windowLinePictures[1][0], G);
}

// Two sequences of free-spins slot A on the top line: the first runs, the
// second waits; when the first is played out the second takes its place.
TEST(NextFeatureSequence, TheNextWaitingSequenceMovesToTheFront) {
  GameDefinition def = featureDesign();
  def.gameSettings[slot::linesBetMinusOne] = 1;
  def.featurePictures = {0, 0, G, 0};
  def.featurePictureOrder = {G, 0, 0, 0};
  def.featurePictureSlotsUsed = 1;
  def.freeSpinsParams[0][1] = 1;   // pair on reels 1-2
  def.freeSpinsParams[0][2] = 1;   // pair on reels 4-5
  def.freeSpinsParams[0][11] = 1;  // queue
  def.freeSpinsParams[0][15] = 3;
  showWindow(def, "GGxxx", "xxxxx", "xxxxx");
  RulesContext ctx(def);
  FeatureCounters c;
  spinAndTrigger(ctx, c);
  ASSERT_EQ(c.freeSpinNumber, 1);
  // The first sequence is already under way when the second trigger comes, so the new one has to
  // wait.
  c.freeSpinNumber = 2;
  showWindow(def, "GGxGG", "xxxxx", "xxxxx");
  spinAndTrigger(ctx, c);
  ASSERT_EQ(c.spinsQueued, kTrue);
  // The count includes the running sequence: it sits at place 0 and the waiting one at place 1.
  ASSERT_EQ(ctx.pendingCounts[1][2], 2);

  // The held reels of the waiting sequence now show a substitute for G.
  def.substitutesFor[W][G] = kTrue;
  def.reelStrips[3][10] = W;
  // Starts with the wrong value on purpose, so the kFalse checked below must have been written by
  // the call.
  Flag featureIsGames = kTrue;
  // The result is kTrue only when no sequence is left to run; here the waiting one takes over.
  const Flag none = NextFeatureSequence(ctx, c.featureSet, c.freeGameNumber, c.freeSpinNumber, featureIsGames);
  EXPECT_EQ(none, kFalse);
  EXPECT_EQ(ctx.pendingCounts[1][2], 1);
  // Held reels keep a positive stop and turning reels a negative one, so reels 4 and 5 are held
  // here. The feature picture follows the five stops.
  EXPECT_EQ(ctx.lineStops[1], (LineStopRecord{-10, -10, -10, 10, 10, G, 1}));
  EXPECT_EQ(ctx.pendingSequences[1][2][1], LineStopRecord{});
  EXPECT_EQ(ctx.featureLine, 1);
  EXPECT_EQ(c.freeSpinNumber, 1);
  EXPECT_EQ(featureIsGames, kFalse);
  EXPECT_EQ(ctx.holdMarks, (ReelValues{0, 0, 0, G, G})) << "a substitute on the line cell keeps the hold";
}

TEST(NextFeatureSequence, WithNothingQueuedEverythingIsReset) {
  GameDefinition def = featureDesign();
  RulesContext ctx(def);
  ctx.holdMarks = {F, F, F, 0, 0};
  ctx.featureLine = 2;
  ctx.lineStops[2] = {3, 4, 5, -6, -7, F, 1};
  ctx.featureSubstituteLines = {kTrue, kTrue, kTrue};
  ctx.freeGamesCount = 10;
  ctx.runningFeatureIsGames = kTrue;
  ctx.pendingCounts[2][0] = 1;
  ctx.pendingSequences[2][0][0] = ctx.lineStops[2];
  int featureSet = 0, freeGameNumber = 11, freeSpinNumber = 0;
  Flag featureIsGames = kTrue;
  EXPECT_EQ(NextFeatureSequence(ctx, featureSet, freeGameNumber, freeSpinNumber, featureIsGames), kTrue);
  EXPECT_EQ(freeGameNumber, 0);
  EXPECT_EQ(ctx.freeGamesCount, 0);
  EXPECT_EQ(ctx.featureLine, 0);
  EXPECT_EQ(ctx.holdMarks, ReelValues{});
  EXPECT_EQ(ctx.featureSubstituteLines, (std::array<Flag, kBetLines>{}));
  for (int line = 0; line < kBetLines; ++line) {
    EXPECT_EQ(ctx.lineStops[line], LineStopRecord{});
    EXPECT_EQ(ctx.pendingCounts[line], (std::array<int, kFeatureSlots>{}));
    for (const auto& slot : ctx.pendingSequences[line])
      for (const LineStopRecord& place : slot) EXPECT_EQ(place, LineStopRecord{});
  }
}

// The slot is found from the picture stored with the running line, and the two counters tell
// whether games or spins are running. With both counters at 0, the neutral pair of multiplier 1
// and bonus 0 comes back even though the picture owns a slot.
TEST(RunningFeatureFactors, TheRunningSlotSetsTheFactors) {
  GameDefinition def = featureDesign();
  def.featurePictures = {F, Y, G, 0};
  def.freeGamesParams[0][6] = 2;
  def.freeGamesParams[0][7] = 5;
  def.freeGamesParams[1][6] = 0;  // a multiplier of 0 would take the prizes away
  def.freeGamesParams[1][7] = 1;
  def.freeSpinsParams[0][12] = 3;
  def.freeSpinsParams[0][13] = 4;
  RulesContext ctx(def);
  ctx.featureLine = 1;
  const struct {
    int picture;
    int freeGame;
    int freeSpin;
    int multiplier;
    int bonus;
  } cases[] = {
      {F, 3, 0, 2, 5},  // free games of slot A
      {Y, 3, 0, 1, 1},  // slot B
      {G, 0, 2, 3, 4},  // free spins of slot A
      {G, 0, 0, 1, 0},  // nothing runs
  };
  for (const auto& c : cases) {
    ctx.lineStops[1][featurePictureField] = c.picture;
    const FeatureFactors factors = RunningFeatureFactors(ctx, c.freeGame, c.freeSpin);
    EXPECT_EQ(factors.winMultiplier, c.multiplier) << c.picture;
    EXPECT_EQ(factors.noWinBonus, c.bonus) << c.picture;
  }
}

// On the line of a running sequence whose trigger counted a substitute, a
// substitute on a held reel is scored as the held picture.
TEST(EvaluateSpinPrizes, ASubstituteOnAHeldReelStaysTheFeaturePicture) {
  // Both flag values run on the same window: the hold marks alone do not fix the position, the
  // line's substitute flag must be set too. The window itself still reports W as read in either
  // case.
  for (const Flag counted : {kTrue, kFalse}) {
    GameDefinition def = featureDesign();
    def.substitutesFor[W][G] = kTrue;
    showWindow(def, "xxxxx", "WGxxx", "xxxxx");
    RulesContext ctx(def);
    ctx.holdMarks = {G, G, 0, 0, 0};
    ctx.featureSubstituteLines[0] = counted;
    spinAt(ctx);
    EXPECT_EQ(ctx.windowLinePictures[0][0], W);
    EXPECT_EQ(ctx.fixedPositions[0], counted);
    if (counted == kTrue) {
      EXPECT_EQ(ctx.linePictures[0], G);
    }
    EXPECT_EQ(ctx.unheldLinePictures[0][2], X) << "reels without a hold mark are noted as read";
  }
}

}  // namespace
