/*
 * Collects the values behind the two device reports and leaves their wording to the report
 * functions. Screen facts come from the window's QScreen and printer facts from a QPrinter on the
 * default printer. The debug facts join a cRegistry bound to the window, the loaded kernel
 * modules, the shared screen scale and the game's settings. The reel rows come from a callback
 * held in a static, asked anew for each debug report.
 */
#include "stats/DeviceFactsReader.h"

#include "platform/CRegistry.h"
#include "platform/gui/Twips.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QWidget>

namespace tavlero {
namespace {

// Every raster operation the window system offers a program.
constexpr int kScreenRasterCapabilities = 0x7E99;

// A static inside the function is built on first use, so setting a source does not depend on the
// order in which other statics are initialised.
std::function<std::optional<ReelRowFacts>()>& reelRowSource() {
  static std::function<std::optional<ReelRowFacts>()> source;
  return source;
}

// The kernel shows a loaded module as a directory of its name under /sys/module, so a plain
// existence test is enough.
bool moduleLoaded(const char* name) {
  return QFileInfo::exists(QStringLiteral("/sys/module/") + QLatin1String(name));
}

}  // namespace

void setReelRowFactsSource(std::function<std::optional<ReelRowFacts>()> source) {
  reelRowSource() = std::move(source);
}

DeviceFacts ScreenDeviceFacts(const QWidget& window) {
  DeviceFacts d;
  const QScreen* screen = window.screen();
  if (!screen) return d;
  const qreal ratio = screen->devicePixelRatio();
  d.technology = 1;
  // Qt gives the geometry in device-independent pixels; a width of 1280 at ratio 1.5 becomes 1920
  // real ones.
  d.horizontalPixels = qRound(screen->geometry().width() * ratio);
  d.verticalPixels = qRound(screen->geometry().height() * ratio);
  d.pixelsPerInchX = qRound(screen->logicalDotsPerInchX());
  d.pixelsPerInchY = qRound(screen->logicalDotsPerInchY());
  d.bitsPerPixel = screen->depth();
  d.colourTableEntries = d.bitsPerPixel > 8 ? -1 : (1 << d.bitsPerPixel);
  d.rasterCapabilities = kScreenRasterCapabilities;
  // At 96 dots per inch both axes give 36, and their diagonal, 50.9, rounds to 51.
  d.aspectX = qRound(screen->physicalDotsPerInchX() * 36 / 96);
  d.aspectY = qRound(screen->physicalDotsPerInchY() * 36 / 96);
  d.aspectXY = qRound(std::hypot(d.aspectX, d.aspectY));
  return d;
}

std::optional<DeviceFacts> DefaultPrinterFacts() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return std::nullopt;
  QPrinter printer(info, QPrinter::PrinterResolution);
  if (!printer.isValid()) return std::nullopt;
  DeviceFacts d;
  d.technology = 2;
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  d.horizontalPixels = page.width();
  d.verticalPixels = page.height();
  d.pixelsPerInchX = d.pixelsPerInchY = printer.resolution();
  d.bitsPerPixel = printer.colorMode() == QPrinter::Color ? 24 : 1;
  d.colourTableEntries = d.bitsPerPixel > 8 ? -1 : 2;
  // In the capabilities text these bits appear as BitBlt, Device Independent Bitmaps, Scaling,
  // StretchBlt and StretchDIB.
  d.rasterCapabilities = 0x0001 | 0x0004 | 0x0080 | 0x0800 | 0x2000;
  d.aspectX = d.aspectY = printer.resolution();
  d.aspectXY = qRound(std::hypot(d.aspectX, d.aspectY));
  return d;
}

DebugFacts CurrentDebugFacts(const QWidget& window) {
  DebugFacts f;
  cRegistry registry;
  // Set before the queries below, which take no window themselves.
  registry.hWnd(const_cast<QWidget*>(&window));
  registry.hDC(const_cast<QWidget*>(&window));
  f.administrator = registry.IsUserAnAdministrator();
  f.nvidia = moduleLoaded("nvidia");
  f.amd = moduleLoaded("amdgpu");
  f.ati = moduleLoaded("radeon");
  if (f.administrator) f.processorMhz = registry.RealMHZ();
  const QScreen* screen = window.screen();
  f.virtualizedDpi = screen && !qFuzzyCompare(screen->devicePixelRatio(), 1.0);
  const gui::ScreenScale& scale = gui::screenScale();
  f.scaleX = scale.x;
  f.scaleY = scale.y;
  f.fontScale = scale.font;
  f.deviceWidth = registry.DCWidth();
  f.deviceHeight = registry.DCHeight();
  f.workAreaWidth = registry.WWidth();
  f.workAreaHeight = registry.WHeight();
  f.generalFont = game().gameStrings[slot::fontNames + 1];  // the general font
  // The source is tested before it is called, because calling an empty std::function throws.
  if (game().gameSettings[slot::screenFlowState] != -2 && reelRowSource()) f.reelRows = reelRowSource()();
  return f;
}

}  // namespace tavlero
