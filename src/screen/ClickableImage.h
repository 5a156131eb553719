#pragma once
// A picture control that reports clicks: the prize thumbnails and the quote
// picture. The picture is stretched over the control.

#include <QLabel>

namespace tavlero::screen {

class ClickableImage : public QLabel {
  Q_OBJECT
 public:
  explicit ClickableImage(QWidget* parent = nullptr);

  void setPicture(const QPixmap& picture);
  void clearPicture();
  bool hasPicture() const { return !picture_.isNull(); }
  const QPixmap& picture() const { return picture_; }

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void showScaled();

  QPixmap picture_;
};

}  // namespace tavlero::screen
