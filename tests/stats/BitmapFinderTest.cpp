/*
 * Checks how a finder lays thumbnail names out in pages of seventy cells, opening on the last page
 * and stepping back to the first. Each test builds a name table, hands it to a finder with a
 * count, and calls fillLastPage before it pages or reads cells. A second fillLastPage changes from
 * stored to sorted order, and from then on a cell's position and its thumbnail's number can
 * differ.
 */
#include "stats/BitmapFinder.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace tavlero {
namespace {

ThumbnailNameTable numberedNames() {
  ThumbnailNameTable names;
  // Slots are numbered from 1, so index 0 is not filled here. The number is padded to three
  // digits: slot 7 holds "name 007".
  for (int i = 1; i <= kThumbnailNameSlots; ++i) names[i] = QStringLiteral("name %1").arg(i, 3, 10, QLatin1Char('0'));
  return names;
}

// The first position each page shows as OK is pressed, until it closes.
std::vector<int> pagesOf(int count) {
  const ThumbnailNameTable names = numberedNames();
  BitmapFinder finder(names, count);
  finder.fillLastPage();
  // pageStart counts from 0, so 1 is added to get the position as the cells number it.
  std::vector<int> firsts{finder.pageStart() + 1};
  while (finder.pageBack()) firsts.push_back(finder.pageStart() + 1);
  return firsts;
}

TEST(BitmapFinder, PagesFromTheLastBackToTheFirstThenCloses) {
  // The last page is a full one: 400 - 70 + 1 = 331. From 51 another step of 70 would reach -19,
  // so the start is held at 1 and the next press closes.
  EXPECT_EQ(pagesOf(400), (std::vector<int>{331, 261, 191, 121, 51, 1}));
  EXPECT_EQ(pagesOf(420), (std::vector<int>{351, 281, 211, 141, 71, 1}));
  EXPECT_EQ(pagesOf(150), (std::vector<int>{81, 11, 1}));
  EXPECT_EQ(pagesOf(140), (std::vector<int>{71, 1}));
  EXPECT_EQ(pagesOf(30), (std::vector<int>{1}));
}

TEST(BitmapFinder, OkCaptionNamesWhatTheNextPressDoes) {
  const ThumbnailNameTable names = numberedNames();
  BitmapFinder finder(names, 150);
  finder.fillLastPage();
  EXPECT_EQ(finder.okCaption(), "Previous");
  // With 150 names the pages start at 81, 11 and 1, so the caption changes only after the second
  // press.
  finder.pageBack();
  EXPECT_EQ(finder.okCaption(), "Previous");
  finder.pageBack();
  EXPECT_EQ(finder.okCaption(), "Back to Quote Thumbnails");
  BitmapFinder small(names, 70);
  small.fillLastPage();
  EXPECT_EQ(small.okCaption(), "Back to Quote Thumbnails");
}

TEST(BitmapFinder, StoredOrderPicksThePositionAndTheExportNamesIt) {
  ThumbnailNameTable names = numberedNames();
  names[49] = "irish coffee";
  BitmapFinder finder(names, 60);
  finder.fillLastPage();
  EXPECT_FALSE(finder.sorted());
  EXPECT_EQ(finder.cellText(48), "49     irish coffee");
  EXPECT_EQ(finder.thumbnailAt(48), 49);
  EXPECT_EQ(finder.exportText(48), "49irishcoffee");
  EXPECT_FALSE(finder.cellInUse(60));
  EXPECT_EQ(finder.thumbnailAt(60), 0);
}

TEST(BitmapFinder, SortedOrderIgnoresCaseAndEachDuplicateKeepsItsOwnNumber) {
  ThumbnailNameTable names;
  const char* list[] = {"", "pear", "Lear", "apple", "lear", "Banana", "lear"};
  for (int i = 1; i <= 6; ++i) names[i] = list[i];
  BitmapFinder finder(names, 6);
  finder.fillLastPage();  // stored
  finder.fillLastPage();  // sorted
  ASSERT_TRUE(finder.sorted());
  QStringList shown;
  std::vector<int> picked;
  for (int k = 0; k < 6; ++k) {
    shown << finder.cellText(k);
    picked.push_back(finder.thumbnailAt(k));
  }
  EXPECT_EQ(shown, QStringList({"1     apple", "2     Banana", "3     Lear", "4     lear", "5     lear", "6     pear"}));
  // Position 1 is "apple", stored in slot 3. The three spellings of "lear" compare equal without
  // case and stay in slot order 2, 4, 6.
  EXPECT_EQ(picked, (std::vector<int>{3, 5, 2, 4, 6, 1}));
  // The export carries the thumbnail's number, not its sorted position.
  EXPECT_EQ(finder.exportText(4), "6lear");
}

TEST(BitmapFinder, CountBeyondTheNamesIsHeldToThem) {
  const ThumbnailNameTable names = numberedNames();
  BitmapFinder finder(names, 900);
  EXPECT_EQ(finder.count(), kThumbnailNameSlots);
  finder.fillLastPage();
  // The count of 900 is cut to 500, so the last page starts at position 431 and its cell 69 is
  // position 500.
  EXPECT_EQ(finder.cellText(69), "500     name 500");
}

}  // namespace
}  // namespace tavlero
