/*
 * Keeps the title box as an off-screen pixmap that the drawing methods change and paintEvent
 * copies to the widget. Each drawing method first brings the pixmap to the widget's size, then
 * requests a repaint.
 */
#include "screen/TitleBox.h"

#include "app/ArcText.h"
#include "platform/gui/Twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace tavlero::screen {

TitleBox::TitleBox(QWidget* parent) : QWidget(parent) {
  // Qt no longer clears the background, so the pixmap has to cover the whole widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TitleBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (content_.size() == size()) return;
  // Old content stays at the top left: growth adds black, shrinking crops.
  QPixmap resized(size());
  resized.fill(Qt::black);
  if (!content_.isNull()) {
    QPainter painter(&resized);
    painter.drawPixmap(0, 0, content_);
  }
  content_ = resized;
}

void TitleBox::clearTo(const QColor& colour) {
  content_ = QPixmap(size());
  content_.fill(colour);
  update();
}

void TitleBox::tile(const QPixmap& picture) {
  // A zero width or height would keep the tiling loops from advancing.
  if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) return;
  if (content_.size() != size()) clearTo(Qt::black);
  QPainter painter(&content_);
  for (int x = 0; x <= width(); x += picture.width()) {
    for (int y = 0; y <= height(); y += picture.height()) painter.drawPixmap(x, y, picture);
  }
  update();
}

void TitleBox::setContent(const QPixmap& picture) {
  content_ = QPixmap(size());
  content_.fill(Qt::black);
  QPainter painter(&content_);
  painter.drawPixmap(0, 0, picture);
  update();
}

// Draws over the present content without erasing it, so the background must be renewed first or
// titles pile up.
void TitleBox::drawTitle(const QString& text, double centreAngle) {
  if (content_.size() != size()) clearTo(Qt::black);
  const double widthTwips = gui::pixelsToTwipsX(width());
  const double heightTwips = gui::pixelsToTwipsY(height());
  const int centreX = static_cast<int>(std::nearbyint(widthTwips / 2));
  // The height in twips serves as both radius arguments, while the font size stays in whole
  // points.
  const int inner = static_cast<int>(std::nearbyint(heightTwips));
  const int fontSize = static_cast<int>(std::nearbyint(font().pointSizeF()));
  QPainter painter(&content_);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(font());
  DrawTextOnArc(painter, text, centreX, inner, inner, centreAngle, fontSize);
  update();
}

void TitleBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, content_);
}

void TitleBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    emit clicked();
    event->accept();
    // A left click ends here and does not reach the base class.
    return;
  }
  QWidget::mousePressEvent(event);
}

}  // namespace tavlero::screen
