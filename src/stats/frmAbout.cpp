/*
 * Runs the statistics page from its creation to its deletion. The constructor creates the widgets,
 * lays them out and loads the figures; texts and colours go first into the labels_ models and
 * reach the QLabels through showLabels. Button clicks arrive at cmdfrmabout_Click and combo
 * choices at Betsummary_Click, and both lead to listStrategies, which works from strategies_ and
 * valueOfGame_. The bet total combo stays disabled until generateNow has had a successful listing.
 * aboutReference holds the one current page; leaving it unloads it first and then emits pageLeft.
 */
#include "stats/frmAbout.h"

#include "app/ProgramVersion.h"
#include "app/WindowServices.h"
#include "platform/CRegistry.h"
#include "platform/Clock.h"
#include "platform/gui/Colours.h"
#include "platform/HelpTopics.h"
#include "platform/gui/CommandTurn.h"
#include "platform/gui/KeyRepeats.h"
#include "platform/gui/HelpKey.h"
#include "platform/gui/windowrules/WindowKeeper.h"
#include "stats/DecimalFigures.h"
#include "stats/InformationViews.h"
#include "stats/SystemInformation.h"
#include "stats/Zhidden.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTimeZone>
#include <QVBoxLayout>

namespace tavlero::stats {
namespace {

const QString kProgramTitle = QStringLiteral("Tavlero");
const QString kGenerateNow = QStringLiteral("&Generate now");
const QString kResetNow = QStringLiteral("&Reset Stats Now");
// This caption and the next also serve as the state of the reset button: resetClick compares the
// button's text with them to decide what a click does.
const QString kSure = QStringLiteral("Sure?");
const QString kDone = QStringLiteral("Done");

// The QPointer turns null by itself when the page is destroyed in another way than
// unloadAboutForm, for instance by a close, which deletes it through WA_DeleteOnClose.
QPointer<frmAbout>& aboutReference() {
  static QPointer<frmAbout> reference;
  return reference;
}

// handlersEnabled is 0 while a button's action or a listing runs, and -1
// again afterwards on every path.
class HandlersBusy {
 public:
  HandlersBusy() { play().handlersEnabled = kFalse; }
  ~HandlersBusy() { play().handlersEnabled = kTrue; }
  HandlersBusy(const HandlersBusy&) = delete;
  HandlersBusy& operator=(const HandlersBusy&) = delete;
};

// Qt keeps override cursors on a stack, so each set needs its restore; the destructor gives it on
// early returns and exceptions too.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// Captions of the page are written with "&&" for one "&"; labels show text as it is.
QString shownText(const QString& text) {
  QString shown = text;
  shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
  return shown;
}

// The base must be sized in points: Qt reports -1 as the point size of a font set in pixels. A 10
// point base with factor 1.5 gives 15 points.
QFont scaledFont(const QFont& base, double factor, bool bold) {
  QFont font = base;
  font.setPointSizeF(base.pointSizeF() * factor);
  font.setBold(bold);
  return font;
}

}  // namespace

// The order matters: buildLayout places widgets that buildControls made, and Form_Load fills them,
// measures the finished page and shows it.
frmAbout::frmAbout() : QFrame(nullptr, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmAbout"));
  gui::addHelpKey(*this, [] { return helpStatisticsPage; });
  setAttribute(Qt::WA_DeleteOnClose);
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setLineWidth(2);
  // A dark page, so the cyan and orange change amounts stand out.
  QPalette page = palette();
  page.setColor(QPalette::Window, QColor(0x1c, 0x26, 0x38));
  page.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
  setPalette(page);
  setAutoFillBackground(true);
  buildControls();
  buildLayout();
  Form_Load();
}

void frmAbout::buildControls() {
  const std::array<QString, 6> captions = {kGenerateNow,
                                           QStringLiteral("&Back to Game"),
                                           QStringLiteral("&Device Info ..."),
                                           QStringLiteral("&Sysinfo ..."),
                                           kResetNow,
                                           QStringLiteral("&Hall_of_Fame")};
  for (int i = 0; i < 6; ++i) {
    auto* button = new QPushButton(captions[i], this);
    button->setObjectName(QStringLiteral("cmdfrmabout_%1").arg(i));
    // The index is captured by value, since the loop variable is gone when the click comes.
    connect(button, &QPushButton::clicked, this, [this, i] { gui::RunCommand(this, [this, i] { cmdfrmabout_Click(i); }); });
    cmdfrmabout_[i] = button;
  }
  cmdfrmabout_[0]->setToolTip(QStringLiteral("This can take some time!"));
  for (int i = 0; i < 3; ++i) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(QStringLiteral("Betsummary_%1").arg(i));
    combo->setEnabled(false);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(i == 2 ? 5 : 26);
    combo->installEventFilter(this);
    // Qt emits activated only for a choice by the user, so filling the combos or setting their
    // index from code does not start a new listing.
    connect(combo, &QComboBox::activated, this, [this, i] { gui::RunCommand(this, [this, i] { Betsummary_Click(i); }); });
    Betsummary_[i] = combo;
  }
  for (int i = 0; i < kStatisticsLabelCount; ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("lblstats_%1").arg(i));
    label->setTextFormat(Qt::PlainText);
    QSizePolicy policy = label->sizePolicy();
    policy.setRetainSizeWhenHidden(true);  // a hidden figure keeps its place in the page
    label->setSizePolicy(policy);
    lblstats_[i] = label;
  }
  const QFont base = font();
  lblstats_[5]->setFont(scaledFont(base, 1.5, true));
  lblstats_[4]->setFont(scaledFont(base, 1.2, true));
  lblstats_[3]->setFont(scaledFont(base, 1.0, true));
  lblstats_[9]->setFont(scaledFont(base, 1.6, true));
  lblstats_[10]->setFont(scaledFont(base, 1.6, true));
  lblstats_[7]->setWordWrap(true);
  for (int i = 0; i < 4; ++i) {
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1_%1").arg(i));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(i % 2 == 0 ? QFrame::Sunken : QFrame::Plain);
    Line1_[i] = line;
  }
  // Index 0 stays null, so statisticsFrame may only be called with frames 1 to 3.
  for (int i = 1; i <= 3; ++i) {
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("fraabout_%1").arg(i));
    frame->setFrameShape(QFrame::StyledPanel);
    fraabout_[i] = frame;
  }
}

// The closing stretch keeps the labels to the left. Widgets that a caller adds afterwards land
// behind it, at the right edge, as addStrategies does with the bet total combo and the generate
// button. The layout has no parent until the caller adds it to another one.
QHBoxLayout* frmAbout::labelRow(std::initializer_list<int> indexes) {
  auto* layout = new QHBoxLayout;
  for (int i : indexes) layout->addWidget(lblstats_[i]);
  layout->addStretch();
  return layout;
}

// A frame of statistics rows: the row title, then "Largest prize" and its seven neighbours.
QFrame* frmAbout::statisticsFrame(int frame, std::initializer_list<std::pair<int, int>> titlesAndBases) {
  auto* grid = new QGridLayout(fraabout_[frame]);
  grid->setContentsMargins(6, 2, 6, 2);
  grid->setVerticalSpacing(1);
  int r = 0;
  for (auto [title, base] : titlesAndBases) {
    grid->addWidget(lblstats_[title], r, 0);
    // The base is the label in the second figure column, so a row starts one label earlier: the
    // pair {18, 22} puts title 18 in column 0 and labels 21 to 28 in columns 1 to 8. Adding them
    // also makes them children of the frame.
    for (int c = 0; c < 8; ++c) grid->addWidget(lblstats_[base - 1 + c], r, c + 1);
    ++r;
  }
  grid->setColumnMinimumWidth(0, 110);
  grid->setColumnStretch(8, 1);
  return fraabout_[frame];
}

void frmAbout::buildLayout() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(14, 10, 14, 10);
  root->setSpacing(3);
  addHeader(*root);
  root->addWidget(Line1_[0]);
  root->addWidget(Line1_[1]);
  addStatistics(*root);
  root->addWidget(Line1_[2]);
  root->addWidget(Line1_[3]);
  addStrategies(*root);
  auto* footer = new QHBoxLayout;
  for (int i : {1, 2, 3}) footer->addWidget(cmdfrmabout_[i]);
  footer->addStretch();
  footer->addWidget(lblstats_[14]);
  footer->addWidget(lblstats_[125]);
  footer->addWidget(cmdfrmabout_[4]);
  root->addSpacing(4);
  root->addLayout(footer);
}

void frmAbout::addHeader(QVBoxLayout& root) {
  auto* header = new QGridLayout;
  header->addWidget(lblstats_[5], 0, 0);
  header->addWidget(lblstats_[6], 1, 0);
  header->addWidget(lblstats_[7], 2, 0, 1, 3);
  header->addWidget(lblstats_[123], 0, 1, Qt::AlignRight);
  header->addWidget(lblstats_[124], 1, 1, Qt::AlignRight);
  header->addWidget(cmdfrmabout_[5], 0, 2, 2, 1, Qt::AlignVCenter);
  header->setColumnStretch(0, 1);
  root.addLayout(header);
}

void frmAbout::addStatistics(QVBoxLayout& root) {
  auto* value = new QHBoxLayout;
  value->addWidget(lblstats_[4]);
  value->addStretch();
  for (int i : {12, 10}) value->addWidget(lblstats_[i]);
  value->addSpacing(24);
  for (int i : {13, 11}) value->addWidget(lblstats_[i]);
  root.addLayout(value);

  root.addLayout(labelRow({15, 16, 17}));
  root.addWidget(statisticsFrame(1, {{18, 22}, {19, 30}, {20, 38}}));
  root.addLayout(labelRow({45, 46, 47, 48, 49}));
  root.addWidget(statisticsFrame(2, {{50, 54}, {51, 62}, {52, 70}}));
  root.addLayout(labelRow({77, 78, 79, 80}));
  root.addWidget(statisticsFrame(3, {{81, 84}, {82, 92}}));

  auto* counts = new QGridLayout;
  counts->setVerticalSpacing(1);
  const int pairs[6][2] = {{99, 100}, {101, 102}, {103, 104}, {105, 106}, {107, 108}, {109, 110}};
  // Fills two blocks of three rows, each pair taking a title column and a figure column. For p = 4
  // the row is 4 % 3 = 1 and the columns are 2 and 3, which hold labels 107 and 108.
  for (int p = 0; p < 6; ++p) {
    counts->addWidget(lblstats_[pairs[p][0]], p % 3, (p / 3) * 2);
    counts->addWidget(lblstats_[pairs[p][1]], p % 3, (p / 3) * 2 + 1);
  }
  counts->setColumnStretch(1, 1);
  counts->setColumnStretch(3, 1);
  root.addLayout(counts);
  root.addLayout(labelRow({111, 112, 113, 114}));
  root.addLayout(labelRow({115, 116, 117, 118, 119, 120, 121, 122}));
}

void frmAbout::addStrategies(QVBoxLayout& root) {
  auto* head = labelRow({3});
  head->addWidget(lblstats_[2]);
  head->addWidget(Betsummary_[2]);
  root.addLayout(head);
  auto* lists = new QHBoxLayout;
  lists->addWidget(lblstats_[0]);
  lists->addWidget(Betsummary_[0], 1);
  lists->addSpacing(12);
  lists->addWidget(lblstats_[1]);
  lists->addWidget(Betsummary_[1], 1);
  root.addLayout(lists);
  auto* moneyBack = labelRow({8, 9});
  moneyBack->addWidget(cmdfrmabout_[0]);
  root.addLayout(moneyBack);
}

void frmAbout::Form_Load() {
  // Only one information window can be loaded, and a second is refused. The one left from before
  // has to go, or the views opened from this page could not load.
  unloadZhidden();
  const SettingsArray& settings = game().gameSettings;
  exitScreen_ = settings[slot::screenFlowState] == -2;
  // The copy is taken before fillStatistics runs, because from then on pageSettings hands it out
  // in place of the game's own settings.
  if (exitScreen_) exitSettings_ = settings;
  // Replaces all the label models, so it must come before any text or visibility is set in them.
  labels_ = StatisticsCaptions();
  const QDateTime now = currentDateTime();
  const QLocale locale = QLocale::system();
  const QString separator = storeState().decimalSeparator;
  labels_[123].text = locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                      locale.toString(now.time(), QLocale::ShortFormat);
  labels_[124].text = TimeZoneText(QTimeZone::systemTimeZone(), now, separator);
  // Without money-back spins in the design there are no strategies to generate, and since the
  // combos are enabled only by generateNow they stay disabled as well.
  if (settings[slot::moneyBackSpins] == 0) cmdfrmabout_[0]->setEnabled(false);
  // Must precede fillStatistics, which passes the page figures read here on to the statistics.
  showValueOfGame();
  fillStatistics(false);
  if (exitScreen_) {
    // A reset here would work on the exit copy and not on the game's settings.
    cmdfrmabout_[4]->setEnabled(false);
    cmdfrmabout_[1]->setText(QStringLiteral("Quit Game"));
  }
  // The views of the information window come with the window itself.
  cmdfrmabout_[2]->setEnabled(InformationViewAvailable(InformationView::DeviceReport));
  cmdfrmabout_[5]->setEnabled(InformationViewAvailable(InformationView::HallOfFame));
  setWindowTitle(QStringLiteral("About ") + kProgramTitle);
  labels_[6].text = ProgramVersionCaption();
  labels_[5].text = kProgramTitle;
  // fillStatistics has already shown the labels once, but the title and version were set after
  // that and need this second pass.
  showLabels();
  // Measured only now that the texts are in place; hidden labels keep their room, so a figure that
  // is not shown does not shrink the page.
  adjustSize();
  setFixedSize(size());
  CenterForm(*this, false, false);
  show();
  LockFormSize(*this);
  cmdfrmabout_[1]->setFocus();
}

// Reads the figures into valueOfGame_, where later steps take them from, and sets only the label
// models; the widgets change at the next showLabels. With no known value, labels 9, 10 and 11 are
// hidden and their texts left alone.
void frmAbout::showValueOfGame() {
  valueOfGame_ = ReadValueOfGame(game().gameSettings, storeState().decimalSeparator);
  if (!valueOfGame_.known) {
    for (int i : {9, 10, 11}) labels_[i].visible = false;
    return;
  }
  labels_[10].text = valueOfGame_.vogText;
  labels_[11].text = valueOfGame_.noPrizeText;
  if (valueOfGame_.moneyBackShown)
    labels_[9].text = valueOfGame_.moneyBackText;
  else
    labels_[9].visible = false;
}

void frmAbout::fillStatistics(bool reset) {
  const StatisticsPageValues page{valueOfGame_.pageVog, valueOfGame_.pageMoneyBackVog,
                                  storeState().decimalSeparator};
  SettingsArray& settings = pageSettings();
  const StatisticsFillResult result = FillStatistics(reset, settings, page, labels_);
  // The button is only ever disabled here, never enabled again, so a refusal lasts as long as the
  // page. The caption set below makes resetClick ignore further clicks.
  if (!result.resetAllowed) cmdfrmabout_[4]->setEnabled(false);
  if (result.resetDone) cmdfrmabout_[4]->setText(kDone);
  showLabels();
}

// The answer depends on exitScreen_, so it is right only after Form_Load has set that flag and
// filled the copy.
SettingsArray& frmAbout::pageSettings() { return exitScreen_ ? exitSettings_ : game().gameSettings; }

void frmAbout::showLabels() {
  for (int i = 0; i < kStatisticsLabelCount; ++i) {
    const StatisticsLabel& model = labels_[i];
    QLabel* label = lblstats_[i];
    label->setText(shownText(model.text));
    label->setToolTip(model.toolTip);
    // The empty style sheet matters: it takes away a colour set by an earlier fill, so the label
    // returns to the page's palette.
    label->setStyleSheet(model.colour == kPageTextColour
                             ? QString()
                             : QStringLiteral("color: %1;").arg(gui::styleColour(model.colour)));
    label->setVisible(model.visible);
  }
}

void frmAbout::cmdfrmabout_Click(int index) {
  // Qt blocks clicks on a disabled button, but this method is public and can be called directly,
  // so the state is checked here too.
  if (!cmdfrmabout_[index]->isEnabled()) return;
  HandlersBusy busy;
  switch (index) {
    case 0: generateNow(); break;
    case 1: leavePage(); break;
    case 2: OpenInformationView(InformationView::DeviceReport, this); break;
    case 3: LaunchSystemInformation(); break;
    case 4: resetClick(); break;
    case 5: OpenInformationView(InformationView::HallOfFame, this); break;
    default: break;
  }
}

// A reset takes two clicks. The first turns the caption into "Sure?", the second runs
// fillStatistics(true), and once that reports the reset as done the caption is "Done" and more
// clicks do nothing. If it is not reported as done, the caption stays "Sure?" and the next click
// tries again.
void frmAbout::resetClick() {
  QPushButton* reset = cmdfrmabout_[4];
  if (reset->text() == kDone) return;
  if (reset->text() == kSure)
    fillStatistics(true);
  else
    reset->setText(kSure);
}

void frmAbout::generateNow() {
  QPushButton* generate = cmdfrmabout_[0];
  generate->setText(QStringLiteral("Processing ...."));
  // Painted at once, because the listing below keeps the event loop from running and the new
  // caption would otherwise appear only after the work.
  generate->repaint();
  SettingsArray& settings = pageSettings();
  strategies_.LoadBetTotals(settings);
  // A figure of 0 counts as not yet determined and is read from the settings; the result stays in
  // valueOfGame_ for later listings by bet total.
  if (valueOfGame_.pageVog == 0) valueOfGame_.pageVog = DecimalSettingValue(slot::returnWhole, settings);
  if (valueOfGame_.pageNoPrizeChance == 0)
    valueOfGame_.pageNoPrizeChance = DecimalSettingValue(slot::noPrizeChanceWhole, settings);
  // Filled and set to its first entry before the listing, since listStrategies reads the chosen
  // text from this combo.
  QComboBox* totals = Betsummary_[2];
  totals->clear();
  totals->addItems(strategies_.BetTotalChoices());
  totals->setCurrentIndex(0);
  if (listStrategies(strategies_.firstTotal(), strategies_.lastTotal())) {
    for (QComboBox* combo : Betsummary_) combo->setEnabled(true);
    Betsummary_[2]->setToolTip(QStringLiteral("Select a bet total. Reselecting \"ANY\" can take some time to process!"));
    Betsummary_[0]->setToolTip(QStringLiteral("View all possible combinations using bet total, above"));
    Betsummary_[1]->setToolTip(QStringLiteral("View optimal strategy(s) using bet total, above"));
    generate->setText(kGenerateNow);
  } else {
    generate->setText(QStringLiteral("Unavailable"));
  }
  // Strategies are generated once per opening; the bet total combo lists them again.
  generate->setEnabled(false);
}

// Lists the strategies for bet totals from firstTotal to lastTotal and refills both result combos.
// The bet total combo's text, not the range, tells the listing whether "any" was chosen, so the
// two must agree. Returns what the listing reports, which generateNow uses to decide whether the
// combos become usable.
bool frmAbout::listStrategies(int firstTotal, int lastTotal) {
  BusyCursor cursor;
  HandlersBusy busy;
  const bool anySelected = Betsummary_[2]->currentText() == kAnyBetTotal;
  const bool listed = strategies_.List(firstTotal, lastTotal, anySelected, valueOfGame_.pageVog,
                                       valueOfGame_.pageNoPrizeChance, pageSettings(),
                                       storeState().decimalSeparator);
  Betsummary_[0]->clear();
  Betsummary_[1]->clear();
  if (strategies_.notPossible()) Betsummary_[0]->addItem(QStringLiteral("Not possible"));
  Betsummary_[0]->addItems(strategies_.possible());
  Betsummary_[1]->addItems(strategies_.optimal());
  if (const auto& figure = strategies_.moneyBackFigure()) {
    // Written to the model and the widget: the widget shows it now, and the model keeps a later
    // showLabels, as after a reset, from bringing the old figure back.
    labels_[9].text = *figure;
    lblstats_[9]->setText(*figure);
  }
  cmdfrmabout_[1]->setFocus();
  return listed;
}

// A single total is passed as both ends of the range: choosing "12" lists from 12 to 12, while the
// "any" entry spans the first to the last total.
void frmAbout::Betsummary_Click(int index) {
  if (index != 2) return;
  strategies_.LoadBetTotals(game().gameSettings);
  const QString text = Betsummary_[2]->currentText();
  if (text == kAnyBetTotal)
    listStrategies(strategies_.firstTotal(), strategies_.lastTotal());
  else
    listStrategies(text.toInt(), text.toInt());
}

void frmAbout::leavePage() {
  // The report and the Hall of Fame opened from the page close with it; the
  // game screen's own use of the window (its menu) stays.
  if (Zhidden* information = zhiddenForm()) {
    const int view = information->viewMode();
    if (view == static_cast<int>(InformationView::DeviceReport) || view == static_cast<int>(InformationView::HallOfFame))
      information->closeView();
  }
  // Read from the live setting and not from exitScreen_; -2 and anything below it mean that the
  // program is being left.
  const bool exit = game().gameSettings[slot::screenFlowState] <= -2;
  if (exit) appRegistry().CloseMutexhandle();
  // The page is only scheduled for deletion here, so this object still exists for the signal
  // below. Slots connected to it already find aboutForm() null and can load a new page.
  unloadAboutForm();
  emit pageLeft(exit);
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      // A key held down goes back once.
      if (!gui::IsKeyRepeat(*event)) gui::RunCommand(this, [this] { cmdfrmabout_[1]->click(); });
      return;
    default: QFrame::keyPressEvent(event);
  }
}

bool frmAbout::event(QEvent* event) {
  // An information window opened from the page stays in front of it.
  if (event->type() == QEvent::WindowActivate && play().hiddenFormMode != 0) {
    if (Zhidden* information = zhiddenForm()) {
      information->show();
      gui::BringToFront(*information);
    }
  }
  return QFrame::event(event);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
  // A combo reached from the keyboard drops its list down.
  if (event->type() == QEvent::FocusIn) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    auto* combo = qobject_cast<QComboBox*>(watched);
    if (combo && combo->isEnabled() &&
        (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason))
      combo->showPopup();
  }
  return QFrame::eventFilter(watched, event);
}

frmAbout* aboutForm() { return aboutReference().data(); }

// The reference is set only after the constructor has returned, so aboutForm() still gives nullptr
// while the page loads and shows itself.
frmAbout* loadAboutForm() {
  QPointer<frmAbout>& reference = aboutReference();
  if (reference) return nullptr;
  reference = new frmAbout;
  return reference.data();
}

void unloadAboutForm() {
  QPointer<frmAbout>& reference = aboutReference();
  if (!reference) return;
  frmAbout* page = reference.data();
  // Cleared before the deletion, so the page counts as unloaded at once although the object lives
  // on until the event loop deletes it. Deleting it directly would destroy it, and the button
  // clicked, in the middle of their own click handling.
  reference.clear();
  page->hide();
  page->deleteLater();
}

}  // namespace tavlero::stats
