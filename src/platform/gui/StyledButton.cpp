#include "platform/gui/StyledButton.h"

#include "platform/gui/Colours.h"

#include <array>

namespace tavlero::gui {
namespace {

// Background gradients of the nine looks, from plain to rainbow.
constexpr std::array<const char*, StyledButton::kStyleCount> kLooks = {
    "stop:0 #e8e8e8, stop:1 #b8b8b8",
    "stop:0 #fdf6c3, stop:1 #e0b040",
    "stop:0 #c8f0ff, stop:1 #3a8fd8",
    "stop:0 #d8ffd0, stop:1 #40a040",
    "stop:0 #ffd8e8, stop:1 #d04080",
    "stop:0 #f0e0ff, stop:1 #7040c0",
    "stop:0 #ff4040, stop:0.2 #ffa030, stop:0.4 #f8f040, stop:0.6 #40c060, "
    "stop:0.8 #4080ff, stop:1 #a040e0",
    "stop:0 #303030, stop:1 #909090",
    "stop:0 #fff0c0, stop:0.5 #ffc000, stop:1 #a06000",
};

}  // namespace

StyledButton::StyledButton(QWidget* parent) : QPushButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAutoDefault(false);
  applyStyle();
}

void StyledButton::setStyleIndex(int style) {
  style_ = (style >= 0 && style < kStyleCount) ? style : 0;
  applyStyle();
}

void StyledButton::setTextColour(int bgr) {
  textColour_ = bgr;
  applyStyle();
}

void StyledButton::setBackColour(const QColor& colour) {
  backColour_ = colour;
  applyStyle();
}

void StyledButton::applyStyle() {
  const QString gradient = backColour_.isValid()
                               ? QStringLiteral("stop:0 %1, stop:1 %1").arg(backColour_.name(QColor::HexRgb))
                               : QString::fromLatin1(kLooks[static_cast<size_t>(style_)]);
  setStyleSheet(QStringLiteral(
                    "QPushButton { color: %1; border: 2px solid #404040; border-radius: 8px;"
                    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, %2); }"
                    "QPushButton:pressed { border-color: #ffffff; }"
                    "QPushButton:disabled { color: #808080; }")
                    .arg(styleColour(textColour_), gradient));
}

}  // namespace tavlero::gui
