/*
 * Puts a message to the user in a modal box and turns the clicked button into a MessageAnswer.
 * After writing the text to the standard error, show goes one of three ways: an ending session
 * gets UnansweredBoxAnswer, a run with leave_ set is answered without a box, and otherwise a box
 * is run through ExecHoldingInput. standardButtons and answerOf translate the buttons on the way
 * in and back.
 */
#include "platform/gui/WidgetMessageService.h"

#include "platform/gui/DialogPlacement.h"
#include "platform/gui/InputGate.h"
#include "platform/gui/SessionEnding.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace tavlero {
namespace {

QMessageBox::StandardButtons standardButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case MessageButtons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MessageButtons::Ok: break;
  }
  // Reached for Ok and for a value outside the enumeration, so the box has at least one button.
  return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

MessageAnswer answerOf(int button) {
  switch (button) {
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Retry: return MessageAnswer::Retry;
    case QMessageBox::Abort: return MessageAnswer::Abort;
    case QMessageBox::Ignore: return MessageAnswer::Ignore;
    // Ok has no case of its own and is answered here.
    default: return MessageAnswer::Ok;
  }
}

}  // namespace

MessageAnswer WidgetMessageService::show(const QString& text, MessageButtons buttons, MessageIcon icon) {
  // Also on the standard error: a start from a terminal, or one without a
  // screen, keeps a trace of every box.
  std::fprintf(stderr, "Tavlero: %s\n", qPrintable(text));
  // Asked before leave_, so an unattended run caught by the session's end is not ended with the
  // exit status for an unanswered box.
  if (gui::SessionEnding()) {
    if (buttons != MessageButtons::Ok)
      std::fprintf(stderr, "Tavlero: the desktop session is ending; nobody answers this question.\n");
    return UnansweredBoxAnswer(buttons);
  }
  if (leave_) {
    if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    std::fprintf(stderr, "Tavlero: nobody is there to answer this question; leaving.\n");
    leave_(kUnansweredBoxExitStatus);
    // Should leave_ return, the caller gets Cancel whatever buttons it asked for.
    return MessageAnswer::Cancel;
  }
  QMessageBox box(boxIcon(icon), QStringLiteral("Tavlero"), text, standardButtons(buttons));
  gui::PlaceOverWindow(box);
  // Messages carry file names and stored texts: a '<' in one is not markup.
  box.setTextFormat(Qt::PlainText);
  const int button = gui::ExecHoldingInput(box);
  // Closed by the program's end (the desktop session ending), not by the user.
  if (!box.clickedButton()) return UnansweredBoxAnswer(buttons);
  return answerOf(button);
}

void WidgetMessageService::beep() { QApplication::beep(); }

// Qt keeps override cursors on a stack and one restore takes off one: after three were set, this
// goes round three times. Cursors set by other code go too.
void WidgetMessageService::restoreCursor() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

}  // namespace tavlero
