#pragma once
// What the configuration panel's controls show: the spin boxes' values and
// whether they are enabled, the option buttons and check boxes, and the
// command buttons' captions. The panel's window mirrors it; the rules read
// and write only this.

#include "helpers/SharedHelpers.h"

#include <QString>
#include <array>

namespace tavlero::editors {

constexpr int kGameTypeBoxes = 12;

struct GameTypeControls {
  std::array<int, kGameTypeBoxes> value{};        // the value label beside each spin box
  std::array<bool, kGameTypeBoxes> enabled{};     // the spin box and its label
  bool allWinsPay = true;                         // "All wins pay", else " Highest win pays"
  bool substituterPays = true;                    // the substituter's multiplier, else the naturals'
  bool jackpotTicked = false;
  bool moneyBackTicked = false;
  bool featureBonusTicked = false;

  bool saveQuitEnabled = true;
  bool cancelEnabled = true;
  bool editReelsEnabled = true;
  bool newGameEnabled = true;
  QString newGameCaption;
  QString newGameTooltip;
  int newGameColour = kButtonFaceColour;          // the start cash's remark colour
  int cashLabelColour = kButtonTextColour;
  QString saveQuitCaption = QStringLiteral("Save && &Quit");
  QString saveQuitTooltip;
};

}  // namespace tavlero::editors
