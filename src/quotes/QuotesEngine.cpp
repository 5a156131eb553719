/*
 * Carries out the quote editor's operations on the library file, opening it through a
 * LibrarySession for the length of one operation. Assign, append and remove look up the record,
 * ask what they must, and then write inside a single transaction, so a refusal or an error leaves
 * the stored quotes as they were. Positions count from 0 and shift when a text changes or a quote
 * comes or goes, so a changed or new record is found again by its id. Results travel back through
 * the browse state and the editor view, while the quote count, the thumbnail count and the last
 * quote index live in the game settings.
 */
#include "quotes/QuotesEngine.h"

#include "helpers/SharedHelpers.h"
#include "platform/DatabaseErrors.h"
#include "platform/DatabaseTransaction.h"
#include "quotes/QuoteEditorRules.h"
#include "quotes/QuoteLibrary.h"
#include "quotes/ThumbnailFiles.h"
#include "store/DatabaseAccess.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace tavlero::quotes {

const QString kPleaseTypeText = QStringLiteral("Please type some text");
const QString kDuplicateQuote = QStringLiteral(
    "There is a duplicate of this quote already in database. Quotes just appended are located under \"New\". "
    "Please change the text");
const QString kEraseSharersQuestion =
    QStringLiteral("Other assignments to the thumbnail just replaced will be erased. OK?");
const QString kRepointSharersQuestion =
    QStringLiteral("Other assignments to the thumbnail that was here will point to the new picture. OK?");
const QString kDeleteSharersQuestion = QStringLiteral("Other assignments to this thumbnail will be deleted. OK?");
const QString kThumbnailsFull = QStringLiteral(
    "The library holds 500 thumbnails, the most it can name. Give this quote one of the library's thumbnails "
    "instead.");
const QString kLibraryFull = QStringLiteral("The library holds 32767 quotes, the most it can keep.");
const QString kExportOverDatabase =
    QStringLiteral("Quotes are written to a text file, never over a .kvx database. Please choose another name.");

namespace {

// The text an appended quote starts with. While a quote still has this text, append refuses to add
// another.
const QString kNewQuote = QStringLiteral("New");
constexpr int kLargeLibrary = 25500;

// Returns a reference, so callers read and write the game's settings in place.
int& setting(int s) { return game().gameSettings[s]; }

// Opens the library for one operation and closes it when it ends; an error
// left in `error` is shown first.
class LibrarySession {
 public:
  // The library object exists only when the file opened, so library(), db() and count() may be
  // used only after opened() has returned true.
  explicit LibrarySession(const QString& path) {
    storeState().databasePath = path;
    opened_ = OpenGameDatabase(storeState().databasePath, quotesMode);
    if (opened_) {
      currentDatabase() = openedDatabase();
      library_.emplace(*currentDatabase());
    }
  }
  ~LibrarySession() { close(); }
  LibrarySession(const LibrarySession&) = delete;
  LibrarySession& operator=(const LibrarySession&) = delete;

  bool opened() const { return opened_; }
  QuoteLibrary& library() { return *library_; }
  DatabaseConnection& db() { return *currentDatabase(); }

  // The count from the table (another profile may share the library), kept in quoteCount.
  std::optional<int> count() {
    // On failure the stored count keeps its old value and the error stays in the library object,
    // where the caller's close() finds and shows it.
    const auto n = library_->count();
    if (n) setting(slot::quoteCount) = *n;
    return n;
  }

  // Ends the operation: shows a pending error and releases the file.
  EngineOutcome close(AppError error = {}) {
    // A second close, such as the destructor's after an explicit one, stops here and touches
    // nothing. Its Failed result means only that no session was open.
    if (!opened_) return EngineOutcome::Failed;
    opened_ = false;
    // An error passed in wins over the library's own. The library's error has to be taken before
    // the reset below destroys the object holding it.
    if (!error.pending()) error = library_->takeError();
    const bool failed = error.pending();
    library_.reset();
    // The database session is released before the message appears, so it is not held while the
    // user reads.
    if (failed) {
      releaseDatabaseSession();
      ShowErrorMessage(error);
    }
    CloseGameDatabase(storeState().databasePath);
    return failed ? EngineOutcome::Failed : EngineOutcome::Done;
  }
  // Closing may still show an error pending in the library, but the outcome stays Refused.
  EngineOutcome refuse() {
    close();
    return EngineOutcome::Refused;
  }

 private:
  bool opened_ = false;
  std::optional<QuoteLibrary> library_;
};

// Runs `changes` in one transaction; any error rolls everything back.
template <typename Changes>
AppError inOneTransaction(LibrarySession& session, Changes changes) {
  // The changes return nothing; a failure is kept in the library object and collected before the
  // commit. Returning without a commit is what undoes the work.
  DatabaseTransaction transaction(session.db());
  if (transaction.error().pending()) return transaction.error();
  changes(session.library());
  AppError error = session.library().takeError();
  if (error.pending()) return error;
  return transaction.commit();
}

AppError missingQuote() { return databaseError(kDbNoCurrentRecord, QStringLiteral("No current record.")); }

// The thumbnail part of an assignment, decided before anything changes.
struct ThumbnailPlan {
  // Keep leaves the thumbnail alone. Cease ends the number of an owner, for its sharers too, and
  // Detach only unlinks a sharer. StoreOwn puts a new crop under the owner's present number, and
  // Merge moves the owner and its sharers to another picture. NewCrop stores a crop under a fresh
  // number, and SetNumber points a quote that owns no picture at an existing one.
  enum Kind { Keep, Cease, Detach, StoreOwn, Merge, NewCrop, SetNumber } kind = Keep;
  int number = 0;  // Merge: the number the old group takes; NewCrop/SetNumber: the record's new number
};

}  // namespace

QuotesEngine::QuotesEngine(QString libraryPath, QString dataDirPrefix, QuoteQuestions& questions)
    : libraryPath_(std::move(libraryPath)), dataDirPrefix_(std::move(dataDirPrefix)), questions_(questions) {}

EngineOutcome QuotesEngine::fillRows(const QuoteBrowseState& state, QuoteEditorView& view, double scaleX) {
  LibrarySession session(libraryPath_);
  if (!session.opened()) return EngineOutcome::Failed;
  QuoteLibrary& library = session.library();
  if (!session.count()) return session.close();
  const auto records = library.rows(state.topRow, kQuoteRows);
  for (int i = 0; i < kQuoteRows; ++i) {
    QuoteRowView& row = view.rows[static_cast<std::size_t>(i)];
    // The row is reset before the range test, so nothing from the previous scroll position
    // remains. If four records come back, rows 4 to 8 stay at their defaults.
    row = QuoteRowView{};
    if (i >= static_cast<int>(records.size())) continue;
    const QuoteRecord& record = records[static_cast<std::size_t>(i)];
    row.shown = true;
    row.caption = RowCaption(record.text, scaleX);
    row.picture = blankPicturePath();
    if (record.thumbnail < 1) continue;
    row.number = record.thumbnail;
    // Among quotes with the same number, the record holding picture bytes is the owner. The others
    // only carry the number, so their picture is fetched by it below.
    row.owner = record.pictureSize > 0;
    if (!row.owner) {
      // The tooltip counts from 1: an owner at position 11 is announced as 12. Without an owner or
      // a position the tooltip stays empty.
      const auto owner = library.owner(record.thumbnail);
      const auto at = owner ? library.positionOf(*owner) : std::nullopt;
      if (at) row.tooltip = QStringLiteral("Thumbnail located at: ") + QString::number(*at + 1);
    }
    // A number without a picture (damaged data) shows the row without one.
    const QByteArray picture = library.picture(record.thumbnail);
    // The scratch file is chosen by row, so the next fill overwrites it. A failed write ends the
    // fill, and later rows keep what the view held before.
    AppError error;
    const QString path = scratchPicturePath(dataDirPrefix_, i);
    if (!picture.isEmpty() && writeThumbnailFile(path, picture, error)) row.picture = path;
    if (error.pending()) return session.close(error);
  }
  return session.close();
}

EngineOutcome QuotesEngine::showCandidate(QuoteBrowseState& state, QuoteEditorView& view) {
  LibrarySession session(libraryPath_);
  if (!session.opened()) return EngineOutcome::Failed;
  QuoteLibrary& library = session.library();
  const auto record = library.at(state.currentQuote);
  // An empty error lets close() show the library's own. Only when the library reports none is the
  // missing record itself the error.
  if (!record) return session.close(library.error().pending() ? AppError{} : missingQuote());
  // Set before the early returns below, so a quote without a usable picture shows a blank box.
  view.candidatePicture = blankPicturePath();
  if (record->thumbnail < 1) {
    state.noThumbnail = true;
    return session.close();
  }
  const QByteArray picture = library.picture(record->thumbnail);
  AppError error;
  // fillRows writes row 0 to this same path, so the file holds whichever picture was written last.
  const QString path = scratchPicturePath(dataDirPrefix_, 0);
  // An empty picture skips the write and leaves the error empty, so the operation can still end as
  // Done with noThumbnail set. In both cases thumbIndex keeps its former value.
  if (picture.isEmpty() || !writeThumbnailFile(path, picture, error)) {
    state.noThumbnail = true;
    return session.close(error);
  }
  view.candidatePicture = path;
  state.thumbIndex = record->thumbnail;
  state.noThumbnail = false;
  return session.close();
}

// Runs in three stages: checks and questions settle a ThumbnailPlan, one transaction stores the
// text and carries out the plan, and the record is then looked up again because its new text may
// have moved it.
EngineOutcome QuotesEngine::assign(QuoteBrowseState& state, QuoteEditorView& view, const QString& typed,
                                   const QByteArray& candidateBmp) {
  if (typed.isEmpty()) {
    questions_.inform(kPleaseTypeText);
    return EngineOutcome::Refused;
  }
  // The shortened text goes into the view before validation, so the caller has it even when the
  // assignment is refused.
  const QString text = typed.left(kQuoteTextLimit);
  view.assignedText = text;
  if (!ValidateText(DisplayText, text)) return EngineOutcome::Refused;
  LibrarySession session(libraryPath_);
  if (!session.opened()) return EngineOutcome::Failed;
  QuoteLibrary& library = session.library();
  const auto record = library.at(state.currentQuote);
  if (!record) return session.close(library.error().pending() ? AppError{} : missingQuote());
  // The record's own id is left out of the search, so storing a quote with its text unchanged is
  // not reported as a duplicate.
  if (library.sameText(text, record->id)) {
    questions_.inform(kDuplicateQuote);
    return session.refuse();
  }
  // Every question is asked before anything changes.
  ThumbnailPlan plan;
  const int old = record->thumbnail;
  // Ownership needs both picture bytes and a number of at least 1. It decides whether a change
  // affects only this quote or its sharers as well.
  const bool owns = record->pictureSize > 0 && old >= 1;
  const bool shared = library.sharedBy(old, record->id);
  // With no thumbnail change the plan stays Keep and only the text is written.
  if (state.thumbnailChanged) {
    if (state.noThumbnail) {
      if (old >= 1 && owns) {
        if (shared && !questions_.confirm(kEraseSharersQuestion)) return session.refuse();
        plan = {ThumbnailPlan::Cease, old};
      } else if (old >= 1) {
        // A sharer gives up only its own link. The owner keeps the picture, so no question is
        // needed.
        plan = {ThumbnailPlan::Detach, 0};
      }
    } else {
      const int highest = library.highestThumbnail();
      const int chosen = state.thumbIndex;
      // A choice of 0 stands for the candidate crop, and 1 up to the highest number stands for an
      // existing thumbnail. Anything outside that range ends as an error.
      if (chosen < 0 || chosen > highest) return session.close(missingQuote());
      if (owns && chosen == old) {
        plan = {ThumbnailPlan::Keep, old};
      } else if (chosen == 0 && candidateBmp.isEmpty()) {
        return session.refuse();
      } else if (owns) {
        if (shared && !questions_.confirm(kRepointSharersQuestion)) return session.refuse();
        // A merge frees the old number and the numbers above it move down by one, so the target is
        // adjusted in advance. With old 3, choosing 7 gives 6, while choosing 2 stays 2. The two
        // cannot be equal here, because an owner choosing its own number was handled above.
        if (chosen == 0)
          plan = {ThumbnailPlan::StoreOwn, old};
        else
          plan = {ThumbnailPlan::Merge, chosen > old ? chosen - 1 : chosen};
      } else if (chosen == 0) {
        // Taking the larger value keeps the new number clear of the record's old one as well. With
        // highest 41 and old 12, the crop gets 42.
        const int number = std::max(highest, old) + 1;
        if (number > kThumbnailNumberLimit) {
          questions_.inform(kThumbnailsFull);
          return session.refuse();
        }
        plan = {ThumbnailPlan::NewCrop, number};
      } else if (chosen != old) {
        plan = {ThumbnailPlan::SetNumber, chosen};
      }
    }
  }
  // A failed lookup above can look like "not shared" or "no duplicate", so a plan built on one
  // must not reach the transaction.
  if (library.error().pending()) return session.close();
  // Taken before the text is changed, since the old position cannot be worked out afterwards.
  const auto before = library.positionOf(*record);
  AppError error = inOneTransaction(session, [&](QuoteLibrary& lib) {
    lib.setText(record->id, text);
    switch (plan.kind) {
      case ThumbnailPlan::Keep: break;
      case ThumbnailPlan::Cease: lib.numberCeases(old); break;
      case ThumbnailPlan::Detach: lib.setThumbnail(record->id, 0, {}); break;
      case ThumbnailPlan::StoreOwn: lib.setThumbnail(record->id, old, candidateBmp); break;
      case ThumbnailPlan::Merge:
        // The owner's picture is dropped first, under its old number. The whole group then moves
        // to the target, whose own owner remains the one with a picture.
        lib.setThumbnail(record->id, old, {});
        lib.mergeInto(old, plan.number);
        break;
      case ThumbnailPlan::NewCrop: lib.setThumbnail(record->id, plan.number, candidateBmp); break;
      case ThumbnailPlan::SetNumber: lib.setThumbnail(record->id, plan.number, {}); break;
    }
  });
  if (error.pending()) return session.close(error);
  // The group now has the adjusted number, so the state follows it: 6 in the example of old 3 and
  // choice 7.
  if (plan.kind == ThumbnailPlan::Merge) state.thumbIndex = plan.number;
  if (plan.kind == ThumbnailPlan::StoreOwn || plan.kind == ThumbnailPlan::NewCrop) {
    // q0.bmp stays the candidate's picture, as the candidate box shows it.
    AppError ignored;
    // The assignment is already committed, so a failed scratch write does not turn it into a
    // failure.
    writeThumbnailFile(scratchPicturePath(dataDirPrefix_, 0), candidateBmp, ignored);
  }
  // The record is read again because the copy above still has the old text. If it cannot be
  // located, currentQuote and the view's move positions are left alone.
  const auto stored = library.byId(record->id);
  const auto after = stored ? library.positionOf(*stored) : std::nullopt;
  if (after) {
    view.movedFrom = before.value_or(state.currentQuote);
    view.movedTo = *after;
    state.currentQuote = *after;
  }
  session.count();
  return session.close();
}

EngineOutcome QuotesEngine::append(QuoteBrowseState& state, QuoteEditorView& view) {
  LibrarySession session(libraryPath_);
  if (!session.opened()) return EngineOutcome::Failed;
  QuoteLibrary& library = session.library();
  const auto count = session.count();
  if (!count) return session.close();
  // There is no record of its own to leave out of the search, hence the id of 0.
  if (const auto existing = library.sameText(kNewQuote, 0)) {
    questions_.inform(kDuplicateQuote);
    // The quote waiting for its text becomes the current one.
    if (const auto at = library.positionOf(*existing)) state.currentQuote = *at;
    return session.refuse();
  }
  // Checked against the count just read from the table, not the stored setting, which another
  // profile's changes could have left behind.
  if (*count >= kQuoteCountLimit) {
    questions_.inform(kLibraryFull);
    return session.refuse();
  }
  qint64 id = 0;
  AppError error = inOneTransaction(session, [&](QuoteLibrary& lib) { id = lib.insert(kNewQuote); });
  if (error.pending()) return session.close(error);
  // The new record is found by its id, whatever other quotes are called.
  const auto added = library.byId(id);
  const auto position = added ? library.positionOf(*added) : std::nullopt;
  if (!position) return session.close(library.error().pending() ? AppError{} : missingQuote());
  state.noThumbnail = true;
  state.thumbIndex = 0;
  state.currentQuote = *position;
  session.count();
  // Outside random order, a quote inserted at or before the last index pushes that quote down by
  // one. With the last index at 10 and the new quote at 4, the index becomes 11 and still means
  // the same quote.
  if (setting(slot::randomQuoteOrder) == 0 && setting(slot::lastQuoteIndex) >= *position)
    ++setting(slot::lastQuoteIndex);
  view.candidatePicture = blankPicturePath();
  return session.close();
}

namespace {

// Removes the quotes without text, each as a delete would, so numbers stay
// 1..N: a removed owner hands its picture to a quote still sharing it, and a
// thumbnail left without quotes gives up its number. One quote always stays.
void purgeEmptyQuotes(QuoteLibrary& library, int count) {
  // Each pass removes one quote and lowers the count, so the loop ends. It also stops at the first
  // library error, which the surrounding transaction then reports.
  while (count > 1 && !library.error().pending()) {
    const auto empty = library.sameText(QString(), 0);
    if (!empty) return;
    const int n = empty->thumbnail;
    // Read before the removal, because the picture is stored in the record about to go.
    const QByteArray picture = empty->pictureSize > 0 ? library.picture(n) : QByteArray();
    library.remove(empty->id);
    --count;
    if (n < 1) continue;
    if (const auto heir = library.firstWith(n)) {
      // The heir receives the picture only when no other record owns it, which keeps one owner for
      // the number.
      if (!picture.isEmpty() && !library.owner(n)) library.setThumbnail(heir->id, n, picture);
    } else {
      // No quote has this number any more, so the higher ones move down. If 4 of 1 to 6 falls
      // free, 5 and 6 become 4 and 5.
      library.closeGapAt(n);
    }
  }
}

bool isDatabaseName(const QString& path) {
  return QFileInfo(path).suffix().compare(QStringLiteral("kvx"), Qt::CaseInsensitive) == 0;
}

// Writes the file whole or not at all: an existing file is replaced only once
// the new text is complete.
AppError writeExport(const QString& path, const QByteArray& text) {
  QSaveFile file(path);
  // The chain stops at the first failure, including a short write. Without a commit, QSaveFile
  // discards its temporary file and the existing one stays.
  if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit()) return {};
  return databaseError(kDbFileAccessFailed,
                       QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
}

}  // namespace

// An empty exportName means the whole library: empty quotes are purged, and the texts are exported
// if the setting asks for it. A name given means only the texts of `thumbnail` are exported, with
// no purge.
EngineOutcome QuotesEngine::purgeAndExport(const QString& exportName, int thumbnail) {
  QStringList lines;
  bool endLast = false;
  {
    LibrarySession session(libraryPath_);
    if (!session.opened()) return EngineOutcome::Failed;
    QuoteLibrary& library = session.library();
    const auto count = session.count();
    if (!count) return session.close();
    // The purge runs only from three quotes upwards, so a library of one or two keeps even its
    // empty ones.
    if (exportName.isEmpty() && *count > 2) {
      AppError error = inOneTransaction(session, [&](QuoteLibrary& lib) { purgeEmptyQuotes(lib, *count); });
      if (error.pending()) return session.close(error);
      // Refreshes the stored count, which the purge may have lowered.
      session.count();
    }
    if (exportName.isEmpty() && setting(slot::writeQuotesToText) != 1) return session.close();
    if (exportName.isEmpty()) {
      lines = library.texts();
    } else {
      bool includesLast = false;
      lines = library.textsOf(thumbnail, includesLast);
      endLast = !includesLast;
    }
    // The session ends inside this block, so a read error is shown and stops the export before a
    // file is asked for.
    if (session.close() != EngineOutcome::Done) return EngineOutcome::Failed;
  }
  // The library is closed while the user chooses the file. The file is the
  // one named, as named: the dialog asked about that name.
  const QString path = questions_.exportFile(ExportFileName(exportName), QFileInfo(libraryPath_).absolutePath());
  // No file chosen still counts as Done. Any purge was committed earlier and stays.
  if (path.isEmpty()) return EngineOutcome::Done;
  // A text written over a database of the game, named or linked to, would destroy it.
  if (isDatabaseName(path) || isDatabaseName(QFileInfo(path).canonicalFilePath())) {
    questions_.inform(kExportOverDatabase);
    return EngineOutcome::Refused;
  }
  AppError error = writeExport(path, ExportText(lines, endLast));
  if (!error.pending()) return EngineOutcome::Done;
  ShowErrorMessage(error);
  return EngineOutcome::Failed;
}

EngineOutcome QuotesEngine::remove(QuoteBrowseState& state) {
  LibrarySession session(libraryPath_);
  if (!session.opened()) return EngineOutcome::Failed;
  QuoteLibrary& library = session.library();
  const auto count = session.count();
  if (!count) return session.close();
  // Reports Done although nothing was removed, so callers cannot tell this case by the outcome.
  if (*count <= 1) return session.close();  // the last quote stays
  const auto record = library.at(state.currentQuote);
  if (!record) return session.close(library.error().pending() ? AppError{} : missingQuote());
  const int old = record->thumbnail;
  const bool shared = library.sharedBy(old, record->id);
  const bool owns = record->pictureSize > 0;
  // Only an owner with sharers needs consent. Removing a sharer leaves the picture and the other
  // quotes as they are.
  if (shared && owns && !questions_.confirm(kDeleteSharersQuestion)) return session.refuse();
  AppError error = inOneTransaction(session, [&](QuoteLibrary& lib) {
    // A number used by this quote alone disappears with it, and the gap is closed after the
    // removal. For a shared owner the number is ended first, while the record still exists. A
    // sharer, or a quote with no thumbnail, is just removed.
    if (old >= 1 && !shared) {
      lib.remove(record->id);
      lib.closeGapAt(old);
    } else if (shared && owns) {
      lib.numberCeases(old);
      lib.remove(record->id);
    } else {
      lib.remove(record->id);
    }
  });
  if (error.pending()) return session.close(error);
  session.count();
  // The reverse of the step in append: with the last index at 10, removing position 4 makes it 9.
  if (setting(slot::randomQuoteOrder) == 0 && setting(slot::lastQuoteIndex) >= state.currentQuote)
    --setting(slot::lastQuoteIndex);
  // The quote before the removed one becomes current. At position 0 the index stays, and so names
  // the quote that moved up.
  if (state.currentQuote > 0) --state.currentQuote;
  return session.close();
}

EngineOutcome QuotesEngine::reloadLists(QuoteBrowseState& state, QuoteEditorView& view, bool checkAssignments) {
  LibrarySession session(libraryPath_);
  if (!session.opened()) return EngineOutcome::Failed;
  QuoteLibrary& library = session.library();
  const auto count = session.count();
  if (!count) return session.close();
  const bool check = checkAssignments && *count > kLargeLibrary;
  int firstUnnumbered = -1;
  // The null pointer leaves out the search for a quote without a thumbnail, which is wanted only
  // for a large library and on request.
  view.texts = library.texts(check ? &firstUnnumbered : nullptr);
  // Numbers run from 1 without gaps, so the highest one is also the count.
  setting(slot::quoteThumbnailCount) = library.highestThumbnail();
  // The inner max keeps the upper bound at 0 for an empty library, since std::clamp requires a
  // lower bound no greater than the upper.
  state.currentQuote = std::clamp(state.currentQuote, 0, std::max(*count - 1, 0));
  // Turns the position into a number counted from 1, and the "none found" value of -1 into 0.
  const int unnumbered = firstUnnumbered + 1;
  // Closed before the message below, so the library file is not held open while the user reads it.
  const EngineOutcome outcome = session.close();
  if (outcome == EngineOutcome::Done && unnumbered > 0)
    questions_.inform(QStringLiteral("Missing thumbnail assignment for item ") + QString::number(unnumbered) +
                      QStringLiteral(". Is this large D/B generic?"));
  return outcome;
}

EngineOutcome QuotesEngine::rowThumbnail(QuoteBrowseState& state) {
  LibrarySession session(libraryPath_);
  if (!session.opened()) return EngineOutcome::Failed;
  // selectedRow is used here as a position in the whole library, not as an offset among the
  // visible rows.
  const auto record = session.library().at(state.selectedRow);
  if (!record) return session.close(session.library().error().pending() ? AppError{} : missingQuote());
  state.thumbIndex = record->thumbnail;
  state.noThumbnail = record->thumbnail < 1;
  return session.close();
}

// An empty result means either that no quote has this thumbnail or that the library failed. In the
// second case an error from the lookup has already been shown by close().
std::optional<int> QuotesEngine::pickPosition(int thumbnail) {
  LibrarySession session(libraryPath_);
  if (!session.opened()) return std::nullopt;
  QuoteLibrary& library = session.library();
  const auto first = library.firstWith(thumbnail);
  const auto at = first ? library.positionOf(*first) : std::nullopt;
  if (session.close() != EngineOutcome::Done) return std::nullopt;
  return at;
}

}  // namespace tavlero::quotes
