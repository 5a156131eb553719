/*
 * Prepares the random side of a spin: reel step sizes, the first step row, the background track
 * and the quote. RandomiseSpinAndMedia runs the draws in a fixed order on one generator and leaves
 * the results in the animation's table and the desk. Changing the order, or adding a draw, changes
 * what later draws receive.
 */
#include "screen/SpinMedia.h"

#include "platform/MessageService.h"
#include "platform/RandomSource.h"
#include "quotes/QuoteState.h"
#include "screen/ClickableImage.h"
#include "screen/Playdesk.h"
#include "screen/QuoteChoice.h"
#include "screen/ReelDisplay.h"
#include "store/SettingSlots.h"

namespace tavlero::screen {
namespace {

void chooseQuote(Playdesk& desk, SpinParameterTable& table) {
  RandomSource& random = randomSource();
  GameDefinition& def = game();
  ClearQuoteLines();
  if (def.gameStrings[slot::quotesDirectory].isEmpty()) {
    def.gameSettings[slot::quoteCount] = 0;
    // The number is thrown away; the draw only moves the generator on, as in the other branches
    // here that show no new quote.
    random.next();
    return;
  }
  if (def.gameSettings[slot::bigPictures] == 1 || quotes::quoteState().offForSession) {
    random.next();
    return;
  }
  // The file name is appended directly, so the directory string must end with its separator.
  storeState().databasePath = def.gameStrings[slot::quotesDirectory] + QStringLiteral("Quotes.kvx");
  int index = 0;
  switch (ChooseNextQuote(index)) {
    case QuoteResult::Shown:
      table[0][kQuoteEntry] = index;
      ShowQuotePicture(desk);
      return;
    case QuoteResult::Failed:
      messages().show(QStringLiteral(
          "Quotes.kvx corrupt or missing or not configured correctly, please reconfigure ..."));
      // Off for this session only: a library busy or damaged today may be
      // whole at the next start, so the saved settings keep it.
      quotes::quoteState().offForSession = true;
      quotes::quoteState().picture = {};  // nor the picture of a quote shown before
      ShowQuotePicture(desk);
      random.next();
      return;
  }
}

}  // namespace

int CountBackgroundTracks() {
  int count = 0;
  for (int i = 0; i < 7; ++i) {
    // Gaps are allowed: with only the first and fourth entries filled the count is 2.
    if (!game().gameStrings[kFirstBackgroundTrack + i].isEmpty()) ++count;
  }
  return count;
}

void RandomiseSpinAndMedia(Playdesk& desk) {
  ReelAnimation& animation = desk.reels().animation();
  SpinParameterTable& table = animation.table;
  RandomSource& random = randomSource();
  DrawStepSizes(table, desk.reels().pitch(), random);
  animation.stepTableRow = DrawFirstStepRow(table, animation.sequenceSelector, random);
  // The count must be fresh before the track is drawn, since the draw takes it as an argument.
  desk.v.backgroundTrackCount = CountBackgroundTracks();
  DrawBackgroundTrack(table, game().gameSettings[slot::backgroundMidiOrder], desk.v.backgroundTrackCount,
                      random);
  chooseQuote(desk, table);
}

}  // namespace tavlero::screen
