#pragma once
// Bit-mask digests of the game definition that the spin evaluation reads in
// its inner loop: who substitutes for whom and on which reels, the pay-rule
// flags and the scatter pictures. Built from the definition by build(); they
// go stale when the definition changes, so the rules context rebuilds them
// whenever it is bound or its feature state is reset.

#include "rules/LinePayTable.h"
#include "store/GameRecords.h"

#include <array>
#include <cstdint>

namespace tavlero {

class RulesTables {
 public:
  using PictureMask = std::uint32_t;  // bit p = picture p (1..14)
  using ReelMask = std::uint32_t;     // bit r = reel r (0..4)

  void build(const GameDefinition& def);

  // Pictures in play, clamped to 0..14.
  int pictureCount = 0;
  PictureMask picturesInPlay = 0;
  PictureMask scatterPictures = 0;
  // Pictures 1..pictureCount that picture s substitutes for.
  std::array<PictureMask, kMaxPictures + 1> substitutesFor{};
  // Reels on which picture s may substitute.
  std::array<ReelMask, kMaxPictures + 1> substituteReels{};
  // Per reel: the pictures that may stand in for something on that reel.
  std::array<PictureMask, kReels> activeSubstitutes{};
  // Reels on which some substitute that is on the reel's strip could stand in
  // for picture p (the naturals multiplier mark).
  std::array<ReelMask, kMaxPictures + 1> joinableReels{};
  // [reel][0 down, 1 up][stop]: the pictures of rows 0, 1 and 2 of a reel at
  // that stop, counted from the side the pictures enter, and [3] the mask of
  // the pictures in those rows.
  std::array<std::array<std::array<std::array<int, 4>, kStops + 1>, 2>, kReels> reelRows{};
  bool anySubstitutes = false;  // some picture may stand in for another
  // Pictures that substitute for picture p (on some reel).
  std::array<PictureMask, kMaxPictures + 1> substitutedBy{};
  // Per picture paying middle threes with a prize for three: bit m set for
  // each line mask m (reels 0..4) that holds reels 1 to 3 and more, where
  // the middle three competes with the picture's other pays.
  std::array<std::uint32_t, kMaxPictures + 1> middleThreeRivals{};
  // Row of LinePayTable for each picture's pay-rule flags.
  std::array<int, kMaxPictures + 1> payFlags{};
  const LinePayTable* payTable = &LinePayTable::instance();

  void buildReelRows(const GameDefinition& def);

  bool substitutes(int s, int p) const { return (substitutesFor[s] >> p) & 1u; }
  bool substitutesOnReel(int s, int reel) const { return (substituteReels[s] >> reel) & 1u; }
  bool isScatter(int p) const { return (scatterPictures >> p) & 1u; }
};

}  // namespace tavlero
