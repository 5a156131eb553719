#include "platform/gui/windowrules/WindowRule.h"

namespace tavlero::gui {

TieHeard& TieHeard::operator|=(const TieHeard& more) {
  closedWhileActive |= more.closedWhileActive;
  askedToTheFront |= more.askedToTheFront;
  bottomMinimised |= more.bottomMinimised;
  overMinimised |= more.overMinimised;
  activated |= more.activated;
  backInSight |= more.backInSight;
  return *this;
}

Deed DecideForTie(const TieHeard& heard, const TieNow& tie, bool programsTurn) {
  // The window closed was active: the turn was the program's as it closed.
  if (heard.closedWhileActive) return Deed::HandOn;
  const bool down = tie.bottomDown || tie.overDown;
  if (!programsTurn) return heard.backInSight && down ? Deed::ShowAgain : Deed::Leave;
  if (heard.askedToTheFront) return Deed::BringBack;
  if (heard.bottomMinimised && tie.bottomHoldsInSight) return Deed::BringBack;
  if (heard.overMinimised && !tie.bottomDown) return Deed::BringBack;
  // The player minimised the tie as a whole: it goes down.
  if (heard.bottomMinimised || heard.overMinimised) return Deed::Leave;
  if (heard.activated && tie.activeTakesNoKeys) return Deed::HandOn;
  if ((heard.activated || heard.backInSight) && down) return Deed::BringBack;
  if (heard.activated && tie.awaitsTheKeys && !tie.frontActive) return Deed::BringBack;
  return Deed::Leave;
}

}  // namespace tavlero::gui
