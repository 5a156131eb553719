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
  void Changedir();

  void StopTimersAndKeepCash();
  void UnloadGameForms();

 private:
  Playdesk& desk_;
};

// Ends the event loop when no window is left standing.
void EndProgramIfNoWindow();

}  // namespace tavlero::screen
