#include "app/wiring/WindowWiring.h"

#include "app/ScreenFlow.h"
#include "editors/GameTypePanel.h"
#include "editors/Sstab.h"
#include "options/Genopts.h"
#include "pictures/Cfgthumb.h"
#include "platform/gui/Twips.h"
#include "reels/Cornfig.h"
#include "screen/Playdesk.h"
#include "screen/PlaydeskPort.h"
#include "screen/ReelDisplay.h"
#include "stats/DeviceFactsReader.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

namespace tavlero {

void wireWindows() {
  // The game screen loads as screenFlowState says; its load reports through
  // handlersEnabled, which the window that opened it reads back.
  setWindowOpener(FlowWindow::GameScreen, [](int) { screen::PlaydeskPort().load(); });
  setWindowCloser(FlowWindow::GameScreen, [] { screen::PlaydeskPort().unload(); });
  setWindowOpener(FlowWindow::GameTypePanel, [](int) { editors::loadGameTypePanel(); });
  setWindowCloser(FlowWindow::GameTypePanel, [] { editors::unloadGameTypePanel(); });
  setWindowOpener(FlowWindow::PictureProperties, [](int picture) { ShowPictureProperties(picture); });
  setWindowOpener(FlowWindow::ReelPictures, [](int) { pictures::loadCfgthumb(); });
  setWindowOpener(FlowWindow::ReelConfiguration, [](int) { reels::loadCornfig(); });
  setWindowOpener(FlowWindow::GeneralOptions, [](int) { options::openGeneralOptions(); });
  // The debug report reads the picture rows of the game screen while it stands.
  setReelRowFactsSource([]() -> std::optional<ReelRowFacts> {
    screen::Playdesk* desk = screen::playdeskForm();
    if (!desk) return std::nullopt;
    ReelRowFacts facts;
    for (int row = 0; row < 3; ++row) facts.rowOffsets[row] = desk->reels().rowOffset(row);
    const int big = game().gameSettings[slot::bigPictures];
    facts.pictureWidth = (desk->v.pw - 80.0 * (big + 1)) * gui::screenScale().x;
    return facts;
  });
}

}  // namespace tavlero
