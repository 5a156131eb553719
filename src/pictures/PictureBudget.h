#pragma once
// What the pictures one window shows together may cost, summed over them:
// the memory of the pictures kept, and the decoder's processor time. The
// time is only a safety net: every picture a window shows at once may take
// its whole limit without touching it, so a window whose pictures each pass
// their own limits always loads. Past it, each picture's own limits are cut
// to what is left, and once the budget is spent the window's other pictures
// are refused without being read.

#include "pictures/PictureDecoding.h"
#include "pictures/PictureLimits.h"

namespace tavlero::pictures {

class PictureBudget {
 public:
  // The most pictures a window shows at once: the game screen's fourteen
  // reel pictures, its wallpaper and its title.
  static constexpr int kPicturesAtOnce = 16;
  static constexpr int kProcessorMilliseconds = kPicturesAtOnce * PictureLimits{}.maxProcessorMilliseconds;
  static constexpr qint64 kKeptBytes = 96ll << 20;

  explicit PictureBudget(int processorMilliseconds = kProcessorMilliseconds, qint64 keptBytes = kKeptBytes)
      : processorLeft_(qint64(processorMilliseconds) * 1000), keptLeft_(keptBytes) {}

  bool spent() const { return processorLeft_ <= 0 || keptLeft_ <= 0; }
  // The limits of the next picture: the caller's, cut to what is left.
  PictureLimits limitsFor(const PictureLimits& limits) const;
  // Takes what a picture cost: its decoding, and the picture kept when it
  // fits in what is left; false when it does not (the window drops it).
  bool charge(const LoadedPicture& picture);

  // The refusal of a picture the budget has no room for.
  static LoadedPicture spentRefusal();

 private:
  qint64 processorLeft_;  // microseconds
  qint64 keptLeft_;       // bytes
};

}  // namespace tavlero::pictures
