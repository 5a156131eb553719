#pragma once
// The game screen as start-up and shutdown see it.

#include "app/GameScreenPort.h"

namespace tavlero::screen {

// Said on the standard error when the session ends in the designer.
inline constexpr char kDesignerEditsDropped[] =
    "The desktop session ended in the designer: the changes made there since the machine was last saved "
    "were dropped, as by Cancel.";

class PlaydeskPort : public GameScreenPort {
 public:
  void load() override;
  void unload() override;
  QWidget* window() const override;
  void setWaitTimerEnabled(bool enabled) override;
  bool leaveForSessionEnd() override;
};

}  // namespace tavlero::screen
