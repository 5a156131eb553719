/*
 * Runs an import as one straight path: read the text file, open the library, count and ask,
 * replace, close, then update the settings and compact. The library is reached through
 * storeState().databasePath and currentDatabase(), so both are set before replaceLibrary works on
 * them. Each way out of replaceLibrary goes through closeLibrary, which also settles the outcome.
 * Settings change only after the outcome is Imported.
 */
#include "quotes/QuoteImport.h"

#include "helpers/SharedHelpers.h"
#include "quotes/QuoteState.h"
#include "quotes/QuotesTable.h"
#include "store/DatabaseAccess.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QFileInfo>

namespace tavlero::quotes {
namespace {

QString counted(int n, const char* one, const char* many) {
  return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

// Releases and closes the library; a pending error is shown first.
QuoteImportOutcome closeLibrary(AppError error, QuoteImportOutcome outcome) {
  // A pending error overrides the outcome passed in, so a caller may hand over the result of a
  // write together with the outcome it hopes for.
  if (error.pending()) {
    releaseDatabaseSession();
    ShowErrorMessage(error);
    outcome = QuoteImportOutcome::Failed;
  }
  CloseGameDatabase(storeState().databasePath);
  return outcome;
}

// On the open library: asks when quotes would go, then replaces them all.
QuoteImportOutcome replaceLibrary(const QuoteTextFile& file, const QString& fileName, QuoteQuestions& questions) {
  QuotesTable table(*currentDatabase());
  AppError error;
  const auto quotes = table.count(error);
  // Asked only when the first count succeeded, so the error of a failed count is still the one
  // reported.
  const auto thumbnails = quotes ? table.thumbnailCount(error) : std::nullopt;
  if (!quotes || !thumbnails) return closeLibrary(error, QuoteImportOutcome::Failed);
  const int coming = static_cast<int>(file.quotes.size());
  // An empty library loses nothing and is filled without a question.
  if (*quotes > 0 && !questions.confirm(importQuestion(*quotes, *thumbnails, coming, fileName)))
    return closeLibrary({}, QuoteImportOutcome::Declined);
  // Imported holds only if replaceAll returns no pending error; otherwise closeLibrary turns it
  // into Failed.
  return closeLibrary(table.replaceAll(file.quotes), QuoteImportOutcome::Imported);
}

}  // namespace

QString importQuestion(int quotesGoing, int thumbnailsGoing, int quotesComing, const QString& fileName) {
  // One arg() call fills all four places at once, so a file name that itself contains "%2" is not
  // taken for a placeholder.
  return QStringLiteral("Replace the quotes library with the quotes of \"%1\"?\n\n"
                        "Going: %2 and %3.\nComing: %4, without thumbnails.")
      .arg(fileName, counted(quotesGoing, "quote", "quotes"),
           counted(thumbnailsGoing, "thumbnail", "thumbnails"), counted(quotesComing, "quote", "quotes"));
}

QString importReport(const QuoteTextFile& file, const QString& fileName) {
  QString text = QStringLiteral("%1 imported from \"%2\".\n\n")
                     .arg(counted(static_cast<int>(file.quotes.size()), "quote", "quotes"), fileName);
  text += QStringLiteral("Lines refused (characters a quote cannot hold): %1\n").arg(file.refusedLines);
  text += QStringLiteral("Lines cut to %1 characters: %2\n").arg(kQuoteTextLimit).arg(file.cutLines);
  text += QStringLiteral("Duplicate lines left out: %1\n\n").arg(file.duplicateLines);
  text += file.truncated
              ? QStringLiteral("The file was cut at 32,767 quotes, the most a library holds: "
                               "the lines after that were not imported.")
              : QStringLiteral("The whole file was read.");
  return text;
}

QuoteImportOutcome ImportQuoteTextFile(const QString& textFile, const QString& libraryPath,
                                       QuoteQuestions& questions) {
  QuoteTextFile file;
  AppError error;
  if (!ReadQuoteTextFile(textFile, file, error)) {
    ShowErrorMessage(error);
    return QuoteImportOutcome::Failed;
  }
  // Returns before the library is opened and without a message; telling the user is left to the
  // caller.
  if (file.quotes.isEmpty()) return QuoteImportOutcome::NoQuote;
  const QString fileName = QFileInfo(textFile).fileName();
  const QString path = QFileInfo(libraryPath).absoluteFilePath();
  // A reference to the shared path, not a copy: assigning to it changes the path that closeLibrary
  // later closes.
  QString& databasePath = storeState().databasePath;
  databasePath = path;
  if (!OpenGameDatabase(databasePath, quotesMode)) return QuoteImportOutcome::Failed;
  currentDatabase() = openedDatabase();
  const QuoteImportOutcome outcome = replaceLibrary(file, fileName, questions);
  if (outcome != QuoteImportOutcome::Imported) return outcome;

  // The library filled is the one in use from now on.
  auto& settings = game().gameSettings;
  settings[slot::quoteCount] = static_cast<int>(file.quotes.size());
  // The last position, so that the next quote in sequence is the first: after 250 quotes this is
  // 249, and ChooseQuotePosition starts over at 0.
  settings[slot::lastQuoteIndex] = static_cast<int>(file.quotes.size()) - 1;
  game().gameStrings[slot::quotesDirectory] = QFileInfo(path).absolutePath() + u'/';
  quoteState().offForSession = false;
  // The quotes are in: a failed compaction says so itself and leaves the
  // library whole, so the import stands.
  databasePath = path;
  // The call takes no path, so storeState().databasePath has to name the library while it runs.
  CompactGameDatabase(quotesMode);
  databasePath.clear();
  questions.inform(importReport(file, fileName));
  return QuoteImportOutcome::Imported;
}

}  // namespace tavlero::quotes
