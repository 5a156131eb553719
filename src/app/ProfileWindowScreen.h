#pragma once
// A stand-in for the game screen until the real one is part of the program:
// it finds and loads the profile's game database exactly as the game screen's
// load does, shows which profile and game it loaded, and saves the game when
// the player closes it. It cannot play.

#include "app/GameScreenPort.h"

#include <QPointer>

namespace tavlero {

class ProfileWindowScreen : public GameScreenPort {
 public:
  ~ProfileWindowScreen() override;
  void load() override;
  void unload() override;
  QWidget* window() const override;
  void setWaitTimerEnabled(bool) override {}

 private:
  QPointer<QWidget> window_;
};

// Finds Slotdata.kvx for a start-up load: in the current directory, else
// through the open dialog, whose choice becomes the current directory.
// False (the user has been told) when there is none.
bool LocateGameDatabase();

}  // namespace tavlero
