#pragma once
// The two-arrow spin button: an up arrow above a down arrow, each raising
// its own signal. It holds no value; the window keeps the value (often in a
// label beside it) and decides each step, so steps can be irregular.

#include <QWidget>

class QToolButton;

namespace tavlero::gui {

class SpinArrows : public QWidget {
  Q_OBJECT
 public:
  explicit SpinArrows(QWidget* parent = nullptr);

  QToolButton* upArrow() const { return up_; }
  QToolButton* downArrow() const { return down_; }

 signals:
  void up();
  void down();

 private:
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace tavlero::gui
