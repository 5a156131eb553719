#pragma once
// The views of the information window that the statistics page opens: the
// device and debug report (hiddenFormMode 1) and the Hall of Fame grid
// (hiddenFormMode 2).

class QWidget;

namespace tavlero::stats {

enum class InformationView { DeviceReport = 1, HallOfFame = 2 };

// True when the information window can show the view (the page enables its
// button only then).
bool InformationViewAvailable(InformationView view);

// Closes an information window that is open (so its mode and view stay in
// step), then opens it in the view over `over`, the statistics page. False,
// with nothing changed, while the view is not available.
bool OpenInformationView(InformationView view, QWidget* over = nullptr);

}  // namespace tavlero::stats
