#pragma once
// Preparetospin: a request to spin becomes a running spin. It refuses a
// spin the player cannot afford or a game that has ended, draws the
// direction, tests the game limits, charges the bet and counts the spin,
// writes the free-sequence captions, re-lays the reels when the direction
// turns, resets the meters and highlights, packs the money-back step bet,
// grows the random jackpot, draws the spin's parameters and starts the
// state machine.

#include "screen/SpinAdmission.h"

namespace tavlero::screen {

class Playdesk;

class SpinPreparation {
 public:
  explicit SpinPreparation(Playdesk& desk);

  void Preparetospin();

 private:
  void lockScreen();
  bool affordable();
  bool drawDirection();
  SpinKind kind() const;
  bool admit(SpinKind kind);
  void writeSavedCaptions();
  void startFeatureSpin(SpinKind kind, bool directionChanged);
  void startPaidSpin();
  void relayoutReels();
  void resetMeters();
  void packMoneyBackStep();
  void showJackpot();
  void drawMedia();

  Playdesk& desk_;
};

}  // namespace tavlero::screen
