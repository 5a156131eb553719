#pragma once
// Holds a window at the size it was locked at: the window system's close and
// maximise requests are refused (moving still works); a minimise is refused
// in the program's turn, with the windows standing over the window, and
// honoured out of it (platform/gui/windowrules/WindowRule.h), and the restore
// from minimised that follows is let through. The program's own close()
// still closes the window.

#include <QObject>
#include <QSize>

class QWidget;

namespace tavlero {

class FixedSizeFilter : public QObject {
  Q_OBJECT

 public:
  explicit FixedSizeFilter(QWidget& window);

  // Records the window's present size and pins it.
  void lock();
  QSize lockedSize() const { return lockedSize_; }

  // The filter installed on a window, or nullptr.
  static FixedSizeFilter* of(const QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  QSize lockedSize_;
};

}  // namespace tavlero
