#pragma once
// What the statistics page's labels lblstats(0..125) show, as plain data:
// the page's rules write this model and the window only copies it onto its
// labels, so the figures can be checked without a window.

#include <QString>
#include <array>

namespace tavlero::stats {

constexpr int kStatisticsLabelCount = 126;
constexpr int kPageTextColour = -1;  // the page's own text colour
constexpr int kUpColour = 0xFFFF00;    // BGR cyan: a share that went up
constexpr int kDownColour = 0x0080FF;  // BGR orange: a share that went down

struct StatisticsLabel {
  QString text;
  QString toolTip;
  bool visible = true;
  int colour = kPageTextColour;  // BGR
};

using StatisticsLabels = std::array<StatisticsLabel, kStatisticsLabelCount>;

// The labels as the page starts: every caption with its text and tooltip,
// every figure empty; all visible.
StatisticsLabels StatisticsCaptions();

}  // namespace tavlero::stats
