#pragma once
// Stop-count grids for the generator tests: written out by hand, or drawn
// at random (with the standard library's generator, apart from the game's)
// over every scatter pattern.

#include "reels/ReelRow.h"
#include "store/ReelConfiguration.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace tavlero::reels {

struct ReelDesign {
  int n = 0;
  ReelConfiguration::Counts counts{};
  std::vector<int> scatters;  // picture numbers, marked in column 2 of def
  GameDefinition def;

  // The same counts on every reel.
  void setEveryReel(int picture, int count) {
    for (int r = 1; r <= kReels; ++r) counts[picture][r] = count;
  }
  void markScatter(int picture) {
    scatters.push_back(picture);
    def.prizeTable[picture][scatterColumn] = 1;
  }
};

// Scatter stops per reel of the patterns a design can have: none, one
// scatter, or two with the larger first.
struct ScatterPattern {
  int first = 0;
  int second = 0;
};
inline const std::vector<ScatterPattern>& AllScatterPatterns() {
  static const std::vector<ScatterPattern> patterns = {{0, 0}, {1, 0}, {2, 0}, {4, 0}, {1, 1},
                                                       {2, 1}, {2, 2}, {4, 1}, {4, 2}, {4, 4}};
  return patterns;
}

// A random design with the given scatters; plain counts are spread stop by
// stop, so some pictures miss some reels.
inline ReelDesign RandomDesign(std::mt19937& rng, ScatterPattern pattern) {
  ReelDesign d;
  const int scatterCount = (pattern.first > 0) + (pattern.second > 0);
  d.n = std::uniform_int_distribution<int>(3 + scatterCount, kMaxPictures)(rng);
  std::vector<int> pictures;
  for (int p = 1; p <= d.n; ++p) pictures.push_back(p);
  std::shuffle(pictures.begin(), pictures.end(), rng);
  if (pattern.first > 0) {
    d.markScatter(pictures[0]);
    d.setEveryReel(pictures[0], pattern.first);
  }
  if (pattern.second > 0) {
    d.markScatter(pictures[1]);
    d.setEveryReel(pictures[1], pattern.second);
  }
  std::vector<int> plain(pictures.begin() + scatterCount, pictures.end());
  std::uniform_int_distribution<std::size_t> pick(0, plain.size() - 1);
  const int plainStops = kStops - pattern.first - pattern.second;
  for (int r = 1; r <= kReels; ++r)
    for (int s = 0; s < plainStops; ++s) ++d.counts[plain[pick(rng)]][r];
  return d;
}

inline ReelConfiguration::Strips StripsFilledWith(int value) {
  ReelConfiguration::Strips strips{};
  for (auto& stop : strips) stop.fill(value);
  return strips;
}

inline ReelRow ReelOf(const ReelConfiguration::Strips& strips, int reelIndex) {
  ReelRow row{};
  for (int s = 1; s <= kStops; ++s) row[s] = strips[s][reelIndex];
  return row;
}

inline std::string Describe(const ReelRow& row) {
  std::string text;
  for (int s = 1; s <= kStops; ++s) text += std::to_string(row[s]) + (s < kStops ? " " : "");
  return text;
}

}  // namespace tavlero::reels
