#pragma once
// The geometry steps of the game screen's load: the fit to the monitor, the
// prize panel's arrangement, the scatter slots, the reel area, the win rays
// and the title box, computed in twips and applied to the widgets.

#include "screen/ScreenLayout.h"

namespace tavlero::screen {

class Playdesk;

class DeskArrangement {
 public:
  explicit DeskArrangement(Playdesk& desk);

  // Scale factors from the work area and LayoutGameScreen; sizes the window.
  void LayOut();
  void ArrangePanel();
  void PlaceScatters();
  void PlaceReelArea();
  void PlaceRays();
  // Sizes and places the fonts stage gives (panel labels, captions, lights,
  // jackpot, quote lines).
  void PlaceFontStageControls();
  void PlaceTitleBox();
  // Puts every widget where the geometry says.
  void Apply();

 private:
  ScaleFactors scale() const;
  bool big() const;

  Playdesk& desk_;
};

}  // namespace tavlero::screen
