#include "app/wiring/WindowWiring.h"

#include "app/ScreenFlow.h"
#include "editors/Sstab.h"
#include "options/Genopts.h"
#include "pictures/Cfgthumb.h"
#include "screen/PlaydeskPort.h"

namespace tavlero {

void wireWindows() {
  // The game screen loads as screenFlowState says; its load reports through
  // handlersEnabled, which the window that opened it reads back.
  setWindowOpener(FlowWindow::GameScreen, [](int) { screen::PlaydeskPort().load(); });
  setWindowOpener(FlowWindow::PictureProperties, [](int picture) { ShowPictureProperties(picture); });
  setWindowOpener(FlowWindow::ReelPictures, [](int) { pictures::loadCfgthumb(); });
  setWindowOpener(FlowWindow::GeneralOptions, [](int) { options::openGeneralOptions(); });
}

}  // namespace tavlero
