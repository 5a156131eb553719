/*
 * Checks the text of two reports, one on device capabilities and one for debugging, each built
 * from a plain struct of facts. The tests fill the struct, call the text function and compare
 * whole passages, so line order, wording and the "\r\n" line ends all count. An optional part that
 * is missing, such as the printer or the reel rows, is replaced by a sentence saying so.
 */
#include "stats/DeviceReport.h"

#include <gtest/gtest.h>

namespace tavlero {
namespace {

// Sets only some of the facts. The technology, colour planes and colour table entries keep the
// defaults of DeviceFacts, which the expected text shows as "Raster Display", 1 and -1.
DeviceFacts screen() {
  DeviceFacts d;
  d.horizontalPixels = 1920;
  d.verticalPixels = 1080;
  d.pixelsPerInchX = d.pixelsPerInchY = 96;
  d.bitsPerPixel = 32;
  d.aspectX = d.aspectY = 36;
  d.aspectXY = 51;
  d.rasterCapabilities = 0x7E99;
  return d;
}

TEST(DeviceReport, ScreenCapabilitiesInOrderThenNoPrinter) {
  const QString text = DeviceReportText(screen(), std::nullopt);
  EXPECT_EQ(text,
            "Raster Display\r\nX,Y Dimensions in pixels:1920,1080\r\nX,Y Pixels/Logical Inch:96,96\r\n"
            "Bits/Pixel:32\r\nColor Planes:1\r\nColor Table Entries:-1\r\nAspect X,Y,XY:36,36,51\r\n"
            "\r\nDevice Capabilities:\r\nFonts >64K\r\nBitBlt\r\nBitmaps >64k\r\nDevice Independent Bitmaps\r\n"
            "DIB to device\r\nFlood fill\r\nStretchBlt\r\nStretchDIB\r\n\r\nNo printer configured!");
}

TEST(DeviceReport, PrinterPartFollowsTheScreen) {
  DeviceFacts printer;
  printer.technology = 2;
  // This value yields just the two lines "Banding" and "Scaling". The endsWith check proves that
  // nothing follows them, not even the sentence about a missing printer.
  printer.rasterCapabilities = 0x0006;
  const QString text = DeviceReportText(screen(), printer);
  EXPECT_TRUE(text.endsWith("Device Capabilities:\r\nBanding\r\nScaling\r\n"));
  EXPECT_TRUE(text.contains("\r\n\r\nRaster Printer\r\n"));
  EXPECT_FALSE(text.contains("No printer"));
}

DebugFacts debugFacts() {
  DebugFacts f;
  f.deviceWidth = 1920;
  f.deviceHeight = 1080;
  f.workAreaWidth = 1920;
  f.workAreaHeight = 1040;
  f.generalFont = "Arial";
  f.fontScale = 1.25f;
  // 1.28 has no exact float form, so the report has to round it to show "resX: 1.28" and not a
  // longer run of digits.
  f.scaleX = 1.28f;
  f.scaleY = 1.5f;
  return f;
}

TEST(DeviceReport, DebugReportWithoutRightsOrGameScreen) {
  const QString text = DebugReportText(debugFacts(), ".");
  EXPECT_TRUE(text.startsWith("\r\nVarious Variables for Debugging Scaling Issues...\r\n\r\n"
                              "Operating System Vista or Later: True\r\n\r\nAre we Admin? False\r\n\r\n"
                              "No Virtualized DPI\r\n\r\nresX: 1.28, resY: 1.5\r\n\r\n"));
  // debugFacts sets no processor speed, and the whole line is then left out instead of showing a
  // zero.
  EXPECT_FALSE(text.contains("Processor Speed"));
  EXPECT_TRUE(text.contains("General Font, \r\nArial: 1.25\r\n\r\nFontsize is: 15\r\n\r\n"));
  EXPECT_TRUE(text.endsWith("The following control dimensions are in Twips:\r\n\r\n"
                            "The following information cannot be provided as the game screen is unloaded.\r\n"));
}

TEST(DeviceReport, DebugReportWithRightsDriversAndPictureRows) {
  DebugFacts f = debugFacts();
  f.administrator = true;
  f.processorMhz = 2400;
  f.nvidia = f.ati = true;
  f.virtualizedDpi = true;
  // Three positions share one width, so the report repeats 1000 after each of them. Having these
  // rows also removes the sentence about the unloaded game screen.
  f.reelRows = ReelRowFacts{{0, 1080, 2160}, 1000};
  // The second argument is the decimal separator, so 1.28 is written as 1,28.
  const QString text = DebugReportText(f, ",");
  EXPECT_TRUE(text.contains("Are we Admin? True\r\n\r\nNVIDIA graphical software present.\r\n"
                            "AMD or older ATI graphical software present.\r\n\r\nProcessor Speed: 2400\r\n\r\n"
                            "Virtualized DPI\r\n\r\nresX: 1,28, resY: 1,5"));
  EXPECT_TRUE(text.endsWith("Position of Spin Picture in Frame: 0\r\nWidth of Spin Picture in Frame: 1000\r\n"
                            "Position of Spin Picture in Frame: 1080\r\nWidth of Spin Picture in Frame: 1000\r\n"
                            "Position of Spin Picture in Frame: 2160\r\nWidth of Spin Picture in Frame: 1000\r\n"));
}

}  // namespace
}  // namespace tavlero
