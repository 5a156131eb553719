#pragma once
// The configuration panel's return figure, its remark and the Recalculate
// button as the return rules leave them. The demand mark itself is the
// shared returnRecalculationDemanded of the play state.

#include "helpers/SharedHelpers.h"

#include <QString>

namespace tavlero::editors {

inline const QString kRecalculateCaption = QStringLiteral("&Recalculate Return Now");
inline const QString kRecalculateTooltip = QStringLiteral("This can take a little time ");
inline const QString kRecalculateDemand = QStringLiteral("You need to Recalculate Return to continue");
inline const QString kSelectSampleSize = QStringLiteral("Select Sample Size in General Options");
inline const QString kRunningCaption = QStringLiteral("Processing ....");
constexpr int kDemandColour = 0x80FF;   // orange
constexpr int kFigureColour = 0x808000; // teal, until a figure is shown

struct ReturnView {
  QString figure;
  bool figureEnabled = true;
  int figureColour = kFigureColour;
  QString figureTooltip;
  QString remark;
  bool remarkEnabled = true;
  QString recalcCaption = kRecalculateCaption;
  QString recalcTooltip = kRecalculateTooltip;
  bool recalcEnabled = true;
  bool busy = false;  // a recalculation runs: the panel is disabled
};

}  // namespace tavlero::editors
