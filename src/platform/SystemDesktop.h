#pragma once
// What the system utility class needs of the desktop: the screens and the
// opening of a document in its usual viewer. The widgets side installs the
// real one; without it there is no screen and nothing opens.

#include <QRect>
#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>

class QObject;

namespace tavlero {

// A monitor's whole rectangle and the part of it left to windows, in pixels.
struct MonitorRects {
  QRect monitor;
  QRect workArea;
};

// The capabilities of a drawing surface: its resolution in pixels and its
// logical dots per inch.
struct DeviceCaps {
  int horzRes = 0;
  int vertRes = 0;
  int logPixelsX = 0;
  int logPixelsY = 0;
};

class SystemDesktop {
 public:
  virtual ~SystemDesktop() = default;
  // The monitor nearest a window (a widget or window object; nullptr means
  // the primary screen); nothing when no screen answers.
  virtual std::optional<MonitorRects> monitorNearest(const QObject* window) const = 0;
  // The capabilities of the surface a widget draws on (nullptr: the primary screen).
  virtual DeviceCaps deviceCaps(const QObject* deviceContext) const = 0;
  // The screen size in twips as the window toolkit reports it.
  virtual QSizeF toolkitScreenTwips() const = 0;
  // Opens a local file in the desktop's viewer for it; false when nothing
  // could take it (`settled` is then never called). One that took it may
  // still fail after this returns: `settled` (may be empty) is called exactly
  // once when the opening is over, with true when it failed, from the event
  // loop (at once where nothing is left to watch). An opening still on its way
  // when the desktop goes is never told, and its callback is dropped.
  virtual bool openDocument(const QString& path, std::function<void(bool failed)> settled) const = 0;
};

// The desktop in use; a headless one until the application installs the real one.
const SystemDesktop& systemDesktop();
// Installs a desktop (not owned); nullptr returns to the headless one.
void setSystemDesktop(const SystemDesktop* desktop);

}  // namespace tavlero
