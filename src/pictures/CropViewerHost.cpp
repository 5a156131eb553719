/*
 * Supplies each window's viewer values as a function-local static, so a viewer can keep the
 * reference it is given.
 */
#include "pictures/CropViewerHost.h"

namespace tavlero::pictures {

const CropViewerHost& reelPictureHost() {
  static const CropViewerHost host{448, 144, 16, 8, 16, 2055, 7680, 7920, false, false};
  return host;
}

const CropViewerHost& quoteEditorHost() {
  static const CropViewerHost host{336, 118, 12, 6, 12, 1700, 3000, 8280, true, true};
  return host;
}

}  // namespace tavlero::pictures
