#pragma once
// Reading the reel strips: stops moved round a reel and the picture at a stop.

#include "helpers/SharedHelpers.h"
#include "store/GameRecords.h"

namespace tavlero {

// The stop `delta` stops on from `stop`, wrapped into 1..24; `stop` itself
// is left as it was.
inline int StopMovedBy(int stop, int delta) { return WrapReelStop(stop, delta); }

// The picture at a stop (1..24) of the strip of reel 0..4. A damaged entry
// shows no picture rather than indexing past a table.
inline int StripPicture(const GameDefinition& def, int reel, int stop) {
  const int picture = def.reelStrips[reel][stop];
  return picture >= 0 && picture <= kMaxPictures ? picture : 0;
}

}  // namespace tavlero
