#pragma once
// Start-up and shutdown: the splash, the single-instance guard, the quote
// thumbnail names, the sound devices, the game screen's load and what the
// loaded game screen cannot settle itself (a screen too small, an installer
// running, the first-run tasks).

#include "platform/AppError.h"

#include <QStringList>

namespace tavlero {

class GameScreenPort;

// Runs start-up. True when the game screen stands and the game goes on in
// the event loop; false when start-up ended and everything is shut down.
bool Main(GameScreenPort& gameScreen);

// Stops the sound, unloads the game screen and the splash and releases the
// single-instance guard.
void ShutDownProgram(GameScreenPort& gameScreen);

// Mode -1: 1 when an installer or updater window of the product is open, else
// 0. Any other mode: the copy score of the windows naming the product. Only
// this program's own windows can be seen here.
int ScanProductWindows(int mode);
// The same over a list of window titles.
int ScoreProductWindowTitles(int mode, const QStringList& titles);

// The first run of the shipped data: removes the obsolete wave files, waits
// (bounded) until the game screen has cached its reels or is gone, shows the
// help once they are cached, and clears baseDataFlag. An error is returned,
// not shown.
AppError RunFirstRunTasks(GameScreenPort& gameScreen);

// The longest wait of the first run for the game screen, in passes of 50 ms.
constexpr int kFirstRunWaitPasses = 2400;

}  // namespace tavlero
