// What the configuration panel's commands change before another window takes
// over: screenFlowState, the pending New Game confirmation and the return's
// recalculation state.
#include "editors/GameTypeModel.h"

#include "store/SettingSlots.h"

namespace tavlero::editors {
namespace {

// The design-time tooltip differs; this is the one a picture click has always set.
const QString kPictureClickRecalcTooltip = QStringLiteral("This can take time a little time ");

int& flowState() { return game().gameSettings[slot::screenFlowState]; }

}  // namespace

void GameTypeModel::pictureClicked(int index) {
  cancelNewGameConfirmation();
  if (recalcState == RecalcFreshCurrent) recalcState = RecalcFreshChanged;
  storeControls();
  if (flowState() > 5) flowState() = 5;
  play().currentPictureNumber = index + 1;
  view.recalcTooltip = kPictureClickRecalcTooltip;
  view.recalcCaption = kRecalculateCaption;
  controls.saveQuitTooltip.clear();
  controls.saveQuitCaption = QStringLiteral("Save && &Quit");
}

void GameTypeModel::editReelsClicked() {
  storeControls();
  // From 5 on a new game is being built; the reel window keeps it so.
  flowState() = flowState() >= 5 ? 6 : 3;
}

void GameTypeModel::newReelPicturesClicked() {
  storeControls();
  if (flowState() == 5) flowState() = 6;
}

}  // namespace tavlero::editors
