/*
 * Shows the properties of one picture and changes the game definition as the user clicks, not at
 * Accept. Each handler passes the click to a rule function with state_ and game(), then calls
 * showState(), which redraws the widgets from the two; a refused click therefore springs back.
 * While showState() runs, showing_ is true and the handlers return at once, because setting a box
 * fires the same signals as a click. Accept, Enter and Esc all end in acceptClicked(), which opens
 * the game type panel or keeps the window open for the free-spin settings to be verified.
 */
#include "editors/Sstab.h"

#include "app/ScreenFlow.h"
#include "app/WindowServices.h"
#include "editors/PayOptionLayout.h"
#include "editors/PayRuleClicks.h"
#include "editors/FeatureTabChange.h"
#include "editors/PictureWindowLoad.h"
#include "editors/PrizeSteps.h"
#include "editors/ScatterPrizes.h"
#include "platform/gui/CommandTurn.h"
#include "platform/gui/KeyRepeats.h"
#include "editors/SubstituteChecks.h"
#include "platform/ProgramPaths.h"
#include "platform/SystemDesktop.h"
#include "platform/gui/HelpKey.h"
#include "platform/gui/OptionButton.h"
#include "platform/gui/SpinArrows.h"
#include "platform/gui/windowrules/WindowKeeper.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavlero {

namespace {

// A QPointer becomes null when the window is deleted, so the next request builds a new one.
QPointer<Sstab>& sstabReference() {
  static QPointer<Sstab> reference;
  return reference;
}

// A picture that is missing or is no pixmap becomes a light grey square. The result is stretched
// to size x size whatever its proportions.
QPixmap pictureOf(int picture, int size) {
  const QVariant& stored = game().pictureList[picture];
  QPixmap pixmap = stored.canConvert<QPixmap>() ? stored.value<QPixmap>() : QPixmap();
  if (pixmap.isNull()) {
    pixmap = QPixmap(size, size);
    pixmap.fill(Qt::lightGray);
  }
  return pixmap.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The marker beside a thumbnail: a small cyan circle, filled while the
// edited picture substitutes for that picture.
QPixmap markerPixmap(bool filled) {
  QPixmap pixmap(12, 12);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(0, 255, 255));
  painter.setBrush(filled ? QBrush(QColor(0, 255, 255)) : Qt::NoBrush);
  painter.drawEllipse(1, 1, 10, 10);
  return pixmap;
}

constexpr int kPictureSize = 65;    // 975 twips
constexpr int kThumbnailSize = 27;  // 400 twips

}  // namespace

// The state is loaded before the pages are built, because the builders read the picture number and
// the picture count from it. showState() comes after all four pages, since it touches widgets on
// each, and the size is fixed last, when captions and hidden boxes are settled.
Sstab::Sstab(int picture, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("Sstab"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Picture Properties"));
  play().currentPictureNumber = picture;
  state_ = LoadPictureWindow(picture, game());
  // A box whose positional option is not chosen starts disabled.
  const PayOptionLayout layout = PayOptionsFor(game(), picture);
  // Only narrows what was loaded: a box stays enabled when both the loaded state and the layout
  // allow it.
  state_.payBoxEnabled[1] = state_.payBoxEnabled[1] && layout.box1Enabled;
  state_.payBoxEnabled[2] = state_.payBoxEnabled[2] && layout.box2Enabled;

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("sstaboption"));
  tabs_->addTab(buildGeneralPage(), QStringLiteral("General"));
  tabs_->addTab(buildFreeGamesPage(), QStringLiteral("Free Games"));
  tabs_->addTab(buildFreeSpinsOnePage(), QStringLiteral("Free Spins (1)"));
  tabs_->addTab(buildFreeSpinsTwoPage(), QStringLiteral("Free Spins (2)"));
  // Connected after the pages are added, because adding the first one already emits
  // currentChanged.
  connect(tabs_, &QTabWidget::currentChanged, this, &Sstab::tabChanged);
  // F1 opens the help topic of the page shown.
  gui::addHelpKey(*this, [this] { return state_.helpContext; });
  auto* layoutBox = new QVBoxLayout(this);
  layoutBox->addWidget(tabs_);
  showState();
  setFixedSize(sizeHint());
}

// Creates every widget of the page, even those the picture does not need, so that showState() and
// the handlers can run over the arrays without null checks. Captions, ticks and most enabled
// states are left to showState().
QWidget* Sstab::buildGeneralPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  imgsymbolsel_ = new QLabel(page);
  imgsymbolsel_->setPixmap(pictureOf(state_.picture, kPictureSize));
  grid->addWidget(imgsymbolsel_, 0, 0, 3, 1);

  chkgeneral_[0] = new QCheckBox(QStringLiteral("Picture is a Scatter"), page);
  optgeneral_[0] = new gui::OptionButton(QStringLiteral("Any position pays"), page);
  optgeneral_[1] = new gui::OptionButton(page);
  chkgeneral_[1] = new QCheckBox(page);
  chkgeneral_[2] = new QCheckBox(page);
  // The group makes the two options exclusive. Choosing one toggles both, so the handler acts only
  // on the one switched on.
  auto* options = new QButtonGroup(page);
  options->addButton(optgeneral_[0], 0);
  options->addButton(optgeneral_[1], 1);
  auto* payColumn = new QVBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(chkgeneral_[0]), static_cast<QWidget*>(optgeneral_[0]),
                     static_cast<QWidget*>(optgeneral_[1]), static_cast<QWidget*>(chkgeneral_[1]),
                     static_cast<QWidget*>(chkgeneral_[2])}) {
    payColumn->addWidget(w);
  }
  grid->addLayout(payColumn, 0, 1, 3, 1);
  connect(chkgeneral_[0], &QCheckBox::toggled, this, &Sstab::scatterBoxClicked);
  for (int box : {1, 2}) connect(chkgeneral_[box], &QCheckBox::toggled, this, [this, box](bool t) { payBoxClicked(box, t); });
  for (int option : {0, 1}) connect(optgeneral_[option], &QRadioButton::toggled, this, [this, option](bool on) {
    if (on) optionClicked(option);
  });

  auto* prizes = new QGridLayout;
  const QFont multiplies(QStringLiteral("Times New Roman"), 18, QFont::Bold);
  const QFont prizeFont(QStringLiteral("Times New Roman"), 14, QFont::Bold);
  // Row 0 is five of a kind and row 4 one of a kind, the same order as the prize columns counted
  // from fiveOfAKindColumn.
  for (int row = 0; row < 5; ++row) {
    labmultiplies_[row] = new QLabel(QStringLiteral("X %1 =").arg(5 - row), page);
    labmultiplies_[row]->setFont(multiplies);
    imgthumbprice_[row] = new QLabel(page);
    imgthumbprice_[row]->setPixmap(pictureOf(state_.picture, kThumbnailSize));
    prizeArrows_[row] = new gui::SpinArrows(page);
    lblprize_[row] = new QLabel(page);
    lblprize_[row]->setFont(prizeFont);
    lblprize_[row]->setTextFormat(Qt::PlainText);
    lblprize_[row]->setMinimumWidth(60);
    prizes->addWidget(labmultiplies_[row], row, 0);
    prizes->addWidget(imgthumbprice_[row], row, 1);
    prizes->addWidget(prizeArrows_[row], row, 2);
    prizes->addWidget(lblprize_[row], row, 3);
    connect(prizeArrows_[row], &gui::SpinArrows::up, this,
            [this, row] { gui::RunCommand(this, [this, row] { prizeArrow(row, true); }); });
    connect(prizeArrows_[row], &gui::SpinArrows::down, this,
            [this, row] { gui::RunCommand(this, [this, row] { prizeArrow(row, false); }); });
  }
  prizes->setColumnStretch(3, 1);  // the values take the spare width, the arrows stay by the pictures
  grid->addLayout(prizes, 0, 2, 3, 1);
  grid->setColumnStretch(2, 1);

  auto* thumbs = new QGridLayout;
  for (int i = 0; i < kMaxPictures; ++i) {
    thumbs_[i] = new QToolButton(page);
    thumbs_[i]->setIconSize(QSize(kThumbnailSize, kThumbnailSize));
    markers_[i] = new QLabel(page);
    // A picture cannot be picked as its own substitute, so its button is hidden, though its marker
    // is still shown.
    const bool shown = i + 1 <= state_.pictureCount() && i + 1 != state_.picture;
    if (i + 1 <= state_.pictureCount()) thumbs_[i]->setIcon(pictureOf(i + 1, kThumbnailSize));
    thumbs_[i]->setVisible(shown);
    markers_[i]->setVisible(i + 1 <= state_.pictureCount());
    // Seven to a line, each line of buttons with its markers below: index 9 puts its button in row
    // 2, column 2 and its marker in row 3.
    thumbs->addWidget(thumbs_[i], (i / 7) * 2, i % 7);
    thumbs->addWidget(markers_[i], (i / 7) * 2 + 1, i % 7, Qt::AlignHCenter);
    connect(thumbs_[i], &QToolButton::clicked, this,
            [this, i] { gui::RunCommand(this, [this, i] { thumbnailClicked(i); }); });
  }
  grid->addLayout(thumbs, 3, 0, 1, 3);

  auto* reels = new QHBoxLayout;
  for (int r = 0; r < kReels; ++r) {
    chkreels_[r] = new QCheckBox(QStringLiteral("reel%1").arg(r + 1), page);
    reels->addWidget(chkreels_[r]);
    connect(chkreels_[r], &QCheckBox::toggled, this, [this, r](bool t) { reelBoxClicked(r, t); });
  }
  grid->addLayout(reels, 4, 0, 1, 2);

  cmdok_ = new QPushButton(QStringLiteral("&Accept"), page);
  cmdok_->setDefault(true);
  cmdok_->setAutoDefault(true);
  connect(cmdok_, &QPushButton::clicked, this, [this] { gui::RunCommand(this, [this] { acceptClicked(); }); });
  grid->addWidget(cmdok_, 4, 2);
  return page;
}

// Redraws the whole window from the game definition and state_. Every handler ends here, whether
// its change was taken or refused, so the widgets hold no state of their own that could drift from
// the definition.
void Sstab::showState() {
  showing_ = true;
  const GameDefinition& def = game();
  const int p = state_.picture;
  const PayOptionLayout layout = PayOptionsFor(def, p);
  chkgeneral_[0]->setChecked(layout.scatterChecked);
  chkgeneral_[0]->setEnabled(state_.payBoxEnabled[0]);
  optgeneral_[1]->setText(layout.positionalCaption);
  optgeneral_[1]->setVisible(!layout.positionalCaption.isEmpty());
  optgeneral_[1]->setEnabled(state_.positionalOptionEnabled);
  (layout.positionalChosen ? optgeneral_[1] : optgeneral_[0])->setChecked(true);
  // Entry 0 is a filler, so that box numbers 1 and 2 index the arrays directly.
  const QString captions[] = {QString(), layout.box1Caption, layout.box2Caption};
  const bool checks[] = {false, layout.box1Checked, layout.box2Checked};
  for (int box : {1, 2}) {
    chkgeneral_[box]->setText(captions[box]);
    chkgeneral_[box]->setVisible(!captions[box].isEmpty());
    // Box 1 of a four-reel picture counts only while its positional rule is chosen.
    chkgeneral_[box]->setChecked(def.prizeTable[p][presenceClassColumn] == 0 ? def.prizeTable[p][box + 2] == 1
                                                                             : checks[box]);
    chkgeneral_[box]->setEnabled(state_.payBoxEnabled[box]);
  }
  for (int row = 0; row < 5; ++row) {
    lblprize_[row]->setText(QString::number(def.prizeTable[p][fiveOfAKindColumn + row]));
    for (QWidget* w : {static_cast<QWidget*>(labmultiplies_[row]), static_cast<QWidget*>(imgthumbprice_[row]),
                       static_cast<QWidget*>(lblprize_[row])}) {
      w->setEnabled(state_.prizeRowEnabled[row]);
    }
    // The arrows need more than the row: for a scatter the row for five can be readable while its
    // box is off, because that prize follows from a lower one.
    prizeArrows_[row]->setEnabled(state_.prizeRowEnabled[row] && state_.prizeBoxEnabled[row]);
  }
  // Picture numbers start at 1, the markers at 0.
  for (int g = 1; g <= state_.pictureCount(); ++g) {
    markers_[g - 1]->setPixmap(markerPixmap(def.substitutesFor[p][g] == kTrue));
  }
  for (int r = 0; r < kReels; ++r) {
    chkreels_[r]->setEnabled(state_.reelBoxEnabled[r]);
    chkreels_[r]->setChecked(def.substituteReels[p][r + 1] == kTrue);
  }
  for (int tab = 0; tab < 4; ++tab) tabs_->setTabEnabled(tab, state_.tabEnabled[tab]);
  showFeaturePages();
  // Cleared only after the last widget is set; any earlier, and the remaining setChecked calls
  // would count as clicks.
  showing_ = false;
}

// Prizes, places and boxes may all change with this tick, so the window is redrawn as a whole.
// Unticking also removes the refusals left on the thumbnails.
void Sstab::scatterBoxClicked(bool ticked) {
  if (showing_) return;
  optgeneral_[0]->setToolTip({});
  SetPictureScatter(state_, game(), ticked);
  if (!ticked) {
    for (QToolButton* thumb : thumbs_) thumb->setToolTip({});
  }
  showState();
}

// Box 1 of a scatter is its right-to-left rule and goes to the scatter code; every other case goes
// to the general pay rules. Either may return a refusal, which becomes the box's tooltip while
// showState() puts the tick back.
void Sstab::payBoxClicked(int box, bool ticked) {
  if (showing_) return;
  optgeneral_[0]->setToolTip({});
  const GameDefinition& def = game();
  const bool scatter = def.prizeTable[state_.picture][scatterColumn] == 1;
  const QString refusal = scatter && box == 1 ? SetScatterRightToLeft(state_, game(), ticked)
                                              : SetPayRuleBox(state_, game(), box, ticked);
  if (!refusal.isEmpty()) chkgeneral_[box]->setToolTip(refusal);
  showState();
}

// Tooltips carry the refusals of earlier clicks, so they are cleared before the new choice is
// tried. A refusal then lands on the option that was clicked, and the redraw selects the old one
// again.
void Sstab::optionClicked(int option) {
  if (showing_) return;
  for (QWidget* w : {static_cast<QWidget*>(chkgeneral_[0]), static_cast<QWidget*>(chkgeneral_[1]),
                     static_cast<QWidget*>(optgeneral_[0]), static_cast<QWidget*>(optgeneral_[1])}) {
    w->setToolTip({});
  }
  const QString refusal = ChoosePayPosition(state_, game(), option == 1);
  if (!refusal.isEmpty()) optgeneral_[option]->setToolTip(refusal);
  showState();
}

// Row 0 steps the prize for five of a kind. A refused step leaves the table alone, and the redraw
// then shows the same number.
void Sstab::prizeArrow(int row, bool up) {
  if (showing_) return;
  if (!up) chkgeneral_[1]->setToolTip({});
  StepPrize(state_, game(), fiveOfAKindColumn + row, up);
  showState();
}

// index counts from 0, the rules take picture numbers from 1. A refusal is put on the clicked
// thumbnail and removed when a later click switches that substitute on; switching one off leaves
// the thumbnail's tooltip as it is.
void Sstab::thumbnailClicked(int index) {
  if (showing_) return;
  for (QWidget* w : {static_cast<QWidget*>(chkgeneral_[0]), static_cast<QWidget*>(optgeneral_[0]),
                     static_cast<QWidget*>(chkgeneral_[1]), static_cast<QWidget*>(optgeneral_[1])}) {
    w->setToolTip({});
  }
  const SubstituteClick click = PickSubstitute(state_, game(), index + 1);
  if (!click.refusal.isEmpty()) thumbs_[index]->setToolTip(click.refusal);
  else if (click.switchedOn) thumbs_[index]->setToolTip({});
  showState();
}

// Reel 0 of the row is reel 1 to the rules. If the tick is not accepted, the redraw takes it back
// from substituteReels.
void Sstab::reelBoxClicked(int index, bool ticked) {
  if (showing_) return;
  SetSubstituteReel(state_, game(), index + 1, ticked);
  showState();
}

void Sstab::acceptClicked() {
  // Read once at the start, because showGeneralPage() below changes the page shown.
  const int shown = shownTab_;
  const AcceptResult result = AcceptFromPage(state_, game(), shown);
  if (shown != GeneralTab) showGeneralPage();
  // The window stays open on the General page, with the button itself asking for the Spin(2) page
  // to be looked at.
  if (result == AcceptResult::VerifyFreeSpins) {
    cmdok_->setText(QStringLiteral("Spin(2) settings?"));
    cmdok_->setToolTip(QStringLiteral("Please click Spin(2) tab to verify your settings"));
    return;
  }
  // Hidden and deleted rather than closed: closing a dialog would reject it,
  // which here means accepting again.
  hide();
  // Deleted later, because this code still runs inside a call on the window; deleting it here
  // would leave the rest running on a dead object.
  deleteLater();
  openWindow(FlowWindow::GameTypePanel);
}

// Esc and Enter are Accept's keys: they act only while Accept may be pressed.
void Sstab::reject() {
  // Whether Accept is enabled is asked inside the command, so the answer is that of the moment it
  // runs.
  gui::RunCommand(this, [this] {
    if (cmdok_->isEnabled()) acceptClicked();
  });
}

void Sstab::keyPressEvent(QKeyEvent* event) {
  // Enter accepts from every page, not only from the one holding the button.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // A key held down accepts once.
    if (gui::IsKeyRepeat(*event)) return;
    gui::RunCommand(this, [this] {
      if (cmdok_->isEnabled()) acceptClicked();
    });
    // The event must not reach QDialog, which would press the default button for the same key and
    // accept twice.
    return;
  }
  QDialog::keyPressEvent(event);
}

// Null while no window exists, so callers have to test it.
Sstab* sstabForm() { return sstabReference().data(); }

// One window at a time: if it still exists it is shown and brought to the front with the picture
// it was opened for, and both arguments go unused. A new one is centred and placed over the given
// window first.
Sstab& ShowPictureProperties(int picture, QWidget* over) {
  QPointer<Sstab>& reference = sstabReference();
  if (!reference) {
    // Created without a parent, as the window deletes itself when it is done; the reference only
    // watches it and does not own it.
    reference = new Sstab(picture);
    CenterForm(*reference, false, false);
    gui::StandOver(*reference, over);
  }
  reference->show();
  gui::BringToFront(*reference);
  return *reference;
}

}  // namespace tavlero
