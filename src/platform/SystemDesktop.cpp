#include "platform/SystemDesktop.h"

namespace tavlero {
namespace {

// No screen and no viewer: what a program without a display sees.
class HeadlessDesktop : public SystemDesktop {
 public:
  std::optional<MonitorRects> monitorNearest(const QObject*) const override { return std::nullopt; }
  DeviceCaps deviceCaps(const QObject*) const override { return {}; }
  QSizeF toolkitScreenTwips() const override { return {}; }
  bool openDocument(const QString&, std::function<void(bool)>) const override { return false; }
};

const SystemDesktop* current = nullptr;

}  // namespace

const SystemDesktop& systemDesktop() {
  static const HeadlessDesktop headless;
  return current ? *current : headless;
}

void setSystemDesktop(const SystemDesktop* desktop) { current = desktop; }

}  // namespace tavlero
