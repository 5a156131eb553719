#pragma once
// Every database operation of the quote editor, and the bitmap finder's
// export of one thumbnail's quotes. Each call opens the library, works, and
// closes it again; between calls the engine keeps nothing. The editor's
// browsing state travels in QuoteBrowseState and what the window is to show
// comes back in QuoteEditorView, so the rules run without a window.
//
// Each operation that changes the library asks its questions first and then
// makes all its changes in one transaction: a "No", a refusal or an error
// leaves the library as it was. After every operation the library keeps its
// invariants: unique texts, thumbnail numbers 1..N without gaps, one owner
// (the record holding the picture) per number.

#include "quotes/QuoteQuestions.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace tavlero::quotes {

constexpr int kQuoteRows = 9;
// The highest thumbnail number the library can name (the thumbnail names and
// their sounds stop there).
constexpr int kThumbnailNumberLimit = 500;

// The editor's window variables that the engine reads and sets.
struct QuoteBrowseState {
  int topRow = 0;         // position of the quote in row 0
  int selectedRow = 0;    // position of the clicked row
  int currentQuote = 0;   // position of the quote Assign and Delete act on
  int thumbIndex = 0;     // library thumbnail in the candidate box; 0 for a new crop
  bool noThumbnail = false;       // the candidate box stands for "no picture"
  bool thumbnailChanged = false;  // the candidate box changed since the last Assign
};

struct QuoteRowView {
  bool shown = false;
  QString caption;      // the start of the text
  int number = 0;       // thumbnail number; 0 shows no number
  bool owner = false;   // the row's quote holds the picture (cyan), else it shares it (orange)
  QString tooltip;      // where a sharer's picture is kept
  QString picture;      // the file the row shows: q<row>.bmp, or blank.bmp
};

struct QuoteEditorView {
  std::array<QuoteRowView, kQuoteRows> rows;
  QStringList texts;         // every text in order (after a reload)
  QString candidatePicture;  // the file the candidate box shows
  QString assignedText;      // the text Assign stored (cut to its limit)
  int movedFrom = -1;        // Assign: the stored quote's position before and after
  int movedTo = -1;
};

enum class EngineOutcome {
  Done,     // the operation ran (or had nothing to do)
  Refused,  // the user's input or answer stopped it; nothing changed
  Failed,   // the library could not be opened or an error was shown; nothing changed
};

class QuotesEngine {
 public:
  // `libraryPath` is the Quotes.kvx to work on; scratch pictures go to dataDirPrefix.
  QuotesEngine(QString libraryPath, QString dataDirPrefix, QuoteQuestions& questions = dialogQuoteQuestions());

  // Mode 0: the nine rows from state.topRow; texts cut for `scaleX`.
  EngineOutcome fillRows(const QuoteBrowseState& state, QuoteEditorView& view, double scaleX);
  // Mode 1: the current quote's thumbnail in the candidate box.
  EngineOutcome showCandidate(QuoteBrowseState& state, QuoteEditorView& view);
  // Mode 2: stores `text` for the current quote and, when the candidate box
  // changed, its thumbnail (`candidateBmp`: the bytes of a new crop).
  EngineOutcome assign(QuoteBrowseState& state, QuoteEditorView& view, const QString& text,
                       const QByteArray& candidateBmp);
  // Mode 3: appends a quote "New" and makes it current. Refused while a
  // "New" exists; the current quote is then that one.
  EngineOutcome append(QuoteBrowseState& state, QuoteEditorView& view);
  // Mode 4: with an empty exportName, removes quotes without text and, when
  // writeQuotesToText is 1, writes every quote to a text file; otherwise
  // writes the quotes of `thumbnail` to a file named after exportName.
  EngineOutcome purgeAndExport(const QString& exportName = {}, int thumbnail = 0);
  // Mode -1: deletes the current quote (never the last one).
  EngineOutcome remove(QuoteBrowseState& state);
  // Modes -2 and -3: every text for the lists, quoteThumbnailCount; -3 also
  // checks the thumbnail assignments of a large library.
  EngineOutcome reloadLists(QuoteBrowseState& state, QuoteEditorView& view, bool checkAssignments);
  // Mode -4: the clicked row's thumbnail becomes the candidate.
  EngineOutcome rowThumbnail(QuoteBrowseState& state);
  // Mode -5: the position of the first quote using thumbnail n, or nothing
  // when none uses it.
  std::optional<int> pickPosition(int thumbnail);

 private:
  QString libraryPath_;
  QString dataDirPrefix_;
  QuoteQuestions& questions_;
};

// The engine's messages.
extern const QString kPleaseTypeText;
extern const QString kDuplicateQuote;
extern const QString kEraseSharersQuestion;
extern const QString kRepointSharersQuestion;
extern const QString kDeleteSharersQuestion;
extern const QString kThumbnailsFull;
extern const QString kLibraryFull;
extern const QString kExportOverDatabase;

}  // namespace tavlero::quotes
