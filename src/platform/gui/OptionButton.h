#pragma once
// The option button of every window: one choice of a set. A click chooses it
// and never clears it; only choosing another option of the set does, whether
// the set is kept by Qt (one parent, a button group) or by the window's model.
// It stays exclusive in Qt's sense too, so that screen readers announce a
// radio button rather than a check box.

#include <QRadioButton>

namespace tavlero::gui {

class OptionButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit OptionButton(const QString& text, QWidget* parent = nullptr);
  explicit OptionButton(QWidget* parent = nullptr);

 protected:
  void nextCheckState() override;
};

}  // namespace tavlero::gui
