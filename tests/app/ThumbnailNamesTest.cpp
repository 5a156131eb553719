/*
 * Checks FillThumbnailNames on local tables, first by sampling single entries, then by scanning
 * the slots for which are filled and how often names repeat.
 */
#include "app/ThumbnailNames.h"

#include <gtest/gtest.h>

#include <QSet>

namespace tavlero {
namespace {

TEST(ThumbnailNamesTest, EntriesHoldTheirNames) {
  ThumbnailNameTable table;
  table[470] = "left over";
  FillThumbnailNames(table);
  const std::pair<int, const char*> cases[] = {
      {1, "lear"},       {24, "lear"},    {25, "beard"},   {29, "anger"},  {41, "cocktail"},
      {48, "punch cup"}, {106, "bottle"}, {107, "lear"},   {108, "teacher"}, {158, "news"},
      {170, "lear"},     {173, "vispun"}, {176, "dragon"}, {181, "vispun"}, {182, "drome"},
      {185, "lear"},     {186, "chicken"}, {452, "choice"}};
  for (const auto& [n, name] : cases) EXPECT_EQ(table[n], QString(name)) << n;
}

TEST(ThumbnailNamesTest, ExactlyEntriesOneTo452AreFilled) {
  ThumbnailNameTable table;
  FillThumbnailNames(table);
  QSet<QString> distinct;
  int lear = 0;
  int vispun = 0;
  // The bound is inclusive, so the table needs kThumbnailNameSlots + 1 elements; slot 0 must stay
  // empty.
  for (int n = 0; n <= kThumbnailNameSlots; ++n) {
    const bool filled = n >= 1 && n <= kThumbnailNamesFilled;
    EXPECT_EQ(!table[n].isEmpty(), filled) << n;
    if (!filled) continue;
    distinct.insert(table[n]);
    lear += table[n] == "lear";
    vispun += table[n] == "vispun";
  }
  // The three totals interlock: 452 filled less 355 distinct leaves 97 repeats, and 90 extra
  // "lear" plus 7 extra "vispun" use them up, so no other name may occur twice.
  EXPECT_EQ(distinct.size(), 355);
  EXPECT_EQ(lear, 91);
  EXPECT_EQ(vispun, 8);
}

}  // namespace
}  // namespace tavlero
