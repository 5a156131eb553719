#pragma once
// The desktop as the widgets toolkit sees it: screens from QScreen, documents
// opened with QDesktopServices.

#include "platform/SystemDesktop.h"

namespace tavlero {

class WidgetSystemDesktop : public SystemDesktop {
 public:
  // A start nobody watches (a script's check) opens no viewer outside the
  // program: every document is left unopened, as on a desktop without one.
  void setUnattended(bool unattended) { unattended_ = unattended; }

  std::optional<MonitorRects> monitorNearest(const QObject* window) const override;
  DeviceCaps deviceCaps(const QObject* deviceContext) const override;
  QSizeF toolkitScreenTwips() const override;
  bool openDocument(const QString& path) const override;

 private:
  bool unattended_ = false;
};

}  // namespace tavlero
