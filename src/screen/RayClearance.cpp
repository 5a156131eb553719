#include "screen/RayClearance.h"

#include <algorithm>
#include <array>

namespace tavlero::screen {

std::vector<QLineF> PartsOutside(const QLineF& line, const QRectF& area) {
  // The stretch [enter, leave] of the line's parameter inside the area
  // (clipping against each side in turn).
  const double dx = line.dx(), dy = line.dy();
  const std::array<double, 4> towards = {-dx, dx, -dy, dy};
  const std::array<double, 4> room = {line.x1() - area.left(), area.right() - line.x1(), line.y1() - area.top(),
                                      area.bottom() - line.y1()};
  double enter = 0, leave = 1;
  for (int side = 0; side < 4; ++side) {
    if (towards[side] == 0) {
      if (room[side] < 0) return {line};  // parallel to the side, beyond it
      continue;
    }
    const double t = room[side] / towards[side];
    if (towards[side] < 0)
      enter = std::max(enter, t);
    else
      leave = std::min(leave, t);
  }
  if (enter >= leave) return {line};
  std::vector<QLineF> parts;
  if (enter > 0) parts.emplace_back(line.p1(), line.pointAt(enter));
  if (leave < 1) parts.emplace_back(line.pointAt(leave), line.p2());
  return parts;
}

}  // namespace tavlero::screen
