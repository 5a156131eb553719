#pragma once
// The prize panel down both sides of the game screen: one slot per reel
// picture with its thumbnail and, for each number of pictures it pays, a
// count label and an amount label. Won prizes light their labels.

#include "screen/PrizePanelSlots.h"

#include <QString>

namespace tavlero::screen {

class Playdesk;

class PrizePanel {
 public:
  explicit PrizePanel(Playdesk& desk);

  // Load mode fills the picture's slot (pass is the failed flag, set to 1 on
  // a failure); highlight mode lights the label of the record `pass` of the
  // line being scored, whose prize column is prizeColumn.
  void LoadPicture(int& failed, int picture);
  void HighlightPicture(int entry, int picture, int prizeColumn);

  // Gives the labels won in the last spin their row colours back.
  void UnhighlightWonLabels();
  // Colours of one recorded label in the flash's on and off phases.
  void ShowLabelHighlighted(int label);
  void ShowLabelNormal(int label);

  // What the user is told of the last failed LoadPicture: the file that is
  // missing, or the file that is there and why it cannot be shown.
  const QString& failure() const { return failure_; }

  PanelScatters scatters() const;

 private:
  void LoadPrizeThumbnail(int& failed, int picture, int below, int fixed);
  void HighlightPrizeLabel(int entry, int picture, int below, int fixed, int prizeColumn);
  void showPrizeRows(int slot, int picture);

  Playdesk& desk_;
  QString failure_;
};

}  // namespace tavlero::screen
