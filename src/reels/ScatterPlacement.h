#pragma once
// The scatter stops of one reel: random but bounded gaps from the top of the
// reel, the first (larger) scatter first. The picture standing at a target
// moves to the tail of the reel, which the plain stops leave free.

#include "reels/ReelDraws.h"
#include "reels/ReelRow.h"
#include "store/GameRecords.h"

namespace tavlero::reels {

// Gap draws tried for one reel before its placement is reported as failed.
// An attempt fails at worst one time in sixteen.
constexpr int kPlacementAttempts = 1000;

// The registered scatters as the placement reads them.
struct ScatterPlan {
  int firstPicture = 0;
  int firstStops = 0;   // stops per reel of the first scatter (1, 2 or 4)
  int secondPicture = 0;
  int secondStops = 0;  // 0 with one scatter; never more than firstStops
  int totalStops() const { return firstStops + secondStops; }
  // 1, 2 or 4 stops for the first, 0 or up to as many for the second.
  bool placeable() const;
};

ScatterPlan ScatterPlanOf(const GameDefinition& def);

// Target stops of one attempt: first[1..firstStops], second[1..secondStops].
struct ScatterTargets {
  std::array<int, 5> first{};
  std::array<int, 5> second{};
};

// Draws the gaps of one attempt: firstStops draws, then secondStops.
ScatterTargets DrawScatterTargets(const ScatterPlan& plan, ReelDraws& draws);

// Puts the scatters on stops[1..24], whose plain stops are 1..24 - total.
// Each attempt starts from those plain stops. Returns 0 when every stop is
// filled; otherwise the first stop that the last attempt left empty, with
// that attempt's stops in `stops`.
int PlaceScatterStops(const ScatterPlan& plan, ReelDraws& draws, ReelRow& stops,
                      int attempts = kPlacementAttempts);

}  // namespace tavlero::reels
