#include "editors/PayRuleClicks.h"

#include "PictureDesigns.h"

#include <gtest/gtest.h>

using namespace tavlero;
using tavlero::testing::fiveReelDesign;
using tavlero::testing::stateFor;

TEST(PayRuleBoxes, RightToLeftRefusedWhileAMiddleThreesSubstituterCannotFollow) {
  GameDefinition def = fiveReelDesign(4);
  // Picture 4 on reels 2-4 pays middle threes only and substitutes for picture 2.
  def.prizeTable[4][presenceClassColumn] = 8;
  def.prizeTable[4][paysLeftToRightColumn] = 1;
  def.prizeTable[4][paysMiddleThreesColumn] = 1;
  def.substitutesFor[4][2] = kTrue;
  PictureWindowState state = stateFor(def, 2);
  EXPECT_EQ(SetPayRuleBox(state, def, 1, true).toStdString(),
            "A substituter neither paying \"any\" nor \"right to left\" cannot substitute pictures paying \"right to left\"");
  EXPECT_EQ(def.prizeTable[2][paysRightToLeftColumn], 0);
  def.prizeTable[4][paysRightToLeftColumn] = 1;
  EXPECT_TRUE(SetPayRuleBox(state, def, 1, true).isEmpty());
  EXPECT_EQ(def.prizeTable[2][paysRightToLeftColumn], 1);
  // Unticking now leaves the substituter paying a rule its picture does not.
  EXPECT_EQ(SetPayRuleBox(state, def, 1, false).toStdString(),
            "A substituter paying \"right to left\" cannot substitute pictures not paying \"right to left\"");
}

TEST(PayRuleBoxes, FourReelPicturesMiddleThreesAndAnyPosition) {
  GameDefinition def = fiveReelDesign(3);
  def.prizeTable[2][presenceClassColumn] = 13;
  PictureWindowState state = stateFor(def, 2);
  EXPECT_TRUE(SetPayRuleBox(state, def, 1, true).isEmpty());
  EXPECT_EQ(def.prizeTable[2][paysMiddleThreesColumn], 1);
  EXPECT_TRUE(SetPayRuleBox(state, def, 1, false).isEmpty());
  EXPECT_EQ(def.prizeTable[2][paysMiddleThreesColumn], 0);
  SetPayRuleBox(state, def, 1, true);
  EXPECT_TRUE(ChoosePayPosition(state, def, false).isEmpty());
  EXPECT_EQ(def.prizeTable[2][paysMiddleThreesColumn], 0);
  EXPECT_EQ(def.prizeTable[2][paysAnyPositionColumn], 1);
  EXPECT_FALSE(state.payBoxEnabled[1]);

  def.prizeTable[3][presenceClassColumn] = 15;
  state.picture = 3;
  ChoosePayPosition(state, def, true);
  SetPayRuleBox(state, def, 1, true);
  EXPECT_EQ(def.prizeTable[3][paysRightToLeftColumn], 1);
  EXPECT_TRUE(ChoosePayPosition(state, def, false).isEmpty());
  EXPECT_EQ(def.prizeTable[3][paysLeftToRightColumn], 0);
  EXPECT_EQ(def.prizeTable[3][paysRightToLeftColumn], 0);
  EXPECT_EQ(def.prizeTable[3][paysAnyPositionColumn], 1);
}

TEST(PayPosition, RefusalsKeepTheFlags) {
  GameDefinition def = fiveReelDesign(3);
  def.substitutesFor[1][2] = kTrue;
  PictureWindowState state = stateFor(def, 2);
  EXPECT_EQ(ChoosePayPosition(state, def, false).toStdString(),
            "A substituter paying one or more of \"left to right\", \"right to left\", \"middle threes\" cannot "
            "substitute a picture paying \"any\"");
  EXPECT_EQ(def.prizeTable[2][paysLeftToRightColumn], 1);
  EXPECT_EQ(def.prizeTable[2][paysAnyPositionColumn], 0);

  // Picture 3 pays any position and picture 2 substitutes for it.
  def.substitutesFor[1][2] = kFalse;
  def.prizeTable[2][paysLeftToRightColumn] = 0;
  def.prizeTable[2][paysAnyPositionColumn] = 1;
  def.prizeTable[3][paysLeftToRightColumn] = 0;
  def.prizeTable[3][paysAnyPositionColumn] = 1;
  def.substitutesFor[2][3] = kTrue;
  EXPECT_EQ(ChoosePayPosition(state, def, true).toStdString(),
            "A substituter paying \"left to right\" cannot substitute a picture paying \"any\"");
  EXPECT_EQ(def.prizeTable[2][paysAnyPositionColumn], 1);

  // A picture on reels 3-5 substituted by one that does not pay right to left.
  GameDefinition three = fiveReelDesign(3);
  three.prizeTable[2][presenceClassColumn] = 7;
  three.prizeTable[2][paysLeftToRightColumn] = 0;
  three.prizeTable[2][paysAnyPositionColumn] = 1;
  three.prizeTable[1][presenceClassColumn] = 7;
  three.substitutesFor[1][2] = kTrue;
  PictureWindowState seven = stateFor(three, 2);
  EXPECT_EQ(ChoosePayPosition(seven, three, true).toStdString(),
            "The substituter of this picture must pay \"right to left\"");
  three.prizeTable[1][paysRightToLeftColumn] = 1;
  EXPECT_TRUE(ChoosePayPosition(seven, three, true).isEmpty());
  EXPECT_EQ(three.prizeTable[2][paysRightToLeftColumn], 1) << "reels 3-5 pay from the right";
}
