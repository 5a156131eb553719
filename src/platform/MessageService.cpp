/*
 * Sends each messages() call to the installed service, or to a scripted default built on first
 * use. The scripted service records a box before it answers, and takes queued answers first. Which
 * button counts as the answer otherwise depends only on the box's button set.
 */
#include "platform/MessageService.h"

namespace tavlero {
namespace {

MessageAnswer firstButton(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel: return MessageAnswer::Yes;
    case MessageButtons::RetryCancel: return MessageAnswer::Retry;
    case MessageButtons::AbortRetryIgnore: return MessageAnswer::Abort;
    default: return MessageAnswer::Ok;
  }
}

ScriptedMessages& defaultService() {
  static ScriptedMessages service;
  return service;
}

// Not owned: an installed service must be replaced or cleared before it is destroyed, or
// messages() would return a dead object.
MessageService* current = nullptr;

}  // namespace

MessageAnswer ScriptedMessages::show(const QString& text, MessageButtons buttons, MessageIcon icon) {
  shown.push_back({text, buttons, icon});
  if (answers.empty()) return firstButton(buttons);
  // Copied before the pop destroys it. With one No queued, two YesNo boxes get No, then Yes.
  MessageAnswer answer = answers.front();
  answers.pop_front();
  return answer;
}

MessageAnswer UnansweredBoxAnswer(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    case MessageButtons::AbortRetryIgnore: return MessageAnswer::Abort;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
    case MessageButtons::RetryCancel: break;
  }
  return MessageAnswer::Cancel;
}

MessageService& messages() { return current ? *current : defaultService(); }

void setMessageService(MessageService* service) { current = service; }

}  // namespace tavlero
