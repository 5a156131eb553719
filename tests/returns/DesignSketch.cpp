/*
 * Builds small designs by chained calls and reads back what the exact calculation counts for them.
 * Pays and Stops write into the sketch's own design; Build copies it and tops up each reel with a
 * filler picture, so the sketch can be extended and built again. LinesOf then runs the whole
 * calculation and keeps one picture's lines in one layout.
 */
#include "DesignSketch.h"

#include "returns/ExactReturn.h"

#include <sstream>

namespace tavlero::testing {

DesignSketch::DesignSketch(int payingPictures) { design_.pictureCount = payingPictures + 5; }

DesignSketch& DesignSketch::Pays(int picture, const std::string& rules, std::array<int, 5> prizes) {
  auto& row = design_.prizes[picture];
  std::istringstream words(rules);
  for (std::string word; words >> word;) {
    if (word == "LR") row[paysLeftToRightColumn] = 1;
    if (word == "SC") row[scatterColumn] = 1;
    if (word == "RL") row[paysRightToLeftColumn] = 1;
    if (word == "MT") row[paysMiddleThreesColumn] = 1;
    if (word == "AP") row[paysAnyPositionColumn] = 1;
  }
  for (int k = 0; k < 5; ++k) row[fiveOfAKindColumn + k] = prizes[k];
  return *this;
}

DesignSketch& DesignSketch::Stops(int picture, std::array<int, 5> perReel) {
  for (int r = 1; r <= 5; ++r) design_.counts[r][picture] = perReel[r - 1];
  return *this;
}

TestDesign DesignSketch::Build() const {
  TestDesign d = design_;
  const int paying = d.pictureCount - 5;
  for (int r = 1; r <= 5; ++r) {
    int used = 0;
    for (int p = 1; p <= paying; ++p) used += d.counts[r][p];
    // Reel r gets filler number paying + r: with four paying pictures, reel 3 is filled with
    // picture 7. The stops given must not exceed 24 on a reel, or this count turns negative.
    d.counts[r][paying + r] = 24 - used;
  }
  return d;
}

Count LayoutLines::lines() const {
  Count total = 0;
  for (const auto& [prize, count] : byPrize) total += count;
  return total;
}

LayoutLines LinesOf(const TestDesign& design, int picture, int layout) {
  LayoutLines lines;
  const GameDefinition definition = design.Definition();
  CalculateExactReturn(definition, design.counts, design.pictureCount,
                       [&](int l, int p, Count count, Count prize) {
                         if (l == layout && p == picture) lines.byPrize[prize] += count;
                       });
  return lines;
}

}  // namespace tavlero::testing
