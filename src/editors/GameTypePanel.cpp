/*
 * Builds the configuration window and links its widgets to the rules in model_. A click or tick
 * goes to a model method, and refresh() then copies the model's controls and view back into the
 * widgets, so the widgets hold no state of their own that matters. While a return is being
 * calculated, refresh() closes everything except the button that stops it. One panel at a time is
 * kept behind panelPointer(): loadGameTypePanel() creates it or resumes the one that exists, and
 * unloadGameTypePanel() cancels a run as part of taking it down.
 */
#include "editors/GameTypePanel.h"

#include "app/ScreenFlow.h"
#include "app/WindowServices.h"
#include "editors/GameTypeSteps.h"
#include "editors/ReturnRecalculation.h"
#include "options/Genopts.h"
#include "platform/gui/Colours.h"
#include "platform/gui/CommandTurn.h"
#include "platform/HelpTopics.h"
#include "platform/gui/HelpKey.h"
#include "platform/gui/SpinArrows.h"
#include "platform/gui/StyledButton.h"
#include "platform/gui/Twips.h"
#include "platform/gui/WindowSlot.h"
#include "platform/gui/windowrules/WindowKeeper.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QToolButton>
#include <array>

namespace tavlero::editors {
namespace {

// The guarded pointer becomes null by itself when the widget is destroyed, so no caller is left
// with a dangling panel. It does not own the panel.
QPointer<GameTypePanel>& panelPointer() {
  static QPointer<GameTypePanel> panel;
  return panel;
}

// Positions and sizes are in twips and are scaled to pixels when a widget is placed. Seven tops
// serve both columns of pictures.
constexpr double kPictureTops[] = {120, 1200, 2280, 3360, 4440, 5520, 6600};
constexpr double kSpinWidth = 240;
constexpr double kSpinHeight = 420;
constexpr double kValueWidth = 600;

}  // namespace

// The window hints leave a title bar without the usual close button. The build steps must come
// before connectControls, which uses the widgets they create.
GameTypePanel::GameTypePanel(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      recalculation_(new ReturnRecalculation(this)) {
  setObjectName(QStringLiteral("gametype"));
  setWindowTitle(QStringLiteral("Tavlero: Profile Configuration Manager"));
  setFont(serifFont(8.25));
  // Closing must not delete the panel, because it stays in use until it is unloaded.
  setAttribute(Qt::WA_DeleteOnClose, false);
  resize(gui::scaledTwipsToPixelsX(8010), gui::scaledTwipsToPixelsY(7620));
  buildPictures();
  buildFrames();
  buildContentionRow();
  buildCommands();
  connectControls();
  // While the general options stand over the panel, they are brought
  // forward instead of the panel acting.
  model_.toolWindowOpen = [] {
    // This runs on every spin arrow and activation, so it must cope with options that were never
    // opened or are hidden. Bringing the window forward is a deliberate effect of the question.
    options::Genopts* options = options::Genopts::instance();
    if (!options || !options->isVisible()) return false;
    gui::BringToFront(*options);
    return true;
  };
  gui::addHelpKey(*this, [] { return helpGameTypePanel; });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] { gui::RunCommand(this, [this] { escapePressed(); }); });
  // Progress goes straight to the button and not into the view, so the next refresh puts the
  // view's caption back.
  connect(recalculation_, &ReturnRecalculation::progress, this, [this](const QString& caption) {
    cmdgametype[4]->setText(caption);
  });
  connect(recalculation_, &ReturnRecalculation::finished, this, &GameTypePanel::recalculationFinished);
}

QFont GameTypePanel::serifFont(double points) {
  QFont font(QStringLiteral("Times New Roman"));
  font.setStyleHint(QFont::Serif);
  font.setPointSizeF(points * gui::screenScale().font);
  return font;
}

// The override cursor belongs to the whole application and would outlive the panel, so it is taken
// off here if a run is still going.
GameTypePanel::~GameTypePanel() {
  // A run still going is stopped and its figures dropped.
  if (recalculating()) QApplication::restoreOverrideCursor();
}

void GameTypePanel::buildPictures() {
  for (int i = 0; i < kMaxPictures; ++i) {
    auto* image = new QToolButton(this);
    image->setObjectName(QStringLiteral("imgsymbolsel_%1").arg(i));
    image->setAutoRaise(true);
    image->setFocusPolicy(Qt::NoFocus);
    // Indexes 0 to 6 fill the left column and the following ones the right. Index 9 lands at left
    // 1320 and top 2280, the third place.
    gui::placeScaled(image, i < 7 ? 120 : 1320, kPictureTops[i % 7], 915, 915);
    imgsymbolsel[static_cast<std::size_t>(i)] = image;
  }
}

void GameTypePanel::buildContentionRow() {
  // Listed from the bottom up, so index 0, the lowest contender, stands at 1440 and index 3 at the
  // top. This matches the index promoteContender takes.
  constexpr double kRowTops[] = {1440, 960, 480, 0};
  for (int i = 0; i < 4; ++i) {
    auto* image = new QToolButton(this);
    image->setObjectName(QStringLiteral("imggamespin_%1").arg(i));
    image->setAutoRaise(true);
    image->setFocusPolicy(Qt::NoFocus);
    gui::placeScaled(image, 7560, kRowTops[i], 405, 405);
    image->hide();
    imggamespin[static_cast<std::size_t>(i)] = image;
  }
  lnegamespin = new QLabel(this);
  lnegamespin->setObjectName(QStringLiteral("lnegamespin"));
  gui::placeScaled(lnegamespin, 6960, 1560, 360, 240);
  // The pixmap takes the label's size, so the label has to be placed first.
  QPixmap arrow(lnegamespin->size());
  arrow.fill(Qt::transparent);
  {
    // The painter lives in its own block because it must be finished before the pixmap is handed
    // to the label.
    QPainter painter(&arrow);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
    const int w = arrow.width() - 2, h = arrow.height() / 2;
    painter.drawLine(1, h, w, h);
    // Both strokes of the head start at the tip and run back by half the height, which makes them
    // diagonal at any scale.
    painter.drawLine(w, h, w - h, 1);
    painter.drawLine(w, h, w - h, 2 * h - 1);
  }
  lnegamespin->setPixmap(arrow);
  lnegamespin->hide();
}

void GameTypePanel::buildCommands() {
  // The index, not the place in the table, identifies a command to commandClicked and refresh. The
  // table's order is the order of creation, which Qt also takes as the default tab order.
  struct Command {
    int index;
    const char* caption;
    double left, top, width, height;
    bool styled;
  };
  static constexpr Command kCommands[] = {
      {0, "Save && &Quit", 2400, 6720, 1455, 420, false},
      {5, "&General Options ...", 3960, 6720, 1935, 420, false},
      {4, "&Recalculate Return Now", 6000, 6720, 1935, 420, true},
      {1, "&Cancel", 2400, 7200, 1455, 360, false},
      {2, "&Edit Reel Combinations ...", 3960, 7200, 1935, 360, false},
      {3, "&New Reel Pictures ...", 6000, 7200, 1935, 360, false},
      {6, "", 2520, 5760, 4215, 435, true},
  };
  // Commands 4 and 6 must stay styled, since refresh casts exactly those two to StyledButton.
  // Command 6 has no caption here because refresh fills it from the model.
  for (const Command& c : kCommands) {
    QPushButton* button = c.styled ? new gui::StyledButton(this) : new QPushButton(this);
    button->setObjectName(QStringLiteral("cmdgametype_%1").arg(c.index));
    button->setText(QString::fromLatin1(c.caption));
    button->setAutoDefault(false);
    // Set on the button itself: a styled button's style sheet is applied
    // again at each refresh, and would otherwise drop the inherited face.
    if (c.styled) button->setFont(font());
    gui::placeScaled(button, c.left, c.top, c.width, c.height);
    cmdgametype[static_cast<std::size_t>(c.index)] = button;
  }
  cmdgametype[4]->setToolTip(kRecalculateTooltip);

  auto* cash = new gui::SpinArrows(this);
  gui::placeScaled(cash, 6960, 5760, kSpinWidth, kSpinHeight);
  // Kept in the same arrays as the other spin boxes, so connectControls and refresh treat the
  // start cash like the rest.
  spngametype[startCashBox] = cash;
  lblgametype[startCashBox] = new QLabel(this);
  lblgametype[startCashBox]->setFont(serifFont(18));
  gui::placeScaled(lblgametype[startCashBox], 7230, 5760, kValueWidth + 120, kSpinHeight);

  lblgametype[12] = new QLabel(this);
  lblgametype[12]->setFont(serifFont(18));
  // Wide enough for a figure at its limit, ">999.99".
  gui::placeScaled(lblgametype[12], 2520, 6240, 1260, 480);
  labgametype[5] = new QLabel(this);
  gui::placeScaled(labgametype[5], 3780, 6360, 4200, 300);
  // Plain text keeps a figure such as ">999.99" from being examined for markup.
  for (QLabel* label : {lblgametype[12], labgametype[5]}) label->setTextFormat(Qt::PlainText);
}

// Every widget must exist by now, as the arrays are used without null checks. Indexes are captured
// by value because the loop variables are gone when a signal arrives.
void GameTypePanel::connectControls() {
  for (int i = 0; i < kMaxPictures; ++i) {
    connect(imgsymbolsel[static_cast<std::size_t>(i)], &QToolButton::clicked, this,
            [this, i] { gui::RunCommand(this, [this, i] { pictureClicked(i); }); });
  }
  for (int box = 0; box < kGameTypeBoxes; ++box) {
    for (const bool up : {true, false}) {
      // One pass for each direction: the same flag picks the signal and is passed on to the model.
      connect(spngametype[static_cast<std::size_t>(box)], up ? &gui::SpinArrows::up : &gui::SpinArrows::down, this,
              [this, box, up] {
                gui::RunCommand(this, [this, box, up] {
                  model_.spinArrow(box, up);
                  refresh();
                });
              });
    }
  }
  for (int i = 0; i < 3; ++i) {
    connect(chkgametype[static_cast<std::size_t>(i)], &QCheckBox::toggled, this, [this, i](bool checked) {
      // The tick is recorded before the rule runs, because checkBoxClicked expects the new state
      // to be in the controls already.
      if (i == 0) model_.controls.jackpotTicked = checked;
      if (i == 1) model_.controls.moneyBackTicked = checked;
      if (i == 2) model_.controls.featureBonusTicked = checked;
      model_.checkBoxClicked(i);
      refresh();
    });
  }
  for (int i = 0; i < 4; ++i) {
    connect(optgametype[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      // Changing a choice makes two buttons report, the one switched off and the one switched on.
      // Only the second counts, so the rule runs once.
      if (!on) return;
      model_.optionClicked(i);
      refresh();
    });
  }
  for (int i = 0; i < 4; ++i) {
    connect(imggamespin[static_cast<std::size_t>(i)], &QToolButton::clicked, this, [this, i] {
      gui::RunCommand(this, [this, i] {
        model_.promoteContender(i);
        refresh();
      });
    });
  }
  for (int i = 0; i < 7; ++i) {
    connect(cmdgametype[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
            [this, i] { gui::RunCommand(this, [this, i] { commandClicked(i); }); });
  }
}

// The model is loaded first because showPictures needs its picture count and refresh needs its
// controls.
void GameTypePanel::loadPanel() {
  model_.load();
  showPictures();
  refresh();
  CenterForm(*this, false, false);
  show();
  LockFormSize(*this);
}

// Reloads only what comes from the settings; the pictures and the panel's copy of the reels stay
// as they are.
void GameTypePanel::loaddefaultz() {
  model_.loadControls();
  refresh();
}

void GameTypePanel::showPictures() {
  const GameDefinition& def = game();
  const int size = gui::scaledTwipsToPixelsX(915);
  for (int i = 0; i < kMaxPictures; ++i) {
    QToolButton* image = imgsymbolsel[static_cast<std::size_t>(i)];
    const bool used = i < model_.panelPictureCount;
    image->setVisible(used);
    if (!used) continue;
    // The picture list counts from 1 and the buttons from 0, so button 0 shows entry 1.
    const QPixmap picture = def.pictureList[static_cast<std::size_t>(i + 1)].value<QPixmap>();
    // A picture that could not be read still leaves its properties reachable.
    image->setText(picture.isNull() ? QString::number(i + 1) : QString());
    image->setIcon(picture.isNull() ? QPixmap() : picture.scaled(size, size, Qt::IgnoreAspectRatio,
                                                                  Qt::SmoothTransformation));
    image->setIconSize(QSize(size - 4, size - 4));
  }
}

// Reads the order from the game but the length of the row from the model, so both must have been
// brought up to date together, as updateContention does.
void GameTypePanel::showContentionRow() {
  const GameDefinition& def = game();
  const bool shown = model_.contentionShown();
  labgametype[1]->setVisible(shown);
  lnegamespin->setVisible(shown);
  const int size = gui::scaledTwipsToPixelsX(400);
  for (int i = 0; i < 4; ++i) {
    QToolButton* image = imggamespin[static_cast<std::size_t>(i)];
    image->setVisible(shown && i < model_.contenderCount);
    // Asks whether the button would show if the panel did. During loadPanel the panel itself is
    // still hidden, and isVisible would then skip every icon.
    if (!image->isVisibleTo(this)) continue;
    const int picture = def.featurePictureOrder[static_cast<std::size_t>(i)];
    // An entry outside the list must not be used as an index; its number is shown in place of a
    // picture.
    const QPixmap drawn = picture >= 1 && picture <= kMaxPictures
                              ? def.pictureList[static_cast<std::size_t>(picture)].value<QPixmap>()
                              : QPixmap();
    image->setText(drawn.isNull() ? QString::number(picture) : QString());
    image->setIcon(drawn.isNull() ? QPixmap() : drawn.scaled(size, size, Qt::IgnoreAspectRatio,
                                                              Qt::SmoothTransformation));
    image->setIconSize(QSize(size, size));
  }
}

// Copies in one direction, from model to widgets, and may be called as often as needed. Whoever
// changes the model calls it afterwards; a widget set elsewhere is overwritten here. The order
// matters for widgets set twice, where the later line decides.
void GameTypePanel::refresh() {
  const GameTypeControls& c = model_.controls;
  const ReturnView& v = model_.view;
  const QPalette& colours = palette();
  for (int box = 0; box < kGameTypeBoxes; ++box) {
    const auto i = static_cast<std::size_t>(box);
    lblgametype[i]->setText(QString::number(c.value[i]));
    lblgametype[i]->setEnabled(c.enabled[i]);
    spngametype[i]->setEnabled(c.enabled[i]);
  }
  lblgametype[startCashBox]->setStyleSheet(
      QStringLiteral("color: %1;").arg(gui::displayStyleColour(c.cashLabelColour, colours)));
  {
    // Showing the records runs no rule: the rules answer the user's changes.
    const std::array<QSignalBlocker, 7> quiet{
        QSignalBlocker(optgametype[0]), QSignalBlocker(optgametype[1]), QSignalBlocker(optgametype[2]),
        QSignalBlocker(optgametype[3]), QSignalBlocker(chkgametype[0]), QSignalBlocker(chkgametype[1]),
        QSignalBlocker(chkgametype[2])};
    // setChecked reports a change as a user's click would, and jackpotClicked flips its state on
    // every call, so an echo from here would undo the choice. The blockers last until the closing
    // brace.
    optgametype[0]->setChecked(!c.allWinsPay);
    optgametype[1]->setChecked(c.allWinsPay);
    optgametype[2]->setChecked(c.substituterPays);
    optgametype[3]->setChecked(!c.substituterPays);
    chkgametype[0]->setChecked(c.jackpotTicked);
    chkgametype[1]->setChecked(c.moneyBackTicked);
    chkgametype[2]->setChecked(c.featureBonusTicked);
  }

  cmdgametype[0]->setText(c.saveQuitCaption);
  cmdgametype[0]->setToolTip(c.saveQuitTooltip);
  // The long caption shows its remark on a second line.
  cmdgametype[6]->setText(c.newGameCaption.simplified().replace(QStringLiteral(" ("), QStringLiteral("\n(")));
  cmdgametype[6]->setToolTip(c.newGameTooltip);
  // The cast is unchecked and holds because the command table builds button 6 as a styled one; the
  // same goes for button 4 below.
  static_cast<gui::StyledButton*>(cmdgametype[6])->setBackColour(gui::displayColour(c.newGameColour, colours));

  lblgametype[12]->setText(v.figure);
  lblgametype[12]->setEnabled(v.figureEnabled);
  lblgametype[12]->setToolTip(v.figureTooltip);
  // A colour from a style sheet also applies to a disabled label, so the grey has to be given here
  // explicitly.
  lblgametype[12]->setStyleSheet(
      QStringLiteral("color: %1;").arg(gui::displayStyleColour(v.figureEnabled ? v.figureColour : 0x808080, colours)));
  labgametype[5]->setText(v.remark);
  labgametype[5]->setEnabled(v.remarkEnabled);
  cmdgametype[4]->setText(v.recalcCaption);
  cmdgametype[4]->setToolTip(v.recalcTooltip);
  static_cast<gui::StyledButton*>(cmdgametype[4])
      ->setBackColour(gui::displayColour(model_.demandShows() ? kDemandColour : kButtonFaceColour, colours));
  // During a run this button is the way to stop it, so it stays usable even when recalculation is
  // otherwise closed.
  cmdgametype[4]->setEnabled(v.busy || v.recalcEnabled);
  // While the return is calculated only the Recalculate button (then the way
  // to stop it) stays usable.
  const bool idle = !v.busy;
  // Disabling a frame disables the widgets inside it without changing their own settings, so they
  // come back as they were.
  for (QGroupBox* frame : fragametype) frame->setEnabled(idle);
  for (QToolButton* image : imgsymbolsel) image->setEnabled(idle);
  for (QToolButton* image : imggamespin) image->setEnabled(idle);
  showContentionRow();
  // These two have no flag of their own in the controls and depend only on whether a run is going.
  for (int i : {3, 5}) cmdgametype[static_cast<std::size_t>(i)]->setEnabled(idle);
  cmdgametype[0]->setEnabled(idle && c.saveQuitEnabled);
  cmdgametype[1]->setEnabled(idle && c.cancelEnabled);
  cmdgametype[2]->setEnabled(idle && c.editReelsEnabled);
  cmdgametype[6]->setEnabled(idle && c.newGameEnabled);
  // The start cash arrows sit directly on the panel, outside the frames, so a run must close them
  // separately. This overrides the value set in the loop above.
  spngametype[startCashBox]->setEnabled(idle && c.enabled[startCashBox]);
  chkgametype[2]->setEnabled(idle);
}

void GameTypePanel::closeEvent(QCloseEvent* event) {
  // The panel is left only through its buttons.
  event->ignore();
}

void GameTypePanel::changeEvent(QEvent* event) {
  // The event arrives on losing activation as well, which isActiveWindow filters out. During a run
  // the row and the figure are left alone until it ends.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !model_.view.busy) {
    model_.activate();
    refresh();
  }
  QWidget::changeEvent(event);
}

// Brings an existing panel back after another window. Activation may already have run the same
// update through changeEvent; repeating it here is intended.
void GameTypePanel::resume() {
  setEnabled(true);
  gui::BringToFront(*this);
  // Activation is not reliable on every platform; the row and the figure
  // must follow the picture window's changes all the same.
  if (!model_.view.busy) model_.activate();
  refresh();
}

// Null when no panel has been created or the last one is gone, so callers must test it.
GameTypePanel* gametypeForm() { return panelPointer().data(); }

void loadGameTypePanel() {
  if (GameTypePanel* panel = gametypeForm()) {
    panel->resume();
    return;
  }
  auto* panel = new GameTypePanel;
  // Stored before loading, so that code reached during loadPanel already finds this panel through
  // gametypeForm.
  panelPointer() = panel;
  panel->loadPanel();
}

void unloadGameTypePanel() {
  // The run is cancelled through the panel, so that the model and the cursor are dealt with while
  // the panel still exists.
  gui::unloadWindow(panelPointer(), [](GameTypePanel& panel) { panel.cancelRecalculation(); });
}

}  // namespace tavlero::editors
