#include "platform/gui/StyledButton.h"

#include "platform/gui/Colours.h"

#include <array>

namespace tavlero::gui {
namespace {

// The backgrounds of the nine looks, in the order of their names
// (ACSpiralRainbow .. ACPictureX1). Each stays light enough for the default
// dark caption to read on it.
constexpr std::array<const char*, StyledButton::kStyleCount> kLooks = {
    // ACSpiralRainbow: the rainbow turning round the middle
    "qconicalgradient(cx:0.5, cy:0.5, angle:0, stop:0 #ff8c8c, stop:0.17 #ffc878, stop:0.33 #fff07a, "
    "stop:0.5 #8ee88e, stop:0.67 #86c8ff, stop:0.83 #c8a0ff, stop:1 #ff8c8c)",
    // ACCyanWater
    "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e0ffff, stop:0.5 #90eef4, stop:1 #40d0e0)",
    // ACBlueBubblyWater: a bubble's light on blue water
    "qradialgradient(cx:0.3, cy:0.3, radius:0.9, fx:0.25, fy:0.25, stop:0 #ffffff, stop:0.2 #b8e0ff, "
    "stop:0.6 #5aa0f0, stop:1 #5aa0f0)",
    // ACAuroraZone: green light fading into violet
    "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #c0ffe0, stop:0.3 #60e0a8, stop:0.55 #a0c0ff, "
    "stop:0.75 #b8a8ff, stop:1 #d8a0f0)",
    // ACGreenWater
    "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d8ffe0, stop:1 #48c078)",
    // ACTriColorTemple: three bands, red, gold and green
    "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #ff9c8c, stop:0.33 #ff9c8c, stop:0.34 #ffd860, "
    "stop:0.66 #ffd860, stop:0.67 #90dc90, stop:1 #90dc90)",
    // ACUnderwaterClouds: pale clouds drifting in blue water
    "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f0faff, stop:0.25 #a8d8f0, stop:0.45 #e8f6ff, "
    "stop:0.75 #68b8e0, stop:1 #4aa0d0)",
    // ACLollipopLand: pink and white candy stripes round the middle
    "qconicalgradient(cx:0.5, cy:0.5, angle:0, stop:0 #ff7cc0, stop:0.125 #ffd0ea, stop:0.25 #ff7cc0, "
    "stop:0.375 #ffd0ea, stop:0.5 #ff7cc0, stop:0.625 #ffd0ea, stop:0.75 #ff7cc0, stop:0.875 #ffd0ea, "
    "stop:1 #ff7cc0)",
    // ACPictureX1: gold
    "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff0c0, stop:0.5 #ffc000, stop:1 #c08000)",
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
  const QString background = backColour_.isValid() ? backColour_.name(QColor::HexRgb)
                                                   : QString::fromLatin1(kLooks[static_cast<size_t>(style_)]);
  setStyleSheet(QStringLiteral(
                    "QPushButton { color: %1; border: 2px solid #404040; border-radius: 8px;"
                    " background: %2; }"
                    "QPushButton:pressed { border-color: #ffffff; }"
                    "QPushButton:disabled { color: #808080; }")
                    .arg(styleColour(textColour_), background));
}

}  // namespace tavlero::gui
