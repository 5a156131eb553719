/*
 * Passes the engine's questions on to the message and dialog services and reduces their answers to
 * a bool or a path; it holds no state of its own.
 */
#include "quotes/QuoteQuestions.h"

#include "platform/DialogService.h"
#include "platform/MessageService.h"

namespace tavlero::quotes {
namespace {

class DialogQuestions : public QuoteQuestions {
 public:
  void inform(const QString& text) override { messages().show(text, MessageButtons::Ok); }
  bool confirm(const QString& text) override {
    // Any answer other than Yes counts as a refusal.
    return messages().show(text, MessageButtons::YesNo, MessageIcon::Question) == MessageAnswer::Yes;
  }
  QString exportFile(const QString& suggestedName, const QString& directory) override {
    // A save dialog: it confirms before replacing a file, unlike an open dialog.
    OpenFileRequest request;
    request.title = QStringLiteral(" Write to Text File");
    // The suggested name travels as the last part of the initial path.
    request.initialDirectory = directory + u'/' + suggestedName;
    request.filter = QStringLiteral("text (*.txt)|*.txt|All Files (*.*)|*.*");
    // No file chosen becomes an empty string.
    return dialogs().saveFile(request).value_or(QString());
  }
};

}  // namespace

QuoteQuestions& dialogQuoteQuestions() {
  static DialogQuestions questions;
  return questions;
}

}  // namespace tavlero::quotes
