#include "platform/gui/WholePartsCombo.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace tavlero::gui {

namespace {

const QString kEllipsis = QStringLiteral("\u2026");

}  // namespace

QString leadingWholeParts(const QString& text, const QFontMetrics& metrics, int room) {
  if (metrics.horizontalAdvance(text) <= room) return text;
  for (qsizetype end = text.size() - 1; end > 0; --end) {
    const QChar next = text.at(end);
    if (next != QLatin1Char(';') && next != QLatin1Char(' ')) continue;
    const QString shown = text.left(end).trimmed() + kEllipsis;
    if (metrics.horizontalAdvance(shown) <= room) return shown;
  }
  // Not even the first part fits: what fits of it.
  return metrics.elidedText(text, Qt::ElideRight, room);
}

WholePartsCombo::WholePartsCombo(QWidget* parent) : QComboBox(parent) {
  connect(this, &QComboBox::currentTextChanged, this, &QWidget::setToolTip);
}

QString WholePartsCombo::shownText() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  // The style draws the entry one pixel in from each side of its field.
  return leadingWholeParts(currentText(), fontMetrics(), field.width() - 2);
}

void WholePartsCombo::showPopup() {
  // The opened list is wide enough for its longest entry.
  QAbstractItemView* list = view();
  list->setMinimumWidth(list->sizeHintForColumn(0) + list->verticalScrollBar()->sizeHint().width() +
                        2 * list->frameWidth());
  QComboBox::showPopup();
}

void WholePartsCombo::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  option.currentText = shownText();
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace tavlero::gui
