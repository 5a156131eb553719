#pragma once
// The views of the information window that the statistics page opens: the
// device and debug report (hiddenFormMode 1) and the Hall of Fame grid
// (hiddenFormMode 2). The window has no such views yet, so none is
// available: the page keeps their buttons disabled and opening one changes
// nothing.

namespace tavlero::stats {

enum class InformationView { DeviceReport = 1, HallOfFame = 2 };

// True once the information window can show the view.
bool InformationViewAvailable(InformationView view);

// Closes an information window that is open (so its mode and view stay in
// step), then opens it in the view. False, with nothing changed, while the
// view is not available.
bool OpenInformationView(InformationView view);

}  // namespace tavlero::stats
