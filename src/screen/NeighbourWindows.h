#pragma once
// The windows the game screen opens and that belong to other parts of the
// program: the statistics page, the configuration panel and the picture
// information. Each call answers whether the window stands; until a window
// is part of the program it answers false and the screen stays as it is.

namespace tavlero::screen {

// The statistics page (frmAbout); exitScreen when quitting shows it last.
bool LoadStatisticsPage(bool exitScreen);
// The game-type panel (gametype) over the game in memory.
bool ConfigurationPanelExists();  // wired into this program
bool LoadConfigurationPanel();
// Whether the designer stands: the panel, or a window it led to in its place
// (the reel configuration, the reel pictures window).
bool DesignerStands();
// Whether a prize-panel slot has picture information (Zhidden, hiddenFormMode slot + 10).
bool ShowPictureInformation(int slot);

// F1 and the menu's Help: the help sound and the game screen's help page.
void OpenGameScreenHelp();

}  // namespace tavlero::screen
