#pragma once
// The desktop as the widgets toolkit sees it: screens from QScreen, documents
// opened with QDesktopServices.

#include "platform/SystemDesktop.h"

namespace tavlero {

class WidgetSystemDesktop : public SystemDesktop {
 public:
  std::optional<MonitorRects> monitorNearest(const QObject* window) const override;
  DeviceCaps deviceCaps(const QObject* deviceContext) const override;
  QSizeF toolkitScreenTwips() const override;
  bool openDocument(const QString& path) const override;
};

}  // namespace tavlero
