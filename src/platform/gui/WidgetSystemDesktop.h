#pragma once
// The desktop as the widgets toolkit sees it: screens from QScreen, documents
// opened by the desktop's opener, watched without waiting for it.

#include "platform/DocumentOpener.h"
#include "platform/SystemDesktop.h"

namespace tavlero {

class WidgetSystemDesktop : public SystemDesktop {
 public:
  WidgetSystemDesktop() = default;
  // Openers watched for a failure as long as `openerWatch`.
  explicit WidgetSystemDesktop(std::chrono::milliseconds openerWatch) : opener_(openerWatch) {}

  // A start nobody watches (a script's check) opens no viewer outside the
  // program and tells nothing of it: every document is left unopened.
  void setUnattended(bool unattended) { unattended_ = unattended; }

  std::optional<MonitorRects> monitorNearest(const QObject* window) const override;
  DeviceCaps deviceCaps(const QObject* deviceContext) const override;
  QSizeF toolkitScreenTwips() const override;
  bool openDocument(const QString& path, std::function<void(bool failed)> settled) const override;
  // The openers started for documents that have not ended yet, watched or not.
  int openersRunning() const { return opener_.running(); }

 private:
  bool unattended_ = false;
  mutable DocumentOpener opener_;
};

}  // namespace tavlero
