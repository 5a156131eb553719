#include "pictures/PictureShown.h"

#include <algorithm>

namespace tavlero::pictures {
namespace {

// A smooth reduction reads every pixel of its source; past this ratio a fast
// one comes first, so the cost follows the size kept more than the size decoded.
constexpr int kSmoothRatio = 4;

}  // namespace

QSize keptSize(QSize size, const PictureShown& shown) {
  if (shown.fit == PictureShown::Fit::Whole || !shown.box.isValid() || shown.box.isEmpty()) return size;
  return {std::min(size.width(), shown.box.width()), std::min(size.height(), shown.box.height())};
}

QImage keepShownPart(const QImage& image, const PictureShown& shown) {
  const QSize kept = keptSize(image.size(), shown);
  if (image.isNull() || kept == image.size()) return image;
  if (shown.fit == PictureShown::Fit::Tiled) return image.copy(QRect(QPoint(0, 0), kept));
  QImage source = image;
  const QSize near(std::min(source.width(), kept.width() * kSmoothRatio),
                   std::min(source.height(), kept.height() * kSmoothRatio));
  if (near != source.size()) source = source.scaled(near, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return source.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace tavlero::pictures
