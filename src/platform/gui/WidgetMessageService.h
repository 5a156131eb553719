#pragma once
// Message boxes on screen, titled with the product name.

#include "platform/MessageService.h"

#include <functional>

namespace tavlero {

// The exit status of a run that met a box nobody could answer.
constexpr int kUnansweredBoxExitStatus = 1;

class WidgetMessageService : public MessageService {
 public:
  // With nobody at the screen (a script's check of an installed copy) no box
  // is shown: its text goes to the standard error only. A box that only tells
  // is taken as read; one that asks cannot be answered, and `leave` ends the
  // program with kUnansweredBoxExitStatus. As the desktop session ends no box
  // is shown either: its text goes to the standard error and it is answered
  // as one that closes unanswered.
  void setUnattended(std::function<void(int status)> leave) { leave_ = std::move(leave); }

  MessageAnswer show(const QString& text, MessageButtons buttons, MessageIcon icon) override;
  void beep() override;
  void restoreCursor() override;

 private:
  std::function<void(int)> leave_;
};

}  // namespace tavlero
