#include "quotes/QuoteShow.h"

#include "helpers/SharedHelpers.h"
#include "app/ThumbnailNames.h"
#include "platform/MessageService.h"
#include "platform/RandomSource.h"
#include "quotes/QuoteState.h"
#include "quotes/QuotesTable.h"
#include "quotes/ThumbnailFiles.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <cmath>

namespace tavlero::quotes {
namespace {

int randomPosition(int count) {
  return std::min(count - 1, static_cast<int>(std::floor(double(randomSource().next()) * count)));
}

// The picture bytes of the quote: its own, else its thumbnail owner's.
QByteArray pictureBytes(QuotesTable& table, const QuoteRecord& record, AppError& error) {
  if (record.pictureSize > 0 && record.pictureSize <= kThumbnailByteLimit) {
    QByteArray own = table.pictureOf(record.id, error);
    if (!own.isEmpty() || error.pending()) return own;
  }
  return table.thumbnailPicture(record.thumbnail, error);
}

// Said once a session: a library with a broken thumbnail would say it at
// every spin that lands on one of its quotes.
void reportOnce(AppError error, const QString& message) {
  bool& reported = quoteState().missingThumbnailReported;
  if (reported) return;
  reported = true;
  if (error.pending()) {
    ShowErrorMessage(error);
  } else {
    messages().show(message);
  }
}

void showPicture(QuotesTable& table, const QuoteRecord& record) {
  QuotePicture& picture = quoteState().picture;
  picture = QuotePicture{};
  if (record.thumbnail < 1) return;
  AppError error;
  const QByteArray bytes = pictureBytes(table, record, error);
  if (bytes.isEmpty()) {
    play().thumbActionIndex = 0;
    reportOnce(error, QStringLiteral("Quote Thumbnail not found!"));
    return;
  }
  const QString path = scratchPicturePath(storeState().dataDirPrefix, 0);
  if (!writeThumbnailFile(path, bytes, error)) {
    play().thumbActionIndex = 0;
    reportOnce(error, QStringLiteral("Quote Thumbnail not found!"));
    return;
  }
  picture.shown = true;
  picture.path = path;
}

}  // namespace

int ChooseQuotePosition(QuotesTable& table, int count, int callerPosition, AppError& error) {
  auto& settings = game().gameSettings;
  int position = 0;
  if (settings[slot::baseDataFlag] == 1) {
    if (play().startingUp == kTrue) {
      const auto help = table.lastPositionOf(kHelpQuote, error);
      position = help ? *help : callerPosition;
    } else {
      position = randomPosition(count);
    }
    settings[slot::lastQuoteIndex] = count - 1;
  } else if (settings[slot::randomQuoteOrder] == 1) {
    position = randomPosition(count);
  } else {
    // A stale index (quotes deleted meanwhile, another profile's count) starts over.
    int& last = settings[slot::lastQuoteIndex];
    last = last < 0 || last >= count - 1 ? 0 : last + 1;
    position = last;
  }
  return position >= 0 && position < count ? position : 0;
}

bool ShowQuoteAt(QuotesTable& table, int position, AppError& error) {
  const auto record = table.at(position, error);
  if (!record) return false;
  WrapQuoteText(record->text, quoteLines());
  // The number names a thumbnail and its sound only within the name table.
  const int thumbnail = record->thumbnail;
  play().thumbActionIndex = thumbnail >= 1 && thumbnail <= kThumbnailNameSlots ? thumbnail : 0;
  showPicture(table, *record);
  return true;
}

}  // namespace tavlero::quotes
