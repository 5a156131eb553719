/*
 * Builds the game window, owns the objects that do its work and passes timer ticks, clicks and
 * keys on to them. Those objects reach each other and the shared controls, timers and variables
 * through the desk. The window paints its own background, pointers and win rays, so code that
 * changes their state must also call update(). One desk is current at a time: LoadPlaydesk unloads
 * the old one, registers the new one and then loads it.
 */
#include "screen/Playdesk.h"

#include "platform/WrittenFiles.h"
#include "platform/gui/Colours.h"
#include "platform/gui/CommandTurn.h"
#include "platform/gui/StyledButton.h"
#include "platform/gui/WindowSlot.h"
#include "quotes/ThumbnailFiles.h"
#include "screen/ClickableImage.h"
#include "screen/DeskCommands.h"
#include "screen/DeskDressing.h"
#include "screen/DeskLeaving.h"
#include "screen/DeskLoader.h"
#include "screen/DeskMusic.h"
#include "screen/GameEnd.h"
#include "screen/MoneyBackDisplay.h"
#include "screen/PayoutMeter.h"
#include "screen/PrizeScoring.h"
#include "screen/QuoteChoice.h"
#include "screen/RayClearance.h"
#include "screen/SpinPreparation.h"
#include "screen/DeskPixels.h"
#include "screen/PrizePanel.h"
#include "screen/ReelDisplay.h"
#include "screen/ReelView.h"
#include "screen/SpinStateMachine.h"
#include "screen/TitleBanner.h"
#include "screen/TitleBox.h"
#include "store/SettingSlots.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

namespace tavlero::screen {
namespace {

// A QPointer turns null by itself when the window is deleted, so playdeskForm answers null
// afterwards and not a dangling pointer.
QPointer<Playdesk>& deskReference() {
  static QPointer<Playdesk> desk;
  return desk;
}

// Blue is the high byte and red the low one, so 0x80FF means red 255, green 128 and blue 0.
constexpr int kCyan = 0xFFFF00;    // &HFFFF00
constexpr int kOrange = 0x80FF;    // &H80FF

}  // namespace

Playdesk::Playdesk() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Playdesk"));
  setWindowTitle(QStringLiteral("Tavlero"));
  // Qt no longer clears the window before painting, so paintBackground has to cover the whole area
  // it is given.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  // The controls must exist before connectControls, which uses their pointers as signal senders.
  CreatePlaydeskControls(this, ui);
  for (GameTimer* t : {&timers.waitimer, &timers.gamespinwait, &timers.Prizemeter, &timers.Prizeflash,
                       &timers.Vanishlines, &timers.jackpot, &timers.timoneyback, &timers.midiplay}) {
    t->setParent(this);
  }
  panel_ = std::make_unique<PrizePanel>(*this);
  reels_ = std::make_unique<ReelDisplay>(*this);
  title_ = std::make_unique<TitleBanner>(*this);
  machine_ = std::make_unique<SpinStateMachine>(*this);
  preparation_ = std::make_unique<SpinPreparation>(*this);
  scoring_ = std::make_unique<PrizeScoring>(*this);
  payout_ = std::make_unique<PayoutMeter>(*this);
  moneyBack_ = std::make_unique<MoneyBackDisplay>(*this);
  gameEnd_ = std::make_unique<GameEnd>(*this);
  commands_ = std::make_unique<DeskCommands>(*this);
  leaving_ = std::make_unique<DeskLeaving>(*this);
  music_ = std::make_unique<DeskMusic>(*this);
  loader_ = std::make_unique<DeskLoader>(*this);
  // Connected last, when each object the handlers call has been created.
  connectTimers();
  connectControls();
}

void Playdesk::connectTimers() {
  // A tick may ask a question, under which the screen may be unloaded (the
  // desktop session ending): the window is deleted once the tick is over.
  const auto tick = [this](GameTimer& timer, auto step) {
    connect(&timer, &GameTimer::timeout, this, [this, step] {
      const gui::WindowKeep keep(this);
      step();
    });
  };
  tick(timers.waitimer, [this] { machine_->waitimerTick(); });
  tick(timers.gamespinwait, [this] { machine_->gamespinwaitTick(); });
  tick(timers.Prizemeter, [this] { payout_->StepPrizeMeter(); });
  tick(timers.Prizeflash, [this] { payout_->PrizeflashTick(); });
  tick(timers.Vanishlines, [this] { payout_->HideWinRays(); });
  tick(timers.jackpot, [this] { moneyBack_->JackpotTick(); });
  tick(timers.timoneyback, [this] { moneyBack_->TimoneybackTick(); });
  tick(timers.midiplay, [this] { music_->midiplayTick(); });
}

void Playdesk::connectControls() {
  connect(ui.TA, &TitleBox::clicked, this, [this] { gui::RunCommand(this, [this] { TA_Click(); }); });
  connect(ui.Candy[0], &QPushButton::clicked, this, [this] { gui::RunCommand(this, [this] { commands_->SpinButton(); }); });
  connect(ui.Candy[1], &QPushButton::clicked, this, [this] { gui::RunCommand(this, [this] { commands_->BetButton(); }); });
  // The lambdas copy i, so each thumbnail reports its own slot.
  for (int i = 0; i < kPanelSlots; ++i) {
    connect(ui.imgprizethumb[i], &ClickableImage::clicked, this,
            [this, i] { gui::RunCommand(this, [this, i] { commands_->ThumbnailClicked(i); }); });
  }
  connect(ui.Quotez, &ClickableImage::clicked, this, [this] { gui::RunCommand(this, [this] { commands_->QuoteClicked(); }); });
}

void Playdesk::Preparetospin() { preparation_->Preparetospin(); }
void Playdesk::Cyclemultibets() { commands_->Cyclemultibets(); }
void Playdesk::Frmaboutt() { leaving_->Frmaboutt(); }
void Playdesk::Configurationn() { leaving_->Configurationn(); }
void Playdesk::Quitt() { leaving_->Quitt(); }
void Playdesk::Changedir() { leaving_->Changedir(); }

void Playdesk::fitBetCaption() { FitBetCaption(*this); }

void Playdesk::showQuoteLines() {
  for (int k = 0; k < 4; ++k) {
    QLabel* label = ui.lblmisc[10 + k];
    const QString line = QuoteLineCaptionAt(k);
    if (line.isEmpty()) {
      label->hide();
      continue;
    }
    SetCaption(label, line);
    // Done after the caption is set, so that the label already holds the new text when it is
    // placed.
    CentreQuoteLine(*this, label);
    label->show();
  }
}

void Playdesk::keyPressEvent(QKeyEvent* event) {
  // The captured event belongs to Qt and is valid only until this handler returns, so the command
  // must not be kept for later.
  gui::RunCommand(this, [this, event] { commands_->KeyDown(event); });
}
void Playdesk::mousePressEvent(QMouseEvent* event) {
  gui::RunCommand(this, [this, event] { commands_->MouseDown(event); });
}
void Playdesk::mouseReleaseEvent(QMouseEvent* event) {
  gui::RunCommand(this, [this, event] { commands_->MouseUp(event); });
}
void Playdesk::mouseDoubleClickEvent(QMouseEvent*) {
  gui::RunCommand(this, [this] { commands_->DoubleClick(); });
}

bool Playdesk::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) commands_->Activate();
  // QWidget::event hands events to the key, mouse and paint handlers of this class, so activation
  // is handled in addition to it, not in its place.
  return QWidget::event(event);
}

Playdesk::~Playdesk() {
  // Timers and reels are stopped before the members are destroyed, so that no tick can reach an
  // object already gone.
  timers.stopAll();
  reels_->stop();
}

void Playdesk::Load() { loader_->Load(); }

// Brings pointers and total bet into line with the lines and multiplier in force, so it has to
// follow a change of either. With linesBetMinusOne 1 and multiplier 5 there are 2 lines: pointers
// 1 to 4 turn cyan, the others orange, and totalBet becomes 10.
void Playdesk::indicln() {
  const int lines = game().gameSettings[slot::linesBetMinusOne] + 1;
  for (int i = 1; i <= kLinePointers; ++i) {
    ui.shapes.pointerColours[i - 1] = gui::colourFromBgr(i <= 2 * lines ? kCyan : kOrange);
  }
  v.totalBet = lines * v.betMultiplier;
  update();
}

void Playdesk::activatectrls() {
  // Does nothing unless the controls are locked, so repeated calls are harmless and do not show
  // the title box again.
  if (v.controlsLocked != kTrue) return;
  ui.TA->setEnabled(true);
  ui.TA->show();
  v.keyPreview = true;
  for (auto* button : ui.Candy) button->setEnabled(true);
  v.controlsLocked = kFalse;
}

void Playdesk::TA_Click() { title_->TA_Click(); }

// Unlike the payout meter's HideWinRays, this clears the rays whether or not there is a quote
// picture, and takes the ray colour from the settings anew.
void Playdesk::hideWinRays() {
  ui.shapes.rayVisible.fill(false);
  ui.shapes.rayColour = gui::colourFromBgr(game().gameSettings[slot::winningLinesColour]);
  update();
}

void Playdesk::removeQuotePicture() { removeWrittenFile(quotes::scratchPicturePath(storeState().dataDirPrefix, 0)); }

void Playdesk::setWallpaper(const QPixmap& picture) {
  wallpaper_ = picture;
  update();
}

void Playdesk::setBackgroundColour(int bgr) {
  backgroundColour_ = gui::colourFromBgr(bgr);
  // The wallpaper has to go, because paintBackground uses the plain colour only when there is
  // none.
  wallpaper_ = QPixmap();
  update();
}

// A wallpaper without size is not tiled: its step would be 0.
void Playdesk::paintBackground(QPainter& painter, const QRect& area) const {
  if (wallpaper_.isNull() || wallpaper_.width() <= 0 || wallpaper_.height() <= 0) {
    painter.fillRect(area, backgroundColour_);
    return;
  }
  // The offset ties the pattern to the window's corner, not to the repainted area: with a tile 100
  // pixels wide, an area starting at x = 130 begins at column 30 of the tile. Partial repaints
  // therefore join without a seam.
  painter.drawTiledPixmap(area, wallpaper_, area.topLeft());
}

void Playdesk::paintShapes(QPainter& painter) const {
  const ScreenGeometry& g = geometry;
  // The painter comes back to the caller with its own pen and render hints.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(gui::colourFromBgr(game().gameSettings[slot::wallpaperTextColour]), 2));
  for (const TwipLine& line : g.Line2) painter.drawLine(ToPixels(line));
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < kLinePointers; ++i) painter.fillRect(ToPixels(g.Lnptr[i]), ui.shapes.pointerColours[i]);
  painter.setPen(QPen(ui.shapes.rayColour, 2));
  // Drawn last, so the rays lie over the dividing lines and the pointers.
  for (const QLineF& ray : litWinRays()) painter.drawLine(ray);
  painter.restore();
}

// Keeps the rays from running through the bet caption: while it is visible, only the parts outside
// its rectangle are returned, and one ray can yield several. With the caption hidden, the lit rays
// come back whole.
std::vector<QLineF> Playdesk::litWinRays() const {
  constexpr int kCaptionMargin = 3;  // pixels: the pen's width and its smoothing
  const QLabel* caption = ui.lblmisc[0];
  const bool shown = caption != nullptr && caption->isVisible();
  const QRectF keepOut = shown ? QRectF(caption->geometry().adjusted(-kCaptionMargin, -kCaptionMargin,
                                                                     kCaptionMargin, kCaptionMargin))
                               : QRectF();
  std::vector<QLineF> rays;
  for (int i = 0; i < kWinRays; ++i) {
    if (!ui.shapes.rayVisible[i]) continue;
    const QLineF ray(ToPixels(geometry.liwnf[i]));
    if (!shown) {
      rays.push_back(ray);
      continue;
    }
    for (const QLineF& part : PartsOutside(ray, keepOut)) rays.push_back(part);
  }
  return rays;
}

QPixmap Playdesk::backgroundUnder(const QRect& area) const {
  QPixmap picture(area.size());
  QPainter painter(&picture);
  // Shifts window coordinates so that the area's corner falls on the picture's origin: for an area
  // at (200, 50), window point (210, 60) lands on (10, 10). The piece thus matches the wallpaper
  // around it.
  painter.translate(-area.topLeft());
  paintBackground(painter, area);
  return picture;
}

void Playdesk::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The background is opaque and has to come first, or it would cover the shapes.
  paintBackground(painter, event->rect());
  paintShapes(painter);
}

Playdesk* playdeskForm() { return deskReference().data(); }

Playdesk* LoadPlaydesk() {
  UnloadPlaydesk();
  auto* desk = new Playdesk();
  // Registered before Load, so that code run while loading already finds this desk through
  // playdeskForm.
  deskReference() = desk;
  desk->Load();
  return desk;
}

void UnloadPlaydesk() {
  // The timers are stopped as part of unloading, since a desk kept alive by a running tick could
  // otherwise start further ones.
  gui::unloadWindow(deskReference(), [](Playdesk& desk) { desk.timers.stopAll(); });
}

}  // namespace tavlero::screen
