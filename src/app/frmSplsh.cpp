/*
 * Builds one borderless window that serves as splash and as loading banner, and keeps a single
 * instance of it behind a guarded pointer. ShowLoadingMessage loads the window if needed, then
 * sizes, captions and shows it. Showing or resizing it runs the resolution test, which also
 * centres it. Several steps let pending events run, and those may destroy the window, so members
 * are touched afterwards only once a QPointer has confirmed it still exists.
 */
#include "app/frmSplsh.h"

#include "app/ProgramVersion.h"
#include "app/WindowServices.h"
#include "platform/MessageService.h"
#include "platform/ProgramPaths.h"
#include "platform/gui/InputGate.h"
#include "platform/gui/Twips.h"
#include "platform/gui/windowrules/WindowKeeper.h"
#include "app/ScreenFlow.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <cmath>

namespace tavlero {
namespace {

// The one code that is not a height: it leaves the size and the logo frame as they are.
constexpr int kFullSplashCode = 3000;
constexpr int kDesignWidthTwips = 5235;
constexpr int kDesignHeightTwips = 2850;
constexpr int kBannerLabelHeightTwips = 300;
constexpr int kBannerFontPoints = 14;
const char kFontName[] = "Times New Roman";
// The systems the program is built for.
const QString kPlatformCaption = QStringLiteral("Linux desktop");
const QString kPlatformTooltip =
    QStringLiteral("Linux with Qt 6: GNOME, KDE Plasma, Xfce and other desktops, on X11 or Wayland.");

// The window deletes itself when closed, and QPointer then turns null on its own, so no stale
// address is left for the next load or unload.
QPointer<frmSplsh>& splashReference() {
  static QPointer<frmSplsh> reference;
  return reference;
}

QFont splashFont(double points, bool bold) {
  QFont font{QString::fromLatin1(kFontName)};
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// A label placed at a design position in twips and sized to its text.
QLabel* placedLabel(QWidget* parent, const QString& text, int leftTwips, int topTwips, double points,
                    bool bold) {
  auto* label = new QLabel(text, parent);
  label->setFont(splashFont(points, bold));
  label->move(gui::twipsToPixelsX(leftTwips), gui::twipsToPixelsY(topTwips));
  label->adjustSize();
  return label;
}

QString bannerCaption(int code, const QString& current) {
  switch (code) {
    case 430: return QStringLiteral("Loading Thumbnail DB ......");
    case 440: return QStringLiteral("Loading Game ......");
    case 450: return QStringLiteral("Please Wait ......");
    default: return current;
  }
}

}  // namespace

frmSplsh::frmSplsh() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmSplsh"));
  // Closing the window deletes it, so it has to be created with new, as loadSplash() does.
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(splashFont(8.25, false));
  setFixedSize(gui::twipsToPixelsX(kDesignWidthTwips), gui::twipsToPixelsY(kDesignHeightTwips));
  // The border and the warm background serve the splash and the banner alike.
  setAttribute(Qt::WA_StyledBackground);
  // The border and gradient are tied to the object name set above; without that name they would
  // not apply. The QLabel rule reaches the labels inside as well.
  setStyleSheet(QStringLiteral(
      "#frmSplsh { border: 2px solid #1b2a4a; background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
      "stop:0 #fdf6d8, stop:1 #f2c46d); } QLabel { color: #1b2a4a; background: transparent; }"));
  buildFrame();
  buildBanner();

  // A reference into the settings, so the change from -4 to 0 is written back to the game's record
  // and not just to a local copy.
  int& screenFlowState = game().gameSettings[slot::screenFlowState];
  if (screenFlowState == -4) screenFlowState = 0;
  // Comes last because it runs events and then uses lblPlatform_, which buildFrame() creates.
  RefreshSplash();
}

// All the splash's own content hangs on this one frame, so that hiding the frame is enough to turn
// the splash into a banner.
void frmSplsh::buildFrame() {
  FramSplsh_ = new QFrame(this);
  FramSplsh_->setObjectName(QStringLiteral("FramSplsh"));
  FramSplsh_->setGeometry(0, 0, gui::twipsToPixelsX(5240), gui::twipsToPixelsY(kDesignHeightTwips));

  auto* imgLogo = new QLabel(FramSplsh_);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setGeometry(gui::twipsToPixelsX(120), gui::twipsToPixelsY(720), gui::twipsToPixelsX(1335),
                       gui::twipsToPixelsY(1335));
  // Stretches the picture to the square label whatever its own size; if the file cannot be read
  // the label simply stays blank.
  imgLogo->setScaledContents(true);
  imgLogo->setPixmap(QPixmap(programDirectory() + QStringLiteral("/tavlero.png")));

  auto* name = placedLabel(FramSplsh_, QGuiApplication::applicationDisplayName(), 2160, 600, 32.25, true);
  name->setObjectName(QStringLiteral("lblProductName"));
  auto* version = placedLabel(FramSplsh_, ProgramVersionCaption(), 3750, 1920, 12, true);
  version->setObjectName(QStringLiteral("lblVersion"));
  version->setAlignment(Qt::AlignRight);
  lblPlatform_ = placedLabel(FramSplsh_, kPlatformCaption, 1760, 1440, 15.75, true);
  lblPlatform_->setObjectName(QStringLiteral("lblPlatform"));
  lblPlatform_->setAlignment(Qt::AlignRight);

  placedLabel(FramSplsh_, QStringLiteral("The Tavlero project presents"), 105, 120, 18, true);
  placedLabel(FramSplsh_, QStringLiteral("Free software"), 60, 2280, 8.25, false);
  placedLabel(FramSplsh_, QStringLiteral("Play money only"), 3480, 2280, 8.25, false);
  placedLabel(FramSplsh_, QStringLiteral("Design your own machine and play it"), 480, 2520, 8.25, false);
}

// The label is a child of the window, not of FramSplsh_, so it can stay visible when that frame is
// hidden. It starts hidden itself.
void frmSplsh::buildBanner() {
  lblconfigload_ = new QLabel(QStringLiteral("Loading Profile Configuration Mgr ...."), this);
  lblconfigload_->setObjectName(QStringLiteral("lblconfigload"));
  lblconfigload_->setFont(splashFont(15.75, true));
  lblconfigload_->setGeometry(0, 0, gui::twipsToPixelsX(5115), gui::twipsToPixelsY(kBannerLabelHeightTwips));
  lblconfigload_->adjustSize();
  lblconfigload_->hide();
}

void frmSplsh::RefreshSplash() {
  // Blocks the window thread for a twentieth of a second; this happens for each mouse press or
  // move handled here too.
  QThread::msleep(50);
  const QPointer<frmSplsh> self(this);
  gui::ProcessEventsHoldingInput();
  // The events run may have unloaded the splash (the desktop session ending).
  if (self) lblPlatform_->setToolTip(kPlatformTooltip);
}

// Leaves its verdict in play().resolutionOk and does not close anything itself. Only the width
// counts: 640 pixels is refused, 641 accepted, and with no screen known the answer stays yes.
void frmSplsh::testResolution() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  play().resolutionOk = kTrue;
  if (screen && !ResolutionAccepted(screen->geometry().width())) {
    messages().show(QStringLiteral("Sorry, you need a resolution of 800 X 600 or greater."));
    play().resolutionOk = kFalse;
  }
  CenterForm(*this, false, false);
}

void frmSplsh::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The fixed size set while the window is still hidden is not tested here; showEvent() does that
  // once it appears. When a visible banner changes height, this is what centres it again.
  if (isVisible()) testResolution();
}

void frmSplsh::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  testResolution();
}

void frmSplsh::mousePressEvent(QMouseEvent*) { RefreshSplash(); }
void frmSplsh::mouseMoveEvent(QMouseEvent*) { RefreshSplash(); }

void frmSplsh::showLoadingMessage(int code) {
  const gui::ScreenScale& scale = gui::screenScale();
  // For a banner the code is also the height: 450 at 15 twips a pixel and scale 1 gives a window
  // 30 pixels high.
  if (code != kFullSplashCode) {
    lblconfigload_->show();
    FramSplsh_->hide();
    // From the design width every time, so repeated banners keep one width.
    setFixedSize(gui::twipsToPixelsX(kDesignWidthTwips * scale.y), gui::twipsToPixelsY(code * scale.y));
  }
  if (scale.x > 0) {
    lblconfigload_->setAlignment(Qt::AlignCenter);
    QFont font = lblconfigload_->font();
    // The scaled size is rounded down before the vertical scale is applied: 14 points at a font
    // scale of 1.25 is 17.5, so 17 is used.
    font.setPointSizeF(std::floor(kBannerFontPoints * scale.font) * scale.y);
    lblconfigload_->setFont(font);
    const int height = gui::twipsToPixelsY(kBannerLabelHeightTwips * scale.x);
    // Uses the width just set above, and lets the label grow beyond its nominal height when the
    // font needs more, so the text is not cut off.
    lblconfigload_->setGeometry(0, 0, width(), std::max(height, lblconfigload_->sizeHint().height()));
  }
  if (code == 460)
    closeWindow(FlowWindow::Information);
  else
    lblconfigload_->setText(bannerCaption(code, lblconfigload_->text()));

  // The banner stands over the window whose command it waits for; a click
  // there meanwhile leaves it in sight.
  if (!isVisible()) gui::StandOver(*this, QApplication::activeWindow());
  show();
  raise();
  // Paints at once; the caller is about to do long work and may not return to the event loop for a
  // while.
  repaint();
  // The banner comes up while a command is on its way: a key or click given
  // now is dropped, not handled by the screen being left.
  const QPointer<frmSplsh> self(this);
  gui::ProcessEventsHoldingInput();
  if (!self) return;
  // Keeps the banner readable for at least a quarter of a second, even when the work behind it is
  // quick.
  QThread::msleep(250);
  // Locked last and on each call, since the height may differ from that of the banner before.
  LockFormSize(*this);
}

frmSplsh* splashForm() { return splashReference().data(); }

frmSplsh& loadSplash() {
  QPointer<frmSplsh>& reference = splashReference();
  if (!reference) reference = new frmSplsh;
  return *reference;
}

void unloadSplash() {
  QPointer<frmSplsh>& reference = splashReference();
  // Covers both a splash never loaded and one that has already closed and deleted itself.
  if (!reference) return;
  delete reference.data();
  reference.clear();
}

void ShowLoadingMessage(int code) { loadSplash().showLoadingMessage(code); }

}  // namespace tavlero
