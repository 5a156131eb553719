#include "screen/SpinStateMachine.h"

#include "platform/gui/StyledButton.h"
#include "screen/Playdesk.h"
#include "screen/ReelDisplay.h"
#include "screen/ReelView.h"
#include "screen/TitleBanner.h"
#include "screen/TitleBox.h"
#include "store/SettingSlots.h"

namespace tavlero::screen {
namespace {

const QString kEndOfGameTip = QStringLiteral("End_of_Game. A new one can be started from the Configuration Panel.");

bool gameOver() { return game().gameSettings[slot::gameOver] == 1; }

}  // namespace

SpinStateMachine::SpinStateMachine(Playdesk& desk) : desk_(desk) {}

void SpinStateMachine::waitimerTick() {
  switch (play().spinStage) {
    case 0: stageIdle(); break;
    case 5: stageTitle(); break;
    case 6: stageWelcome(); break;
    default: break;
  }
}

void SpinStateMachine::gamespinwaitTick() {}

void SpinStateMachine::stageIdle() {
  DeskVariables& v = desk_.v;
  GameTimer& waitimer = desk_.timers.waitimer;
  if (v.freeGameNumber != 0 || v.freeSpinNumber != 0) {
    waitimer.stop();
    return;
  }
  if (v.keyPreview) waitimer.stop();
  if (desk_.timers.timoneyback.isActive()) return;
  desk_.activatectrls();
  desk_.timers.Vanishlines.start();
}

// The title box takes the wallpaper behind it and the title (or the end of
// the game) is drawn on it.
void SpinStateMachine::stageTitle() {
  DeskVariables& v = desk_.v;
  TitleBanner& title = desk_.title();
  title.CaptureWallpaperBehind();
  desk_.ui.TA->show();
  if (!gameOver() && v.cash != 0) {
    title.DrawTitle(game().gameStrings[slot::gameTitle], v.titleStyle);
  } else {
    title.DrawTitle(QStringLiteral("End_of_Game"), v.titleStyle);
    desk_.ui.lblmisc[4]->setToolTip(kEndOfGameTip);
    for (auto* button : desk_.ui.Candy) button->setToolTip(kEndOfGameTip);
    v.cash = 0;
  }
  play().spinStage = 6;
}

void SpinStateMachine::stageWelcome() {
  if (desk_.ui.TA->toolTip().isEmpty()) {
    if (!gameOver() && desk_.v.cash != 0) {
      CacheReels();
      return;
    }
    finishWelcome();
    return;
  }
  if (gameOver()) {
    desk_.update();
    desk_.activatectrls();
  }
  play().spinStage = 0;
}

void SpinStateMachine::finishWelcome() {
  SetCaption(desk_.ui.lblmisc[4], game().gameStrings[slot::welcomeMessage]);
  desk_.ui.TA->setToolTip(QStringLiteral("Click to Adjust"));
  desk_.show();
  desk_.activatectrls();
  play().spinStage = 0;
}

// The first run of the reels after a load: every reel turns 25 stops on a
// white frame. The state machine waits while it runs.
void SpinStateMachine::CacheReels() {
  desk_.timers.waitimer.stop();
  desk_.ui.TA->setEnabled(false);
  SetCaption(desk_.ui.lblmisc[4], QStringLiteral("Caching Reels : Please Wait"));
  ReelDisplay& reels = desk_.reels();
  reels.animation().BeginCaching(reels.pitch());
  desk_.ui.frapicarea->setCaching(true, QStringLiteral("Caching"), 24);
  animating_ = true;
  reels.run([this] {
    animating_ = false;
    desk_.ui.frapicarea->setCaching(false);
    play().skipDirectionDraw = kTrue;
    desk_.setEnabled(true);
    desk_.activatectrls();
    finishWelcome();
    desk_.timers.waitimer.start();
  });
}

}  // namespace tavlero::screen
