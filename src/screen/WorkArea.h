#pragma once
// The work area of the monitor the game screen fits itself to (pixels).
// Tests and the screenshot tool choose one, since an offscreen screen has a
// fixed size.

#include <QRect>

#include <optional>

namespace tavlero::screen {

QRect GameWorkArea();
void SetWorkAreaForTesting(std::optional<QRect> area);

}  // namespace tavlero::screen
