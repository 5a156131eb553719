#pragma once
// Places and sizes of the game screen's controls in twips. The designed
// values are scaled and rearranged by the layout rules; the window then
// converts them to pixels. A width of 0 marks a label that sizes itself to
// its caption (only its left and top are placed).

#include <QString>
#include <array>

namespace tavlero::screen {

struct TwipRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  bool operator==(const TwipRect&) const = default;
};

struct TwipLine {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  bool operator==(const TwipLine&) const = default;
};

constexpr int kPanelSlots = 14;
constexpr int kPanelLabels = 70;  // label 14c + i: panel slot i, column c (5..1 of a kind)
constexpr int kMiscLabels = 14;
constexpr int kMoneyBackLights = 15;
constexpr int kWinRays = 48;
constexpr int kReelCells = 20;    // cell 4r + k of reel r
constexpr int kLinePointers = 6;  // 2k left and 2k + 1 right pointer of line k + 1

struct ScreenGeometry {
  TwipRect form;
  TwipRect frapicarea;
  TwipRect TA;
  TwipRect Spare;
  TwipRect Quotez;
  bool quotezVisible = true;
  std::array<TwipRect, kLinePointers> Lnptr{};
  std::array<TwipRect, 2> Candy{};
  std::array<TwipRect, 2> lblrandom{};
  std::array<TwipRect, kMiscLabels> lblmisc{};
  std::array<TwipRect, 2> lblprizemeter{};
  std::array<TwipRect, kPanelLabels> lblprize{};
  std::array<TwipRect, kPanelLabels> lblprizeamt{};
  std::array<TwipRect, kPanelSlots> imgprizethumb{};
  std::array<TwipRect, kMoneyBackLights> lblmoneyback{};
  std::array<TwipLine, 4> Line2{};
  std::array<TwipLine, kWinRays> liwnf{};
  std::array<TwipRect, kReelCells> M{};  // relative to the reel area
  QString moneyBackStatusCaption;
};

// Captions of the money-back status line in the two arrangements.
QString MoneyBackStatusCaption(bool bigPictures);

// The designed places (before any scaling).
ScreenGeometry DesignedGeometry();

// Left edge of panel column c (0..4) inside a panel side: 600, 1200, 1800, 2280, 2760.
double PanelColumnLeft(int column);

}  // namespace tavlero::screen
