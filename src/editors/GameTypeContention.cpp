// The configuration panel's feature contention row.
#include "editors/GameTypeModel.h"

#include "editors/FeatureContention.h"
#include "store/SettingSlots.h"

namespace tavlero::editors {

void GameTypeModel::updateContention() {
  GameDefinition& def = game();
  const ContentionRow current{def.featurePictureOrder, contenderCount};
  // The row stands while the same pictures own the features; a stored order
  // that does not list exactly those owners is rebuilt too.
  if (SameFeatureOwners(def.featurePictures, sampleBaseline.featurePictures) && contenderCount > 1 &&
      RowHoldsContenders(current, def.featurePictures))
    return;
  const ContentionRow row = RebuildContention(def.featurePictures, current);
  def.featurePictureOrder = row.order;
  contenderCount = row.count;
}

void GameTypeModel::promoteContender(int index) {
  if (index < 0 || index >= contenderCount) return;
  GameDefinition& def = game();
  ContentionRow row{def.featurePictureOrder, contenderCount};
  PromoteContender(row, index);
  def.featurePictureOrder = row.order;
  // Play looks at the contenders in this order, so a return computed for
  // another order no longer holds.
  if (recalcState == RecalcFreshCurrent) recalcState = RecalcFreshChanged;
  if (def.gameSettings[slot::monteCarloSpins] != 0) {
    showReturnFigure();
    if (demandShows()) view.remark = kRecalculateDemand;
  }
}

}  // namespace tavlero::editors
