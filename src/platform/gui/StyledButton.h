#pragma once
// The styled command button of the game screen and the options window: a
// push button with one of nine looks (style 0..8), its own text colour and
// no keyboard focus, so that Space and Enter stay with the window.

#include <QColor>
#include <QPushButton>

namespace tavlero::gui {

class StyledButton : public QPushButton {
  Q_OBJECT
 public:
  static constexpr int kStyleCount = 9;

  explicit StyledButton(QWidget* parent = nullptr);

  // Out-of-range styles fall back to style 0.
  void setStyleIndex(int style);
  int styleIndex() const { return style_; }
  void setTextColour(int bgr);
  // A flat back colour in place of the look (a demand mark, a remark's
  // colour); an invalid colour returns to the look.
  void setBackColour(const QColor& colour);

 private:
  void applyStyle();

  int style_ = 0;
  int textColour_ = 0;
  QColor backColour_;
};

}  // namespace tavlero::gui
