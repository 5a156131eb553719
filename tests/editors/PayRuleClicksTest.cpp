/*
 * Clicks on a picture's pay-rule controls are tried against designs in which one picture may
 * substitute for another. The functions under test return an empty string when the click is taken,
 * with the picture's flags in prizeTable changed, and otherwise the message of the refusal, with
 * the flags kept. A test starts from fiveReelDesign(), alters the flags it needs and has
 * stateFor() pick the edited picture. The first three tests walk through sequences of clicks,
 * while kPayRefusals holds single clicks that run once with the substitution and once without it,
 * so a new substitution row must suit both runs.
 */
#include "editors/PayRuleClicks.h"
#include "editors/ScatterPrizes.h"

#include "PictureDesigns.h"

#include <gtest/gtest.h>

using namespace tavlero;
using tavlero::testing::fiveReelDesign;
using tavlero::testing::stateFor;

// A substituter and its picture have to agree on "right to left". With 4 substituting for 2,
// picture 4 must get the flag first and picture 2 second; once both have it, picture 2 cannot drop
// it while 4 still pays it.
TEST(PayRuleBoxes, RightToLeftRefusedWhileAMiddleThreesSubstituterCannotFollow) {
  GameDefinition def = fiveReelDesign(4);
  // Picture 4 on reels 2-4 pays middle threes only and substitutes for picture 2.
  def.prizeTable[4][presenceClassColumn] = 8;
  // Already 1 from fiveReelDesign(); repeated so that the substituter's three positional flags can
  // be read together, right to left being the one left at 0.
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

// The meaning of box 1 depends on the reels: for class 13 (reels 1-4) it sets middle threes, for
// class 15 (reels 1-2-4-5) right to left. No picture substitutes here, so nothing stands in the
// way of the clicks.
TEST(PayRuleBoxes, FourReelPicturesMiddleThreesAndAnyPosition) {
  GameDefinition def = fiveReelDesign(3);
  def.prizeTable[2][presenceClassColumn] = 13;
  PictureWindowState state = stateFor(def, 2);
  EXPECT_TRUE(SetPayRuleBox(state, def, 1, true).isEmpty());
  EXPECT_EQ(def.prizeTable[2][paysMiddleThreesColumn], 1);
  EXPECT_TRUE(SetPayRuleBox(state, def, 1, false).isEmpty());
  EXPECT_EQ(def.prizeTable[2][paysMiddleThreesColumn], 0);
  SetPayRuleBox(state, def, 1, true);
  // Choosing "any position" drops the positional rules: the middle threes flag ticked one line
  // earlier goes back to 0 and box 1 is disabled.
  EXPECT_TRUE(ChoosePayPosition(state, def, false).isEmpty());
  EXPECT_EQ(def.prizeTable[2][paysMiddleThreesColumn], 0);
  EXPECT_EQ(def.prizeTable[2][paysAnyPositionColumn], 1);
  EXPECT_FALSE(state.payBoxEnabled[1]);

  def.prizeTable[3][presenceClassColumn] = 15;
  // The same state is pointed at another picture, so the calls below work on row 3 of the table
  // and leave row 2 as it was.
  state.picture = 3;
  ChoosePayPosition(state, def, true);
  SetPayRuleBox(state, def, 1, true);
  EXPECT_EQ(def.prizeTable[3][paysRightToLeftColumn], 1);
  // Picture 3 pays in both directions at this point, and one click must clear both flags, not just
  // the one that belongs to the positional option.
  EXPECT_TRUE(ChoosePayPosition(state, def, false).isEmpty());
  EXPECT_EQ(def.prizeTable[3][paysLeftToRightColumn], 0);
  EXPECT_EQ(def.prizeTable[3][paysRightToLeftColumn], 0);
  EXPECT_EQ(def.prizeTable[3][paysAnyPositionColumn], 1);
}

TEST(PayPosition, RefusalsKeepTheFlags) {
  GameDefinition def = fiveReelDesign(3);
  // Picture 1 still pays left to right from the base design, so picture 2 may not change to "any
  // position" while 1 substitutes for it.
  def.substitutesFor[1][2] = kTrue;
  PictureWindowState state = stateFor(def, 2);
  EXPECT_EQ(ChoosePayPosition(state, def, false).toStdString(),
            "A substituter paying one or more of \"left to right\", \"right to left\", \"middle threes\" cannot "
            "substitute a picture paying \"any\"");
  EXPECT_EQ(def.prizeTable[2][paysLeftToRightColumn], 1);
  EXPECT_EQ(def.prizeTable[2][paysAnyPositionColumn], 0);

  // Picture 3 pays any position and picture 2 substitutes for it.
  def.substitutesFor[1][2] = kFalse;
  // The flags are written straight into the table to get a known starting point; the rule under
  // test is the one for the click that follows.
  def.prizeTable[2][paysLeftToRightColumn] = 0;
  def.prizeTable[2][paysAnyPositionColumn] = 1;
  def.prizeTable[3][paysLeftToRightColumn] = 0;
  def.prizeTable[3][paysAnyPositionColumn] = 1;
  def.substitutesFor[2][3] = kTrue;
  // Taking this click would make picture 2 pay left to right while it substitutes for picture 3,
  // which pays any position.
  EXPECT_EQ(ChoosePayPosition(state, def, true).toStdString(),
            "A substituter paying \"left to right\" cannot substitute a picture paying \"any\"");
  EXPECT_EQ(def.prizeTable[2][paysAnyPositionColumn], 1);

  // A picture on reels 3-5 substituted by one that does not pay right to left.
  GameDefinition three = fiveReelDesign(3);
  // On class 7, reels 3-5, the positional option means right to left. Picture 1 sits on the same
  // reels but has just the left to right flag, so picture 2 cannot take the option until picture 1
  // gets the right to left flag as well.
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

// Every refusal of the General page's pay-rule controls, each with its
// message: picture 2 is edited, picture 1 is the other picture of the
// substitution. A refused click changes no table.
namespace {

// Positional and AnyPosition are the two values of one option, both handled by
// ChoosePayPosition(); the others are tick boxes.
enum class PayControl { Box1, Box2, Positional, AnyPosition, ScatterBox1 };

// One click that must be refused. The name labels a failing row, since all rows run inside the
// same test.
struct PayRefusal {
  const char* name;
  // Applied to a fresh fiveReelDesign(3) before the click. Being a plain function pointer, it
  // takes lambdas without captures only.
  void (*design)(GameDefinition&);
  PayControl control;
  // Read for the tick boxes; the two option controls ignore it.
  bool ticked;
  // Compared in full, so a changed word in the window's text has to be changed here too.
  const char* message;
};

// Given when the click would leave a substituter without a rule its picture pays. That happens by
// ticking the box on the substituted picture or by unticking it on the substituter.
const char* const kNeitherRightToLeft =
    "A substituter neither paying \"any\" nor \"right to left\" cannot substitute pictures paying \"right to left\"";
// The mirror case: the substituter would pay a rule its picture lacks, by ticking the box on the
// substituter or unticking it on the substituted picture.
const char* const kPayingRightToLeft =
    "A substituter paying \"right to left\" cannot substitute pictures not paying \"right to left\"";
const char* const kNeitherMiddle =
    "A substituter neither paying \"any\" nor \"middle threes\" cannot substitute pictures paying \"middle threes\"";
const char* const kPayingMiddle =
    "A substituter paying \"middle threes\" cannot substitute pictures not paying \"middle threes\"";
// Shared by the positional rows for reels 3-5 and reels 2-4.
const char* const kCannotRightToLeft = "A substitute of this picture cannot pay \"right to left\"";

void set(GameDefinition& d, int picture, int column, int value) { d.prizeTable[picture][column] = value; }
// The substituter comes first: substitutes(d, 1, 2) lets picture 1 stand in for picture 2.
// Swapping the two numbers changes which message a row must expect.
void substitutes(GameDefinition& d, int s, int t) { d.substitutesFor[s][t] = kTrue; }
// Picture 2 pays any position, so the positional option can be chosen.
void editedPaysAny(GameDefinition& d) {
  set(d, 2, paysLeftToRightColumn, 0);
  set(d, 2, paysAnyPositionColumn, 1);
}

// The box rows cover ticking and unticking, with the edited picture once as the substituter and
// once as the substituted one. Rows that untick first give both pictures the rule, so that the
// pair agrees before the click and it is the click that would break the agreement.
const PayRefusal kPayRefusals[] = {
    // Five-reel picture, box 1 (right to left) and box 2 (middle threes).
    {"box1 on, other substitutes", [](GameDefinition& d) { substitutes(d, 1, 2); }, PayControl::Box1, true,
     kNeitherRightToLeft},
    {"box1 on, edited substitutes", [](GameDefinition& d) { substitutes(d, 2, 1); }, PayControl::Box1, true,
     kPayingRightToLeft},
    {"box1 off, edited substitutes",
     [](GameDefinition& d) {
       set(d, 1, paysRightToLeftColumn, 1);
       set(d, 2, paysRightToLeftColumn, 1);
       substitutes(d, 2, 1);
     },
     PayControl::Box1, false, kNeitherRightToLeft},
    {"box1 off, other substitutes",
     [](GameDefinition& d) {
       set(d, 1, paysRightToLeftColumn, 1);
       set(d, 2, paysRightToLeftColumn, 1);
       substitutes(d, 1, 2);
     },
     PayControl::Box1, false, kPayingRightToLeft},
    {"box2 on, other substitutes", [](GameDefinition& d) { substitutes(d, 1, 2); }, PayControl::Box2, true,
     kNeitherMiddle},
    {"box2 on, edited substitutes", [](GameDefinition& d) { substitutes(d, 2, 1); }, PayControl::Box2, true,
     kPayingMiddle},
    {"box2 off, edited substitutes",
     [](GameDefinition& d) {
       set(d, 1, paysMiddleThreesColumn, 1);
       set(d, 2, paysMiddleThreesColumn, 1);
       substitutes(d, 2, 1);
     },
     PayControl::Box2, false, kNeitherMiddle},
    {"box2 off, other substitutes",
     [](GameDefinition& d) {
       set(d, 1, paysMiddleThreesColumn, 1);
       set(d, 2, paysMiddleThreesColumn, 1);
       substitutes(d, 1, 2);
     },
     PayControl::Box2, false, kPayingMiddle},
    // Four-reel pictures: box 1 is middle threes on reels 1-4 and 2-5, right to left on 1-2-4-5.
    {"reels 1-4 on, other substitutes",
     [](GameDefinition& d) {
       set(d, 2, presenceClassColumn, 13);
       // The box number is the same as in the five-reel rows, but on reels 1-4 it stands for
       // middle threes, so the middle threes message is due.
       substitutes(d, 1, 2);
     },
     PayControl::Box1, true, kNeitherMiddle},
    {"reels 2-5 on, edited substitutes",
     [](GameDefinition& d) {
       set(d, 2, presenceClassColumn, 14);
       substitutes(d, 2, 1);
     },
     PayControl::Box1, true, kPayingMiddle},
    {"reels 1-4 off, other substitutes",
     [](GameDefinition& d) {
       set(d, 2, presenceClassColumn, 13);
       set(d, 2, paysMiddleThreesColumn, 1);
       set(d, 1, paysMiddleThreesColumn, 1);
       substitutes(d, 1, 2);
     },
     PayControl::Box1, false, kPayingMiddle},
    {"reels 1-4 off, edited substitutes",
     [](GameDefinition& d) {
       set(d, 2, presenceClassColumn, 13);
       set(d, 2, paysMiddleThreesColumn, 1);
       set(d, 1, paysMiddleThreesColumn, 1);
       substitutes(d, 2, 1);
     },
     PayControl::Box1, false, kNeitherMiddle},
    {"reels 1-2-4-5 on, other substitutes",
     [](GameDefinition& d) {
       set(d, 2, presenceClassColumn, 15);
       // For this class the refusal has a wording of its own that does not mention "any", which is
       // why the shared constant is not used.
       substitutes(d, 1, 2);
     },
     PayControl::Box1, true,
     "A substituter not paying \"right to left\" cannot substitute pictures paying \"right to left\""},
    {"reels 1-2-4-5 on, edited substitutes",
     [](GameDefinition& d) {
       set(d, 2, presenceClassColumn, 15);
       substitutes(d, 2, 1);
     },
     PayControl::Box1, true, kPayingRightToLeft},
    {"reels 1-2-4-5 off, other substitutes",
     [](GameDefinition& d) {
       set(d, 2, presenceClassColumn, 15);
       set(d, 2, paysRightToLeftColumn, 1);
       set(d, 1, paysRightToLeftColumn, 1);
       substitutes(d, 1, 2);
     },
     PayControl::Box1, false, kPayingRightToLeft},
    {"reels 1-2-4-5 off, edited substitutes",
     [](GameDefinition& d) {
       set(d, 2, presenceClassColumn, 15);
       set(d, 2, paysRightToLeftColumn, 1);
       set(d, 1, paysRightToLeftColumn, 1);
       substitutes(d, 2, 1);
     },
     PayControl::Box1, false, kNeitherRightToLeft},
    // The positional option.
    {"positional, other pays any",
     [](GameDefinition& d) {
       // Picture 2 would go from "any" to left to right while it substitutes for picture 1, which
       // pays any position.
       editedPaysAny(d);
       set(d, 1, paysLeftToRightColumn, 0);
       set(d, 1, paysAnyPositionColumn, 1);
       substitutes(d, 2, 1);
     },
     PayControl::Positional, true, "A substituter paying \"left to right\" cannot substitute a picture paying \"any\""},
    {"positional, substituter on reels 4-5",
     [](GameDefinition& d) {
       // Picture 1 keeps left to right from the base design, but a substituter on reels 4-5 has to
       // pay from the right before picture 2 can turn positional.
       editedPaysAny(d);
       set(d, 1, presenceClassColumn, 3);
       substitutes(d, 1, 2);
     },
     PayControl::Positional, true, "The substituter of this picture must pay \"right to left\""},
    {"positional, substituter on reels 2-4",
     [](GameDefinition& d) {
       // The same as the row before, for a substituter on reels 2-4: here middle threes is the
       // rule it has to pay.
       editedPaysAny(d);
       set(d, 1, presenceClassColumn, 8);
       substitutes(d, 1, 2);
     },
     PayControl::Positional, true, "The substituter of this picture must pay \"middle threes\""},
    {"positional on reels 3-5, substitute pays right to left",
     [](GameDefinition& d) {
       editedPaysAny(d);
       set(d, 2, presenceClassColumn, 7);
       set(d, 1, paysRightToLeftColumn, 1);
       substitutes(d, 2, 1);
     },
     PayControl::Positional, true, kCannotRightToLeft},
    {"positional on reels 2-4, substitute without middle threes",
     [](GameDefinition& d) {
       // Picture 1 has left to right alone; a positional picture on reels 2-4 needs the one it
       // substitutes for to pay middle threes.
       editedPaysAny(d);
       set(d, 2, presenceClassColumn, 8);
       substitutes(d, 2, 1);
     },
     PayControl::Positional, true, "A substitute of this picture must pay \"middle threes\""},
    {"positional on reels 2-4, substitute pays right to left",
     [](GameDefinition& d) {
       // Middle threes is set on picture 1 so that the refusal of the previous row does not apply;
       // its right to left flag is then what stops the click.
       editedPaysAny(d);
       set(d, 2, presenceClassColumn, 8);
       set(d, 1, paysMiddleThreesColumn, 1);
       set(d, 1, paysRightToLeftColumn, 1);
       substitutes(d, 2, 1);
     },
     PayControl::Positional, true, kCannotRightToLeft},
    // "Any position pays" and the scatter's box 1.
    {"any position, positional substituter", [](GameDefinition& d) { substitutes(d, 1, 2); },
     PayControl::AnyPosition, true,
     "A substituter paying one or more of \"left to right\", \"right to left\", \"middle threes\" cannot "
     "substitute a picture paying \"any\""},
    {"scatter box1 with a pair prize",
     [](GameDefinition& d) {
       set(d, 2, scatterColumn, 1);
       set(d, 2, twoOfAKindColumn, 5);
     },
     PayControl::ScatterBox1, true, "Please ensure pair - prize value is zero"},
};

// Turns a row's control into the call the window would make and hands back its answer, empty for a
// taken click.
QString clickPayControl(PictureWindowState& state, GameDefinition& def, PayControl control, bool ticked) {
  switch (control) {
    case PayControl::Box1: return SetPayRuleBox(state, def, 1, ticked);
    case PayControl::Box2: return SetPayRuleBox(state, def, 2, ticked);
    case PayControl::Positional: return ChoosePayPosition(state, def, true);
    case PayControl::AnyPosition: return ChoosePayPosition(state, def, false);
    case PayControl::ScatterBox1: return SetScatterRightToLeft(state, def, ticked);
  }
  // Not reached for the listed controls, as each case returns. A new control needs its own case:
  // an empty answer here would count as a taken click.
  return {};
}

}  // namespace

TEST(PayRuleRefusals, EachRefusalGivesItsMessageAndChangesNoTable) {
  for (const PayRefusal& c : kPayRefusals) {
    GameDefinition def = fiveReelDesign(3);
    c.design(def);
    // Copied after the row's changes and before the click, so the comparison shows what the click
    // did and not what the design set up.
    const GameDefinition before = def;
    PictureWindowState state = stateFor(def, 2);
    EXPECT_EQ(clickPayControl(state, def, c.control, c.ticked).toStdString(), c.message) << c.name;
    // Both tables are compared whole, which also catches a refused click that altered the other
    // picture's row.
    EXPECT_EQ(def.prizeTable, before.prizeTable) << c.name;
    EXPECT_EQ(def.substitutesFor, before.substitutesFor) << c.name;
  }
}

// The same designs without the substitution that stood in the way: each
// click is taken, so the refusals above come from the substitution alone.
TEST(PayRuleRefusals, WithoutTheSubstitutionEachClickIsTaken) {
  for (const PayRefusal& c : kPayRefusals) {
    // This refusal comes from the pair prize and not from a substitution, so clearing the
    // substitutions would not let the click through.
    if (c.control == PayControl::ScatterBox1) continue;
    GameDefinition def = fiveReelDesign(3);
    c.design(def);
    // Clears both directions between pictures 1 and 2, so the loop need not know which of them the
    // row made the substituter.
    for (int s = 1; s <= 2; ++s)
      for (int t = 1; t <= 2; ++t) def.substitutesFor[s][t] = kFalse;
    PictureWindowState state = stateFor(def, 2);
    EXPECT_TRUE(clickPayControl(state, def, c.control, c.ticked).isEmpty()) << c.name;
  }
}
