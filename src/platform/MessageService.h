#pragma once
// Every message box of the program goes through this service, so tests can
// queue the user's answers and read the texts shown. Boxes carry the product
// name as their title.

#include <QString>
#include <deque>
#include <vector>

namespace tavlero {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

class MessageService {
 public:
  virtual ~MessageService() = default;
  virtual MessageAnswer show(const QString& text, MessageButtons buttons = MessageButtons::Ok,
                             MessageIcon icon = MessageIcon::None) = 0;
  virtual void beep() {}
  // Puts the mouse pointer back to the default arrow.
  virtual void restoreCursor() {}
};

// The answer of a box that closes unanswered (the program ends under it):
// its Cancel, its No, or its only button; never a yes it was not given.
MessageAnswer UnansweredBoxAnswer(MessageButtons buttons);

// The service in use; a scripted one until the application installs the real one.
MessageService& messages();
// Installs a service (not owned); nullptr returns to the default scripted one.
void setMessageService(MessageService* service);

// Test double: answers from a queue (or the first button of the box when the
// queue is empty) and records every box shown.
class ScriptedMessages : public MessageService {
 public:
  struct Shown {
    QString text;
    MessageButtons buttons;
    MessageIcon icon;
  };
  MessageAnswer show(const QString& text, MessageButtons buttons, MessageIcon icon) override;
  void beep() override { ++beeps; }
  void queue(MessageAnswer answer) { answers.push_back(answer); }

  std::deque<MessageAnswer> answers;
  std::vector<Shown> shown;
  int beeps = 0;
};

// Installs a ScriptedMessages for the lifetime of the object (tests).
class ScopedScriptedMessages : public ScriptedMessages {
 public:
  ScopedScriptedMessages() { setMessageService(this); }
  ~ScopedScriptedMessages() override { setMessageService(nullptr); }
};

}  // namespace tavlero
