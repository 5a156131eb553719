#include "stats/InformationViews.h"

#include "stats/Zhidden.h"
#include "store/GameRecords.h"

namespace tavlero::stats {

bool InformationViewAvailable(InformationView) { return false; }

bool OpenInformationView(InformationView view) {
  if (!InformationViewAvailable(view)) return false;
  unloadZhidden();
  play().hiddenFormMode = static_cast<int>(view);
  loadZhidden();
  return true;
}

}  // namespace tavlero::stats
