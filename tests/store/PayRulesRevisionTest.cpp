// Designs stored before the current pay rules: they load as they are, and
// their return figures are marked due where the rules may change them.

#include "store/GameDatabaseFixture.h"
#include "store/PayRulesRevision.h"

using namespace tavlero;
using namespace tavlero::slot;
using tavlero::test::GameDatabaseTest;

namespace {

// Three pictures on every reel, left to right only, more of a kind paying more.
GameDefinition PlainDesign() {
  // The tests take this as the design the pay rules leave alone, and each case adds one feature to
  // it. Every reel carries 8 of each picture, 24 in all.
  GameDefinition def;
  def.pictureCount = 3;
  for (int p = 1; p <= 3; ++p) {
    def.prizeTable[p][paysLeftToRightColumn] = 1;
    def.prizeTable[p][fiveOfAKindColumn] = 100;
    def.prizeTable[p][fourOfAKindColumn] = 20;
    def.prizeTable[p][threeOfAKindColumn] = 5;
    for (int r = 1; r <= kReels; ++r) def.reelPictureCounts[r][p] = 8;
  }
  return def;
}

TEST(PayRulesMayChangeReturn, SubstitutesAndMiddleThreesThatNowPayDifferently) {
  struct Case {
    const char* what;
    // Lambdas without captures convert to a plain function pointer, so a case can carry its change
    // to the design in the table.
    void (*change)(GameDefinition&);
    bool changes;
  } cases[] = {
      {"left to right only", [](GameDefinition&) {}, false},
      {"a substitute", [](GameDefinition& d) {
         // The first index is the substitute and the second the picture it stands for;
         // substituteReels then names the reels where it does so. Both are needed: the next case
         // sets no reel and nothing changes.
         d.substitutesFor[3][1] = kTrue;
         d.substituteReels[3][2] = kTrue;
       }, true},
      {"a substitute on no reel", [](GameDefinition& d) { d.substitutesFor[3][1] = kTrue; }, false},
      {"a picture standing for itself", [](GameDefinition& d) {
         d.substitutesFor[3][3] = kTrue;
         d.substituteReels[3][2] = kTrue;
       }, false},
      {"middle threes, one way", [](GameDefinition& d) { d.prizeTable[1][paysMiddleThreesColumn] = 1; }, true},
      {"middle threes, both ways", [](GameDefinition& d) {
         d.prizeTable[1][paysMiddleThreesColumn] = 1;
         d.prizeTable[1][paysRightToLeftColumn] = 1;
       }, false},
      {"middle threes, both ways, three above four", [](GameDefinition& d) {
         d.prizeTable[1][paysMiddleThreesColumn] = 1;
         d.prizeTable[1][paysRightToLeftColumn] = 1;
         // This is the only difference from the case before: three of a kind now pays 30, more
         // than the 20 for four, and that turns the answer to true.
         d.prizeTable[1][threeOfAKindColumn] = 30;
       }, true},
      {"middle threes, one way, never on reel 5", [](GameDefinition& d) {
         d.prizeTable[1][paysMiddleThreesColumn] = 1;
         // Picture 1's places on reel 5 go to picture 2 (8 + 8 = 16), so the reel still carries
         // 24. They must be added before the next line sets them to 0.
         d.reelPictureCounts[5][2] += d.reelPictureCounts[5][1];
         d.reelPictureCounts[5][1] = 0;
       }, false},
      {"middle threes, one way, no prize for three", [](GameDefinition& d) {
         d.prizeTable[1][paysMiddleThreesColumn] = 1;
         // With a prize of 0 for three of a kind, a middle three has nothing to pay, so the mark
         // has no effect.
         d.prizeTable[1][threeOfAKindColumn] = 0;
       }, false},
      {"a scatter marked middle threes", [](GameDefinition& d) {
         d.prizeTable[1][paysMiddleThreesColumn] = 1;
         d.prizeTable[1][scatterColumn] = 1;
       }, false},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh design, so that changes do not add up from one case to the
    // next.
    GameDefinition def = PlainDesign();
    c.change(def);
    EXPECT_EQ(PayRulesMayChangeReturn(def), c.changes) << c.what;
  }
}

// Stores a design as an earlier version would have left it, loads it and checks that prizes,
// substitutes and return figure arrive unchanged. What the load marked as due is left for the
// tests to check.
class StoredBeforeThePayRules : public GameDatabaseTest {
 protected:
  // The design's stored figures, its sample size and its version; loaded.
  void loadStored(bool substitute, int spins, int version, int returnFigure = 93) {
    GameDefinition stored = original;
    // Substitutes and middle threes of the fixture's design are removed first, so that the
    // `substitute` argument alone decides whether the pay rules matter.
    for (int s = 1; s <= kMaxPictures; ++s) {
      stored.substitutesFor[s] = {};
      stored.substituteReels[s] = {};
    }
    for (int p = 1; p <= kMaxPictures; ++p) stored.prizeTable[p][paysMiddleThreesColumn] = 0;
    if (substitute) {
      stored.substitutesFor[2][1] = kTrue;
      stored.substituteReels[2][3] = kTrue;
    }
    stored.gameSettings[returnWhole] = returnFigure;
    stored.gameSettings[monteCarloSpins] = spins;
    stored.gameSettings[dataFormatVersion] = version;
    // A test may call this several times, so the file and the messages of the previous call have
    // to go first.
    QFile::remove(dbPath());
    boxes.shown.clear();
    createFile(stored);
    play().returnIsCurrent = kTrue;  // as the game screen sets it before its load
    ASSERT_TRUE(load());
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();
    EXPECT_EQ(game().gameSettings[returnWhole], returnFigure) << "the figures load as they are";
    EXPECT_EQ(game().substitutesFor, stored.substitutesFor);
    EXPECT_EQ(game().prizeTable, stored.prizeTable);
  }
};

TEST_F(StoredBeforeThePayRules, ASampledReturnWithASubstituteIsDue) {
  loadStored(true, 100000, 5);
  // A negative number of spins marks the return as due, while its magnitude keeps the sample size:
  // 100000 becomes -100000.
  EXPECT_EQ(game().gameSettings[monteCarloSpins], -100000);
  EXPECT_EQ(game().gameSettings[dataFormatVersion], 5) << "due until recalculated";
}

TEST_F(StoredBeforeThePayRules, AnExactReturnThePayRulesMayChangeIsNotCurrent) {
  // The exact return applies only without substitutes: a middle three changes it.
  GameDefinition& design = original;
  // Picture 1 is put on every reel and loses its other ways of paying below, which leaves the
  // middle three as the feature that matters.
  for (int r = 1; r <= kReels; ++r) design.reelPictureCounts[r][1] = 2;
  design.prizeTable[1][paysAnyPositionColumn] = 0;
  design.prizeTable[1][paysRightToLeftColumn] = 0;
  design.prizeTable[1][scatterColumn] = 0;
  design.prizeTable[1][threeOfAKindColumn] = 10;
  GameDefinition stored = design;
  for (int s = 1; s <= kMaxPictures; ++s) {
    stored.substitutesFor[s] = {};
    stored.substituteReels[s] = {};
  }
  stored.prizeTable[1][paysMiddleThreesColumn] = 1;
  stored.gameSettings[returnWhole] = 93;
  // 0 spins stands for an exact return. Zero has no sign to turn, so such a return is marked
  // through play().returnIsCurrent instead.
  stored.gameSettings[monteCarloSpins] = 0;
  stored.gameSettings[dataFormatVersion] = 5;
  createFile(stored);
  play().returnIsCurrent = kTrue;
  ASSERT_TRUE(load());
  EXPECT_EQ(game().prizeTable[1][paysMiddleThreesColumn], 1);
  EXPECT_EQ(play().returnIsCurrent, kFalse);
  EXPECT_EQ(game().gameSettings[monteCarloSpins], 0);
}

TEST_F(StoredBeforeThePayRules, OtherDesignsAndCurrentOnesAreLeftAlone) {
  struct Case {
    bool substitute;
    int spins;
    int version;
    int returnFigure;
  } cases[] = {
      {false, 100000, 5, 93},                      // nothing the rules changed
      {true, 100000, kPayRulesFormatVersion, 93},  // computed under the current rules
      {true, 100000, 5, 0},                        // no figures stored
      {true, -100000, 5, 93},                      // already due
  };
  for (const Case& c : cases) {
    loadStored(c.substitute, c.spins, c.version, c.returnFigure);
    // The case already due guards against turning the sign twice, which would make -100000 look
    // like a current 100000.
    EXPECT_EQ(game().gameSettings[monteCarloSpins], c.spins) << c.substitute << ' ' << c.version;
    EXPECT_EQ(game().gameSettings[dataFormatVersion], c.version);
    // loadStored() sets this to kTrue before loading, so the load must not have cleared it.
    EXPECT_EQ(play().returnIsCurrent, kTrue);
  }
}

}  // namespace
