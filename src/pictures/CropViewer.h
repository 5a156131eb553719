#pragma once
// The picture crop viewer: file lists, a square viewport with scroll bars
// showing the picture at its natural size, and the crop rectangle drawn with
// the right button. One component for every host window; the host's values
// (CropViewerHost) are the only difference. The viewer covers the host's
// client area, its controls standing at the host's own coordinates, and the
// host's other controls are raised above it.

#include "pictures/CropViewerHost.h"
#include "pictures/RubberBand.h"
#include "pictures/ViewportGeometry.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

class QCheckBox;
class QScrollBar;
class QTimer;

namespace tavlero::pictures {

class FileBrowser;
class PictureView;

class CropViewer : public QWidget {
  Q_OBJECT
 public:
  CropViewer(const CropViewerHost& host, QWidget* hostWindow);
  ~CropViewer() override;

  // At the host's load, with handlers disabled: the viewport scaled to the
  // screen, the pattern list, the crop set-up and the "Square crops" box.
  void setUp();
  // The host's layout pass: the four lists, at the top given in twips.
  void layoutLists(int patternTopTwips);

  // Loads a picture file into the viewport (a click in the file list). False,
  // with a beep and "Viewer [Invalid picture]", when it cannot be read.
  bool loadFile(const QString& path);

  // What a drop hands over: the crop when there is one, else the whole picture.
  QImage handOver() const;
  // The host used what it was handed: the next drop takes the whole picture.
  void consumeCrop();
  bool hasPicture() const;
  QPixmap dragIcon() const;
  // Forgets the crop hint once a picture was handed over.
  void clearPictureTooltip();

  // One tick of the rubber band's timer (the timer calls it every 18 ms).
  void onDrawTick();

  const CropViewerHost& host() const { return host_; }
  FileBrowser* browser() const { return browser_; }
  QWidget* Prevue() const { return Prevue_; }
  PictureView* Prevuechild() const { return Prevuechild_; }
  QScrollBar* HScroll1() const { return HScroll1_; }
  QScrollBar* VScroll1() const { return VScroll1_; }
  QCheckBox* chkalwayssquare() const { return chkalwayssquare_; }
  QTimer* Drawlines() const { return Drawlines_; }
  const QImage& rub() const { return rub_; }
  const RubberBand& band() const { return band_; }
  const ViewportGeometry& geometryShown() const { return geometry_; }

  // The right button's press, moves and release, in picture pixels.
  void cropPress(QPointF at);
  void cropMove(QPointF at);
  void cropRelease(QPointF at);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  class Port;
  ScrollView scrollView() const;
  void onBarChanged(ScrollAxis axis, int value);
  void showBand();
  void placeViewport(const ViewportGeometry& g, int pw, int ph);
  void onSquareClicked(bool ticked);

  const CropViewerHost& host_;
  FileBrowser* browser_;
  QWidget* Prevue_;
  PictureView* Prevuechild_;
  QScrollBar* HScroll1_;
  QScrollBar* VScroll1_;
  QCheckBox* chkalwayssquare_;
  QTimer* Drawlines_;
  QImage rub_;
  RubberBand band_;
  ViewportGeometry geometry_;
  Port* port_;
};

}  // namespace tavlero::pictures
