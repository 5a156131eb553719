#pragma once
// The system's named sounds offered in the options window. This system keeps
// no per-user sound scheme; the named sounds are the wave files of the
// freedesktop sound themes installed ($XDG_DATA_HOME and $XDG_DATA_DIRS,
// folder "sounds"): each theme is an application, each wave file an event.

#include <QString>
#include <vector>

namespace tavlero {

struct SoundEventEntry {
  QString applicationKey;  // the theme's folder
  QString eventName;       // the file's name without ".wav"
  QString eventKey;        // applicationKey + "/" + eventName
  QString currentSound;    // the wave file
  QString defaultSound;    // the wave file
};

// Fills records 0..count-1 and returns count; with none found the records are
// left as they were.
int EnumerateSoundSchemes(std::vector<SoundEventEntry>& records);

}  // namespace tavlero
