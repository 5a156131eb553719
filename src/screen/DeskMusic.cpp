#include "screen/DeskMusic.h"

#include "app/SoundAndMusic.h"
#include "screen/BackgroundMusic.h"
#include "screen/Playdesk.h"
#include "screen/ReelDisplay.h"
#include "screen/SpinStateMachine.h"
#include "store/SettingSlots.h"

namespace tavlero::screen {

DeskMusic::DeskMusic(Playdesk& desk) : desk_(desk) {}

// The varying order steps only while the game is quiet, so a start counted
// during a spin's effects is tried again on a later tick.
bool DeskMusic::spinQuiet() const {
  const DeskTimers& t = desk_.timers;
  return !t.waitimer.isActive() && !t.gamespinwait.isActive() && !t.Prizemeter.isActive() &&
         !t.timoneyback.isActive() && !t.jackpot.isActive();
}

void DeskMusic::midiplayTick() {
  DeskVariables& v = desk_.v;
  int& track = desk_.reels().animation().table[0][kNextTrackEntry];
  const bool turning = play().spinStage == StageSpinning || desk_.machine().animating();
  if (track > 0 && !turning) {
    const QString file = track <= kStringCount ? game().gameStrings[track] : QString();
    v.introMusicOn = toFlag(PlayMidiFile(file, false));
  }
  if (v.introMusicOn != kTrue) return;
  MusicSteps music{game().gameSettings[slot::backgroundMidiOrder], track, v.lastBackgroundTrack};
  if (!StepBackgroundOrder(music, v.backgroundTrackCount, spinQuiet())) return;
  game().gameSettings[slot::backgroundMidiOrder] = music.order;
  track = music.nextTrack;
  v.lastBackgroundTrack = music.lastTrack;
  v.introMusicOn = kFalse;
}

}  // namespace tavlero::screen
