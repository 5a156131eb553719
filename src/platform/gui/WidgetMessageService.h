#pragma once
// Message boxes on screen, titled with the product name.

#include "platform/MessageService.h"

namespace tavlero {

class WidgetMessageService : public MessageService {
 public:
  MessageAnswer show(const QString& text, MessageButtons buttons, MessageIcon icon) override;
  void beep() override;
  void restoreCursor() override;
};

}  // namespace tavlero
