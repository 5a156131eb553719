/*
 * Answers questions about screens from QScreen and passes documents on to opener_. The monitor and
 * device queries start from the screen screenOf finds for an object, while toolkitScreenTwips
 * reads the primary screen.
 */
#include "platform/gui/WidgetSystemDesktop.h"

#include "platform/gui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace tavlero {
namespace {

// The screen a widget or window shows on; the primary screen for anything else.
QScreen* screenOf(const QObject* object) {
  QScreen* screen = nullptr;
  // A null object fails both casts and so gets the primary screen. That is null too when there is
  // no screen, hence the callers' checks.
  if (const auto* widget = qobject_cast<const QWidget*>(object))
    screen = widget->screen();
  else if (const auto* window = qobject_cast<const QWindow*>(object))
    screen = window->screen();
  return screen ? screen : QGuiApplication::primaryScreen();
}

// Halves go to the even number in the default rounding mode: 96.5 gives 96, 97.5 gives 98.
int dotsPerInch(qreal logical) { return static_cast<int>(std::nearbyint(logical)); }

}  // namespace

std::optional<MonitorRects> WidgetSystemDesktop::monitorNearest(const QObject* window) const {
  const QScreen* screen = screenOf(window);
  if (!screen) return std::nullopt;
  return MonitorRects{screen->geometry(), screen->availableGeometry()};
}

DeviceCaps WidgetSystemDesktop::deviceCaps(const QObject* deviceContext) const {
  const QScreen* screen = screenOf(deviceContext);
  if (!screen) return {};
  const QSize size = screen->geometry().size();
  return {size.width(), size.height(), dotsPerInch(screen->logicalDotsPerInchX()),
          dotsPerInch(screen->logicalDotsPerInchY())};
}

QSizeF WidgetSystemDesktop::toolkitScreenTwips() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // A default QSizeF is -1 by -1, not zero, so callers can tell it with isValid.
  if (!screen) return {};
  const QSize size = screen->geometry().size();
  return {gui::pixelsToTwipsX(size.width()), gui::pixelsToTwipsY(size.height())};
}

// When unattended, settled runs before this returns, so the caller must be ready for it by the
// time of the call.
bool WidgetSystemDesktop::openDocument(const QString& path, std::function<void(bool failed)> settled) const {
  if (unattended_) {
    // Left unopened on purpose: over at once, and nothing to tell.
    if (settled) settled(false);
    return true;
  }
  return opener_.open(path, std::move(settled));
}

}  // namespace tavlero
