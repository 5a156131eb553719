/*
 * Runs the window in which pictures from the crop viewer are dropped on fourteen slots, written to
 * a save directory and handed on to the reel configuration. Widgets count slots from 0, while the
 * board and the stored pictures count from 1, so handlers add one on the way in. The shared state
 * object passes between this window, the directory choice and Allocate, which leaves its outcome
 * there. Next goes on only with at least three filled slots and a successful allocation, then
 * writes the pictures once more before it opens the following window.
 */
#include "pictures/Cfgthumb.h"

#include "app/ScreenFlow.h"
#include "app/WindowServices.h"
#include "helpers/SharedHelpers.h"
#include "pictures/AllocateCommand.h"
#include "pictures/CropViewer.h"
#include "pictures/FileBrowser.h"
#include "pictures/NumberedBitmaps.h"
#include "pictures/ProfileShortcut.h"
#include "pictures/SaveDirectoryChoice.h"
#include "pictures/SlotImage.h"
#include "platform/Clock.h"
#include "platform/MessageService.h"
#include "platform/HelpTopics.h"
#include "platform/gui/CommandTurn.h"
#include "platform/gui/HelpKey.h"
#include "platform/gui/Twips.h"
#include "platform/gui/WindowSlot.h"
#include "store/GameRecords.h"
#include "store/ReelConfiguration.h"
#include "store/SettingSlots.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>

namespace tavlero::pictures {
namespace {

// Becomes null by itself when the window is destroyed, so the next load builds a new one instead
// of returning a dangling pointer.
QPointer<Cfgthumb> loadedForm;

constexpr int kDesignWidth = 12060;  // twips
constexpr int kDesignHeight = 8775;
constexpr int kSlotPictureTwips = 1820;
constexpr int kSlotThumbnailTwips = 915;
constexpr int kPatternHeightTwips = 330;

struct Place {
  int left, top, width, height;
};

// Position and size take separate factors, which lets a control move with the full screen scale
// but grow by less.
void place(QWidget* w, Place p, double fx, double fy, double fw, double fh) {
  w->setGeometry(gui::twipsToPixelsX(p.left * fx), gui::twipsToPixelsY(p.top * fy),
                 gui::twipsToPixelsX(p.width * fw), gui::twipsToPixelsY(p.height * fh));
}

// Two columns of seven: index 9 is row 2 of the right column, at top 120 + 2 * 1200 = 2520 and
// left 10800.
int slotTop(int index) { return 120 + (index % 7) * 1200; }
int slotLeft(int index) { return index < 7 ? 9360 : 10800; }

}  // namespace

Cfgthumb::Cfgthumb()
    : viewer_(new CropViewer(reelPictureHost(), this)),
      Savenew_(new QPushButton(QStringLiteral("&Open/Create a new Save Directory"), this)),
      Nextscreen_(new QPushButton(QStringLiteral("&Next"), this)),
      Quit_(new QPushButton(QStringLiteral("&Quit"), this)),
      Savepictures_(new QPushButton(this)),
      Shortcutter_(new QCheckBox(QStringLiteral("Create Shortcut"), this)) {
  setObjectName(QStringLiteral("cfgthumb"));
  gui::addHelpKey(*this, [] { return helpReelPictures; });
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowTitle(QStringLiteral("Tavlero: Configure new Pictures"));
  QFont font(QStringLiteral("Times New Roman"));
  font.setPointSizeF(8.25);
  setFont(font);
  Savenew_->setObjectName(QStringLiteral("Savenew"));
  Nextscreen_->setObjectName(QStringLiteral("Nextscreen"));
  Quit_->setObjectName(QStringLiteral("Quit"));
  Savepictures_->setObjectName(QStringLiteral("Savepictures"));
  Shortcutter_->setObjectName(QStringLiteral("Shortcutter"));
  Shortcutter_->setToolTip(profileShortcutTooltip());
  for (int i = 0; i < 14; ++i) {
    imgsel_[i] = new SlotImage(i, this);
    connect(imgsel_[i], &SlotImage::dropped, this,
            [this](int index) { gui::RunCommand(this, [this, index] { dropOnSlot(index); }); });
    connect(imgsel_[i], &SlotImage::clicked, this,
            [this](int index) { gui::RunCommand(this, [this, index] { clickSlot(index); }); });
  }
  // Binds a button to a member function; the pointer is captured by value because the connection
  // outlives this local lambda.
  const auto command = [this](QPushButton* button, void (Cfgthumb::*click)()) {
    connect(button, &QPushButton::clicked, this, [this, click] { gui::RunCommand(this, [this, click] { (this->*click)(); }); });
  };
  command(Savenew_, &Cfgthumb::clickSavenew);
  command(Quit_, &Cfgthumb::clickQuit);
  command(Savepictures_, &Cfgthumb::clickSavepictures);
  command(Nextscreen_, &Cfgthumb::clickNextscreen);
  // The handler flag keeps load() from writing the setting back while it ticks the box from that
  // same setting.
  connect(Shortcutter_, &QCheckBox::toggled, this, [](bool ticked) {
    if (play().handlersEnabled == kTrue) game().gameSettings[slot::createProfileShortcut] = ticked ? 1 : 0;
  });
  // Enter triggers Allocate. The other buttons give up auto-default, since an auto-default button
  // would take over Enter when it gets the focus.
  Savepictures_->setDefault(true);
  Nextscreen_->setAutoDefault(false);
  Savenew_->setAutoDefault(false);
  Quit_->setAutoDefault(false);
  load();
}

// Puts the window into its starting state and shows it. Handlers stay off until the end, so
// setting up the controls does not count as user input.
void Cfgthumb::load() {
  play().handlersEnabled = kFalse;
  const gui::ScreenScale& scale = gui::screenScale();
  placeControls(scale.x, scale.y);
  if (scale.x != 1.0f) {
    SetTaskbarForForm(this, true, false);
    CenterForm(*this, true, false);
  } else {
    CenterForm(*this, false, false);
  }
  viewer_->setUp();
  Shortcutter_->setChecked(game().gameSettings[slot::createProfileShortcut] == 1);
  state_ = ReelPictureState();
  // Has to be set before the caption below is built, as allocateCaption() reads it.
  state_.saveDirectory = QDir::currentPath();
  // A profile left behind by an earlier visit is not this visit's.
  storeState().previousDataDir.clear();
  Savepictures_->setText(allocateCaption());
  setSpaceTooltip(Savepictures_, 0);
  setSpaceTooltip(Savenew_, 0);
  for (SlotImage* image : imgsel_) image->clear();
  for (QWidget* w : std::initializer_list<QWidget*>{Savenew_, Nextscreen_, Quit_, Savepictures_, Shortcutter_})
    w->raise();
  for (SlotImage* image : imgsel_) image->raise();
  show();
  LockFormSize(*this);
  play().handlersEnabled = kTrue;
}

// Lays out the controls for the screen scale. Buttons and the check box move by the full factor
// but grow by only half of the excess: at 1.5 their size factor is 1.25, so Next goes from left
// 5520 to 8280 twips and from width 1455 to about 1819. The slots use the full factor for both. A
// horizontal scale of exactly 1 turns off vertical scaling too.
void Cfgthumb::placeControls(double sx, double sy) {
  const bool scaled = sx != 1.0;
  const double wx = scaled ? (sx - 1) / 2 + 1 : 1.0;
  const double wy = scaled ? (sy - 1) / 2 + 1 : 1.0;
  if (!scaled) sx = sy = 1.0;
  resize(gui::twipsToPixelsX(kDesignWidth * sx), gui::twipsToPixelsY(kDesignHeight * sy));
  place(Savepictures_, {2160, 7920, 5415, 495}, sx, sy, wx, wy);
  place(Savenew_, {2160, 7320, 3255, 375}, sx, sy, wx, wy);
  place(Nextscreen_, {5520, 7320, 1455, 375}, sx, sy, wx, wy);
  place(Quit_, {7200, 7320, 1815, 375}, sx, sy, wx, wy);
  place(Shortcutter_, {7680, 8280, 1455 + 300, 210 + 60}, sx, sy, wx, wy);
  const float fontScale = gui::screenScale().font;
  if (scaled) {
    for (QPushButton* b : {Savepictures_, Savenew_, Nextscreen_, Quit_}) {
      QFont f = b->font();
      // The scaled point size is cut to a whole number before the half-rate factor is applied: a
      // font scale of 1.25 with wy 1.25 gives 12 * 1.25 = 15.
      f.setPointSizeF(static_cast<int>(10 * fontScale) * wy);
      b->setFont(f);
    }
    for (QCheckBox* c : {Shortcutter_, viewer_->chkalwayssquare()}) {
      QFont f = c->font();
      f.setPointSizeF(static_cast<int>(8 * fontScale) * wy);
      c->setFont(f);
    }
  }
  for (int i = 0; i < 14; ++i) place(imgsel_[i], {slotLeft(i), slotTop(i), 975, 975}, sx, sy, sx, sy);
}

void Cfgthumb::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  setWindowTitle(QStringLiteral("Configure new Symbols"));
  const int innerHeight = static_cast<int>(gui::pixelsToTwipsY(height()));
  // At the design height of 8775 twips this leaves 8285 for the lists. The viewer is then lowered
  // so that it does not cover the buttons and slots.
  viewer_->layoutLists(innerHeight - 100 - kPatternHeightTwips - 60);
  viewer_->lower();
}

QString Cfgthumb::allocateCaption() const {
  return QStringLiteral("&Allocate to ") + ShortenPathForCaption(state_.saveDirectory, gui::screenScale().x);
}

void Cfgthumb::setSpaceTooltip(QPushButton* button, int count) {
  QString drive = viewer_->browser()->drive();
  button->setToolTip(windowRegistry_.infofortt(count, drive));
}

// The Allocate count leaves out the bitmaps already counted as existing: six filled slots with two
// existing give 4. The new-directory count takes every filled slot.
void Cfgthumb::renewSpaceTooltips() {
  setSpaceTooltip(Savepictures_, state_.board.filledSlotCount() - state_.existingBitmapCount);
  setSpaceTooltip(Savenew_, state_.board.filledSlotCount());
}

void Cfgthumb::dropOnSlot(int index) {
  if (state_.assigningPicture) return;
  // Any change to the slots withdraws a pending "&Sure?", so the confirmation has to be given
  // again.
  Nextscreen_->setText(QStringLiteral("&Next"));
  AssignPictureToSlot(index + 1);
}

// Takes the viewer's picture into a slot, counted from 1. The board's memory is saved before the
// claim so that a failed picture can be rolled back, and the busy flag makes dropOnSlot() ignore
// drops that arrive meanwhile.
void Cfgthumb::AssignPictureToSlot(int slot) {
  viewer_->clearPictureTooltip();
  state_.assigningPicture = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const SlotBoard::SlotMemory before = state_.board.claim(slot);
  const QImage source = viewer_->handOver();
  const gui::ScreenScale& scale = gui::screenScale();
  // The stored picture's side ignores the screen scale; only the thumbnail follows it.
  const int side = gui::twipsToPixelsX(kSlotPictureTwips);
  const QSize thumbnail(gui::twipsToPixelsX(kSlotThumbnailTwips * scale.x),
                        gui::twipsToPixelsY(kSlotThumbnailTwips * scale.y));
  // The whole source is stretched to the square, whatever its shape.
  QImage picture;
  QImage shown;
  // A null source leaves both images null and ends in the error branch below.
  if (!source.isNull()) {
    picture = source.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shown = source.scaled(thumbnail, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  viewer_->consumeCrop();
  // Cursor and busy flag are reset before the result is tested, so the error box does not appear
  // under a wait cursor and both exits leave them cleared.
  QApplication::restoreOverrideCursor();
  state_.assigningPicture = false;
  if (picture.isNull() || shown.isNull()) {
    // The slot stays as it was before the drop.
    state_.board.restore(before);
    AppError error{481, QStringLiteral("Invalid picture"), QStringLiteral("cfgthumb")};
    ShowErrorMessage(error);
    return;
  }
  // The full-size picture is kept for saving, while the widget holds only the thumbnail. The slot
  // is marked filled before the tooltips are renewed, because they read the filled count.
  slotPictures_[slot] = picture;
  imgsel_[slot - 1]->setPixmap(QPixmap::fromImage(shown));
  state_.board.markFilled(slot);
  renewSpaceTooltips();
}

// Empties a filled slot on the board, on screen and in the stored pictures. A click on an empty
// slot does nothing, not even withdraw a pending "&Sure?".
void Cfgthumb::clickSlot(int index) {
  const int slot = index + 1;
  if (state_.board.slotEmpty(slot)) return;
  Nextscreen_->setText(QStringLiteral("&Next"));
  state_.board.empty(slot);
  imgsel_[index]->clear();
  slotPictures_[slot] = QImage();
  renewSpaceTooltips();
}

void Cfgthumb::clickSavenew() {
  // The window is disabled while the choice runs, so no other click can change the state it works
  // on.
  setEnabled(false);
  const SaveDirectoryOutcome outcome = chooseSaveDirectory(state_);
  setEnabled(true);
  if (outcome != SaveDirectoryOutcome::Chosen) return;
  Nextscreen_->setText(QStringLiteral("&Next"));
  Savepictures_->setText(allocateCaption());
  renewSpaceTooltips();
  // From here the window is left only by going on to the reels.
  Quit_->setEnabled(false);
}

void Cfgthumb::clickQuit() {
  // The button's state is tested here because reject() also leads to this method, where a disabled
  // button alone would not stop it.
  if (!Quit_->isEnabled() || !mayQuit(state_)) return;
  // The panel is opened first, so the program never stands without a window.
  if (!openWindow(FlowWindow::GameTypePanel)) return;
  unloadCfgthumb();
}

// Collects the pictures in the board's save order, the slot order Allocate expects; empty slots
// leave no gaps.
std::vector<QImage> Cfgthumb::filledPictures() const {
  std::vector<QImage> pictures;
  for (int slot : state_.board.saveOrder()) pictures.push_back(slotPictures_[slot]);
  return pictures;
}

void Cfgthumb::clickSavepictures() {
  setEnabled(false);
  Allocate(state_, filledPictures(), currentDateTime().date());
  setEnabled(true);
  if (!state_.picturesAllocated) return;
  Quit_->setEnabled(false);
  viewer_->browser()->refreshFiles();
  // Allocate has set the existing bitmap count to 0, so nothing is subtracted here.
  setSpaceTooltip(Savepictures_, state_.board.filledSlotCount());
  Savenew_->setToolTip(QStringLiteral("The config in the old directory might be a problem if you continue here. See help"));
}

// Goes on to the reel configuration. Without an allocation the first press only turns the caption
// into "&Sure?" and the second one allocates; the caption itself is the memory of that first
// press.
void Cfgthumb::clickNextscreen() {
  const int filled = state_.board.filledSlotCount();
  if (filled < 3) {
    messages().show(needThreeImagesText());
    return;
  }
  if (!state_.picturesAllocated) {
    if (Nextscreen_->text() != QStringLiteral("&Sure?")) {
      Nextscreen_->setText(QStringLiteral("&Sure?"));
      return;
    }
    clickSavepictures();
    Nextscreen_->setText(QStringLiteral("&Next"));
    // A declined question or a failure keeps the window: what went wrong has
    // been said, and the pictures stay in their slots.
    if (!state_.allocationAccepted || state_.allocationFatal || !state_.picturesAllocated) return;
  }
  // The slots may have changed since Allocate: the pictures are written again.
  const std::vector<QImage> pictures = filledPictures();
  AppError error;
  if (!SaveSlotPictures(state_.saveDirectory, pictures, error)) {
    ShowErrorMessage(error);
    messages().show(checkPermissionsText());
    return;
  }
  // Reached only once the pictures are written, so a failed save creates no shortcut.
  if (game().gameSettings[slot::createProfileShortcut] == 1)
    CreateProfileShortcut(state_.saveDirectory, QCoreApplication::applicationFilePath());
  // The list counts from 1: three pictures fill entries 1 to 3, while entry 0 and the rest stay
  // invalid variants.
  std::array<QVariant, kMaxPictures + 1> list;
  for (std::size_t i = 0; i < pictures.size(); ++i) list[i + 1] = QVariant::fromValue(QPixmap::fromImage(pictures[i]));
  StorePictureList(list, filled);
  // The reel configuration opens first, so the program never stands without a window.
  if (!openWindow(FlowWindow::ReelConfiguration, 5)) return;
  unloadCfgthumb();
}

// Escape takes the same path as Quit; the base version would just hide the dialog without asking
// or opening the panel.
void Cfgthumb::reject() { clickQuit(); }

Cfgthumb* cfgthumbForm() { return loadedForm.data(); }

// Returns the open window or builds one. The constructor already shows it, and cfgthumbForm()
// still gives null until construction has finished.
Cfgthumb& loadCfgthumb() {
  if (!loadedForm) loadedForm = new Cfgthumb();
  return *loadedForm;
}

void unloadCfgthumb() { gui::unloadWindow(loadedForm); }

}  // namespace tavlero::pictures
