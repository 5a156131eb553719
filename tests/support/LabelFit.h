#pragma once
// The label-fit check of the designer's windows, as the game screen's own:
// every shown label is wide enough for its text in its font, and no two
// labels' ink runs into each other. The windows are laid out at the scale
// the game screen computes for each supported screen.

#include "platform/gui/Twips.h"
#include "screen/ScreenScaling.h"

#include <QFontMetrics>
#include <QLabel>
#include <QSize>
#include <QStyle>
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

}  // namespace tavlero::test
