#include "quotes/LoadQuotesDatabase.h"

#include "helpers/SharedHelpers.h"
#include "platform/ProgramPaths.h"
#include "quotes/QuoteImport.h"
#include "quotes/QuoteShow.h"
#include "quotes/QuoteState.h"
#include "quotes/QuotesTable.h"
#include "store/DatabaseAccess.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QFileInfo>

namespace tavlero::quotes {

const QString kCountOnlyFile = QStringLiteral("Dummy.txt");

namespace {

const QString kQuotesFile = QStringLiteral("Quotes.kvx");

// The user's master library is copied from the program directory the first
// time it is asked for.
void seedMasterLibrary(const QString& path) {
  const QString master = userDataDirectory() + u'/' + kQuotesFile;
  if (QFileInfo(path).absoluteFilePath() == master && !QFileInfo::exists(master)) seedUserFile(kQuotesFile);
}

bool openLibrary() {
  QString& path = storeState().databasePath;
  seedMasterLibrary(path);
  if (!OpenGameDatabase(path, quotesMode)) return false;
  currentDatabase() = openedDatabase();
  return true;
}

// Releases and closes the library; a pending error is shown first.
bool closeLibrary(AppError error, bool result) {
  const bool failed = error.pending();
  if (failed) {
    play().thumbActionIndex = 0;
    releaseDatabaseSession();
    ShowErrorMessage(error);
  }
  CloseGameDatabase(storeState().databasePath);
  return result && !failed;
}

bool showMode(int& quoteIndex) {
  quoteState().picture = QuotePicture{};
  QuotesTable table(*currentDatabase());
  AppError error;
  // The count comes from the table at every open: another profile may have
  // changed a shared library since the saved count was taken.
  const auto count = table.count(error);
  if (!count) return closeLibrary(error, false);
  if (*count == 0) return closeLibrary({}, false);
  game().gameSettings[slot::quoteCount] = *count;
  const int position = ChooseQuotePosition(table, *count, quoteIndex, error);
  if (error.pending()) return closeLibrary(error, false);
  quoteIndex = position;
  const bool shown = ShowQuoteAt(table, position, error);
  return closeLibrary(error, shown);
}

bool countMode() {
  QuotesTable table(*currentDatabase());
  AppError error;
  const auto count = table.count(error);
  if (!count) return closeLibrary(error, false);
  auto& settings = game().gameSettings;
  settings[slot::quoteCount] = *count;
  settings[slot::lastQuoteIndex] = *count > 0 ? *count - 1 : 0;
  // Quotes set up again from a library that reads: play may show them again.
  quoteState().offForSession = false;
  return closeLibrary({}, true);
}

// Empties the library without reading a file; the settings keep their values.
bool emptyLibrary() {
  const QString path = QFileInfo(storeState().databasePath).absoluteFilePath();
  if (!openLibrary()) return false;
  AppError error = QuotesTable(*currentDatabase()).replaceAll({});
  if (!closeLibrary(error, true)) return false;
  storeState().databasePath = path;
  return CompactGameDatabase(quotesMode);
}

bool importMode(const QString& textFile, bool noFileRead) {
  if (noFileRead) return emptyLibrary();
  const QuoteImportOutcome outcome =
      ImportQuoteTextFile(textFile, storeState().databasePath, dialogQuoteQuestions());
  // A library the user chose to keep is no failure.
  return outcome == QuoteImportOutcome::Imported || outcome == QuoteImportOutcome::Declined;
}

}  // namespace

bool LoadQuotesDatabase(const QString& textFile, bool build, int& quoteIndex, bool noFileRead) {
  if (build && textFile != kCountOnlyFile) return importMode(textFile, noFileRead);
  if (!openLibrary()) return false;
  return build ? countMode() : showMode(quoteIndex);
}

}  // namespace tavlero::quotes
