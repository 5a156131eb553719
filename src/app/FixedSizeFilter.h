#pragma once
// Holds a window at the size it was locked at: the window system's close,
// maximise and restore requests are swallowed (moving still works), and so is
// a minimise in the program's turn, which brings back the windows standing
// over the window too; a minimise from another program, or while the desktop
// is shown, is honoured (ProgramTurn.h).
// The program's own close() still closes the window.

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
