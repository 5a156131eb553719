#pragma once
// The two plain-text reports of the information window's device view: the
// capabilities of the screen (and of the default printer, when there is
// one), and the values the program scales its windows by. Lines end in CRLF.

#include <QString>
#include <array>
#include <optional>

namespace tavlero {

// What a drawing device tells of itself, in the terms of the report.
struct DeviceFacts {
  int technology = 1;  // 1 raster display, 2 raster printer
  int horizontalPixels = 0;
  int verticalPixels = 0;
  int pixelsPerInchX = 0;
  int pixelsPerInchY = 0;
  int bitsPerPixel = 0;
  int planes = 1;
  int colourTableEntries = -1;  // -1 above 8 bits per pixel
  int rasterCapabilities = 0;   // bit set, see the report's names
  int aspectX = 0;
  int aspectY = 0;
  int aspectXY = 0;
};

// The capabilities of one device.
QString DeviceCapabilitiesText(const DeviceFacts& device);
// The screen's capabilities, then the printer's or "No printer configured!".
QString DeviceReportText(const DeviceFacts& screen, const std::optional<DeviceFacts>& printer);

// The game screen's picture rows, when it is loaded.
struct ReelRowFacts {
  std::array<int, 3> rowOffsets{};  // twips from the frame's top
  double pictureWidth = 0;          // twips
};

struct DebugFacts {
  bool administrator = false;
  bool nvidia = false;
  bool amd = false;
  bool ati = false;
  int processorMhz = 0;
  bool virtualizedDpi = false;
  float scaleX = 1;
  float scaleY = 1;
  int deviceWidth = 0;
  int deviceHeight = 0;
  int workAreaWidth = 0;
  int workAreaHeight = 0;
  QString generalFont;
  float fontScale = 1;
  std::optional<ReelRowFacts> reelRows;  // none while the game screen is unloaded
};

QString DebugReportText(const DebugFacts& facts, const QString& decimalSeparator);

// A single-precision value as the report writes it: up to 7 significant digits.
QString SingleText(float value, const QString& decimalSeparator);

}  // namespace tavlero
