#pragma once
// The title box TA: its background (a colour, the tiled title bitmap, or
// the wallpaper behind it when the two bitmaps are the same file), the game
// title drawn along an arc in one of six styles, and the click that steps
// the style.

#include <QPixmap>
#include <QString>

namespace tavlero::screen {

class Playdesk;

class TitleBanner {
 public:
  explicit TitleBanner(Playdesk& desk);

  // Loads the bitmap of string slot `index` (1 wallpaper, 2 title) into the
  // hidden picture; on failure tells the user, and for the wallpaper turns
  // the background orange. True when a picture was read.
  bool LoadNamedBitmap(const QString& name, int index);
  const QPixmap& spare() const { return spare_; }

  // Tiles the title bitmap over the box (not when it has no size).
  void TileTitleBitmap();
  // The title along the arc; angle in degrees.
  void DrawTitle(const QString& text, double centreAngle);
  // The box takes the picture of the wallpaper behind it.
  void CaptureWallpaperBehind();
  // The title bitmap is the wallpaper itself and has no colour of its own.
  bool merged() const;

  void TA_Click();

 private:
  Playdesk& desk_;
  QPixmap spare_;
};

}  // namespace tavlero::screen
