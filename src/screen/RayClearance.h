#pragma once
// Win rays keep clear of the caption they fan out round: a ray drawn across
// "5X =" would strike the caption through.

#include <QLineF>
#include <QRectF>

#include <vector>

namespace tavlero::screen {

// The parts of `line` outside `area`: the whole line, none, or the one or
// two pieces either side of where it crosses the area.
std::vector<QLineF> PartsOutside(const QLineF& line, const QRectF& area);

}  // namespace tavlero::screen
