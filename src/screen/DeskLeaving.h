#pragma once
// The ways out of the game screen: the statistics page, the configuration
// panel, another profile directory and quitting. Every way out but the
// statistics page stops the timers, keeps the cash, unloads the game
// windows and saves the game database before the next window loads.

namespace tavlero::screen {

class Playdesk;

class DeskLeaving {
 public:
  explicit DeskLeaving(Playdesk& desk);

  void Frmaboutt();
  void Configurationn();
  void Quitt();
  // The session ends (a logout, a shutdown, a terminating signal): a spin
  // under way is finished at once, then the game is saved as by Quitt, with
  // no statistics page; the caller ends the program. A screen whose load has
  // not finished saves nothing. False when the save failed.
  bool EndSession();
  void Changedir();

  void StopTimersAndKeepCash();
  void UnloadGameForms();

 private:
  // True while this screen is the one loaded (a question may have let the session end it).
  bool stillStands() const;
  // Runs the screen at full pace until its controls are the player's again,
  // for at most a few seconds.
  void finishRunningSpin();

  Playdesk& desk_;
};

}  // namespace tavlero::screen
