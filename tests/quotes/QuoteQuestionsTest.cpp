// The program's own quote questions: the export's file comes from the
// program's dialog service as a save dialog, offering the suggested name.
#include "quotes/QuoteQuestions.h"

#include "platform/DialogService.h"

#include <gtest/gtest.h>

namespace tavlero::quotes {
namespace {

TEST(QuoteQuestions, ExportAsksTheSaveDialogWithTheSuggestedName) {
  ScopedScriptedDialogs dialogs;
  dialogs.savedFiles.push_back(QStringLiteral("/home/player/quotes.txt"));
  dialogs.savedFiles.push_back(std::nullopt);
  EXPECT_EQ(dialogQuoteQuestions().exportFile(QStringLiteral("Quotes 7.txt"), QStringLiteral("/home/player")),
            QStringLiteral("/home/player/quotes.txt"));
  ASSERT_EQ(dialogs.saveRequests.size(), 1u);
  EXPECT_TRUE(dialogs.openRequests.empty()) << "a save dialog, which asks before replacing a file";
  EXPECT_EQ(dialogs.saveRequests[0].title, QStringLiteral(" Write to Text File"));
  EXPECT_EQ(dialogs.saveRequests[0].initialDirectory, QStringLiteral("/home/player/Quotes 7.txt"));
  EXPECT_TRUE(dialogs.saveRequests[0].filter.startsWith(QStringLiteral("text (*.txt)|*.txt")));
  EXPECT_TRUE(dialogQuoteQuestions().exportFile(QStringLiteral("a.txt"), QStringLiteral("/tmp")).isEmpty())
      << "cancelled";
}

}  // namespace
}  // namespace tavlero::quotes
