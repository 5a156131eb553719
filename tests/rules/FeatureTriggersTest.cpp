/*
 * Checks when a pattern of F pictures starts, queues, replaces or drops free games, and a pattern
 * of G pictures free spins. The tests set trigger parameters on a design, write a window into its
 * reel strips, run spinAndTrigger on a RulesContext built on it, and read the outcome in the
 * counters and in the context's queues and hold marks. Context and counters carry over between the
 * spins of one test, which raises the game or spin number itself to stand for play in between. The
 * second index of the pending arrays is 0 for games and 2 for spins.
 */
#include "FeatureTestSupport.h"

#include <gtest/gtest.h>

using namespace tavlero;
using namespace tavlero::test;

namespace {

TEST(EvaluateFeatureTriggers, FreeGamesStartAndAcceptExtraPictures) {
  GameDefinition def = featureDesign();
  def.freeGamesParams[0][1] = 1;  // reels 1-2-3
  showWindow(def, "xxxxx", "FFFxF", "xxxxx");
  RulesContext ctx(def);
  FeatureCounters c;
  spinAndTrigger(ctx, c);
  EXPECT_EQ(c.freeGameNumber, 1);
  EXPECT_EQ(c.featureIsGames, kTrue);
  EXPECT_EQ(c.featureSet, 0);
  EXPECT_EQ(ctx.pendingCounts[0][0], 1);
  // Reel 5 shows F too, which does not block the games but lies outside the 1-2-3 pattern: its
  // stop is stored as -10 and its hold mark below is 0.
  const LineStopRecord expected{10, 10, 10, -10, -10, F, 1};
  EXPECT_EQ(ctx.pendingSequences[0][0][0], expected) << "held reels positive, the others negated";
  EXPECT_EQ(ctx.lineStops[0], expected) << "the feature line takes the running record";
  EXPECT_EQ(ctx.holdMarks, (ReelValues{F, F, F, 0, 0}));
}

TEST(EvaluateFeatureTriggers, FreeSpinPatternsMatchExactly) {
  // A row {1, 2} sets entry 1 of freeSpinsParams[0] to 2. The matched field lists the expected
  // hold marks: G on a reel the pattern needs, -G on an optional reel that shows G as well. For
  // GGxGG under {2, 1} the pair is on reels 4-5, so reels 1 and 2 get -G.
  struct Case {
    int parameter;
    int value;
    const char* middle;
    bool triggers;
    ReelValues matched;
  } cases[] = {
      {4, 1, "GGGxG", true, {G, G, G, 0, -G}},  // three on 1-2-3 with the optional reel 5
      {4, 1, "GGGxx", true, {G, G, G, 0, 0}},
      {4, 1, "GGGGx", false, {}},               // reel 4 is outside every pattern
      {1, 2, "xGxGx", true, {0, G, 0, G, 0}},   // any two
      {1, 2, "GxGxG", false, {}},               // any two means exactly two
      {7, 2, "GGxGG", true, {G, G, 0, G, G}},   // any four
      {5, 1, "GxGGG", true, {-G, 0, G, G, G}},
      {8, 1, "xGGGG", true, {0, G, G, G, G}},
      {2, 1, "GGxGG", true, {-G, -G, 0, G, G}},
      {2, 1, "GxxGG", true, {-G, 0, 0, G, G}},
  };
  for (const Case& t : cases) {
    GameDefinition def = featureDesign();
    def.freeSpinsParams[0][t.parameter] = t.value;
    showWindow(def, "xxxxx", t.middle, "xxxxx");
    RulesContext ctx(def);
    FeatureCounters c;
    spinAndTrigger(ctx, c);
    EXPECT_EQ(c.freeSpinNumber, t.triggers ? 1 : 0) << t.middle << " parameter " << t.parameter;
    if (!t.triggers) continue;
    EXPECT_EQ(c.featureIsGames, kFalse);
    EXPECT_EQ(ctx.holdMarks, t.matched) << t.middle;
    EXPECT_EQ(ctx.pendingCounts[0][2], 1);
  }
}

TEST(EvaluateFeatureTriggers, TheLaterContentionPlaceIsTestedFirst) {
  // F matches on reels 1-3 and G on reels 4-5 in the same window. The spins start, and entry 5 of
  // the games' parameters decides what becomes of the games: 0 replaces, 1 queues.
  for (const int gamesReset : {0, 1}) {
    GameDefinition def = featureDesign();
    def.freeGamesParams[0][1] = 1;
    def.freeGamesParams[0][5] = gamesReset;
    def.freeGamesParams[0][9] = 2;
    def.freeSpinsParams[0][2] = 1;  // a pair on reels 4-5
    showWindow(def, "xxxxx", "FFFGG", "xxxxx");
    RulesContext ctx(def);
    FeatureCounters c;
    spinAndTrigger(ctx, c);
    EXPECT_EQ(c.freeSpinNumber, 1) << "G holds the later place and starts";
    EXPECT_EQ(c.featureIsGames, kFalse);
    EXPECT_EQ(c.freeGameNumber, 0);
    if (gamesReset == 0) {
      EXPECT_EQ(ctx.pendingCounts[0][0], 0) << "a replacing trigger after a start is ignored";
      EXPECT_EQ(c.gamesQueued, kFalse);
    } else {
      EXPECT_EQ(c.gamesQueued, kTrue) << "a queueing trigger waits behind the new sequence";
      EXPECT_EQ(ctx.pendingCounts[0][0], 1);
      // The count is 1, yet the record is expected at index 1: index 0 is where a sequence that
      // starts at once is kept.
      EXPECT_EQ(ctx.pendingSequences[0][0][1][featurePictureField], F);
    }
  }
}

TEST(EvaluateFeatureTriggers, AReplacingTriggerCancelsTheOtherKind) {
  GameDefinition def = featureDesign();
  def.freeSpinsParams[0][1] = 1;   // a pair on reels 1-2
  def.freeGamesParams[0][2] = 1;   // three on reels 3-4-5, replacing
  showWindow(def, "xxxxx", "GGxxx", "xxxxx");
  RulesContext ctx(def);
  FeatureCounters c;
  spinAndTrigger(ctx, c);
  ASSERT_EQ(c.freeSpinNumber, 1);
  // Raised by hand, as spinAndTrigger does not advance a running sequence; 2 puts the next spin
  // inside it.
  c.freeSpinNumber = 2;
  showWindow(def, "xxxxx", "GGFFF", "xxxxx");
  spinAndTrigger(ctx, c);
  EXPECT_EQ(c.freeSpinNumber, 0);
  EXPECT_EQ(c.freeGameNumber, 1);
  EXPECT_EQ(c.sequenceStarted, kTrue);
  EXPECT_EQ(ctx.pendingCounts[0][2], 0);
  EXPECT_EQ(ctx.pendingSequences[0][2][0], LineStopRecord{}) << "the cancelled spins are cleared";
  EXPECT_EQ(ctx.pendingCounts[0][0], 1);
}

TEST(EvaluateFeatureTriggers, AMatchOverTheCumulativeLimitIsDropped) {
  GameDefinition def = featureDesign();
  def.freeGamesParams[0][1] = 1;
  def.freeGamesParams[0][5] = 1;  // queue
  def.freeGamesParams[0][9] = 2;
  showWindow(def, "xxxxx", "FFFxx", "xxxxx");
  RulesContext ctx(def);
  FeatureCounters c;
  spinAndTrigger(ctx, c);
  ASSERT_EQ(ctx.pendingCounts[0][0], 1);
  // One sequence is pending against a limit of 2, so this match still fits. The next would be a
  // third: the count stays 2 and gamesQueued, which tells of the latest spin only, turns false.
  c.freeGameNumber = 2;
  spinAndTrigger(ctx, c);
  EXPECT_EQ(c.gamesQueued, kTrue);
  EXPECT_EQ(ctx.pendingCounts[0][0], 2);
  EXPECT_EQ(ctx.pendingSequences[0][0][1][featurePictureField], F) << "queued behind the running one";
  c.freeGameNumber = 3;
  spinAndTrigger(ctx, c);
  EXPECT_EQ(c.gamesQueued, kFalse);
  EXPECT_EQ(ctx.pendingCounts[0][0], 2);
  EXPECT_EQ(ctx.substituteUsedForTrigger, (ReelFlags{}));
}

// A limit above the ten waiting places of a queue stops at ten.
TEST(EvaluateFeatureTriggers, ALargeLimitCannotOverrunTheQueue) {
  GameDefinition def = featureDesign();
  def.freeGamesParams[0][1] = 1;
  def.freeGamesParams[0][5] = 1;
  def.freeGamesParams[0][9] = 50;
  showWindow(def, "xxxxx", "FFFxx", "xxxxx");
  RulesContext ctx(def);
  FeatureCounters c;
  // Fifteen matches under a limit of 50 ask for more than ten places, so the size of the queue has
  // to stop the count.
  for (int spin = 1; spin <= 15; ++spin) {
    spinAndTrigger(ctx, c);
    c.freeGameNumber += 1;
  }
  EXPECT_EQ(ctx.pendingCounts[0][0], kMaxQueuedSequences);
  for (const LineStopRecord& record : ctx.pendingSequences[0][1])
    EXPECT_EQ(record, LineStopRecord{}) << "the next slot's queue is untouched";
}

TEST(EvaluateFeatureTriggers, ACheatSpinStartsNothing) {
  GameDefinition def = featureDesign();
  def.freeGamesParams[0][1] = 1;
  showWindow(def, "xxxxx", "FFFxx", "xxxxx");
  RulesContext ctx(def);
  ctx.cheatPicture = 3;
  FeatureCounters c;
  spinAndTrigger(ctx, c);
  EXPECT_EQ(c.freeGameNumber, 0);
  EXPECT_EQ(ctx.freeGamesCount, 0);
  EXPECT_EQ(ctx.pendingCounts[0][0], 0);
  EXPECT_EQ(ctx.lineStops[0], LineStopRecord{});
  ctx.cheatPicture = -3;
  spinAndTrigger(ctx, c);
  EXPECT_EQ(c.freeGameNumber, 1) << "once the cheat is off the same window triggers";
}

TEST(EvaluateFeatureTriggers, ASubstituteInAnotherWinDoesNotCountForTheFeature) {
  struct Case {
    const char* middle;
    int freeGames;
  } cases[] = {
      {"WAAFF", 0},  // W made the A win, so it is not an F
      {"WxxFF", 1},  // W stands in as the third F
  };
  for (const Case& t : cases) {
    GameDefinition def = featureDesign();
    // In WAAFF the W is used up as the third A and only two F remain; in WxxFF nothing else claims
    // it, so three reels count as F.
    def.freeGamesParams[0][1] = 2;  // any three reels
    def.substitutesFor[W][F] = kTrue;
    showWindow(def, "xxxxx", t.middle, "xxxxx");
    RulesContext ctx(def);
    FeatureCounters c;
    spinAndTrigger(ctx, c);
    EXPECT_EQ(c.freeGameNumber, t.freeGames) << t.middle;
  }
}

TEST(EvaluateFeatureTriggers, DuringFreeSpinsAPatternNeedingAHeldReelFails) {
  GameDefinition def = featureDesign();
  def.freeSpinsParams[0][1] = 1;
  // Queueing and a limit of 5 leave room for another sequence, so the refusal on the second spin
  // comes from reels 1 and 2 being held.
  def.freeSpinsParams[0][11] = 1;  // queue
  def.freeSpinsParams[0][15] = 5;
  showWindow(def, "xxxxx", "GGxxx", "xxxxx");
  RulesContext ctx(def);
  FeatureCounters c;
  spinAndTrigger(ctx, c);
  ASSERT_EQ(c.freeSpinNumber, 1);
  ASSERT_EQ(ctx.holdMarks, (ReelValues{G, G, 0, 0, 0}));
  c.freeSpinNumber = 2;
  spinAndTrigger(ctx, c);
  EXPECT_EQ(c.spinsQueued, kFalse);
  EXPECT_EQ(ctx.pendingCounts[0][2], 1);
  EXPECT_EQ(c.freeSpinNumber, 2);
}

}  // namespace
