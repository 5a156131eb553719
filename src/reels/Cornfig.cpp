/*
 * Shows each picture in use with its count on every reel and its scatter label, and turns clicks
 * into changes of state_. loadCornfig makes the single form: the constructor creates the controls,
 * then load places them and fills state_. Most click handlers pass state_ to a rule function and
 * call refresh, which copies it back to the controls, so state_ and not the widgets holds the
 * truth. Generate and Cancel both end in leaveToPanel, which unloads the form before opening the
 * next window.
 */
#include "reels/Cornfig.h"

#include "app/ScreenFlow.h"
#include "app/WindowServices.h"
#include "pictures/PictureBudget.h"
#include "pictures/PictureLoader.h"
#include "platform/RandomSource.h"
#include "platform/gui/Colours.h"
#include "platform/gui/CommandTurn.h"
#include "platform/gui/KeyRepeats.h"
#include "platform/HelpTopics.h"
#include "platform/gui/HelpKey.h"
#include "platform/gui/Twips.h"
#include "platform/gui/WindowSlot.h"
#include "reels/CountEditing.h"
#include "reels/CountLabel.h"
#include "reels/GenerateCommand.h"
#include "reels/NewGamePreparation.h"
#include "reels/PictureSlot.h"
#include "reels/RandomReelCounts.h"
#include "reels/RegenCommands.h"
#include "reels/ReelConfigLoad.h"
#include "reels/ScatterMarking.h"
#include "store/SettingSlots.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace tavlero::reels {
namespace {

// The QPointer turns null by itself when the form is destroyed, so a later loadCornfig makes a new
// one instead of using a dangling pointer.
QPointer<Cornfig>& instance() {
  static QPointer<Cornfig> form;
  return form;
}

constexpr int kWindowWidth = 12060;
constexpr int kWindowHeight = 8790;
constexpr int kSlotSide = 975;

int sx(double twips) { return gui::scaledTwipsToPixelsX(twips); }
int sy(double twips) { return gui::scaledTwipsToPixelsY(twips); }

void place(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(sx(left), sy(top), sx(width), sy(height));
}

QFont timesFont(double points, bool bold = false, bool italic = false) {
  QFont font(QStringLiteral("Times New Roman"));
  // Qt does not accept a point size of zero or below, which a small screen scale could come near;
  // one point is the floor.
  font.setPointSizeF(points > 1.0 ? points : 1.0);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

void paintButton(QPushButton* button, const RegenButtonState& look) {
  button->setEnabled(look.enabled);
  button->setToolTip(look.tooltip);
  // The default face colour clears the style sheet, which gives the button its native look back
  // after a coloured state.
  button->setStyleSheet(look.colour == kButtonFaceColour
                            ? QString()
                            : QStringLiteral("background-color: %1;").arg(gui::styleColour(look.colour)));
}

bool ordered() { return game().gameSettings[slot::orderedReelCounts] == 1; }

}  // namespace

Cornfig::Cornfig() {
  setObjectName(QStringLiteral("cornfig"));
  setWindowTitle(QStringLiteral("Tavlero: Configure Reels"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  // Closing the window does not delete the form; unloadCornfig is the way it is let go.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setFont(timesFont(12));
  gui::addHelpKey(*this, [] { return helpReelConfiguration; });
  buildControls();
}

void Cornfig::buildControls() {
  ordered_ = new QCheckBox(QStringLiteral("&Ordered"), this);
  ordered_->setObjectName(QStringLiteral("Chkordered"));
  connect(ordered_, &QCheckBox::toggled, this, [this] { orderedClicked(); });

  auto button = [this](const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
  };
  cancel_ = button(QStringLiteral("Cancel"), QStringLiteral("&Cancel"));
  continue_ = button(QStringLiteral("Continue"), QStringLiteral("&Generate"));
  regenerate_ = button(QStringLiteral("Regenerate"), QStringLiteral("&Regenerate All"));
  connect(cancel_, &QPushButton::clicked, this, [this] { gui::RunCommand(this, [this] { cancelClicked(); }); });
  connect(continue_, &QPushButton::clicked, this, [this] { gui::RunCommand(this, [this] { generateClicked(); }); });
  connect(regenerate_, &QPushButton::clicked, this,
          [this] { gui::RunCommand(this, [this] { regenerateAllClicked(); }); });
  for (int k = 0; k < kRegenButtons; ++k) {
    // Both banks of buttons are captioned from reel 1: the button at index kReels again reads
    // "Reel 1", but for the second column of pictures.
    regen_[k] = button(QStringLiteral("Regen%1").arg(k), QStringLiteral("Reel %1").arg(k % kReels + 1));
    connect(regen_[k], &QPushButton::clicked, this, [this, k] { gui::RunCommand(this, [this, k] { regenClicked(k); }); });
  }
  for (int p = 1; p <= kMaxPictures; ++p) {
    auto* slot = new PictureSlot(p, this);
    slot->setObjectName(QStringLiteral("imgsel%1").arg(p - 1));
    connect(slot, &PictureSlot::clicked, this,
            [this](int picture) { gui::RunCommand(this, [this, picture] { slotClicked(picture); }); });
    slots_[p - 1] = slot;
    auto* label = new QLabel(kScatterCaption, this);
    label->setObjectName(QStringLiteral("labscatter%1").arg(p - 1));
    label->setTextFormat(Qt::PlainText);
    label->hide();
    scatterLabels_[p - 1] = label;
    for (int r = 1; r <= kReels; ++r) {
      auto* count = new CountLabel(p, r, this);
      // Object names keep their own numbering: picture 1 on reel 1 is "Label2_0", while the label
      // itself carries the 1-based picture and reel that countPressed receives.
      count->setObjectName(QStringLiteral("Label%1_%2").arg(p + 1).arg(r - 1));
      connect(count, &CountLabel::pressed, this, [this](int pic, int reel, bool more) { countPressed(pic, reel, more); });
      counts_[p - 1][r - 1] = count;
    }
  }
}

void Cornfig::load() {
  // Setting the check box below emits toggled; with the handlers off, orderedClicked ignores it
  // and does not write the setting back during loading.
  play().handlersEnabled = kFalse;
  const gui::ScreenScale scale = gui::screenScale();
  // Scaled to the screen, the design can round a pixel past it.
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  // Without a screen the scaled design size stands in, so the qMin calls change nothing.
  const QSize room = screen ? screen->size() : QSize(sx(kWindowWidth), sy(kWindowHeight));
  setFixedSize(qMin(sx(kWindowWidth), room.width()), qMin(sy(kWindowHeight), room.height()));
  CenterForm(*this, false, false);
  // A window scaled up to a large screen stands at its top.
  SetTaskbarForForm(this, false, false);

  place(ordered_, 120, 480, 1095, 195);  // room for its caption at every scale
  place(cancel_, 5880, 480, 1215, 285);
  place(continue_, 5880, 120, 1215, 285);
  place(regenerate_, 120, 120, 1215, 285);
  // At scale 1 the design size is used as it is. Otherwise the font scale is applied first and cut
  // to a whole number, then multiplied by the vertical scale: a font scale of 1.25 gives int(12.5)
  // = 12 times scale.y.
  ordered_->setFont(timesFont(scale.x == 1.0f ? 9 : int(10 * scale.font) * scale.y));
  for (QPushButton* b : {cancel_, continue_})
    b->setFont(timesFont(scale.x == 1.0f ? 12 : int(10 * scale.font) * scale.y));
  regenerate_->setFont(timesFont(scale.x == 1.0f ? 9 : int(8 * scale.font) * scale.y));
  for (int k = 0; k < kRegenButtons; ++k) {
    // The first kReels buttons stand over the left column and the rest over the right one, 840
    // twips apart.
    const double left = k < kReels ? 1560 + 840 * k : 7440 + 840 * (k - kReels);
    place(regen_[k], left, 120, 735, 495);
    regen_[k]->setFont(timesFont(9.75 * scale.y, true));
  }
  for (int p = 1; p <= kMaxPictures; ++p) {
    // Seven pictures fill a column from the top: picture 7 is in row 6 on the left, picture 8 in
    // row 0 on the right, and picture 10 in row 2 at top 840 + 2160 = 3000.
    const int row = (p - 1) % 7;
    const double left = p <= 7 ? 120 : 6000;
    place(slots_[p - 1], left, 840 + 1080 * row, kSlotSide, kSlotSide);
    // Wide enough for the longest refusal; the next column starts 4800 further.
    place(scatterLabels_[p - 1], left + 1080, 1680 + 1080 * row, 4680, 210);
    scatterLabels_[p - 1]->setFont(timesFont(9.75 * scale.y, false, true));
    for (int r = 1; r <= kReels; ++r) {
      CountLabel* count = counts_[p - 1][r - 1];
      // Less the 120 taken off below, reel 1 starts at 1560 on the left and 7440 on the right, the
      // same left edges as its Regen buttons. Changing one of these offsets means changing the
      // other.
      const double countLeft = (p <= 7 ? 1680 : 7560) + 840 * (r - 1);
      // Centred where the design puts them, and scaled with their font so
      // that two digits always show.
      place(count, countLeft - 120, 1080 + 1080 * row, 615, 495);
      count->setFont(timesFont(14.25 * scale.y));
    }
  }

  const bool newGame = game().gameSettings[slot::screenFlowState] == 5;
  // The state must be loaded before showPictures, which takes the number of pictures from it.
  state_ = LoadReelConfigState(game(), !newGame);
  showPictures();
  if (newGame) {
    // A new game gets its state prepared with random draws, so refresh has to come after this for
    // the counts to be the prepared ones.
    SharedRandomDraws draws(randomSource());
    PrepareNewGame(state_, draws);
  }
  ordered_->setChecked(ordered());
  refresh();
  play().handlersEnabled = kTrue;
  show();
  LockFormSize(*this);
}

void Cornfig::showPictures() {
  const int n = state_.pictureCount();
  // One budget is shared by all the loads of this pass rather than given afresh to each picture.
  pictures::PictureBudget budget;
  for (int p = 1; p <= kMaxPictures; ++p) {
    const bool used = p <= n;
    slots_[p - 1]->setVisible(used);
    for (CountLabel* count : counts_[p - 1]) count->setVisible(used);
    if (!used) continue;
    // The list is 1-based like p, while the widget arrays are 0-based. A picture already held in
    // the configuration wins; the numbered bitmap in the data directory is read only when there is
    // none.
    QPixmap picture = state_.config.list[p].value<QPixmap>();
    if (picture.isNull()) {
      const QString path = storeState().dataDirPrefix + QStringLiteral("%1.bmp").arg(p);
      const auto shown = pictures::PictureShown::stretchedInto(slots_[p - 1]->size());
      picture = QPixmap::fromImage(pictures::loadPicture(path, {}, shown, &budget).image);
    }
    slots_[p - 1]->setPixmap(picture);
  }
  // The second bank serves the right column, which is empty until there are eight pictures.
  for (int k = kReels; k < kRegenButtons; ++k) regen_[k]->setVisible(n >= 8);
}

void Cornfig::refresh() {
  // Only pictures in use are refreshed; showPictures has hidden the counts of the others.
  const int n = state_.pictureCount();
  for (int p = 1; p <= n; ++p) {
    for (int r = 1; r <= kReels; ++r) counts_[p - 1][r - 1]->setText(QString::number(state_.count(p, r)));
    const ScatterLabelState& label = state_.scatterLabels[p - 1];
    scatterLabels_[p - 1]->setText(label.caption);
    scatterLabels_[p - 1]->setVisible(label.visible);
  }
  for (int k = 0; k < kRegenButtons; ++k) paintButton(regen_[k], state_.regen[k]);
  continue_->setEnabled(state_.generateEnabled);
  cancel_->setEnabled(state_.cancelEnabled);
}

void Cornfig::countPressed(int picture, int reel, bool more) {
  // ClickCount tells whether the click calls for a redraw; a false result leaves the controls
  // alone.
  if (ClickCount(state_, picture, reel, more, ordered())) refresh();
}

void Cornfig::slotClicked(int picture) {
  // While the scatter click is worked out, orderedClicked and regenClicked return at once, because
  // both test this flag.
  play().handlersEnabled = kFalse;
  ClickScatterSlot(state_, picture, game());
  refresh();
  play().handlersEnabled = kTrue;
}

void Cornfig::orderedClicked() {
  if (play().handlersEnabled == kFalse) return;
  // Only the setting changes here. The counts on show stay as they are, and the new value takes
  // effect at the next count click or regeneration, which read it through ordered().
  game().gameSettings[slot::orderedReelCounts] = ordered_->isChecked() ? 1 : 0;
}

void Cornfig::cancelClicked() {
  // Escape reaches this method without going through the button, so the disabled state has to be
  // tested here too.
  if (!state_.cancelEnabled) return;
  int& flow = game().gameSettings[slot::screenFlowState];
  // A new game keeps its 5, while any lower value becomes 4. The reference points into the game's
  // settings, not into the form, so the value outlives the unloading.
  if (flow < 5) flow = 4;
  leaveToPanel();
}

void Cornfig::generateClicked() {
  // Return and Enter come here directly, past a disabled Generate button.
  if (!state_.generateEnabled) return;
  SharedRandomDraws draws(randomSource());
  // Generated or given up, the panel follows: a failed generation has left
  // the definition as it was.
  RunGenerateCommand(state_, draws, randomSource());
  leaveToPanel();
}

void Cornfig::regenClicked(int index) {
  // The index covers both banks, 0 to kRegenButtons - 1, and is passed on whole so that
  // RegenerateReel can tell them apart.
  if (play().handlersEnabled == kFalse || index < 0 || index >= kRegenButtons) return;
  const RandomReelCounts drawn = GenerateRandomReelCounts(state_.pictureCount(), ordered(), randomSource());
  // A failed draw leaves state_ and the counts on show untouched.
  if (!drawn.ok()) return;
  RegenerateReel(state_, index, drawn.generatedCounts);
  refresh();
}

void Cornfig::regenerateAllClicked() {
  // One draw supplies the counts for the whole configuration, and state_ is changed only once that
  // draw has succeeded.
  const RandomReelCounts drawn = GenerateRandomReelCounts(state_.pictureCount(), ordered(), randomSource());
  if (!drawn.ok()) return;
  RegenerateAll(state_, drawn.generatedCounts);
  refresh();
}

void Cornfig::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A key held down acts once.
      if (gui::IsKeyRepeat(*event)) return;
      // The key is copied into the lambda, so the command does not depend on the event object.
      gui::RunCommand(this, [this, key = event->key()] { key == Qt::Key_Escape ? cancelClicked() : generateClicked(); });
      return;
    default: QWidget::keyPressEvent(event);
  }
}

void Cornfig::leaveToPanel() {
  // The form may be gone after this call, so nothing below it may touch a member.
  unloadCornfig();
  openWindow(FlowWindow::GameTypePanel);
}

Cornfig* cornfigForm() { return instance().data(); }

Cornfig& loadCornfig() {
  // A form that already exists is returned as it stands; load does not run again, and its unsaved
  // counts are kept.
  if (Cornfig* form = instance()) return *form;
  auto* form = new Cornfig();
  // Registered before load, so code that asks for the form while it is loading finds this one and
  // does not create a second.
  instance() = form;
  form->load();
  return *form;
}

void unloadCornfig() { gui::unloadWindow(instance()); }

}  // namespace tavlero::reels
