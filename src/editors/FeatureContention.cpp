#include "editors/FeatureContention.h"

#include <algorithm>
#include <utility>

namespace tavlero::editors {
namespace {

bool samePair(const std::array<int, 4>& a, const std::array<int, 4>& b, int first) {
  const int x = a[first], y = a[first + 1];
  return (x == b[first] && y == b[first + 1]) || (x == b[first + 1] && y == b[first]);
}

// The owners of one feature from slot A up to the first free slot.
int ownersInUse(const std::array<int, 4>& owners, int first) {
  if (owners[first] <= 0) return 0;
  return owners[first + 1] <= 0 ? 1 : 2;
}

ContentionRow collected(const std::array<int, 4>& owners) {
  ContentionRow row;
  for (int first : {0, 2}) {
    const int n = ownersInUse(owners, first);
    for (int k = 0; k < n; ++k) row.order[static_cast<std::size_t>(row.count++)] = owners[first + k];
  }
  return row;
}

// The contenders in ascending order, after as many zeros as entries unused:
// rows of the same count compare equal when the same pictures contend.
std::array<int, 4> sortedEntries(const ContentionRow& row) {
  std::array<int, 4> sorted{};
  for (int i = 0; i < row.count && i < 4; ++i) sorted[static_cast<std::size_t>(i)] = row.order[static_cast<std::size_t>(i)];
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

}  // namespace

bool SameFeatureOwners(const std::array<int, 4>& owners, const std::array<int, 4>& before) {
  return samePair(owners, before, 0) && samePair(owners, before, 2);
}

bool RowHoldsContenders(const ContentionRow& row, const std::array<int, 4>& owners) {
  const ContentionRow wanted = collected(owners);
  if (row.count != wanted.count || row.count < 0 || row.count > 4) return false;
  for (int i = row.count; i < 4; ++i) {
    if (row.order[static_cast<std::size_t>(i)] != 0) return false;
  }
  return sortedEntries(row) == sortedEntries(wanted);
}

ContentionRow RebuildContention(const std::array<int, 4>& owners, const ContentionRow& previous) {
  ContentionRow row = collected(owners);
  // A single owner stays where it was collected, in entry 0.
  if (row.count < 2) return row;
  const std::array<int, 4> sorted = sortedEntries(row);
  // Descending: the highest picture lowest in the row.
  for (int i = 0; i < row.count; ++i) row.order[static_cast<std::size_t>(i)] = sorted[static_cast<std::size_t>(3 - i)];
  if (previous.count == row.count && sortedEntries(previous) == sorted) row.order = previous.order;
  return row;
}

void PromoteContender(ContentionRow& row, int index) {
  if (index < 0 || index >= row.count || row.count < 2) return;
  auto& order = row.order;
  const int other = index < row.count - 1 ? index + 1 : 0;
  std::swap(order[static_cast<std::size_t>(index)], order[static_cast<std::size_t>(other)]);
}

}  // namespace tavlero::editors
