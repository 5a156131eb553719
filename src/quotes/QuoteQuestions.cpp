#include "quotes/QuoteQuestions.h"

#include "platform/MessageService.h"

#include <QFileDialog>

namespace tavlero::quotes {
namespace {

class DialogQuestions : public QuoteQuestions {
 public:
  void inform(const QString& text) override { messages().show(text, MessageButtons::Ok); }
  bool confirm(const QString& text) override {
    return messages().show(text, MessageButtons::YesNo, MessageIcon::Question) == MessageAnswer::Yes;
  }
  QString exportFile(const QString& suggestedName, const QString& directory) override {
    // A save dialog: it confirms before replacing a file, unlike an open dialog.
    return QFileDialog::getSaveFileName(nullptr, QStringLiteral(" Write to Text File"),
                                        directory + u'/' + suggestedName,
                                        QStringLiteral("text (*.txt);;All Files (*)"));
  }
};

}  // namespace

QuoteQuestions& dialogQuoteQuestions() {
  static DialogQuestions questions;
  return questions;
}

}  // namespace tavlero::quotes
