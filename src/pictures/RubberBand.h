#pragma once
// The crop rectangle of the crop viewer, drawn with the right button: its
// press, moves and release, the timer tick that scrolls the picture while the
// pointer lies in an edge zone, and the square and picture fitting at the
// release. Plain arithmetic on picture pixels; the widget shows the result.

#include <array>

namespace tavlero::pictures {

struct PixelPoint {
  int x = 0;
  int y = 0;
  bool operator==(const PixelPoint&) const = default;
};

enum class ScrollAxis { Horizontal, Vertical };

// What the band reads of the viewport and its bars.
struct ScrollView {
  bool hBarShown = false;
  bool vBarShown = false;
  int marginX = 0;
  int marginY = 0;
  int hValue = 0;
  int hMaximum = 0;
  int hSmall = 0;
  int vValue = 0;
  int vMaximum = 0;
  int vSmall = 0;
  int width = 0;   // the viewport (W)
  int height = 0;  // (H)
};

// The bars as the tick drives them. Setting a value must move the picture
// and call RubberBand::rebase before it returns, as a bar's change does.
class ScrollPort {
 public:
  virtual ~ScrollPort() = default;
  virtual ScrollView view() const = 0;
  virtual void setBarValue(ScrollAxis axis, int value) = 0;
};

// How the rectangle's four lines are shown.
enum class BandLines { Hidden, Dashed, Solid };

struct CropRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool empty() const { return width == 0 || height == 0; }
};

class RubberBand {
 public:
  RubberBand();

  void press(double x, double y);
  void move(double x, double y, const ScrollView& view);
  void tick(ScrollPort& port);
  // After a bar moved to its new value (in view), while a drag is on.
  void rebase(ScrollAxis axis, const ScrollView& view);
  // Ends the drag; the rectangle of picture pixels to copy, empty for no crop.
  CropRect release(double x, double y, int pictureWidth, int pictureHeight, bool squareCrops);
  // The consumer took the crop (or a new picture was loaded): no crop remains.
  void consume();

  bool dragging() const { return cropDragging_; }
  bool hasCrop() const { return cropSize_.x != 0; }
  PixelPoint cropAnchor() const { return cropAnchor_; }
  PixelPoint cropCorner() const { return cropCorner_; }
  PixelPoint cropSize() const { return cropSize_; }
  PixelPoint dragPrevious() const { return dragPrevious_; }
  BandLines lines() const { return lines_; }
  float dragSlope() const { return dragSlope_; }
  const std::array<float, 4>& sectorTangents() const { return sectorTangents_; }

 private:
  enum class Step { Right, Left, Down, Up };
  void step(Step s, ScrollPort& port);
  void stepsForSlope(bool leftTopGroup, int xLimit, int yLimit, ScrollPort& port);
  void fitToPicture(int& w, int& h, int pictureWidth, int pictureHeight);
  void makeSquare(int& w, int& h);

  PixelPoint cropAnchor_;
  PixelPoint cropCorner_;
  PixelPoint cropSize_;
  PixelPoint dragPrevious_;
  bool cropDragging_ = false;
  bool cornerInTopBand_ = false;
  bool cornerInRightBand_ = false;
  bool cornerInBottomBand_ = false;
  bool cornerInLeftBand_ = false;
  float dragSlope_ = 0.0f;
  std::array<float, 4> sectorTangents_{};  // t1, t3, t5, t7
  BandLines lines_ = BandLines::Hidden;
};

}  // namespace tavlero::pictures
