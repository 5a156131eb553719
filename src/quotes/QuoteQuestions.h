#pragma once
// What the quotes engine asks and tells the user: its OK boxes, its Yes/No
// questions and the file an export goes to. Tests answer through their own
// implementation; the program's goes through the message service and a save
// dialog.

#include <QString>

namespace tavlero::quotes {

class QuoteQuestions {
 public:
  virtual ~QuoteQuestions() = default;
  virtual void inform(const QString& text) = 0;
  // True for "Yes".
  virtual bool confirm(const QString& text) = 0;
  // The file to write, chosen in a save dialog that starts at `directory`
  // with `suggestedName`; empty when cancelled. The dialog itself asks before
  // an existing file is replaced.
  virtual QString exportFile(const QString& suggestedName, const QString& directory) = 0;
};

// The program's questions: message boxes and the save dialog.
QuoteQuestions& dialogQuoteQuestions();

}  // namespace tavlero::quotes
