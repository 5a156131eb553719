#include "screen/NeighbourWindows.h"

#include "app/ScreenFlow.h"
#include "app/SoundAndMusic.h"
#include "platform/CRegistry.h"
#include "platform/ProgramPaths.h"

namespace tavlero::screen {

bool LoadStatisticsPage(bool /*exitScreen*/) { return false; }

bool ConfigurationPanelExists() { return windowIsWired(FlowWindow::GameTypePanel); }

bool LoadConfigurationPanel() { return openWindow(FlowWindow::GameTypePanel); }

bool ShowPictureInformation(int /*slot*/) { return false; }

void OpenGameScreenHelp() {
  PlaySoundEffect(programDirectory() + QStringLiteral("/help.wav"), false);
  cRegistry registry;
  registry.CallHelp(true);
}

}  // namespace tavlero::screen
