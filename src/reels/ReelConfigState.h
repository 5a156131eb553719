#pragma once
// What the reel configuration window shows and edits, as plain values: the
// count grid, the reel sums, the scatter marks and the state of its buttons.
// The window's rules work on this record; the widgets only show it.

#include "helpers/SharedHelpers.h"
#include "store/ReelConfiguration.h"

#include <QString>
#include <array>

namespace tavlero::reels {

inline constexpr int kRegenButtons = 10;  // two per reel: k and k + 5 stand for reel k + 1

inline const QString kScatterCaption = QStringLiteral("Scatter");
inline const QString kReelSumTooltip = QStringLiteral("Reel buttons appear orange or blue if the columns don't add to 24");

// Reel-sum colours (BGR): above 24 orange, below 24 cyan, 24 the button face.
inline constexpr int kReelSumHighColour = 33023;
inline constexpr int kReelSumLowColour = 16776960;

struct RegenButtonState {
  bool enabled = true;
  int colour = kButtonFaceColour;
  QString tooltip;
};

struct ScatterLabelState {
  bool visible = false;
  QString caption = kScatterCaption;
};

struct ReelConfigState {
  // The configuration as loaded (configPictures, configPictureCount,
  // configCounts, configStrips); Generate writes the new counts and strips
  // into it before handing it back.
  ReelConfiguration config;
  // The counts being edited, [picture 1..14][reel 1..5].
  ReelConfiguration::Counts grid{};

  std::array<int, kReels> reelSumOffset{};                     // [reel - 1]: sum - 24
  std::array<int, kMaxPictures + 1> scatterStopsOfPicture{};   // [picture]
  std::array<int, kMaxPictures> reelsWithPicture{};            // [picture - 1]
  std::array<bool, kMaxPictures> scatterMarks{};               // [picture - 1]
  std::array<ScatterLabelState, kMaxPictures> scatterLabels{};  // [picture - 1]
  int lastScatterClick = 0;

  std::array<RegenButtonState, kRegenButtons> regen{};
  bool generateEnabled = true;
  bool cancelEnabled = true;

  int pictureCount() const { return config.count; }
  int count(int picture, int reel) const { return grid[picture][reel]; }
};

// The colour of a reel's buttons for its offset from 24.
int ReelSumColour(int offset);

// Writes one column of counts (pictures 1..n) into a reel (0..4) of the grid.
// Offsets, colours and presence counts are the caller's.
void ShowReelCounts(ReelConfigState& state, int reelIndex, const std::array<int, kMaxPictures + 1>& column);

}  // namespace tavlero::reels
