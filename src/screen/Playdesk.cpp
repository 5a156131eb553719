#include "screen/Playdesk.h"

#include "platform/gui/Colours.h"
#include "platform/gui/StyledButton.h"
#include "screen/DeskLoader.h"
#include "screen/DeskPixels.h"
#include "screen/PrizePanel.h"
#include "screen/ReelDisplay.h"
#include "screen/ReelView.h"
#include "screen/SpinStateMachine.h"
#include "screen/TitleBanner.h"
#include "screen/TitleBox.h"
#include "store/SettingSlots.h"

#include <QFile>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

namespace tavlero::screen {
namespace {

QPointer<Playdesk>& deskReference() {
  static QPointer<Playdesk> desk;
  return desk;
}

constexpr int kCyan = 0xFFFF00;    // &HFFFF00
constexpr int kOrange = 0x80FF;    // &H80FF

}  // namespace

Playdesk::Playdesk() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Playdesk"));
  setWindowTitle(QStringLiteral("Tavlero"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  CreatePlaydeskControls(this, ui);
  for (GameTimer* t : {&timers.waitimer, &timers.gamespinwait, &timers.Prizemeter, &timers.Prizeflash,
                       &timers.Vanishlines, &timers.jackpot, &timers.timoneyback, &timers.midiplay}) {
    t->setParent(this);
  }
  panel_ = std::make_unique<PrizePanel>(*this);
  reels_ = std::make_unique<ReelDisplay>(*this);
  title_ = std::make_unique<TitleBanner>(*this);
  machine_ = std::make_unique<SpinStateMachine>(*this);
  loader_ = std::make_unique<DeskLoader>(*this);
  connect(&timers.waitimer, &GameTimer::timeout, this, [this] { machine_->waitimerTick(); });
  connect(&timers.gamespinwait, &GameTimer::timeout, this, [this] { machine_->gamespinwaitTick(); });
  connect(ui.TA, &TitleBox::clicked, this, &Playdesk::TA_Click);
}

Playdesk::~Playdesk() {
  timers.stopAll();
  reels_->stop();
}

void Playdesk::Load() { loader_->Load(); }

void Playdesk::indicln() {
  const int lines = game().gameSettings[slot::linesBetMinusOne] + 1;
  for (int i = 1; i <= kLinePointers; ++i) {
    ui.shapes.pointerColours[i - 1] = gui::colourFromBgr(i <= 2 * lines ? kCyan : kOrange);
  }
  v.totalBet = lines * v.betMultiplier;
  update();
}

void Playdesk::activatectrls() {
  if (v.controlsLocked != kTrue) return;
  ui.TA->setEnabled(true);
  ui.TA->show();
  v.keyPreview = true;
  for (auto* button : ui.Candy) button->setEnabled(true);
  v.controlsLocked = kFalse;
}

void Playdesk::TA_Click() { title_->TA_Click(); }

void Playdesk::hideWinRays() {
  ui.shapes.rayVisible.fill(false);
  ui.shapes.rayColour = gui::colourFromBgr(game().gameSettings[slot::winningLinesColour]);
  update();
}

void Playdesk::removeQuotePicture() {
  const QString path = storeState().dataDirPrefix + QStringLiteral("q0.bmp");
  if (v.quotePictureWritten && QFile::exists(path)) QFile::remove(path);
  v.quotePictureWritten = false;
}

void Playdesk::setWallpaper(const QPixmap& picture) {
  wallpaper_ = picture;
  update();
}

void Playdesk::setBackgroundColour(int bgr) {
  backgroundColour_ = gui::colourFromBgr(bgr);
  wallpaper_ = QPixmap();
  update();
}

// A wallpaper without size is not tiled: its step would be 0.
void Playdesk::paintBackground(QPainter& painter, const QRect& area) const {
  if (wallpaper_.isNull() || wallpaper_.width() <= 0 || wallpaper_.height() <= 0) {
    painter.fillRect(area, backgroundColour_);
    return;
  }
  painter.drawTiledPixmap(area, wallpaper_, area.topLeft());
}

void Playdesk::paintShapes(QPainter& painter) const {
  const ScreenGeometry& g = geometry;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(gui::colourFromBgr(game().gameSettings[slot::wallpaperTextColour]), 2));
  for (const TwipLine& line : g.Line2) painter.drawLine(ToPixels(line));
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < kLinePointers; ++i) painter.fillRect(ToPixels(g.Lnptr[i]), ui.shapes.pointerColours[i]);
  painter.setPen(QPen(ui.shapes.rayColour, 2));
  for (int i = 0; i < kWinRays; ++i) {
    if (ui.shapes.rayVisible[i]) painter.drawLine(ToPixels(g.liwnf[i]));
  }
  painter.restore();
}

QPixmap Playdesk::backgroundUnder(const QRect& area) const {
  QPixmap picture(area.size());
  QPainter painter(&picture);
  painter.translate(-area.topLeft());
  paintBackground(painter, area);
  return picture;
}

void Playdesk::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  paintBackground(painter, event->rect());
  paintShapes(painter);
}

Playdesk* playdeskForm() { return deskReference().data(); }

Playdesk* LoadPlaydesk() {
  UnloadPlaydesk();
  auto* desk = new Playdesk();
  deskReference() = desk;
  desk->Load();
  return desk;
}

void UnloadPlaydesk() {
  Playdesk* desk = deskReference().data();
  deskReference() = nullptr;
  if (!desk) return;
  desk->timers.stopAll();
  desk->hide();
  desk->deleteLater();
}

}  // namespace tavlero::screen
