#include "app/wiring/WindowWiring.h"

#include "app/ScreenFlow.h"
#include "editors/GameTypePanel.h"
#include "pictures/Cfgthumb.h"
#include "screen/PlaydeskPort.h"

namespace tavlero {

void wireWindows() {
  // The game screen loads as screenFlowState says; its load reports through
  // handlersEnabled, which the window that opened it reads back.
  setWindowOpener(FlowWindow::GameScreen, [](int) { screen::PlaydeskPort().load(); });
  setWindowCloser(FlowWindow::GameScreen, [] { screen::PlaydeskPort().unload(); });
  setWindowOpener(FlowWindow::GameTypePanel, [](int) { editors::loadGameTypePanel(); });
  setWindowCloser(FlowWindow::GameTypePanel, [] { editors::unloadGameTypePanel(); });
  setWindowOpener(FlowWindow::ReelPictures, [](int) { pictures::loadCfgthumb(); });
}

}  // namespace tavlero
