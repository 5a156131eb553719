/*
 * Checks the bookkeeping of numbered picture slots and the rules for save directory names and
 * captions. A drop first claims a slot, then either marks it filled or hands the claim's result to
 * restore, which undoes it. The board keeps two orders: the sequence in which slots were filled
 * and the ascending slot order used for saving.
 */
#include "pictures/SlotBoard.h"

#include "pictures/SaveDirectoryChoice.h"

#include <gtest/gtest.h>

namespace tavlero::pictures {
namespace {

// Fills the slots in the order given, each by a full claim and mark, so the first pick gets
// sequence number 1.
SlotBoard filled(std::initializer_list<int> picks) {
  SlotBoard board;
  for (int s : picks) {
    board.claim(s);
    board.markFilled(s);
  }
  return board;
}

TEST(SlotBoardTest, SlotsAreNumberedInFillOrderAndSavedInSlotOrder) {
  SlotBoard board = filled({5, 2, 9});
  EXPECT_EQ(board.slotSequence(5), 1);
  EXPECT_EQ(board.slotSequence(2), 2);
  EXPECT_EQ(board.slotSequence(9), 3);
  // Here empty is an action that tells whether the slot held a picture. Removing number 1 moves
  // the later ones down, so slot 2 goes from 2 to 1 and slot 9 from 3 to 2; a slot without a
  // picture reads 0.
  EXPECT_TRUE(board.empty(5));
  EXPECT_EQ(board.slotSequence(2), 1);
  EXPECT_EQ(board.slotSequence(9), 2);
  EXPECT_EQ(board.slotSequence(5), 0);
  EXPECT_TRUE(board.slotEmpty(5));
  EXPECT_EQ(board.filledSlotCount(), 2);
  EXPECT_EQ(board.saveOrder(), (std::vector<int>{2, 9}));
}

TEST(SlotBoardTest, ADropOnAFilledSlotKeepsItsNumberAndTheCount) {
  SlotBoard board = filled({3, 7});
  // Were the slot taken out and added again, it would come after slot 7 with number 2, so the 1
  // expected below proves that it stays in place.
  board.claim(3);
  board.markFilled(3);
  EXPECT_EQ(board.slotSequence(3), 1);
  EXPECT_EQ(board.filledSlotCount(), 2);
}

TEST(SlotBoardTest, AClickOnAnEmptySlotChangesNothing) {
  SlotBoard board = filled({4});
  EXPECT_FALSE(board.empty(6));
  EXPECT_EQ(board.filledSlotCount(), 1);
  EXPECT_EQ(board.slotSequence(4), 1);
}

TEST(SlotBoardTest, AFailedDropPutsTheSlotBackAsItWas) {
  SlotBoard board = filled({1, 2});
  // A new slot: it leaves the set again and the count returns.
  board.restore(board.claim(8));
  EXPECT_EQ(board.slotSequence(8), 0);
  EXPECT_TRUE(board.slotEmpty(8));
  EXPECT_EQ(board.filledSlotCount(), 2);
  // A filled slot keeps its picture's place.
  board.restore(board.claim(2));
  EXPECT_EQ(board.slotSequence(2), 2);
  EXPECT_FALSE(board.slotEmpty(2));
  EXPECT_EQ(board.filledSlotCount(), 2);
  EXPECT_EQ(board.saveOrder(), (std::vector<int>{1, 2}));
}

TEST(SaveDirectoryNamesTest, CaptionKeepsTheStartAndTheEndOfALongPath) {
  const QString forty = QStringLiteral("/home/player/games/tavlero/profiles/abcd");
  // The tails expected below are counted from this length.
  ASSERT_EQ(forty.size(), 40);
  // The limit of 28 counts only characters of the path: 3 from the start and 25 from the end. The
  // dots and blanks between them come on top, so the caption is 33 long.
  EXPECT_EQ(ShortenPathForCaption(forty, 1.0), "/ho ... " + forty.right(25));
  const QString twentyEight = forty.left(28);
  EXPECT_EQ(ShortenPathForCaption(twentyEight, 1.0), twentyEight);
  // 28 x 1.25 = 35 characters fit on a wider button.
  EXPECT_EQ(ShortenPathForCaption(forty, 1.25), "/ho ... " + forty.right(32));
}

TEST(SaveDirectoryNamesTest, NamesThatCannotNameOneDirectoryAreRefused) {
  for (const char* bad : {"a\\b", "a/b", "c:", "<x", "x>", "why?", "{x", "a|b", ".", "..", " lead",
                          "trail ", "tab\there"})
    EXPECT_FALSE(isAcceptableDirectoryName(QString::fromUtf8(bad))) << bad;
  // An empty name passes this check, and so do blanks and dots inside a name; only a blank at
  // either end or a name made of dots alone is refused above.
  for (const char* good : {"Newdir", "", "My games 2", "v1.2"})
    EXPECT_TRUE(isAcceptableDirectoryName(QString::fromUtf8(good))) << good;
}

}  // namespace
}  // namespace tavlero::pictures
