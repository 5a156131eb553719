/*
 * Builds both reports as plain strings from structs filled elsewhere, so it reads no device
 * itself. The device report runs the same capabilities text for the screen and, when there is one,
 * for the printer. The debug report keeps a fixed order of lines, leaves out those whose condition
 * is false and ends early without reel rows. Fractional figures go through generalText, which puts
 * in the caller's decimal separator.
 */
#include "stats/DeviceReport.h"

#include <cmath>

namespace tavlero {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// General form drops trailing zeros and turns to an exponent for very large or small values: with
// a comma as separator, 1.250 becomes "1,25" and 2.0 becomes "2".
QString generalText(double value, int digits, const QString& separator) {
  QString text = QString::number(value, 'g', digits);
  text.replace(QLatin1Char('.'), separator);
  return text;
}

QString truth(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

QString SingleText(float value, const QString& decimalSeparator) {
  // Seven digits hide what widening a float to double brings to light: 1.1f is about 1.10000002 as
  // a double but still prints as "1.1".
  return generalText(value, 7, decimalSeparator);
}

QString DeviceCapabilitiesText(const DeviceFacts& d) {
  QString text;
  text += d.technology == 1   ? QStringLiteral("Raster Display")
          : d.technology == 2 ? QStringLiteral("Raster Printer")
                              : QStringLiteral("Other technology");
  text += kCrLf;
  text += QStringLiteral("X,Y Dimensions in pixels:%1,%2").arg(d.horizontalPixels).arg(d.verticalPixels) + kCrLf;
  text += QStringLiteral("X,Y Pixels/Logical Inch:%1,%2").arg(d.pixelsPerInchX).arg(d.pixelsPerInchY) + kCrLf;
  text += QStringLiteral("Bits/Pixel:%1").arg(d.bitsPerPixel) + kCrLf;
  text += QStringLiteral("Color Planes:%1").arg(d.planes) + kCrLf;
  text += QStringLiteral("Color Table Entries:%1").arg(d.colourTableEntries) + kCrLf;
  text += QStringLiteral("Aspect X,Y,XY:%1,%2,%3").arg(d.aspectX).arg(d.aspectY).arg(d.aspectXY) + kCrLf;
  text += kCrLf + QStringLiteral("Device Capabilities:") + kCrLf;
  // The order here is the order of the report's lines, not that of the bits, and a set bit without
  // an entry is passed over. A value of 0x7E99 lists eight names and skips 0x0010 and 0x4000.
  static const struct {
    int bit;
    const char* name;
  } kCapabilities[] = {{0x0002, "Banding"},    {0x0400, "Fonts >64K"},
                       {0x0001, "BitBlt"},     {0x0008, "Bitmaps >64k"},
                       {0x0080, "Device Independent Bitmaps"},
                       {0x0200, "DIB to device"},
                       {0x1000, "Flood fill"}, {0x0004, "Scaling"},
                       {0x0800, "StretchBlt"}, {0x2000, "StretchDIB"}};
  for (const auto& capability : kCapabilities)
    if (d.rasterCapabilities & capability.bit) text += QString::fromLatin1(capability.name) + kCrLf;
  return text;
}

QString DeviceReportText(const DeviceFacts& screen, const std::optional<DeviceFacts>& printer) {
  // The screen's text already ends its last line, so this extra CRLF leaves a blank line before
  // the printer's part.
  return DeviceCapabilitiesText(screen) + kCrLf +
         (printer ? DeviceCapabilitiesText(*printer) : QStringLiteral("No printer configured!"));
}

QString DebugReportText(const DebugFacts& f, const QString& separator) {
  const QString twoLines = kCrLf + kCrLf;
  QString text = kCrLf + QStringLiteral("Various Variables for Debugging Scaling Issues...") + twoLines;
  text += QStringLiteral("Operating System Vista or Later: True") + twoLines;
  text += QStringLiteral("Are we Admin? ") + truth(f.administrator) + twoLines;
  if (f.nvidia) text += QStringLiteral("NVIDIA graphical software present.") + kCrLf;
  if (f.amd) text += QStringLiteral("AMD graphical software present.") + kCrLf;
  if (f.ati) text += QStringLiteral("AMD or older ATI graphical software present.") + twoLines;
  // The speed is read only for an administrator and stays 0 otherwise, so the line depends on the
  // same flag.
  if (f.administrator) text += QStringLiteral("Processor Speed: %1").arg(f.processorMhz) + twoLines;
  text += (f.virtualizedDpi ? QStringLiteral("Virtualized DPI") : QStringLiteral("No Virtualized DPI")) + twoLines;
  text += QStringLiteral("resX: ") + SingleText(f.scaleX, separator) + QStringLiteral(", resY: ") +
          SingleText(f.scaleY, separator) + twoLines;
  text += QStringLiteral("DC width: %1, DC height: %2").arg(f.deviceWidth).arg(f.deviceHeight) + twoLines;
  text += QStringLiteral("WA width: %1, WA height: %2").arg(f.workAreaWidth).arg(f.workAreaHeight) + twoLines;
  text += QStringLiteral("Textwidth ratio of a Spin picture's default font") + kCrLf +
          QStringLiteral("over its currently assigned game General Font, ") + kCrLf + f.generalFont +
          QStringLiteral(": ") + SingleText(f.fontScale, separator) + twoLines;
  // The floor comes before the vertical scale: a font scale of 1.2 and a scaleY of 1.5 give 9.6,
  // then 9, then 13.5. Scaling first would give 14.
  const float fontSize = static_cast<float>(std::floor(8 * f.fontScale)) * f.scaleY;
  text += QStringLiteral("Fontsize is: ") + SingleText(fontSize, separator) + twoLines;
  text += QStringLiteral("The following control dimensions are in Twips:") + twoLines;
  // The optional is tested before the loop below reads through it, so the report ends here when it
  // is empty.
  if (!f.reelRows) {
    text += QStringLiteral("The following information cannot be provided as the game screen is unloaded.") + kCrLf;
    return text;
  }
  for (int row = 0; row < 3; ++row) {
    text += QStringLiteral("Position of Spin Picture in Frame: %1").arg(f.reelRows->rowOffsets[row]) + kCrLf;
    // The same width is repeated for each of the three rows; being a double it gets 15 digits,
    // where the float figures above get seven.
    text += QStringLiteral("Width of Spin Picture in Frame: ") +
            generalText(f.reelRows->pictureWidth, 15, separator) + kCrLf;
  }
  return text;
}

}  // namespace tavlero
