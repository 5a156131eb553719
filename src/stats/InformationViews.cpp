/*
 * Switching views writes the view number into the shared play state between unloading the old
 * window and loading the new one.
 */
#include "stats/InformationViews.h"

#include "stats/Zhidden.h"
#include "store/GameRecords.h"

namespace tavlero::stats {

bool InformationViewAvailable(InformationView) { return true; }

bool OpenInformationView(InformationView view, QWidget* over) {
  if (!InformationViewAvailable(view)) return false;
  unloadZhidden();
  play().hiddenFormMode = static_cast<int>(view);
  loadZhidden(over);
  return true;
}

}  // namespace tavlero::stats
