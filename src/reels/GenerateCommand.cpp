/*
 * Turns the edited grid into a finished reel design, or puts everything back. RunGenerateCommand
 * copies the definition and the configuration, lets ApplyGridToDefinition rewrite both from the
 * grid and the scatter marks, then generates strips until that succeeds or the user cancels.
 * Success goes through HandOverDesign, and giving up restores the two copies. The grid itself is
 * not rolled back, so the user's edits stay in the state.
 */
#include "reels/GenerateCommand.h"

#include "platform/MessageService.h"
#include "platform/RandomSource.h"
#include "reels/ReelStripGenerator.h"
#include "returns/ScatterPrizeSuggestions.h"
#include "store/PrizeTableHelpers.h"
#include "store/SettingSlots.h"

namespace tavlero::reels {
namespace {

// A plain picture paying left to right with default prizes.
void makePlain(int picture, GameDefinition& def) {
  auto& row = def.prizeTable[picture];
  row[paysLeftToRightColumn] = 1;
  for (int c = scatterColumn; c <= paysAnyPositionColumn; ++c) row[c] = 0;
  for (int c = fiveOfAKindColumn; c <= oneOfAKindColumn; ++c) SetDefaultPrize(c, picture, def);
}

void restartPlaySequence(const GameDefinition& def, RandomSource& random) {
  random.restart();
  random.reseed(def.gameSettings[slot::randomSeed]);
}

}  // namespace

void ApplyGridToDefinition(ReelConfigState& state, GameDefinition& def) {
  const int n = state.pictureCount();
  // A reference, not a copy: it shows the counts from before this command only until the last loop
  // overwrites them, so every comparison with it must come first.
  const auto& loaded = state.config.counts;
  for (int p = 1; p <= n; ++p)
    if (def.prizeTable[p][presenceClassColumn] > 0) makePlain(p, def);
  for (int p = 1; p <= n; ++p) {
    const int flag = def.prizeTable[p][scatterColumn];
    // For a flag of 1 the product is the old stop count on reel 1. A scatter going from 2 to 4
    // stops fails the match and loses its flag here, which lets the next loop set it up again as a
    // new one.
    if (flag >= 1 && state.scatterStopsOfPicture[p] != flag * loaded[p][1]) {
      def.prizeTable[p][presenceClassColumn] = 0;
      makePlain(p, def);
    }
  }
  for (int p = 1; p <= n; ++p) {
    def.substituteReels[p][0] = toFlag(state.scatterMarks[p - 1]);
    const int stops = state.scatterStopsOfPicture[p];
    // An unchanged scatter keeps its prizes: 2 <= 1 * 2 skips it. A new one has flag 0, so 2 > 0
    // goes on to get flags and suggested prizes. Unmarked pictures with 0 stops are skipped too.
    if (stops <= def.prizeTable[p][scatterColumn] * loaded[p][1]) continue;
    auto& row = def.prizeTable[p];
    row[presenceClassColumn] = 0;
    row[paysLeftToRightColumn] = 1;
    row[scatterColumn] = 1;
    row[paysRightToLeftColumn] = 0;
    row[paysMiddleThreesColumn] = 0;
    row[paysAnyPositionColumn] = 0;
    row[oneOfAKindColumn] = 0;
    SuggestScatterPrizes(def.prizeTable, p, stops, 2);
  }
  def.featureSlotBClaimed = {};
  def.freeGamesParams = {};
  def.freeSpinsParams = {};
  def.featurePictures = {};
  def.featurePictureOrder = {};
  for (int p = 1; p <= n; ++p) {
    // Starts at reel 1 because entry 0 holds the scatter mark stored above.
    for (int r = 1; r <= kReels; ++r) def.substituteReels[p][r] = kTrue;
    for (int q = 1; q <= n; ++q) def.substitutesFor[p][q] = kFalse;
  }
  if (def.gameSettings[slot::screenFlowState] < 5) {
    for (int r = 1; r <= kReels; ++r)
      for (int p = 1; p <= n; ++p)
        if (state.grid[p][r] != loaded[p][r]) ++def.gameSettings[slot::reelChangeCount];
  }
  // Rows beyond the pictures in use are zeroed, so no old counts remain there.
  for (int p = 1; p <= kMaxPictures; ++p)
    for (int r = 1; r <= kReels; ++r) state.config.counts[p][r] = p <= n ? state.grid[p][r] : 0;
}

void HandOverDesign(const ReelConfigState& state, GameDefinition& def, RandomSource& random) {
  ImportReelConfiguration(state.config, def);
  restartPlaySequence(def, random);
  // New strips change the return: the panel asks for it again before the game is saved.
  play().returnIsCurrent = kFalse;
}

GenerateOutcome RunGenerateCommand(ReelConfigState& state, ReelDraws& draws, RandomSource& random,
                                   GameDefinition& def) {
  const GameDefinition before = def;
  // Needed beside the copy of the definition, since both the counts and the strips in the
  // configuration are overwritten below.
  const ReelConfiguration loaded = state.config;
  ApplyGridToDefinition(state, def);
  for (;;) {
    const ReelGeneration made = GenerateReelStrips(state.pictureCount(), state.config.counts, state.config.strips,
                                                   def, draws);
    if (made.ok()) {
      HandOverDesign(state, def, random);
      return GenerateOutcome::generated;
    }
    state.cancelEnabled = false;
    if (messages().show(kGenerationFailed, MessageButtons::OkCancel) != MessageAnswer::Ok) break;
  }
  // Restored before the restart, which reads its seed from the definition.
  def = before;
  state.config = loaded;
  restartPlaySequence(def, random);
  return GenerateOutcome::abandoned;
}

}  // namespace tavlero::reels
