#pragma once
// The label-fit check of the designer's windows, as the game screen's own:
// every shown label is wide enough for its text in its font, and no two
// labels' ink runs into each other. ExpectControlsFit adds the other
// controls: the captions of check boxes and option buttons, the entry a
// closed combo box shows, and the controls of a framed group, which stay
// inside the frame's lines. The windows are laid out at the scale the game
// screen computes for each supported screen.

#include "platform/gui/SpinArrows.h"
#include "platform/gui/Twips.h"
#include "platform/gui/WholePartsCombo.h"
#include "screen/ScreenScaling.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QSize>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavlero::test {

inline std::vector<QSize> SupportedScreenSizes() {
  return {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)};
}

inline std::string ScreenSizeLabel(const ::testing::TestParamInfo<QSize>& info) {
  return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
}

// The scale factors the game screen's load leaves for a work area of `size`
// (the design fonts, whose metrics make the font scale 1).
inline gui::ScreenScale ScaleForScreen(const QSize& size) {
  const screen::ScaleFactors f =
      screen::ComputeScaleFactors(size.width(), size.height(), gui::twipsPerPixelX(), gui::twipsPerPixelY());
  return gui::ScreenScale{f.x, f.y, 1.0f};
}

// The ink of a label's text, in `window`'s coordinates.
inline QRect LabelInk(const QLabel& label, const QWidget& window) {
  const QFontMetrics metrics(label.font());
  const QSize size(metrics.horizontalAdvance(label.text()), metrics.height());
  const QRect line = QStyle::alignedRect(label.layoutDirection(), label.alignment(), size, label.contentsRect());
  const QPoint baseline(line.left(), line.top() + metrics.ascent());
  return metrics.tightBoundingRect(label.text()).translated(baseline + label.mapTo(&window, QPoint(0, 0)));
}

// The labels of `window` a user sees with text in them.
inline std::vector<const QLabel*> ShownLabels(const QWidget& window) {
  std::vector<const QLabel*> shown;
  for (const QLabel* label : window.findChildren<QLabel*>())
    if (label->isVisibleTo(&window) && !label->text().trimmed().isEmpty() && label->pixmap().isNull() &&
        label->textFormat() != Qt::RichText)
      shown.push_back(label);
  return shown;
}

inline std::string Described(const QLabel& label) {
  return label.objectName().toStdString() + " \"" + label.text().toStdString() + "\"";
}

// Every shown label holds its text, and none runs into another.
inline void ExpectLabelsFit(const QWidget& window, const std::string& where) {
  const std::vector<const QLabel*> labels = ShownLabels(window);
  for (const QLabel* label : labels) {
    const QFontMetrics metrics(label->font());
    if (label->wordWrap()) {
      EXPECT_LE(label->heightForWidth(label->width()), label->height()) << where << ": " << Described(*label);
      continue;
    }
    const int needed = metrics.boundingRect(QRect(0, 0, 100000, 100000), int(label->alignment()), label->text()).width();
    EXPECT_LE(needed, label->contentsRect().width()) << where << ": " << Described(*label);
  }
  for (std::size_t a = 0; a < labels.size(); ++a) {
    if (labels[a]->wordWrap()) continue;
    for (std::size_t b = a + 1; b < labels.size(); ++b) {
      if (labels[b]->wordWrap()) continue;
      EXPECT_FALSE(LabelInk(*labels[a], window).intersects(LabelInk(*labels[b], window)))
          << where << ": " << Described(*labels[a]) << " runs into " << Described(*labels[b]);
    }
  }
}

inline std::string Described(const QWidget& widget, const QString& text) {
  return widget.objectName().toStdString() + " \"" + text.toStdString() + "\"";
}

// A button's caption as drawn: "&&" shows one "&", a lone "&" marks the
// shortcut letter and shows nothing.
inline QString DrawnCaption(const QString& text) {
  QString drawn;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) ++i;
    drawn += text.at(i);
  }
  return drawn;
}

// The caption of every shown check box and option button lies whole within
// the button, beside its mark.
inline void ExpectButtonCaptionsFit(const QWidget& window, const std::string& where) {
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    const bool check = qobject_cast<const QCheckBox*>(button) != nullptr;
    if ((!check && !qobject_cast<const QRadioButton*>(button)) || button->text().isEmpty() ||
        !button->isVisibleTo(&window))
      continue;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room = button->style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);
    // A caption may hold several lines.
    const int needed = button->fontMetrics()
                           .boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, DrawnCaption(button->text()))
                           .width();
    EXPECT_LE(needed, room.width()) << where << ": " << Described(*button, button->text());
    EXPECT_TRUE(button->parentWidget()->rect().contains(button->geometry()))
        << where << ": " << Described(*button, button->text()) << " runs past its parent";
  }
}

// A closed combo box shows the whole of its chosen entry, or, the kit's
// combo for long entries, its leading whole parts and an ellipsis.
inline void ExpectCombosShowTheirEntry(const QWidget& window, const std::string& where) {
  for (const QComboBox* combo : window.findChildren<QComboBox*>()) {
    if (!combo->isVisibleTo(&window) || combo->currentText().isEmpty()) continue;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = combo->currentText();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const QString entry = combo->currentText();
    const auto* parts = qobject_cast<const gui::WholePartsCombo*>(combo);
    const QString shown = parts ? parts->shownText() : entry;
    // The style draws the entry one pixel in from each side of its field.
    EXPECT_LE(combo->fontMetrics().horizontalAdvance(shown), field.width() - 2)
        << where << ": " << Described(*combo, shown);
    if (shown == entry) continue;
    const QString kept = shown.chopped(1);
    const bool wholeParts = shown.endsWith(QChar(0x2026)) && entry.startsWith(kept) &&
                            (entry.at(kept.size()) == QLatin1Char(';') || entry.at(kept.size()) == QLatin1Char(' '));
    EXPECT_TRUE(wholeParts) << where << ": " << Described(*combo, shown) << " cuts \"" << entry.toStdString() << "\"";
    EXPECT_EQ(combo->toolTip(), entry) << where << ": " << Described(*combo, shown);
  }
}

// The lines of a group's frame as the style draws them, in the group's
// coordinates: the group alone is drawn, without its controls, and the lines
// are the outermost rows (columns) whose colour differs from the window's
// over more than half the frame's width (height); a style may shade the
// frame's inside, but its title does not reach that far.
inline QRect FrameLines(const QGroupBox& box) {
  QImage image(box.size(), QImage::Format_RGB32);
  const QRgb back = box.palette().color(QPalette::Window).rgb();
  image.fill(back);
  const_cast<QGroupBox&>(box).render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  const int w = image.width();
  const int h = image.height();
  auto inked = [&](int x, int y) { return image.pixel(x, y) != back; };
  std::vector<int> rows;
  for (int y = 0; y < h; ++y) {
    int n = 0;
    for (int x = 0; x < w; ++x) n += inked(x, y);
    if (n > w / 2) rows.push_back(y);
  }
  if (rows.empty()) return QRect(0, 0, w, h);
  const int top = rows.front();
  const int bottom = rows.back();
  std::vector<int> columns;
  for (int x = 0; x < w; ++x) {
    int n = 0;
    for (int y = top; y <= bottom; ++y) n += inked(x, y);
    if (n > (bottom - top) / 2) columns.push_back(x);
  }
  if (columns.empty()) return QRect(QPoint(0, top), QPoint(w - 1, bottom));
  return QRect(QPoint(columns.front(), top), QPoint(columns.back(), bottom));
}

// Every shown control of a framed group lies inside the frame's lines,
// crossing none of them. Spin arrows draw their borders on their edges: they
// keep a pixel clear of the line and its shade, so that no border runs into
// a line.
inline void ExpectInsideFrameLines(const QWidget& window, const std::string& where) {
  for (const QGroupBox* box : window.findChildren<QGroupBox*>()) {
    if (!box->isVisibleTo(&window)) continue;
    const QRect lines = FrameLines(*box);
    for (const QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!child->isVisibleTo(&window) || child->isWindow()) continue;
      const int clear = qobject_cast<const gui::SpinArrows*>(child) ? 3 : 1;
      const QRect inside = lines.adjusted(clear, clear, -clear, -clear);
      EXPECT_TRUE(inside.contains(child->geometry()))
          << where << ": " << child->objectName().toStdString() << " at (" << child->x() << ", " << child->y() << ") "
          << child->width() << "x" << child->height() << " crosses the lines of " << box->objectName().toStdString()
          << " at " << lines.left() << ", " << lines.top() << ", " << lines.right() << ", " << lines.bottom();
    }
  }
}

// The whole check: labels, button captions, combo entries and frames.
inline void ExpectControlsFit(const QWidget& window, const std::string& where) {
  ExpectLabelsFit(window, where);
  ExpectButtonCaptionsFit(window, where);
  ExpectCombosShowTheirEntry(window, where);
  ExpectInsideFrameLines(window, where);
}

}  // namespace tavlero::test
