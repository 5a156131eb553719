/*
 * Turns the designed twip geometry into pixel places for the window's controls. LayOut computes
 * the scale, stores it in the shared gui::screenScale and rebuilds desk_.geometry; the placing
 * steps then adjust that geometry with the same scale, and Apply copies it to the widgets. LayOut
 * therefore has to come first and Apply last, or the controls keep their earlier places.
 */
#include "screen/DeskArrangement.h"

#include "platform/gui/StyledButton.h"
#include "platform/gui/Twips.h"
#include "quotes/QuoteState.h"
#include "screen/ClickableImage.h"
#include "screen/DeskPixels.h"
#include "screen/Playdesk.h"
#include "screen/ReelView.h"
#include "screen/TitleBox.h"
#include "screen/WorkArea.h"
#include "store/SettingSlots.h"

namespace tavlero::screen {

DeskArrangement::DeskArrangement(Playdesk& desk) : desk_(desk) {}

ScaleFactors DeskArrangement::scale() const { return {gui::screenScale().x, gui::screenScale().y}; }

bool DeskArrangement::big() const { return game().gameSettings[slot::bigPictures] == 1; }

void DeskArrangement::LayOut() {
  const QRect area = GameWorkArea();
  const ScaleFactors f =
      ComputeScaleFactors(area.width(), area.height(), gui::twipsPerPixelX(), gui::twipsPerPixelY());
  // scale() reads these shared values back, so the later steps use the factors found here.
  gui::screenScale().x = f.x;
  gui::screenScale().y = f.y;
  const GameDefinition& def = game();
  LayoutInputs in;
  in.scale = f;
  in.bigPictures = big();
  // A quotes directory means quotes are on: the saved count may be stale (a
  // library shared between profiles), and the quote choice recounts anyway.
  // A library found unreadable this session keeps them off.
  in.quotesShown = (def.gameSettings[slot::baseDataFlag] != 0 || !def.gameStrings[slot::quotesDirectory].isEmpty()) &&
                   !quotes::quoteState().offForSession;
  // Starting again from the design keeps a repeated call from scaling a geometry that is already
  // scaled.
  desk_.geometry = DesignedGeometry();
  LayoutGameScreen(desk_.geometry, in);
  // Only the size of this rectangle is used. In a work area 1280 pixels wide, a 1000 pixel window
  // starts 140 pixels from the area's left edge.
  const QRect window = ToPixels(desk_.geometry.form);
  desk_.setFixedSize(window.size());
  // The window stands at the top of the work area, centred across it.
  desk_.move(area.left() + (area.width() - window.width()) / 2, area.top());
}

void DeskArrangement::ArrangePanel() {
  ArrangePrizePanel(desk_.geometry, scale(), desk_.v.thumbScale, big());
}

void DeskArrangement::PlaceScatters() {
  PlaceScatterSlots(desk_.geometry, game().scatterCount, desk_.v.reels.count, scale(), desk_.v.thumbScale,
                    big());
  // The label is only ever shown here; a count of zero leaves its visibility as it was.
  if (game().scatterCount > 0) desk_.ui.lblmisc[5]->show();
}

void DeskArrangement::PlaceReelArea() {
  PlaceFrameAndCells(desk_.geometry, scale(), big());
  KeepButtonsBelowFrame(desk_.geometry);
}

void DeskArrangement::PlaceRays() { PlaceWinRays(desk_.geometry, scale(), big()); }

void DeskArrangement::PlaceFontStageControls() {
  ScreenGeometry& g = desk_.geometry;
  ScaleMiscLabels(g, scale());
  SizePanelLabels(g, scale(), desk_.v.thumbScale);
  PlaceMoneyBackLights(g, game().gameSettings[slot::moneyBackSpins], scale(), big());
  PlaceJackpotDisplay(g, scale());
  PlaceQuoteLines(g, scale());
}

void DeskArrangement::PlaceTitleBox() {
  const SettingsArray& s = game().gameSettings;
  const bool shown = s[slot::jackpotEnabled] != 0 || s[slot::moneyBackSpins] != 0;
  // The qualifier is needed: inside this member the plain name finds the member itself, which
  // takes no arguments.
  screen::PlaceTitleBox(desk_.geometry, scale(), big(), shown);
  // The box is moved at once, without waiting for Apply.
  desk_.ui.TA->setGeometry(ToPixels(desk_.geometry.TA));
}

void DeskArrangement::Apply() {
  const ScreenGeometry& g = desk_.geometry;
  PlaydeskControls& ui = desk_.ui;
  ui.frapicarea->setGeometry(ToPixels(g.frapicarea));
  ui.TA->setGeometry(ToPixels(g.TA));
  ui.Quotez->setGeometry(ToPixels(g.Quotez));
  // The picture box shows only the picture of the quote on show.
  ui.Quotez->setVisible(g.quotezVisible && ui.Quotez->hasPicture());
  for (int i = 0; i < 2; ++i) {
    ui.Candy[i]->setGeometry(ToPixels(g.Candy[i]));
    PlaceWidget(ui.lblrandom[i], g.lblrandom[i]);
    PlaceWidget(ui.lblprizemeter[i], g.lblprizemeter[i]);
  }
  for (int i = 0; i < kMiscLabels; ++i) PlaceWidget(ui.lblmisc[i], g.lblmisc[i]);
  for (int k = 0; k < kPanelLabels; ++k) {
    ui.lblprize[k]->setGeometry(ToPixels(g.lblprize[k]));
    ui.lblprizeamt[k]->setGeometry(ToPixels(g.lblprizeamt[k]));
  }
  for (int i = 0; i < kPanelSlots; ++i) ui.imgprizethumb[i]->setGeometry(ToPixels(g.imgprizethumb[i]));
  // This only schedules a repaint, which Qt carries out after control returns to the event loop.
  desk_.update();
}

}  // namespace tavlero::screen
