#include "options/QuotesFromTextFile.h"

#include "options/OptionPaths.h"
#include "pictures/DirectoryPaths.h"
#include "platform/DialogService.h"
#include "platform/MessageService.h"
#include "quotes/LoadQuotesDatabase.h"
#include "quotes/QuoteImport.h"
#include "quotes/QuoteQuestions.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QFileInfo>

namespace tavlero::options {
namespace {

// The import empties the library before it fills it, so the thumbnails of
// the library other profiles share would go for all of them.
bool sharedLibraryKept(const QString& folder) {
  if (!pictures::sameDirectory(folder, baseQuotesDirectory())) return false;
  const MessageAnswer answer = messages().show(
      QStringLiteral("This action will erase all thumbnails from the quotes database in the Tavlero base "
                     "directory. Do you wish to continue?"),
      MessageButtons::YesNo, MessageIcon::Question);
  return answer != MessageAnswer::Yes;
}

// The box after an import that did not happen (no quote in the file, or a
// failure already shown): an import changes the library only when it succeeds.
QString importFailedMessage(quotes::QuoteImportOutcome outcome, const QString& fileName) {
  const QString kept =
      QStringLiteral("The quotes database was not changed and \"Show Quotes\" stays on.");
  if (outcome == quotes::QuoteImportOutcome::NoQuote)
    return QStringLiteral("Generation of quotes failed: \"%1\" holds no line that can be a quote. %2")
        .arg(fileName, kept);
  return QStringLiteral("Generation of quotes failed. ") + kept;
}

}  // namespace

void importQuotesFromTextFile() {
  const QString folder = game().gameStrings[slot::quotesDirectory];
  OpenFileRequest request;
  request.title = QStringLiteral(" Open Text File");
  request.filter = QStringLiteral("Text (*.txt)|*.txt|All Files (*.*)|*.*");
  request.initialDirectory = folder;
  const std::optional<QString> chosen = dialogs().openFile(request);
  if (!chosen || chosen->isEmpty()) return;
  const QString path = QFileInfo(*chosen).absoluteFilePath();
  if (!CheckPathLength(path) || folder.isEmpty()) return;
  if (sharedLibraryKept(folder)) return;
  // The name of the quote count's own mode is never a file to import.
  const QString fileName = QFileInfo(path).fileName();
  if (fileName == quotes::kCountOnlyFile) {
    messages().show(QStringLiteral("Please choose a filename other than \"Dummy.txt\""));
    return;
  }
  // A file without a quote, or a failure, keeps the library and the quotes on.
  const quotes::QuoteImportOutcome outcome =
      quotes::ImportQuoteTextFile(path, folder + QStringLiteral("Quotes.kvx"), quotes::dialogQuoteQuestions());
  if (outcome == quotes::QuoteImportOutcome::NoQuote || outcome == quotes::QuoteImportOutcome::Failed)
    messages().show(importFailedMessage(outcome, fileName));
}

}  // namespace tavlero::options
