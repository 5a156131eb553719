#pragma once
// How much work a picture file may cost. Picture files come from anywhere on
// the disk: their declared size is checked before any pixel memory is taken,
// and a metafile's records are counted before and timed while it is drawn, so
// a damaged or hostile file can neither exhaust memory nor hold the window.
// Times are the decoding thread's processor time, so a picture is refused for
// what it costs, never for waiting on what else the machine is doing; and as
// shared cores still make the same work cost more on a loaded machine, a
// picture that runs out of time is held against it only when it does so a
// second time in the session (see PictureRefusals).

#include <QtGlobal>

namespace tavlero::pictures {

struct PictureLimits {
  int maxSide = 16384;              // pixels, either direction
  int maxMegabytes = 256;           // every copy of the pixels held at once
  qint64 maxFileBytes = 64ll << 20; // metafiles are read whole into memory
  // A metafile's canvas costs time in every step (its fill, each record
  // drawn over it, its encoding and decoding), not only memory.
  long long maxMetafilePixels = 2048ll * 2048;
  int maxMetafileRecords = 65535;   // records a metafile may play
  int maxDrawMilliseconds = 1000;   // reading and playing a metafile's records
  int maxDecodeMilliseconds = 1500; // decoding any other picture, read by read
  // The whole picture, reading, drawing and scaling included: the decoder
  // helper is stopped past it.
  int maxProcessorMilliseconds = 2000;

  bool operator==(const PictureLimits&) const = default;
};

// Copies of the pixels that exist at once while a picture is loaded and shown:
// a decoded picture beside the one the viewer still shows; a metafile's
// canvas, its encoded drawing and the decoded image beside the shown one.
constexpr int kRasterCopies = 2;
constexpr int kMetafileCopies = 4;

// True when `copies` copies of a picture of width x height 32-bit pixels fit
// the limits.
bool fitsLimits(const PictureLimits& limits, long long width, long long height, int copies = 1);

// The allocation limit (megabytes) of one decoder output when `copies` copies
// are held at once; at least 1.
int megabytesPerCopy(const PictureLimits& limits, int copies);

}  // namespace tavlero::pictures
