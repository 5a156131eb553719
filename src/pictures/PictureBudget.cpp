/*
 * Keeps the running balance of decoding time and picture memory that one window's pictures draw
 * on.
 */
#include "pictures/PictureBudget.h"

#include "pictures/PictureReasons.h"

#include <algorithm>

namespace tavlero::pictures {

PictureLimits PictureBudget::limitsFor(const PictureLimits& limits) const {
  PictureLimits cut = limits;
  // With 2500 microseconds left the next picture gets 2 ms, or its own limit if lower. std::clamp
  // needs maxProcessorMilliseconds to be at least 1.
  const int left = int(std::clamp<qint64>(processorLeft_ / 1000, 1, limits.maxProcessorMilliseconds));
  cut.maxProcessorMilliseconds = left;
  cut.maxDecodeMilliseconds = std::min(cut.maxDecodeMilliseconds, left);
  cut.maxDrawMilliseconds = std::min(cut.maxDrawMilliseconds, left);
  return cut;
}

bool PictureBudget::charge(const LoadedPicture& picture) {
  // Time is charged even for a picture that is then dropped; memory is not.
  processorLeft_ -= picture.processorMicroseconds;
  if (picture.image.sizeInBytes() > keptLeft_) return false;
  keptLeft_ -= picture.image.sizeInBytes();
  return true;
}

LoadedPicture PictureBudget::spentRefusal() {
  return {QImage(), reason::windowSpent()};
}

}  // namespace tavlero::pictures
