#pragma once
// A game screen for the start-up tests: its load succeeds or fails as the
// test says, and after the load it caches its reels, finishes without
// caching (a game that is over) or does nothing, on a timer as the real one.

#include "app/GameScreenPort.h"
#include "app/frmSplsh.h"
#include "platform/gui/SessionEnding.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tavlero::test {

class FakeGameScreen : public GameScreenPort {
 public:
  enum class AfterLoad { CacheReels, FinishWithoutCaching, Nothing };

  bool loadSucceeds = true;
  AfterLoad afterLoad = AfterLoad::CacheReels;
  // The music setting of the game the load reads; -1 leaves it as it is.
  int loadedMidiDevice = -1;
  int loads = 0;
  int unloads = 0;
  int sessionEnds = 0;
  bool sessionEndSaves = true;
  bool nobodyAnsweredWhileLeaving = false;
  std::vector<bool> waitTimerChanges;

  ~FakeGameScreen() override { delete window_.data(); }

  void load() override {
    ++loads;
    play().skipDirectionDraw = kFalse;
    window_ = new QWidget;
    window_->setWindowTitle("Tavlero");
    if (!loadSucceeds) {
      unloadSplash();
      return;
    }
    if (loadedMidiDevice >= 0) game().gameSettings[slot::midiDevice] = loadedMidiDevice;
    play().spinStage = 6;
    play().handlersEnabled = kTrue;
    unloadSplash();
    window_->show();
    if (afterLoad == AfterLoad::Nothing) return;
    QTimer::singleShot(120, window_, [this] {
      if (afterLoad == AfterLoad::CacheReels) play().skipDirectionDraw = kTrue;
      play().spinStage = 0;
    });
  }
  void unload() override {
    if (window_) ++unloads;
    delete window_.data();
  }
  QWidget* window() const override { return window_.data(); }
  void setWaitTimerEnabled(bool enabled) override { waitTimerChanges.push_back(enabled); }
  bool leaveForSessionEnd() override {
    ++sessionEnds;
    nobodyAnsweredWhileLeaving = gui::SessionEnding();
    return sessionEndSaves;
  }

 private:
  QPointer<QWidget> window_;
};

}  // namespace tavlero::test
