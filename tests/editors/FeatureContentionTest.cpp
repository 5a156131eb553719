// The feature contention row: who contends, in which order, how a click
// promotes a picture, and the panel keeping the order and the return honest.
#include "editors/FeatureContention.h"
#include "editors/GameTypeModel.h"
#include "platform/MessageService.h"
#include "store/FeatureSlotOwners.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>

namespace tavlero::editors {
namespace {

using Owners = std::array<int, 4>;
using Order = std::array<int, 4>;

// A row holds the owners sorted by picture number, highest first, so {4, 11, 1, 8} becomes {11, 8,
// 4, 1}. An owner in a B slot counts only when the A slot of the same feature is taken: {0, 5, 2,
// 9} drops the 5 and yields {9, 2}. The sort gives way to the previous row when that row lists
// exactly the same pictures.
TEST(FeatureContention, RebuildTakesTheOwnersInDescendingOrderUnlessTheUserOrderedThem) {
  struct Case {
    const char* name;
    Owners owners;        // games A, games B, spins A, spins B
    // The row shown before the rebuild. With {2, 9} stored and owners 9 and 4, the set has
    // changed, so the user's order is dropped and {9, 4} comes out.
    ContentionRow previous;
    Order order;          // entry 0 lowest
    int count;
  };
  const Case cases[] = {
      {"no owners", {0, 0, 0, 0}, {}, {0, 0, 0, 0}, 0},
      {"one owner stays in entry 0", {0, 0, 6, 0}, {}, {6, 0, 0, 0}, 1},
      {"games A and spins A", {3, 0, 7, 0}, {}, {7, 3, 0, 0}, 2},
      {"three contenders", {2, 9, 5, 0}, {}, {9, 5, 2, 0}, 3},
      {"all four slots", {4, 11, 1, 8}, {}, {11, 8, 4, 1}, 4},
      {"spins B without spins A is no contender", {3, 0, 0, 7}, {}, {3, 0, 0, 0}, 1},
      {"games B without games A is no contender", {0, 5, 2, 9}, {}, {9, 2, 0, 0}, 2},
      {"the same pictures keep the user's order", {9, 0, 2, 0}, {{2, 9, 0, 0}, 2}, {2, 9, 0, 0}, 2},
      {"the same three keep theirs", {2, 9, 5, 0}, {{5, 2, 9, 0}, 3}, {5, 2, 9, 0}, 3},
      {"another picture takes a new order", {9, 0, 4, 0}, {{2, 9, 0, 0}, 2}, {9, 4, 0, 0}, 2},
      {"one more contender takes a new order", {2, 9, 5, 0}, {{2, 9, 0, 0}, 2}, {9, 5, 2, 0}, 3},
  };
  for (const Case& c : cases) {
    const ContentionRow row = RebuildContention(c.owners, c.previous);
    EXPECT_EQ(row.order, c.order) << c.name;
    EXPECT_EQ(row.count, c.count) << c.name;
  }
}

// A click exchanges the clicked picture with the one in the next entry. From the top entry it
// exchanges with entry 0 and the middle stays put: {9, 5, 2} clicked at 2 gives {2, 5, 9}, not the
// rotation {2, 9, 5}. The row's count marks the top, so with three pictures that is entry 2 and a
// click on entry 3 changes nothing.
TEST(FeatureContention, ClickPromotesOnePlaceAndTheTopGoesToTheBottom) {
  struct Case {
    ContentionRow row;
    int click;
    Order after;
  };
  const Case cases[] = {
      {{{7, 3, 0, 0}, 2}, 0, {3, 7, 0, 0}},
      {{{3, 7, 0, 0}, 2}, 1, {7, 3, 0, 0}},
      {{{9, 5, 2, 0}, 3}, 2, {2, 5, 9, 0}},
      {{{9, 5, 2, 0}, 3}, 0, {5, 9, 2, 0}},
      {{{9, 5, 2, 0}, 3}, 1, {9, 2, 5, 0}},
      {{{11, 8, 4, 1}, 4}, 3, {1, 8, 4, 11}},
      {{{9, 5, 2, 0}, 3}, 3, {9, 5, 2, 0}},  // no picture there
      {{{6, 0, 0, 0}, 1}, 0, {6, 0, 0, 0}},  // a single owner has no row
  };
  for (const Case& c : cases) {
    // PromoteContender changes the row in place, so each case works on a copy and c.row.count
    // still holds the starting count.
    ContentionRow row = c.row;
    PromoteContender(row, c.click);
    EXPECT_EQ(row.order, c.after) << "click " << c.click << " of " << c.row.count;
    EXPECT_EQ(row.count, c.row.count);
  }
}

// Owners are compared pair by pair, games in entries 0 and 1 and spins in 2 and 3, without regard
// to order inside a pair. The same pictures spread differently over the two features count as
// different owners.
TEST(FeatureContention, OwnersAreTheSameWhenOnlyTheirSlotsWereExchanged) {
  EXPECT_TRUE(SameFeatureOwners({4, 6, 0, 0}, {6, 4, 0, 0}));
  EXPECT_TRUE(SameFeatureOwners({4, 6, 2, 3}, {6, 4, 3, 2}));
  EXPECT_FALSE(SameFeatureOwners({4, 6, 0, 0}, {4, 0, 6, 0}));  // games moved to spins
  EXPECT_FALSE(SameFeatureOwners({4, 6, 0, 0}, {4, 7, 0, 0}));
}

// The result tells whether anything was moved. Picture 5 and its parameter row go from games B to
// games A, the row left behind is zeroed and the slot-B flag drops. The spins pair already has its
// owner in slot A and keeps it.
TEST(FeatureContention, SlotBAloneMovesToSlotAWithItsParameters) {
  GameDefinition def;
  def.featurePictures = {0, 5, 3, 0};
  // A recognisable value in the slot-B row: finding 8 in row 0 and 0 in row 1 shows a move and not
  // a copy.
  def.freeGamesParams[1][2] = 8;
  def.featureSlotBClaimed = {kTrue, kFalse};
  EXPECT_TRUE(NormaliseFeatureSlots(def));
  EXPECT_EQ(def.featurePictures, (Owners{5, 0, 3, 0}));
  EXPECT_EQ(def.freeGamesParams[0][2], 8);
  EXPECT_EQ(def.freeGamesParams[1][2], 0);
  EXPECT_EQ(def.featureSlotBClaimed[0], kFalse);
  EXPECT_FALSE(NormaliseFeatureSlots(def));  // sound slots stay as they are
  EXPECT_EQ(def.featurePictures, (Owners{5, 0, 3, 0}));
}

// The tests work on the shared game(), play() and store state, which SetUp puts back to known
// values so that no test sees another's owners or settings. The model is constructed before SetUp
// runs, so a test sets its owners first and then calls load().
class ContentionPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game() = GameDefinition{};
    play() = PlayState{};
    play().returnIsCurrent = kTrue;
    storeState().decimalSeparator = QStringLiteral(".");
    game().pictureCount = 12;
    s()[slot::allWinsPay] = 1;
    s()[slot::betMultiplierChoices] = 1;
    s()[slot::packedStartCash] = 250250;
    s()[slot::returnWhole] = 93;
    s()[slot::returnFraction] = 5;
  }
  SettingsArray& s() { return game().gameSettings; }

  GameTypeModel model;
  ScopedScriptedMessages boxes;
};

// The stored order {2, 9} is the reverse of what a rebuild would give, so finding it unchanged
// proves that the load kept it.
TEST_F(ContentionPanelTest, StoredOrderOfUnchangedOwnersIsShown) {
  game().featurePictures = {9, 0, 2, 0};
  game().featurePictureOrder = {2, 9, 0, 0};
  model.load();
  EXPECT_EQ(game().featurePictureOrder, (Order{2, 9, 0, 0}));
  EXPECT_EQ(model.contenderCount, 2);
  EXPECT_TRUE(model.contentionShown());
}

// Picture 4 owns no slot and owner 9 is not listed, so the stored row is dropped as a whole and
// the owners are sorted afresh.
TEST_F(ContentionPanelTest, StoredOrderThatDoesNotListTheOwnersIsRebuilt) {
  game().featurePictures = {9, 0, 2, 0};
  game().featurePictureOrder = {2, 4, 0, 0};  // a damaged file
  model.load();
  EXPECT_EQ(game().featurePictureOrder, (Order{9, 2, 0, 0}));
}

// activate() compares the current owners with the row on show. Gaining picture 7 rebuilds {3} to
// {7, 3}, an unchanged set keeps the user's order, and losing 7 rebuilds to {3}. One contender is
// still counted, but the row is shown only from two on.
TEST_F(ContentionPanelTest, NewOwnerRebuildsAndLaterActivationsKeepTheUsersOrder) {
  game().featurePictures = {3, 0, 0, 0};
  game().featurePictureOrder = {3, 0, 0, 0};
  model.load();
  EXPECT_FALSE(model.contentionShown());
  game().featurePictures[2] = 7;  // the picture window gave picture 7 free spins
  model.activate();
  EXPECT_EQ(game().featurePictureOrder, (Order{7, 3, 0, 0}));
  ASSERT_TRUE(model.contentionShown());
  // The click turns {7, 3} into {3, 7}. The activation that follows must not sort it back, or the
  // user's choice would be lost on the next return to the panel.
  model.promoteContender(0);
  model.activate();
  EXPECT_EQ(game().featurePictureOrder, (Order{3, 7, 0, 0}));
  game().featurePictures[2] = 0;  // and took them away again
  model.activate();
  EXPECT_EQ(game().featurePictureOrder, (Order{3, 0, 0, 0}));
  EXPECT_EQ(model.contenderCount, 1);
  EXPECT_FALSE(model.contentionShown());
}

// A sample that is due is marked by a negative spin count, which keeps its size: 50000 becomes
// -50000. The promotion changes the order the sample was made with, so returnCheck() then answers
// false.
TEST_F(ContentionPanelTest, PromotionMakesASampledReturnOfAPlayedGameDue) {
  s()[slot::paidSpinsPlayed] = 40;
  s()[slot::monteCarloSpins] = 50000;
  game().featurePictures = {3, 0, 7, 0};
  game().featurePictureOrder = {7, 3, 0, 0};
  model.load();
  // The load leaves the count positive, since the stored order fits the owners. The sign change
  // below therefore comes from the promotion alone.
  ASSERT_EQ(s()[slot::monteCarloSpins], 50000);
  model.promoteContender(1);
  EXPECT_EQ(s()[slot::monteCarloSpins], -50000);
  EXPECT_FALSE(model.returnCheck());
  EXPECT_TRUE(model.demandShows());
  EXPECT_EQ(model.view.remark, QStringLiteral("You need to Recalculate Return to continue"));
}

TEST_F(ContentionPanelTest, PromotionAfterAFreshRecalculationAsksForAnother) {
  s()[slot::monteCarloSpins] = 50000;
  game().featurePictures = {3, 0, 7, 0};
  game().featurePictureOrder = {7, 3, 0, 0};
  model.load();
  // Set after load() so that the model starts the click with a fresh, current result; the
  // promotion must then turn it to changed.
  model.recalcState = RecalcFreshCurrent;
  model.promoteContender(0);
  EXPECT_EQ(model.recalcState, RecalcFreshChanged);
}

// The load has to move picture 8 from spins B to spins A before it builds the row, because a lone
// slot-B owner does not contend. The row then grows from {4} to {8, 4}, and this change of
// contenders makes the stored sample due without a click.
TEST_F(ContentionPanelTest, SlotBOwnerAloneContendsAfterTheLoadAndItsSampleIsDue) {
  s()[slot::paidSpinsPlayed] = 40;
  s()[slot::monteCarloSpins] = 60000;
  game().featurePictures = {4, 0, 0, 8};
  game().featurePictureOrder = {4, 0, 0, 0};
  model.load();
  EXPECT_EQ(game().featurePictures, (Owners{4, 0, 8, 0}));
  EXPECT_EQ(game().featurePictureOrder, (Order{8, 4, 0, 0}));
  EXPECT_EQ(s()[slot::monteCarloSpins], -60000);
}

}  // namespace
}  // namespace tavlero::editors
