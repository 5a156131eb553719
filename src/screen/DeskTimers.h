#pragma once
// The game screen's timers, with the intervals they start with.

#include "screen/GameTimer.h"

namespace tavlero::screen {

struct DeskTimers {
  GameTimer waitimer{"waitimer", 10};          // the spin state machine
  GameTimer gamespinwait{"gamespinwait", 900};  // continues a free sequence
  GameTimer Prizemeter{"Prizemeter", 288};      // counts the cash meter up
  GameTimer Prizeflash{"Prizeflash", 800};      // flashes the won prize labels
  GameTimer Vanishlines{"Vanishlines", 18};     // hides the win rays after a spin
  GameTimer jackpot{"jackpot", 288};            // the jackpot blink
  GameTimer timoneyback{"timoneyback", 288};    // the money-back blink
  GameTimer midiplay{"midiplay", 4000};         // background music

  // Every timer gets interval 0, which stops it.
  void stopAll() {
    for (GameTimer* t : {&waitimer, &gamespinwait, &Prizemeter, &Prizeflash, &Vanishlines, &jackpot,
                         &timoneyback, &midiplay}) {
      t->setInterval(0);
    }
  }
};

}  // namespace tavlero::screen
