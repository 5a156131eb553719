/*
 * Places one or two scatters on a reel by summing drawn gaps into target stops and moving the
 * pictures found there to the tail. PlaceScatterStops repeats whole attempts, each with fresh
 * targets from DrawScatterTargets, until no stop is empty or the attempts run out. Rows, gaps and
 * targets are used from index 1, and 0 in a row means an empty stop.
 */
#include "reels/ScatterPlacement.h"

namespace tavlero::reels {
namespace {

// Gaps g(1..8) between targets, drawn in order.
std::array<int, 9> drawGaps(const ScatterPlan& plan, ReelDraws& draws) {
  std::array<int, 9> g{};
  const int b = plan.firstStops;
  const int c = plan.secondStops;
  const bool two = c > 0;
  for (int k = 1; k <= b; ++k) {
    if (two) {
      g[k] = draws.whole(2, 4);
    } else if (plan.totalStops() == 4) {
      g[k] = draws.whole(3, 4);
    } else {
      g[k] = draws.whole(2, 7);
    }
  }
  for (int t = 1; t <= c; ++t) {
    const int k = b + t;
    const int step = draws.whole(2, 1);
    if (b == 4 && c == 4) {
      g[k] = step;  // each second-scatter stop just after its first-scatter partner
    } else if (b == 4) {
      // Stop t of the second scatter follows stop 2t of the first, so the
      // two never claim one target.
      int span = 0;
      // With first gaps 4, 5, 4, 5 the first scatter stands at 4, 9, 13, 18. For t = 1 and step 1
      // the gap is 1 + 5 = 6, giving target 4 + 6 = 10, just after stop 9.
      for (int u = t + 1; u <= 2 * t; ++u) span += g[u];
      g[k] = step + span;
    } else {
      // Building on the previous gap carries the second scatter past the first one's last stop:
      // gaps 4 and 5 give stops 4 and 9, and step 1 gives 4 + 6 = 10.
      g[k] = step + g[k - 1];
    }
  }
  return g;
}

// One attempt on a copy of the plain stops; the first empty stop, 0 for none.
int placeOnce(const ScatterPlan& plan, const ScatterTargets& targets, ReelRow& row) {
  const int total = plan.totalStops();
  const int plain = kStops - total;
  // The displaced picture moves to the tail slot, so no plain picture is lost. A target outside
  // the reel changes nothing and fails the attempt.
  auto place = [&row](int slot, int target, int picture) {
    if (target < 1 || target > kStops) return false;
    const int displaced = row[target];
    row[target] = picture;
    row[slot] = displaced;
    return true;
  };
  for (int t = 1; t <= plan.firstStops; ++t)
    if (!place(plain + t, targets.first[t], plan.firstPicture)) return plain + t;
  for (int t = 1; t <= plan.secondStops; ++t)
    if (!place(kStops - plan.secondStops + t, targets.second[t], plan.secondPicture))
      return kStops - plan.secondStops + t;
  // A target equal to its own empty slot loses the scatter: with eight scatter stops the fourth
  // slot is 16 + 4 = 20, and a target of 20 is overwritten by the 0 it displaced.
  for (int k = 1; k <= kStops; ++k)
    if (row[k] == 0) return k;
  return 0;
}

}  // namespace

bool ScatterPlan::placeable() const {
  const auto allowed = [](int stops) { return stops == 1 || stops == 2 || stops == 4; };
  // The second scatter may not have more stops than the first, since each of its targets is
  // measured from the first scatter's target of the same number.
  return allowed(firstStops) && (secondStops == 0 || (allowed(secondStops) && secondStops <= firstStops));
}

ScatterPlan ScatterPlanOf(const GameDefinition& def) {
  ScatterPlan plan;
  if (def.scatterCount >= 1) {
    plan.firstPicture = def.scatterList[1][2];
    plan.firstStops = def.scatterList[1][1];
  }
  if (def.scatterCount >= 2) {
    plan.secondPicture = def.scatterList[2][2];
    plan.secondStops = def.scatterList[2][1];
  }
  return plan;
}

ScatterTargets DrawScatterTargets(const ScatterPlan& plan, ReelDraws& draws) {
  if (!plan.placeable()) return {};
  const std::array<int, 9> g = drawGaps(plan, draws);
  ScatterTargets targets;
  int sum = 0;
  for (int t = 1; t <= plan.firstStops; ++t) targets.first[t] = sum += g[t];
  for (int t = 1; t <= plan.secondStops; ++t) targets.second[t] = targets.first[t] + g[plan.firstStops + t];
  return targets;
}

int PlaceScatterStops(const ScatterPlan& plan, ReelDraws& draws, ReelRow& stops, int attempts) {
  // An unplaceable plan, such as one without scatters, reports stop 1 and leaves the row as it
  // was.
  if (!plan.placeable()) return 1;
  const int plain = kStops - plan.totalStops();
  ReelRow start = stops;
  // Clearing the tail lets placeOnce recognise a stop that nothing has filled.
  for (int k = plain + 1; k <= kStops; ++k) start[k] = 0;
  int empty = 1;
  for (int attempt = 0; attempt < attempts && empty != 0; ++attempt) {
    stops = start;
    empty = placeOnce(plan, DrawScatterTargets(plan, draws), stops);
  }
  return empty;
}

}  // namespace tavlero::reels
