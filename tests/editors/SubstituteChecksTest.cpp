/*
 * Checks when one picture may substitute for another, and what a click or a reel mark then
 * changes. The tests start from a ready five-reel design, bend it to the case in hand and build
 * the window state for the picture being edited. The links live in the definition as
 * substitutesFor[substituter][substituted], while the state holds the count and the enabled boxes,
 * so both are looked at after a call. Prizes have to be made to fit before a pick, or the range
 * rule would refuse it.
 */
#include "editors/SubstituteChecks.h"

#include "PictureDesigns.h"

#include <gtest/gtest.h>

using namespace tavlero;
using tavlero::testing::fiveReelDesign;
using tavlero::testing::stateFor;

namespace {

// p substitutes for q within the prize range: q's prize <= p's <= q's prize for one more.
void fitPrizes(GameDefinition& def, int p, int q) {
  // Equal prizes meet the lower bound exactly. The five of a kind column is not copied and keeps
  // the design's value.
  for (int c = fourOfAKindColumn; c <= oneOfAKindColumn; ++c) def.prizeTable[p][c] = def.prizeTable[q][c];
}

}  // namespace

// PickSubstitute is a toggle: the same call with the same picture first makes the link and then
// removes it.
TEST(SubstitutePicking, SwitchingOnAndOffKeepsTheMarksAndBoxes) {
  GameDefinition def = fiveReelDesign(5);
  // Set before stateFor, so the state is built from a design where picture 2 has no stops on reel
  // 5.
  def.reelPictureCounts[5][2] = 0;
  PictureWindowState state = stateFor(def, 2);
  fitPrizes(def, 2, 4);
  // Cleared beforehand so that the last check can tell that switching off sets it back to kTrue.
  def.substituteReels[4][3] = kFalse;
  SubstituteClick on = PickSubstitute(state, def, 4);
  EXPECT_TRUE(on.switchedOn) << on.refusal.toStdString();
  EXPECT_EQ(def.substitutesFor[2][4], kTrue);
  EXPECT_EQ(state.substitutedCount, 1);
  EXPECT_FALSE(state.payBoxEnabled[0]);
  // The boxes count from 0 and the reels from 1, so the last entry is reel 5.
  EXPECT_EQ(state.reelBoxEnabled, (std::array<bool, 5>{true, true, true, true, false})) << "no stops on reel 5";

  SubstituteClick off = PickSubstitute(state, def, 4);
  EXPECT_TRUE(off.switchedOff);
  EXPECT_EQ(def.substitutesFor[2][4], kFalse);
  EXPECT_EQ(state.substitutedCount, 0);
  EXPECT_EQ(state.reelBoxEnabled, (std::array<bool, 5>{}));
  EXPECT_EQ(def.substituteReels[4][3], kTrue) << "the picture substituted no more takes part on every reel";
}

// Each case starts from a pair that fits and then breaks it, and the exact refusal text shows
// which rule answered. The order of the rules is part of what is tested, so moving a check in
// PickSubstitute can change the text a case expects.
TEST(SubstitutePicking, TheFirstFailingRuleIsShownAndNothingChanges) {
  const QString substituted = "Cannot use a substituted picture as a new substituter";
  const QString secondSubstituter = "Sorry, No picture will have more than 1 substituter";
  const QString scatter = "A scatter may not be used as a substituter";
  const QString any = "A substituter paying \"left to right\" cannot substitute a picture paying \"any\"";
  const QString middle =
      "A substituter neither paying \"any\" nor \"middle threes\" cannot substitute pictures paying \"middle threes\"";
  const QString rightToLeft =
      "A substituter neither paying \"any\" nor \"right to left\" cannot substitute pictures paying \"right to left\"";
  const QString range = "Prizes of substituted picture not in correct range";
  const QString four = "Sorry - Cannot use more than 4 substituters";
  const QString used = "This picture is already used as a substituter";

  struct Case {
    const char* what;
    void (*arrange)(GameDefinition&);
    QString refusal;
  };
  // p = 3 substitutes for q = 7 in a design of 8 pictures.
  const Case cases[] = {
      {"p has a substituter", [](GameDefinition& d) { d.substitutesFor[1][3] = kTrue; }, substituted},
      {"q has a substituter", [](GameDefinition& d) { d.substitutesFor[2][7] = kTrue; }, secondSubstituter},
      {"lowest g decides: g 1 gives rule 2 before g 2 gives rule 1",
       [](GameDefinition& d) {
         // At g = 1 picture 7 already has a substituter; at g = 2 picture 3 is itself substituted.
         // Testing the first rule for every g before the second rule would give the other text.
         d.substitutesFor[1][7] = kTrue;
         d.substitutesFor[2][3] = kTrue;
       },
       secondSubstituter},
      {"q is a scatter", [](GameDefinition& d) { d.prizeTable[7][scatterColumn] = 1; }, scatter},
      {"q pays any position", [](GameDefinition& d) { d.prizeTable[7][paysAnyPositionColumn] = 1; }, any},
      {"q pays middle threes", [](GameDefinition& d) { d.prizeTable[7][paysMiddleThreesColumn] = 1; }, middle},
      {"q pays right to left", [](GameDefinition& d) { d.prizeTable[7][paysRightToLeftColumn] = 1; }, rightToLeft},
      {"p's four of a kind above q's five", [](GameDefinition& d) { d.prizeTable[3][fourOfAKindColumn] = 2000; },
       range},
      {"p's three below q's", [](GameDefinition& d) { d.prizeTable[3][threeOfAKindColumn] = 1; }, range},
      {"four other substituters",
       [](GameDefinition& d) {
         // Pictures 1, 2, 4 and 5 are the four substituters, so picture 3 would be the fifth.
         // Substituters are counted here, not the pictures they replace.
         d.substitutesFor[1][8] = kTrue;
         d.substitutesFor[2][6] = kTrue;
         d.substitutesFor[4][8] = kTrue;
         d.substitutesFor[5][6] = kTrue;
       },
       four},
      {"q substitutes for another", [](GameDefinition& d) { d.substitutesFor[7][8] = kTrue; }, used},
  };
  for (const Case& c : cases) {
    GameDefinition def = fiveReelDesign(8);
    // This has to come before arrange, which would otherwise have its prize changes to picture 3
    // overwritten and the range cases lost.
    fitPrizes(def, 3, 7);
    c.arrange(def);
    // Copied after arrange, so a difference found below can only come from the pick.
    const GameDefinition before = def;
    PictureWindowState state = stateFor(def, 3);
    const SubstituteClick click = PickSubstitute(state, def, 7);
    EXPECT_EQ(click.refusal.toStdString(), c.refusal.toStdString()) << c.what;
    EXPECT_FALSE(click.switchedOn) << c.what;
    EXPECT_EQ(def.substitutesFor, before.substitutesFor) << c.what;
    EXPECT_EQ(state.substitutedCount, 0) << c.what;
  }
}

TEST(SubstitutePicking, OneOfFourSubstitutersMayAddMore) {
  GameDefinition def = fiveReelDesign(10);
  // Links 1 to 6, 2 to 7 and 4 to 9; with 3 to 5 on the next line there are four substituters.
  for (int s : {1, 2, 4}) def.substitutesFor[s][s + 5] = kTrue;
  def.substitutesFor[3][5] = kTrue;
  fitPrizes(def, 3, 10);
  PictureWindowState state = stateFor(def, 3);
  state.substitutedCount = 1;
  EXPECT_TRUE(PickSubstitute(state, def, 10).switchedOn) << "p does not count itself";
  state.picture = 8;
  fitPrizes(def, 8, 10);
  // Picture 3 still substitutes for 5 and so still counts as the fourth. Only its link to 10 goes,
  // because otherwise picture 10 would already have a substituter and another rule could answer
  // first.
  def.substitutesFor[3][10] = kFalse;
  EXPECT_EQ(PickSubstitute(state, def, 10).refusal.toStdString(), "Sorry - Cannot use more than 4 substituters");
}

TEST(SubstitutePicking, OneReelPictureNeedsItsSinglePrizeBetweenTheSubstitutedOnesAndPair) {
  GameDefinition def = fiveReelDesign(4);
  def.prizeTable[2][presenceClassColumn] = 1;
  def.prizeTable[4][oneOfAKindColumn] = 1;
  def.prizeTable[4][twoOfAKindColumn] = 3;
  // The values lie on and just outside both limits: picture 4 pays 1 for a single and 3 for a
  // pair, so 1 and 3 pass while 0 and 4 fail.
  for (int x1 : {0, 1, 3, 4}) {
    def.prizeTable[2][oneOfAKindColumn] = x1;
    // A link left from the round before would turn this click into switching off.
    def.substitutesFor[2][4] = kFalse;
    PictureWindowState state = stateFor(def, 2);
    const bool inRange = x1 >= 1 && x1 <= 3;
    EXPECT_EQ(PickSubstitute(state, def, 4).switchedOn, inRange) << x1;
  }
}

TEST(CheckSubstitutePrizeRange, ComparesOnlyTheCountsBothCanPay) {
  GameDefinition def = fiveReelDesign(3);
  // The substituted picture 3 stands on one reel: only its X1 counts.
  def.prizeTable[3][presenceClassColumn] = 1;
  def.prizeTable[3][oneOfAKindColumn] = 2;
  def.prizeTable[3][twoOfAKindColumn] = 4;
  def.prizeTable[1][oneOfAKindColumn] = 2;
  // A pair prize of 50 lies far above the other's 4, yet the check passes because a picture on one
  // reel can never make a pair.
  def.prizeTable[1][twoOfAKindColumn] = 50;
  EXPECT_TRUE(CheckSubstitutePrizeRange(def, 1, 3, FirstPayableColumn(0)));
  // 1 is now below the substituted picture's 2, so the lower bound fails.
  def.prizeTable[1][oneOfAKindColumn] = 1;
  EXPECT_FALSE(CheckSubstitutePrizeRange(def, 1, 3, FirstPayableColumn(0)));

  // A three-reel substituted picture: X4 of the five-reel substituter is free.
  def.prizeTable[3][presenceClassColumn] = 7;
  def.prizeTable[3][threeOfAKindColumn] = 10;
  def.prizeTable[3][twoOfAKindColumn] = 2;
  def.prizeTable[3][oneOfAKindColumn] = 0;
  def.prizeTable[1][twoOfAKindColumn] = 2;
  def.prizeTable[1][oneOfAKindColumn] = 0;
  // 5000 would break a range for four of a kind, but a picture on three reels has no such prize to
  // compare with.
  def.prizeTable[1][fourOfAKindColumn] = 5000;
  EXPECT_TRUE(CheckSubstitutePrizeRange(def, 1, 3, FirstPayableColumn(0)));
  // The pair may lie between the other's pair and its three, 2 to 10, so 2 passed above and 11
  // fails.
  def.prizeTable[1][twoOfAKindColumn] = 11;
  EXPECT_FALSE(CheckSubstitutePrizeRange(def, 1, 3, FirstPayableColumn(0))) << "pair above the other's three";
}

TEST(IsScatterEligible, NeedsTheMarkEqualStopsAndNoSubstitution) {
  GameDefinition def = fiveReelDesign(4);
  // Index 0 is no reel: it holds the mark that the reel configuration gives, without which the
  // picture is not eligible.
  def.substituteReels[2][0] = kTrue;
  PictureWindowState state = stateFor(def, 2);
  EXPECT_TRUE(IsScatterEligible(state, def));
  // Equal stops alone are not enough, since 1 and 4 on each reel pass but 3 does not.
  const struct { std::array<int, 5> stops; bool eligible; } combos[] = {
      {{1, 1, 1, 1, 1}, true}, {{4, 4, 4, 4, 4}, true}, {{2, 2, 2, 2, 1}, false}, {{3, 3, 3, 3, 3}, false}};
  for (const auto& c : combos) {
    // The counts are changed in the state and not in the definition, so the check must read the
    // state's own copy.
    for (int r = 1; r <= 5; ++r) state.reels.counts[2][r] = c.stops[r - 1];
    EXPECT_EQ(IsScatterEligible(state, def), c.eligible) << c.stops[0];
  }
  for (int r = 1; r <= 5; ++r) state.reels.counts[2][r] = 2;
  def.substitutesFor[2][3] = kTrue;
  EXPECT_FALSE(IsScatterEligible(state, def));
  // The state was built before the link was made, so the call itself has brought the count up to
  // date, even though its answer is false.
  EXPECT_EQ(state.substitutedCount, 1);
  def.substitutesFor[2][3] = kFalse;
  // The other direction: picture 2 is now the one being substituted, and that rules it out as
  // well.
  def.substitutesFor[4][2] = kTrue;
  EXPECT_FALSE(IsScatterEligible(state, def));
  def.substitutesFor[4][2] = kFalse;
  def.substituteReels[2][0] = kFalse;
  EXPECT_FALSE(IsScatterEligible(state, def)) << "not marked by the reel configuration";
}

TEST(SetSubstituteReel, TheLastReelWithStopsStaysAndOthersFollowTheSubstituter) {
  GameDefinition def = fiveReelDesign(4);
  for (int r : {1, 2, 3}) def.reelPictureCounts[r][2] = 0;  // picture 2 stands on reels 4 and 5
  def.substitutesFor[2][3] = kTrue;
  PictureWindowState state = stateFor(def, 2);
  // Allowed because picture 2 still has stops on reel 5. Picture 4 has no link to it and keeps its
  // own mark.
  EXPECT_TRUE(SetSubstituteReel(state, def, 4, false));
  EXPECT_EQ(def.substituteReels[2][4], kFalse);
  EXPECT_EQ(def.substituteReels[3][4], kFalse) << "the substituted picture follows";
  EXPECT_EQ(def.substituteReels[4][4], kTrue);
  // Reels 1 to 3 do not help here, since picture 2 has no stops on them. The refusal shows in the
  // return value, and the mark stays.
  EXPECT_FALSE(SetSubstituteReel(state, def, 5, false)) << "reel 5 is the last with stops";
  EXPECT_EQ(def.substituteReels[2][5], kTrue);
  EXPECT_TRUE(SetSubstituteReel(state, def, 4, true));
  EXPECT_EQ(def.substituteReels[3][4], kTrue);
}
