#pragma once
// Where a finished reel's scatter stops may stand, read from the strip
// alone: the first scatter at bounded gaps from the top, the second just
// after its partner stops of the first.

#include "reels/ReelRow.h"

#include <string>
#include <vector>

namespace tavlero::reels {

inline std::vector<int> StopsShowing(const ReelRow& stops, int picture) {
  std::vector<int> found;
  for (int s = 1; s <= kStops; ++s)
    if (stops[s] == picture) found.push_back(s);
  return found;
}

// "" when the places fit the pattern, else what is wrong.
inline std::string ScatterPlaceFault(const ReelRow& stops, int firstPicture, int firstStops, int secondPicture,
                                     int secondStops) {
  const std::vector<int> a = StopsShowing(stops, firstPicture);
  const std::vector<int> b = secondStops > 0 ? StopsShowing(stops, secondPicture) : std::vector<int>{};
  if (static_cast<int>(a.size()) != firstStops) return "first scatter count";
  if (static_cast<int>(b.size()) != secondStops) return "second scatter count";
  auto within = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
  const bool two = secondStops > 0;
  // The first scatter's start and gaps.
  int lo = two ? 4 : firstStops == 4 ? 4 : 7;
  int hi = two ? 5 : firstStops == 4 ? 6 : 8;
  if (!within(a[0], lo, hi)) return "first scatter starts at " + std::to_string(a[0]);
  for (std::size_t t = 1; t < a.size(); ++t)
    if (!within(a[t] - a[t - 1], lo, hi)) return "first scatter gap at stop " + std::to_string(a[t]);
  if (!two) return {};
  auto after = [&](int second, int partner) { return within(second - partner, 1, 2); };
  if (firstStops == 1) {  // (1,1): as far again from the first, and 1 or 2 more
    if (!after(b[0], 2 * a[0])) return "second scatter at " + std::to_string(b[0]);
  } else if (firstStops == 2) {
    if (!after(b[0], a[1])) return "second scatter at " + std::to_string(b[0]);
    if (secondStops == 2 && !after(b[1] - b[0], a[1] - a[0])) return "second scatter gap " + std::to_string(b[1]);
  } else if (secondStops == 4) {
    for (int t = 0; t < 4; ++t)
      if (!after(b[t], a[t])) return "second scatter stop " + std::to_string(b[t]);
  } else {
    for (int t = 0; t < secondStops; ++t)
      if (!after(b[t], a[2 * t + 1])) return "second scatter stop " + std::to_string(b[t]);
  }
  return {};
}

}  // namespace tavlero::reels
