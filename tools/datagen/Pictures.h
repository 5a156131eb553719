#pragma once
// The program's pictures, drawn by code: the fourteen reel symbols, the
// picture shown where a quote has none, the game screen's wallpaper tile and
// the program's icon.

#include <QImage>

namespace tavlero::datagen {

constexpr int kReelPictureCount = 14;
constexpr int kReelPictureSize = 120;

// Reel picture n (1..14), from the most valuable: seven, diamond, crown, bar,
// star, bell, horseshoe, clover, watermelon, grapes, plum, orange, lemon,
// cherries.
QImage reelPicture(int n);
QImage blankPicture();
QImage wallpaperTile();
QImage programIcon();

}  // namespace tavlero::datagen
