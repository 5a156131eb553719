#pragma once
// Every command of the game screen: the keys, the two buttons, mouse clicks
// on the window, the prize thumbnails and the quote picture, and the
// pop-up menu held by the hidden menu window.

#include "screen/DeskKeys.h"

class QKeyEvent;
class QMouseEvent;

namespace tavlero::screen {

class Playdesk;

class DeskCommands {
 public:
  explicit DeskCommands(Playdesk& desk);

  void KeyDown(QKeyEvent* event);
  void MouseDown(QMouseEvent* event);
  void MouseUp(QMouseEvent* event);
  void DoubleClick();
  void Activate();
  void SpinButton();
  void BetButton();
  void ThumbnailClicked(int slot);
  void QuoteClicked();
  // Connects the pop-up menu's entries (loads the menu window when needed).
  void ConnectMenu();
  void PopUpMenu();
  // Entries the screen would refuse now are shown greyed, so a player sees
  // why they do nothing while a spin, a meter or a sequence runs.
  void GreyRefusedEntries();

  void Cyclemultibets();
  void ChooseLines(int linesMinusOne);
  void Spin(bool cheat);

  DeskActivity activity() const;

 private:
  void act(DeskKey key);
  void menuEntry(const QString& name);

  Playdesk& desk_;
};

}  // namespace tavlero::screen
