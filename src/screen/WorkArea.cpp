/*
 * Answers with the area set through SetWorkAreaForTesting while there is one, else the primary
 * screen's available geometry, and 1024 by 768 when there is no screen.
 */
#include "screen/WorkArea.h"

#include <QGuiApplication>
#include <QScreen>

namespace tavlero::screen {
namespace {
std::optional<QRect>& chosenArea() {
  static std::optional<QRect> area;
  return area;
}
}  // namespace

QRect GameWorkArea() {
  if (chosenArea()) return *chosenArea();
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void SetWorkAreaForTesting(std::optional<QRect> area) { chosenArea() = area; }

}  // namespace tavlero::screen
