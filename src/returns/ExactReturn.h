#pragma once
// The exact value of game of a machine design: the expected return of one
// payline over all 24^5 stop combinations, counted layout by layout as
// products of stop counts (never by enumerating the combinations), with the
// scatter pays, the chance of a spin without prize and the return with money
// back under the best betting sequence.
//
// The calculation reads the design and writes only its result; storing the
// figures in the settings is a separate step, so a calculation that stops
// early leaves the settings untouched.

#include "returns/CheckedArithmetic.h"
#include "returns/MoneyBackStrategy.h"
#include "returns/ReturnFigures.h"
#include "store/GameRecords.h"

#include <QString>
#include <array>
#include <functional>

namespace tavlero {

constexpr Count kStopCombinations = 7962624;  // 24^5

struct ExactReturnResult {
  bool completed = false;      // False: the calculation stopped early (see failure); store nothing
  QString failure;
  // A layout count came out negative: the figures are stored all the same
  // and the panel reports the failure.
  bool negativeCount = false;

  Count lineWinSum = 0;        // sum of count x prize over the line layouts
  Count scatterWinSum = 0;     // the same for the scatter pays
  std::array<Count, 11> winCount{};  // [v] spins paying at least v, v = 1..10 (line and scatter pays together)

  float returnPercent = 0;     // with the jackpot's five points when it is on
  float noWinPercent = 0;      // without the jackpot
  float noPrizeChance = 0;     // with the jackpot
  float bestRatio = 0;         // 0 when money back is off or no sequence exists
  BetTotals betTotals{};
  BetSequenceTable betSequences{};

  ReturnFigures figures;       // what StoreExactReturn writes
};

// Sees every set of lines a layout adds: the layout (0..16; 17 five of a
// kind, 18 a scatter count), the primary picture, the number of lines and the
// whole prize of each.
using CombinationSink = std::function<void(int layout, int picture, Count count, Count prize)>;
constexpr int kFiveOfAKindLayout = 17;
constexpr int kScatterLayout = 18;

// counts: stops per reel (1..5) and picture (1..pictureCount), each reel
// summing to 24. Reads the prize table, the substitutions and the settings
// of money back, the jackpot and the bets from `game`.
ExactReturnResult CalculateExactReturn(const GameDefinition& game, const ReelPictureCounts& counts, int pictureCount,
                                       const CombinationSink& sink = {});

// The chance in percent that a spin starts a money-back run again, from the
// count of stop combinations paying at least the threshold (with the random
// jackpot's chance when it is on); -1 when every win does.
float ExactQualifyingChance(const SettingsArray& settings, std::int64_t thresholdCount);

// The same chance from the stored figures of the last return calculation:
// its count of wins reaching the threshold among the sampled spins (a sample
// kept negative while a recalculation is due still counts its spins) or among
// every stop combination.
float StoredQualifyingChance(const SettingsArray& settings);

// The random jackpot's chance of falling on one spin, from the pot as it stands.
float JackpotChance(const SettingsArray& settings);

// Stores the figures of a completed calculation, all at once; False (and
// nothing stored) for one that stopped early.
bool StoreExactReturn(const ExactReturnResult& result, SettingsArray& settings);

}  // namespace tavlero
