/*
 * Passes the play screen's quote requests on to the quote library, whose shared state holds the
 * result. ChooseNextQuote has the library fill that state; the captions and the picture are then
 * read from it, so they belong to the latest choice.
 */
#include "screen/QuoteChoice.h"

#include "pictures/PictureLoader.h"
#include "quotes/LoadQuotesDatabase.h"
#include "quotes/QuoteState.h"
#include "screen/ClickableImage.h"
#include "screen/Playdesk.h"

namespace tavlero::screen {
namespace {

// A thumbnail is small; a damaged library's picture is not decoded past this.
constexpr int kPictureMemoryLimitMb = 64;

QPixmap readQuotePicture(const QString& path, QSize shown) {
  pictures::PictureLimits limits;
  limits.maxMegabytes = kPictureMemoryLimitMb;
  return QPixmap::fromImage(pictures::loadPicture(path, limits, pictures::PictureShown::stretchedInto(shown)).image);
}

}  // namespace

QuoteResult ChooseNextQuote(int& quoteIndex) {
  // The name only has to differ from the count mode's.
  return quotes::LoadQuotesDatabase(QStringLiteral("dummy.txt"), false, quoteIndex, false) ? QuoteResult::Shown
                                                                                          : QuoteResult::Failed;
}

void ClearQuoteLines() { quotes::quoteLines() = {}; }

QString QuoteLineCaptionAt(int k) {
  // The range check comes before the cast, because -1 turned into std::size_t would be a huge
  // index.
  if (k < 0 || k >= quotes::kQuoteLineCount) return {};
  return quotes::QuoteLineCaption(quotes::quoteLines()[static_cast<std::size_t>(k)]);
}

void ShowQuotePicture(Playdesk& desk) {
  ClickableImage* box = desk.ui.Quotez;
  const quotes::QuotePicture& chosen = quotes::quoteState().picture;
  const QPixmap picture = chosen.shown ? readQuotePicture(chosen.path, box->size()) : QPixmap();
  // A null pixmap means either that the quote has no picture or that loading gave none. Both hide
  // the box, so the previous quote's picture does not stay up.
  if (picture.isNull()) {
    box->clearPicture();
    box->hide();
    return;
  }
  box->setPicture(picture);
  box->show();
}

}  // namespace tavlero::screen
