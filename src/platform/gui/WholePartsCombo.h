#pragma once
// A combo box for entries too long for its closed box, such as a list of
// file patterns: the closed box shows the chosen entry whole when it fits,
// else as many of its leading parts as fit (parts end before a ";" or a
// space) and an ellipsis, never a part cut in two. The tooltip and the
// opened list show every entry whole.

#include <QComboBox>

namespace tavlero::gui {

class WholePartsCombo : public QComboBox {
  Q_OBJECT
 public:
  explicit WholePartsCombo(QWidget* parent = nullptr);

  // The text the closed box shows.
  QString shownText() const;
  void showPopup() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The longest run of text's leading parts, with "…" after it, that is at most
// room pixels wide in metrics; text itself when it fits.
QString leadingWholeParts(const QString& text, const QFontMetrics& metrics, int room);

}  // namespace tavlero::gui
