#pragma once
// What a key, a button or a pop-up menu entry does on the game screen, and
// when the screen refuses it: plain decisions the window's handlers follow.

#include "store/GameRecords.h"

#include <QString>

namespace tavlero::screen {

enum class DeskKey {
  None, Line1, Line2, Line3, About, Cheat, ChangeDirectory, Music, QuoteSound, Sound, Title,
  ChangeBet, Configuration, Spin, Menu, Quit, Help,
};

// The command of a key (Qt key code); digits only from the main keyboard.
DeskKey KeyOf(int qtKey, bool keypad);

// What is running on the screen when a command arrives.
struct DeskActivity {
  bool pictureInfoOpen = false;  // hiddenFormMode >= 10
  bool meterRunning = false;     // Prizemeter
  bool blinkRunning = false;     // jackpot or timoneyback
  bool sequenceRunning = false;  // a free game or free spin is numbered
  bool waitimerRunning = false;
  bool gamespinwaitRunning = false;
  bool reelsTurning = false;     // the animation runs (counts as stage 1)
  int spinStage = StageIdle;
};

enum class KeyRoute { BringPictureInfoForward, FinishMeter, EndBlink, Ignore, Act };

// The keyboard's order: the picture information first, then Esc alone
// while a meter or a blink runs, nothing while a spin or sequence runs. A
// key held down (`repeat`, its automatic repeats) acts once, but for the
// spin, the bet and the lines, which go on: a repeat never leaves the
// screen, opens a window or switches a sound back.
KeyRoute RouteKey(DeskKey key, const DeskActivity& activity, bool repeat = false);

// Whether a pop-up menu entry (by its name, "Spinner", "Quitt" ...) acts now.
// Entries that spin or change the bet or title, and the statistics page,
// wait while anything runs; leaving the screen (configuration, change of
// directory, quit) also waits, and while a free sequence is pending, so a
// charged spin, a payout or a sequence is never cut off; the sound
// toggles and help always act.
bool MenuEntryActs(const QString& entry, const DeskActivity& activity);

// The bet multiplier index after the current one: the next offered
// multiplier (slots 21..25), back to 1 after the last or at an empty slot.
int NextBetMultiplierIndex(int index, const int* multipliers /* [1..5] */);

}  // namespace tavlero::screen
