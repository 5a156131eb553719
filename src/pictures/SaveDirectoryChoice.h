#pragma once
// Choosing or creating the save directory, and the questions on leaving:
// the reel-picture window's commands as plain code over its state, with the
// folder browser, the name prompt and the message boxes of the services.

#include "pictures/ReelPictureState.h"

#include <QString>

namespace tavlero::pictures {

// The allocate button's view of the save directory: at most n characters,
// n = 28 x screenScaleX (the first 3, " ... ", and the last n - 3).
QString ShortenPathForCaption(const QString& saveDirectory, double screenScaleX);

// What refuses a save directory in the program's own data.
QString ProgramDataSaveDirectoryText(const QString& folder);

// A typed directory name: the characters of a name, and no "." or ".." or
// blank at either end. The empty name (the chosen folder itself) passes.
bool isAcceptableDirectoryName(const QString& name);

// The folder browser started at start; "" when the user cancels.
QString BrowseForSaveFolder(const QString& start);

enum class SaveDirectoryOutcome {
  Unchanged,  // browser cancelled, or the name was refused: the directory stays
  Chosen,     // a new save directory is current; the window renews its captions
};

// The whole of "Open/Create a new Save Directory" except the window's own
// captions, tooltips and the Quit button.
SaveDirectoryOutcome chooseSaveDirectory(ReelPictureState& state);

// "Quit": true when the window may close (asking first when pictures would be lost).
bool mayQuit(const ReelPictureState& state);

}  // namespace tavlero::pictures
