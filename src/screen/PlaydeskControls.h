#pragma once
// The controls of the game screen, named as the game names them. A control
// array is a std::array of widget pointers; each widget's objectName is the
// array name and index ("lblmisc_4") so tests can find it. Lines, pointers
// and rays are not widgets: the window paints them from DeskShapes.

#include "screen/ScreenGeometry.h"

#include <QColor>
#include <QLabel>

#include <array>

namespace tavlero::gui {
class StyledButton;
}

namespace tavlero::screen {

class ClickableImage;
class ReelView;
class TitleBox;

// What the window paints itself, over the wallpaper and under the controls.
struct DeskShapes {
  std::array<QColor, kLinePointers> pointerColours;
  std::array<bool, kWinRays> rayVisible{};
  QColor rayColour = Qt::red;
  bool showFrame = true;
};

struct PlaydeskControls {
  std::array<QLabel*, kMiscLabels> lblmisc{};
  std::array<QLabel*, kPanelLabels> lblprize{};
  std::array<QLabel*, kPanelLabels> lblprizeamt{};
  std::array<QLabel*, 2> lblprizemeter{};
  std::array<QLabel*, 2> lblrandom{};
  std::array<QLabel*, kMoneyBackLights> lblmoneyback{};
  std::array<ClickableImage*, kPanelSlots> imgprizethumb{};
  std::array<gui::StyledButton*, 2> Candy{};
  ClickableImage* Quotez = nullptr;
  TitleBox* TA = nullptr;
  ReelView* frapicarea = nullptr;
  DeskShapes shapes;
};

// Creates every control as a child of the window, hidden where the load
// shows it later.
void CreatePlaydeskControls(QWidget* desk, PlaydeskControls& ui);

// Sets a caption; a label that sizes itself to its caption is resized.
void SetCaption(QLabel* label, const QString& text);
void MarkAutoSize(QLabel* label);

// Label helpers: transparent or opaque background and the text colour (BGR).
void SetLabelColours(QLabel* label, int textBgr, int backBgr = -1);
// Text colour only; keeps the background.
void SetLabelTextColour(QLabel* label, int textBgr);
int LabelTextColour(const QLabel* label);

}  // namespace tavlero::screen
