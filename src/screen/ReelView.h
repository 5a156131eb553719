#pragma once
// The reel area: a frame that paints the twenty picture cells where the
// reel model puts them. Each reel has a list of 24 pictures scaled once to
// the cell size (entry j is stop j); drawing a cell only copies one of them.
// After a step only the columns of the reels that moved are repainted.

#include "screen/ReelCells.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <vector>

namespace tavlero::screen {

// Thumbslist(0..4): entry j (1..24) = the picture of stop j; entry 0 unused.
using ReelPictureLists = std::array<std::vector<QPixmap>, kReelCount>;

class ReelView : public QWidget {
  Q_OBJECT
 public:
  explicit ReelView(QWidget* parent = nullptr);

  void setCells(const ReelCells* cells) { cells_ = cells; }
  void setPictures(ReelPictureLists pictures);
  const ReelPictureLists& pictures() const { return pictures_; }
  // Left edges and size of the cells in pixels, and twips per pixel down.
  void setCellGeometry(std::array<int, kReelCount> lefts, QSize cellSize, double twipsPerPixelY);

  // Height of the three rows of the window, from the top of the first row to
  // the bottom of the third (pixels). The rows stand centred in the frame.
  void setRowsHeight(int pixels);
  // Where the first row's top stands inside the frame (pixels).
  int rowsOffset() const;

  // The caching look: white with a caption, or black without.
  void setCaching(bool caching, const QString& caption = QString(), int pointSize = 24);

  // Repaints the reels the model reports as changed.
  void refreshChanged();
  // Top of a cell in pixels.
  int cellTopPixels(int cell) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect columnRect(int reel) const;

  const ReelCells* cells_ = nullptr;
  ReelPictureLists pictures_;
  std::array<int, kReelCount> lefts_{};
  QSize cellSize_;
  double twipsPerPixelY_ = 15.0;
  int rowsHeight_ = 0;
  bool caching_ = false;
  QString caption_;
  int captionPointSize_ = 24;
};

}  // namespace tavlero::screen
