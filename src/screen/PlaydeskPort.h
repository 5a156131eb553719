#pragma once
// The game screen as start-up and shutdown see it.

#include "app/GameScreenPort.h"

namespace tavlero::screen {

class PlaydeskPort : public GameScreenPort {
 public:
  void load() override;
  void unload() override;
  QWidget* window() const override;
  void setWaitTimerEnabled(bool enabled) override;
  bool leaveForSessionEnd() override;
};

}  // namespace tavlero::screen
