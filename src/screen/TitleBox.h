#pragma once
// The title box TA: a borderless picture box that keeps what is drawn on it
// (a colour, a tiled bitmap or a copy of the wallpaper behind it, and the
// title bent along an arc).

#include <QPixmap>
#include <QWidget>

namespace tavlero::screen {

class TitleBox : public QWidget {
  Q_OBJECT
 public:
  explicit TitleBox(QWidget* parent = nullptr);

  // Clears the box to a colour.
  void clearTo(const QColor& colour);
  // Paints the picture at its own size from the top left, in steps of its
  // size, over what the box holds. A picture without size is not tiled.
  void tile(const QPixmap& picture);
  // Takes a picture as the box's whole content (the wallpaper behind it).
  void setContent(const QPixmap& picture);
  // The title along the arc through the box (twips of the box): centre at
  // half the width and the full height, radius the height.
  void drawTitle(const QString& text, double centreAngle);

  const QPixmap& content() const { return content_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QPixmap content_;
};

}  // namespace tavlero::screen
