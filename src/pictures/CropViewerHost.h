#pragma once
// What distinguishes one window's crop viewer from another's. The reel-picture
// window and the quote editor carry the same viewer; only these values differ.

namespace tavlero::pictures {

struct CropViewerHost {
  int side;           // viewport side in pixels (times the screen scale)
  int left;           // viewport left
  int top;            // viewport top, also the scroll unit
  int largeDivisor;   // a shown bar's large change is its maximum / this
  int smallDivisor;   // ... and its small change its maximum / this
  int listWidthTwips; // width of the four file lists
  int squareBoxLeftTwips;
  int squareBoxTopTwips;
  bool listFollowsCurrentDirectory;  // each layout pass points the file list at the current directory
  bool doubleClickRefreshes;         // a double click on the file list reads it again
};

// The reel-picture window's viewer.
const CropViewerHost& reelPictureHost();
// The quote editor's viewer.
const CropViewerHost& quoteEditorHost();

}  // namespace tavlero::pictures
