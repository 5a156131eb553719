#pragma once
// The shipped profile with the program's windows wired as the game wires
// them, the game screen left out: the panel and the picture-properties window
// open as a user opens them and are gone after each test.

#include "ShippedProfile.h"

#include "app/ScreenFlow.h"
#include "app/wiring/WindowWiring.h"
#include "editors/GameTypePanel.h"
#include "editors/Sstab.h"

namespace tavlero::editors::test {

class PanelWindows : public ShippedProfile {
 protected:
  void SetUp() override {
    ShippedProfile::SetUp();
    wireWindows();
    setWindowOpener(FlowWindow::GameScreen, [](int) {});
    setWindowCloser(FlowWindow::GameScreen, [] {});
  }
  void TearDown() override {
    unloadGameTypePanel();
    delete sstabForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clearWindowHandlers();
    ShippedProfile::TearDown();
  }
};

}  // namespace tavlero::editors::test
