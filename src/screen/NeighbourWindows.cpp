/*
 * Opens the windows around the game screen and tells which of them stand. The statistics page
 * hands control back through its pageLeft signal, which either ends the program or shows and
 * enables the desk again.
 */
#include "screen/NeighbourWindows.h"

#include "app/ProgramEnd.h"
#include "app/ScreenFlow.h"
#include "app/SoundAndMusic.h"
#include "editors/GameTypePanel.h"
#include "pictures/Cfgthumb.h"
#include "platform/CRegistry.h"
#include "platform/ProgramPaths.h"
#include "reels/Cornfig.h"
#include "rules/PrizePanelPlaces.h"
#include "screen/DeskLeaving.h"
#include "screen/Playdesk.h"
#include "stats/frmAbout.h"

namespace tavlero::screen {

bool LoadStatisticsPage(bool /*exitScreen*/) {
  // A page that already stands is not connected again, so leaving it does not run the handler
  // below twice.
  if (stats::aboutForm()) return true;
  stats::frmAbout* page = stats::loadAboutForm();
  QObject::connect(page, &stats::frmAbout::pageLeft, [](bool exitScreen) {
    // The desk is looked up when the page is left, not when it is opened, because it may have been
    // unloaded in between.
    Playdesk* desk = playdeskForm();
    // The exit screen's "Quit Game" ends the program, as does a page left with no game screen behind it.
    if (exitScreen || !desk) return EndProgram();
    desk->show();
    desk->setEnabled(true);
  });
  return true;
}

bool ConfigurationPanelExists() { return windowIsWired(FlowWindow::GameTypePanel); }

bool LoadConfigurationPanel() { return openWindow(FlowWindow::GameTypePanel); }

bool DesignerStands() { return editors::gametypeForm() || reels::cornfigForm() || pictures::cfgthumbForm(); }

bool ShowPictureInformation(int slot) { return slot >= 0 && slot < kPrizePanelSlots; }

void OpenGameScreenHelp() {
  PlaySoundEffect(programDirectory() + QStringLiteral("/help.wav"), false);
  cRegistry registry;
  registry.CallHelp(true);
}

}  // namespace tavlero::screen
