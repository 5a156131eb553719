// The reel ranges of the line layouts: planning, mirroring and the rules of
// particular layouts.

#include "returns/LayoutRanges.h"

#include "ReelRangePrinter.h"

#include <gtest/gtest.h>

using namespace tavlero;

namespace {

// Pictures 1..5 with raw pay flags given as strings of L (left to right),
// R (right to left) and A (any position).
class Planner : public ::testing::Test {
 protected:
  void Flags(int picture, const char* flags) {
    auto& row = st.prizes[picture];
    row[paysLeftToRightColumn] = row[paysRightToLeftColumn] = row[paysAnyPositionColumn] = 0;
    for (const char* f = flags; *f; ++f) {
      if (*f == 'L') row[paysLeftToRightColumn] = 1;
      if (*f == 'R') row[paysRightToLeftColumn] = 1;
      if (*f == 'A') row[paysAnyPositionColumn] = 1;
    }
  }
  // p is picture 1, s1..s4 are pictures 2..5.
  void Set(std::initializer_list<const char*> flags) {
    int picture = 1;
    for (const char* f : flags) Flags(picture++, f);
    st.curPicture = 1;
    st.coPictures = {0, 2, 3, 4, 5};
  }
  bool Plan(int layout) {
    clamp = false;
    return SetLayoutRanges(st, layout, lineEnd, edges[0], edges[1], clamp);
  }
  ReelRange G(int group) const { return st.groupRanges[group]; }

  ExactCalcState st;
  int lineEnd = 0;
  std::array<int, 2> edges{};
  bool clamp = false;
};

}  // namespace


TEST_F(Planner, MirroringAPositionFreePlanRunsItDownwards) {
  Set({"A"});
  ASSERT_TRUE(Plan(5));
  EXPECT_EQ(G(1), (ReelRange{1, 4}));
  EXPECT_TRUE(st.layoutAnyFlag);
  st.passCount = 2;
  EXPECT_FALSE(Plan(5));  // a call while a second pass is due mirrors
  EXPECT_EQ(G(1), (ReelRange{5, 2}));
  EXPECT_EQ(G(2), (ReelRange{6, 6}));
  EXPECT_EQ(st.layoutDirection, -1);
  EXPECT_EQ(st.passCount, 1);
  EXPECT_EQ(lineEnd, 1);
}

TEST_F(Planner, MirroringAFixedPlanKeepsRangesAscending) {
  Set({"LR"});
  ASSERT_TRUE(Plan(0));
  EXPECT_EQ(G(1), (ReelRange{5, 5}));
  EXPECT_EQ(st.passCount, 2);  // a both-ways picture
  edges = {2, 5};
  Plan(0);
  EXPECT_EQ(G(1), (ReelRange{1, 1}));
  EXPECT_EQ(G(2), (ReelRange{6, 6}));  // unused
  EXPECT_EQ(st.layoutDirection, 1);
  EXPECT_EQ(edges, (std::array<int, 2>{4, 1}));
  EXPECT_EQ(st.passCount, 1);
}

TEST_F(Planner, EdgeReelsAreSavedAndHandedBack) {
  Set({"L", "A"});
  ASSERT_TRUE(Plan(4));
  EXPECT_EQ(edges, (std::array<int, 2>{4, 5}));
  EXPECT_EQ(G(1), (ReelRange{4, 5}));
  EXPECT_EQ(G(2), (ReelRange{4, 5}));
  // Two any-position pictures end the free way: the edges are left as they were.
  Set({"A", "A"});
  edges = {4, 5};
  ASSERT_TRUE(Plan(4));
  EXPECT_EQ(edges, (std::array<int, 2>{4, 5}));
  EXPECT_EQ(G(1), (ReelRange{1, 5}));
  // A layout number outside 0..16 plans nothing and hands back the saved edges.
  edges = {0, 0};
  ASSERT_TRUE(Plan(17));
  EXPECT_EQ(G(1), (ReelRange{0, 0}));
  EXPECT_EQ(edges, (std::array<int, 2>{4, 5}));
}

TEST_F(Planner, FourAndASingle) {
  Set({"L", "L"});
  EXPECT_FALSE(Plan(1));  // both pay from reel 1 only
  Set({"L", "LR"});
  ASSERT_TRUE(Plan(1));
  EXPECT_EQ(G(1), (ReelRange{5, 5}));
  EXPECT_EQ(st.passCount, 1);
  Set({"LR", "LR"});
  ASSERT_TRUE(Plan(1));
  EXPECT_EQ(G(1), (ReelRange{1, 1}));
  EXPECT_EQ(st.passCount, 2);
}

TEST_F(Planner, ThreeAndTwoSingles) {
  Set({"A", "L", "LR"});
  ASSERT_TRUE(Plan(3));
  EXPECT_EQ(G(1), (ReelRange{1, 1}));
  EXPECT_EQ(G(2), (ReelRange{5, 5}));
  EXPECT_EQ(st.passCount, 1);
  st.passCount = 1;
  Set({"A", "LR", "LR"});
  ASSERT_TRUE(Plan(3));
  EXPECT_EQ(st.passCount, 2);
}

TEST_F(Planner, PairAndThreeSinglesRefusals) {
  Set({"L", "A", "L", "A"});
  EXPECT_FALSE(Plan(8));  // p and s2 both pay from reel 1 only
  Set({"LR", "LR", "LR", "A"});
  EXPECT_FALSE(Plan(8));  // three pictures anchored at the ends of the line
}

TEST_F(Planner, FiveAnyPositionSinglesAreFree) {
  Set({"A", "A", "A", "A", "A"});
  ASSERT_TRUE(Plan(12));
  for (int g = 1; g <= 4; ++g) EXPECT_EQ(G(g), (ReelRange{1, 5}));
  EXPECT_EQ(st.passCount, 1);
}

TEST_F(Planner, ThreeSinglesWithTwoBreakers) {
  Set({"L", "A", "A"});
  edges = {0, 0};
  ASSERT_TRUE(Plan(14));
  EXPECT_EQ(G(1), (ReelRange{2, 4}));
  EXPECT_EQ(G(2), (ReelRange{0, 0}));
  EXPECT_EQ(G(3), (ReelRange{2, 5}));
  EXPECT_EQ(G(4), (ReelRange{2, 5}));
  EXPECT_EQ(edges, (std::array<int, 2>{2, 5}));
  EXPECT_TRUE(st.layoutAnyFlag);
  EXPECT_FALSE(clamp);
  Set({"L", "A", "LR"});
  ASSERT_TRUE(Plan(14));
  EXPECT_EQ(G(1), (ReelRange{2, 3}));
  EXPECT_EQ(G(3), (ReelRange{2, 4}));
  EXPECT_EQ(G(4), (ReelRange{5, 5}));
  EXPECT_EQ(edges, (std::array<int, 2>{2, 4}));
  EXPECT_TRUE(clamp);
}

TEST_F(Planner, SingleOfABothWaysAnyPositionPicture) {
  Set({"AR"});
  ASSERT_TRUE(Plan(16));
  EXPECT_EQ(G(1), (ReelRange{1, 2}));
  EXPECT_EQ(G(4), (ReelRange{4, 5}));
  EXPECT_EQ(st.passCount, 2);
  Plan(16);
  EXPECT_EQ(G(1), (ReelRange{4, 5}));
  EXPECT_EQ(G(2), (ReelRange{3, 4}));
  EXPECT_EQ(G(3), (ReelRange{2, 3}));
  EXPECT_EQ(G(4), (ReelRange{1, 2}));
}

TEST_F(Planner, ASingleWithoutPayFlagFallsThroughToNoRange) {
  Set({"A", "", "A"});
  ASSERT_TRUE(Plan(3));
  EXPECT_EQ(G(1), (ReelRange{0, 0}));
  EXPECT_EQ(G(2), (ReelRange{0, 0}));
}
