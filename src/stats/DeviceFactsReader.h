#pragma once
// Reads the facts of the device and debug reports from this desktop: the
// screen through the window system, the default printer through the print
// system, the drivers from the kernel's loaded modules.

#include "stats/DeviceReport.h"

#include <functional>

class QWidget;

namespace tavlero {

DeviceFacts ScreenDeviceFacts(const QWidget& window);
// None when no printer is configured.
std::optional<DeviceFacts> DefaultPrinterFacts();
DebugFacts CurrentDebugFacts(const QWidget& window);

// The game screen's picture rows; the game screen, loaded above this library,
// sets the source. Without one (or while it answers none) the report says the
// game screen is unloaded.
void setReelRowFactsSource(std::function<std::optional<ReelRowFacts>()> source);

}  // namespace tavlero
