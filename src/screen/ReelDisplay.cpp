/*
 * Connects the reel model with its widget: the animation works on the rules' stops, holds and
 * direction and on the desk's cells, and the pacer runs it over frames. PrepareReels supplies
 * pictures, geometry and the first window, so it precedes any run. The caller begins a sequence on
 * animation() before calling run, which merely plays it.
 */
#include "screen/ReelDisplay.h"

#include "platform/RandomSource.h"
#include "platform/gui/Twips.h"
#include "rules/RulesContext.h"
#include "screen/DeskPixels.h"
#include "screen/Playdesk.h"
#include "screen/ReelPacer.h"
#include "screen/ScreenScaling.h"
#include "store/SettingSlots.h"

#include <map>

namespace tavlero::screen {

ReelDisplay::ReelDisplay(Playdesk& desk) : desk_(desk) {
  RulesContext& rules = rulesContext();
  animation_ = std::make_unique<ReelAnimation>(desk.cells, rules.reelStops, rules.reelHeld,
                                               rules.spinDirection, randomSource());
  // The pacer refers to the animation, so it is created second; being the later member, it is also
  // destroyed first.
  pacer_ = std::make_unique<ReelPacer>(*animation_, desk.cells, *desk.ui.frapicarea);
}

// Defined here because the header only declares ReelPacer, and deleting through unique_ptr needs
// the complete type.
ReelDisplay::~ReelDisplay() = default;

int ReelDisplay::rowOffset(int row) const {
  const bool big = game().gameSettings[slot::bigPictures] != 0;
  return ReelRowOffset(row, desk_.v.pw, desk_.geometry.frapicarea.height, gui::screenScale().y, big);
}

int ReelDisplay::pitch() const { return rowOffset(1); }

QSize ReelDisplay::pictureSize() const {
  const bool big = game().gameSettings[slot::bigPictures] != 0;
  // The margin is 80 twips, or 160 with big pictures: a pw of 1500 leaves 1420 or 1340. Width and
  // height are scaled separately, so the pixel size need not be square.
  const double side = desk_.v.pw - 80.0 * ((big ? 1 : 0) + 1);
  return {gui::scaledTwipsToPixelsX(side), gui::scaledTwipsToPixelsY(side)};
}

// One scaled picture per picture number, shared by every stop that shows it.
ReelPictureLists ReelDisplay::scaledPictureLists() const {
  const DeskVariables& v = desk_.v;
  const QSize size = pictureSize();
  std::map<int, QPixmap> scaled;
  ReelPictureLists lists;
  for (int r = 0; r < kReelCount; ++r) {
    // Twenty-five slots let stops 1 to 24 serve as indexes directly; slot 0 stays a null pixmap.
    lists[r].assign(25, QPixmap());
    for (int j = 1; j <= 24; ++j) {
      const int n = v.reels.strips[j][r];
      auto found = scaled.find(n);
      if (found == scaled.end()) {
        const QPixmap source = (n >= 1 && n <= kMaxPictures) ? v.reels.list[n].value<QPixmap>() : QPixmap();
        QPixmap picture = source.isNull() ? QPixmap(size) : source.scaled(size, Qt::IgnoreAspectRatio,
                                                                          Qt::SmoothTransformation);
        // A new QPixmap of a given size has undefined content, so a missing or out-of-range
        // picture number is filled with grey.
        if (source.isNull()) picture.fill(Qt::darkGray);
        found = scaled.emplace(n, picture).first;
      }
      lists[r][j] = found->second;
    }
  }
  return lists;
}

void ReelDisplay::placeCells() {
  ReelView* view = desk_.ui.frapicarea;
  std::array<int, kReelCount> lefts{};
  for (int r = 0; r < kReelCount; ++r) lefts[r] = ToPixels(desk_.geometry.M[4 * r]).left();
  const QRect cell = ToPixels(desk_.geometry.M[0]);
  view->setCells(&desk_.cells);
  view->setCellGeometry(lefts, cell.size(), gui::twipsPerPixelY());
  // The height reaches from the first row's top to the third row's bottom: the offset of row 2
  // plus one cell. The waiting fourth cell is left out.
  view->setRowsHeight(gui::twipsToPixelsY(rowOffset(2)) + cell.height());
}

void ReelDisplay::PrepareReels() {
  RulesContext& rules = rulesContext();
  const int d = rules.spinDirection;
  desk_.ui.frapicarea->setPictures(scaledPictureLists());
  placeCells();
  const int p = pitch();
  for (int r = 0; r < kReelCount; ++r) {
    rules.reelHeld[r] = kFalse;
    rules.reelLastDirection[r] = d;
    PrepareReelWindow(desk_.cells, r, rules.reelStops[r], d, p);
    // A count left from an earlier run would make the first step start away from the base
    // position.
    animation_->reelStepCount[r] = 0;
  }
  desk_.ui.frapicarea->update();
}

void ReelDisplay::ShowHeldCells(const std::array<std::array<int, 4>, 5>& stops) {
  for (int r = 0; r < kReelCount; ++r) {
    for (int k = 0; k < kCellsPerReel; ++k) {
      // Stops outside 1 to 24 leave the cell's picture as it is.
      if (stops[r][k] >= 1 && stops[r][k] <= 24) desk_.cells.showEntry(desk_.cells.cellMap[r][k], stops[r][k]);
    }
  }
  refresh();
}

void ReelDisplay::refresh() {
  // The view reads the change flags before they are cleared; in the opposite order nothing would
  // be repainted.
  desk_.ui.frapicarea->refreshChanged();
  desk_.cells.takeChangedReels();
}

void ReelDisplay::run(std::function<void()> done) {
  pacer_->run(game().gameSettings[slot::speedClass], std::move(done));
}

void ReelDisplay::stop() { pacer_->stop(); }

bool ReelDisplay::turning() const { return pacer_->isActive(); }

}  // namespace tavlero::screen
