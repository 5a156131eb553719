#include "screen/NeighbourWindows.h"

#include "app/SoundAndMusic.h"
#include "platform/CRegistry.h"
#include "platform/ProgramPaths.h"

namespace tavlero::screen {

bool LoadStatisticsPage(bool /*exitScreen*/) { return false; }

bool ConfigurationPanelExists() { return false; }

bool LoadConfigurationPanel() { return false; }

bool ShowPictureInformation(int /*slot*/) { return false; }

void OpenGameScreenHelp() {
  PlaySoundEffect(programDirectory() + QStringLiteral("/help.wav"), false);
  cRegistry registry;
  registry.CallHelp(true);
}

}  // namespace tavlero::screen
