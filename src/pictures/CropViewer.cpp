/*
 * Runs the crop viewer's controls: it loads a picture into a scrolling viewport, follows a
 * right-button drag with a rubber band, and keeps the piece cut out of the picture for the next
 * drop. The band holds the drag's state and reaches the scroll bars through a small port, so
 * scrolling during a drag and scrolling by hand pass through the same bar signal, which moves the
 * picture and rebases the band. The geometry of the last successful load feeds the view the band
 * works with. Handing over a picture changes nothing here until the host consumes the crop.
 */
#include "pictures/CropViewer.h"

#include "helpers/SharedHelpers.h"
#include "pictures/FileBrowser.h"
#include "pictures/PictureLoader.h"
#include "pictures/PictureView.h"
#include "pictures/ViewerDrag.h"
#include "platform/MessageService.h"
#include "platform/gui/Twips.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QCheckBox>
#include <QDir>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

namespace tavlero::pictures {
namespace {

constexpr int kBarThickness = 12;
constexpr int kDesignViewportLeft = 144;  // 2160 twips, before the first load places it
constexpr int kDesignViewportTop = 16;

// The viewport: a left-button drag hands the picture over from here too.
class Viewport : public QWidget {
 public:
  explicit Viewport(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Prevue")); }

 protected:
  void mousePressEvent(QMouseEvent* event) override { ViewerDrag::press(this, event); }
  void mouseMoveEvent(QMouseEvent* event) override { ViewerDrag::move(this, event); }
};

}  // namespace

// Lets the band scroll without knowing the widgets. Setting a bar's value emits valueChanged, so
// onBarChanged has moved the picture and rebased the band before setBarValue returns.
class CropViewer::Port : public ScrollPort {
 public:
  explicit Port(CropViewer& viewer) : viewer_(viewer) {}
  ScrollView view() const override { return viewer_.scrollView(); }
  void setBarValue(ScrollAxis axis, int value) override {
    (axis == ScrollAxis::Horizontal ? viewer_.HScroll1_ : viewer_.VScroll1_)->setValue(value);
  }

 private:
  CropViewer& viewer_;
};

// The host values are held by reference and must outlive the viewer. The picture is a child of the
// viewport, which clips it, so scrolling is only a matter of moving the picture.
CropViewer::CropViewer(const CropViewerHost& host, QWidget* hostWindow)
    : QWidget(hostWindow),
      host_(host),
      browser_(new FileBrowser(this)),
      Prevue_(new Viewport(this)),
      Prevuechild_(new PictureView(Prevue_)),
      HScroll1_(new QScrollBar(Qt::Horizontal, this)),
      VScroll1_(new QScrollBar(Qt::Vertical, this)),
      chkalwayssquare_(new QCheckBox(QStringLiteral("Square crops"), this)),
      Drawlines_(new QTimer(this)),
      port_(new Port(*this)) {
  setObjectName(QStringLiteral("cropViewer"));
  // Without tracking, mouseMoveEvent would see only moves made with a button held.
  setMouseTracking(true);
  HScroll1_->setObjectName(QStringLiteral("HScroll1"));
  VScroll1_->setObjectName(QStringLiteral("VScroll1"));
  chkalwayssquare_->setObjectName(QStringLiteral("chkalwayssquare"));
  // The picture follows a bar's click or the end of a thumb drag, not the thumb.
  HScroll1_->setTracking(false);
  VScroll1_->setTracking(false);
  HScroll1_->hide();
  VScroll1_->hide();
  Prevuechild_->hide();
  Drawlines_->setInterval(18);
  connect(Drawlines_, &QTimer::timeout, this, &CropViewer::onDrawTick);
  connect(HScroll1_, &QScrollBar::valueChanged, this,
          [this](int v) { onBarChanged(ScrollAxis::Horizontal, v); });
  connect(VScroll1_, &QScrollBar::valueChanged, this,
          [this](int v) { onBarChanged(ScrollAxis::Vertical, v); });
  connect(Prevuechild_, &PictureView::rightPressed, this, &CropViewer::cropPress);
  connect(Prevuechild_, &PictureView::rightMoved, this, &CropViewer::cropMove);
  connect(Prevuechild_, &PictureView::rightReleased, this, &CropViewer::cropRelease);
  connect(chkalwayssquare_, &QCheckBox::toggled, this, &CropViewer::onSquareClicked);
  connect(browser_, &FileBrowser::fileChosen, this, &CropViewer::loadFile);
  if (host_.doubleClickRefreshes)
    connect(browser_, &FileBrowser::fileDoubleClicked, browser_, &FileBrowser::refreshFiles);
}

// The port is no QObject, so no parent deletes it; the widgets and the timer belong to the Qt
// parent tree.
CropViewer::~CropViewer() { delete port_; }

void CropViewer::setUp() {
  const gui::ScreenScale& scale = gui::screenScale();
  // The viewport is scaled only on a screen scaled across; the first load
  // places it by the screen scale in both directions.
  const bool scaled = scale.x != 1.0f;
  const int side = host_.side;
  // A side of 448 at a scale of 1.25 gives 560 pixels. With a horizontal scale of exactly 1 the
  // vertical scale is ignored too.
  Prevue_->setGeometry(kDesignViewportLeft, kDesignViewportTop,
                       static_cast<int>(std::nearbyint(side * (scaled ? scale.x : 1.0f))),
                       static_cast<int>(std::nearbyint(side * (scaled ? scale.y : 1.0f))));
  Prevuechild_->setGeometry(0, 0, Prevue_->width(), Prevue_->height());
  browser_->setUp();
  band_ = RubberBand();
  showBand();
  // Ticking the box emits toggled; onSquareClicked ignores it while handlers are disabled, so
  // set-up does not write the setting back.
  chkalwayssquare_->setChecked(game().gameSettings[slot::squareCrops] == 1);
  const double sx = scaled ? scale.x : 1.0;
  const double sy = scaled ? scale.y : 1.0;
  // The box grows by half of what the screen does: a scale of 1.5 widens it by 1.25, while its
  // position takes the full 1.5.
  const double wx = (sx - 1) / 2 + 1;
  const double wy = (sy - 1) / 2 + 1;
  chkalwayssquare_->setGeometry(gui::twipsToPixelsX(host_.squareBoxLeftTwips * sx),
                                gui::twipsToPixelsY(host_.squareBoxTopTwips * sy),
                                gui::twipsToPixelsX((1215 + 300) * wx), gui::twipsToPixelsY((210 + 60) * wy));
}

void CropViewer::layoutLists(int patternTopTwips) {
  if (parentWidget()) setGeometry(parentWidget()->rect());
  if (host_.listFollowsCurrentDirectory) browser_->setFilePath(QDir::currentPath());
  browser_->layoutLists(host_.listWidthTwips, patternTopTwips);
}

// The old crop and scroll position go first, whatever becomes of the new file. One that cannot be
// read leaves the old picture in the viewport, but without its crop.
bool CropViewer::loadFile(const QString& path) {
  band_.consume();
  // Cleared before the bars: a bar not yet at 0 calls onBarChanged, which passes these margins on
  // to the band.
  geometry_.marginX = 0;
  geometry_.marginY = 0;
  HScroll1_->setValue(0);
  VScroll1_->setValue(0);
  showBand();

  auto invalid = [this] {
    messages().beep();
    window()->setWindowTitle(QStringLiteral("Viewer [Invalid picture]"));
    return false;
  };
  const LoadedPicture loaded = loadPicture(path);
  if (!loaded.ok()) return invalid();
  const int pw = loaded.image.width();
  const int ph = loaded.image.height();
  Prevuechild_->setPicture(loaded.image);
  const gui::ScreenScale& scale = gui::screenScale();
  const ViewportGeometry g = layoutViewport(host_, pw, ph, scale.x, scale.y);
  placeViewport(g, pw, ph);
  if (!g.rangesFit) return invalid();
  // Kept only once the ranges fit, since scrollView takes its maxima and steps from here.
  geometry_ = g;
  HScroll1_->setGeometry(g.horizontal.left, g.horizontal.top, g.horizontal.length, kBarThickness);
  VScroll1_->setGeometry(g.vertical.left, g.vertical.top, kBarThickness, g.vertical.length);
  HScroll1_->setRange(0, std::max(0, g.horizontal.maximum));
  VScroll1_->setRange(0, std::max(0, g.vertical.maximum));
  HScroll1_->setPageStep(g.horizontal.largeChange);
  HScroll1_->setSingleStep(g.horizontal.smallChange);
  VScroll1_->setPageStep(g.vertical.largeChange);
  VScroll1_->setSingleStep(g.vertical.smallChange);
  HScroll1_->setVisible(g.horizontal.shown);
  VScroll1_->setVisible(g.vertical.shown);
  window()->setWindowTitle(QStringLiteral("Viewer [") + path + QStringLiteral("]"));
  Prevuechild_->show();
  return true;
}

void CropViewer::placeViewport(const ViewportGeometry& g, int pw, int ph) {
  Prevue_->setGeometry(g.left, g.top, g.width, g.height);
  Prevuechild_->setGeometry(-HScroll1_->value(), -VScroll1_->value(), pw, ph);
}

QImage CropViewer::handOver() const {
  // A crop width of 0 means no crop, even though rub_ may still hold an earlier one.
  if (band_.cropSize().x != 0) return rub_;
  return Prevuechild_->picture();
}

void CropViewer::consumeCrop() {
  band_.consume();
  showBand();
}

bool CropViewer::hasPicture() const { return !Prevuechild_->picture().isNull(); }

QPixmap CropViewer::dragIcon() const {
  // The icon is always square, so a wide crop is squeezed rather than trimmed.
  return QPixmap::fromImage(handOver().scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void CropViewer::clearPictureTooltip() { Prevuechild_->setToolTip(QString()); }

ScrollView CropViewer::scrollView() const {
  ScrollView v;
  v.hBarShown = geometry_.horizontal.shown;
  v.vBarShown = geometry_.vertical.shown;
  v.marginX = geometry_.marginX;
  v.marginY = geometry_.marginY;
  // Values come live from the bars, so a scroll in progress is seen at once.
  v.hValue = HScroll1_->value();
  v.hMaximum = geometry_.horizontal.maximum;
  v.hSmall = geometry_.horizontal.smallChange;
  v.vValue = VScroll1_->value();
  v.vMaximum = geometry_.vertical.maximum;
  v.vSmall = geometry_.vertical.smallChange;
  v.width = Prevue_->width();
  v.height = Prevue_->height();
  return v;
}

// A value of 40 puts the picture's left edge at -40. The rebase comes last, and its view already
// holds the new bar value.
void CropViewer::onBarChanged(ScrollAxis axis, int value) {
  if (axis == ScrollAxis::Horizontal)
    Prevuechild_->move(-value, Prevuechild_->y());
  else
    Prevuechild_->move(Prevuechild_->x(), -value);
  band_.rebase(axis, scrollView());
}

void CropViewer::showBand() { Prevuechild_->setBand(band_.cropAnchor(), band_.cropCorner(), band_.lines()); }

// From here the timer redraws the band; moves only update it.
void CropViewer::cropPress(QPointF at) {
  band_.press(at.x(), at.y());
  showBand();
  Drawlines_->start();
}

void CropViewer::cropMove(QPointF at) {
  if (!band_.dragging()) return;
  band_.move(at.x(), at.y(), scrollView());
}

void CropViewer::onDrawTick() {
  // Draws what the moves since the last tick left, then lets the band scroll through the port.
  showBand();
  band_.tick(*port_);
}

void CropViewer::cropRelease(QPointF at) {
  if (!band_.dragging()) return;
  Drawlines_->stop();
  const QImage& picture = Prevuechild_->picture();
  // The band gets the picture's size and the square setting as they stand at release, not at the
  // press.
  const CropRect r = band_.release(at.x(), at.y(), picture.width(), picture.height(),
                                   game().gameSettings[slot::squareCrops] == 1);
  showBand();
  if (r.empty()) return;
  // The copy has its own pixels, so loading another picture leaves it intact. An empty rectangle
  // has returned above and keeps the former rub_.
  rub_ = picture.copy(r.left, r.top, r.width, r.height);
  if (rub_.isNull()) {
    AppError error{7, QStringLiteral("Out of memory"), QStringLiteral("cropViewer")};
    ShowErrorMessage(error);
  }
}

void CropViewer::onSquareClicked(bool ticked) {
  if (play().handlersEnabled != kTrue) return;
  game().gameSettings[slot::squareCrops] = ticked ? 1 : 0;
}

void CropViewer::mouseMoveEvent(QMouseEvent* event) {
  // The pointer over the window's background: the band stops scrolling.
  Drawlines_->stop();
  QWidget::mouseMoveEvent(event);
}

}  // namespace tavlero::pictures
