/*
 * Builds the general options window and ties its controls to the current game's settings and
 * strings. Handlers store many choices at once, while the sound and midi file names wait in their
 * lists until accept() copies them. Controls sit in arrays, and their index links the build
 * functions, the signal connections and the switch statements, so a changed index must be changed
 * in all of them. The busy_ flag silences handlers while code fills controls. The defaults buttons
 * work through the state in defaults_, which ShowDefaultsButtons copies to the controls.
 */
#include "options/Genopts.h"

#include "app/MidiDevices.h"
#include "app/ScreenFlow.h"
#include "app/SoundAndMusic.h"
#include "app/SoundState.h"
#include "app/frmSplsh.h"
#include "app/WindowServices.h"
#include "options/OptionCombos.h"
#include "options/OptionPaths.h"
#include "options/OptionTextRule.h"
#include "options/QuotesFromTextFile.h"
#include "options/SampleSizeRule.h"
#include "platform/DialogService.h"
#include "platform/DiskVolumes.h"
#include "platform/MessageService.h"
#include "platform/ProgramPaths.h"
#include "platform/RandomSource.h"
#include "platform/SystemDesktop.h"
#include "platform/gui/Colours.h"
#include "platform/gui/CommandTurn.h"
#include "platform/gui/HelpKey.h"
#include "platform/gui/OptionButton.h"
#include "platform/gui/ScreenFit.h"
#include "platform/gui/StyledButton.h"
#include "platform/gui/Twips.h"
#include "platform/gui/windowrules/WindowKeeper.h"
#include "quotes/LoadQuotesDatabase.h"
#include "store/DatabaseAccess.h"
#include "store/DefaultProfiles.h"
#include "store/GameRecords.h"
#include "store/RandomSeed.h"
#include "store/SettingSlots.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tavlero::options {

namespace {

// The QPointer turns null by itself when the window is destroyed. As the window deletes itself on
// close, open() can then tell that it has to build a new one.
QPointer<Genopts>& reference() {
  static QPointer<Genopts> window;
  return window;
}

SettingsArray& settings() { return game().gameSettings; }
StringsArray& strings() { return game().gameStrings; }

// Sets a flag for the scope and restores it on every way out.
class BusyScope {
 public:
  explicit BusyScope(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
  ~BusyScope() { flag_ = old_; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool& flag_;
  // The earlier value is kept because scopes nest: a restore runs commandClicked,
  // LoadOptionsIntoControls and FillSystemSoundList inside one another. Resetting to false would
  // let the handlers act again as soon as the innermost scope ended.
  bool old_;
};

// Row i names the file in slot soundFiles + i, so the order here is the order of the slots. The
// file list beside it gets as many rows as this list has, and loading writes to each row without a
// null check, so there must be at least kWaveFileCount entries.
const QStringList kWaveEvents{"Spin",           "Change Bet",     "Money Back Win",
                              "Random Jackpot", "prizes 1 - 4",   "prizes  5 - 9",
                              "prizes 10 - 24", "prizes 25 - 49", "prizes 50 - 99",
                              "prizes 100 - 249", "prizes 250 - 999", "prizes 1000 -4999",
                              "prizes 5000 +"};
const QString kNoSoundDeviceCaption = QStringLiteral("No sound device was found: sound and music are off.");
// The same rule holds here for midiFiles and kMidiFileCount.
const QStringList kMidiEvents{"Intro Theme",  "prizes 25 - 99", "prizes 100 - 249",
                              "prizes 250 - 999", "prizes 1000 +", "Background 1",
                              "Background 2", "Background 3",   "Background 4",
                              "Background 5", "Background 6",   "Background 7"};

void setSample(QLabel* sample, int textBgr, int backBgr) {
  QString style = QStringLiteral("color: %1;").arg(gui::styleColour(textBgr));
  // A negative background means none is set. Callers pass -1 for samples that show text only, and
  // the wallpaper and title slots hold -1 while a bitmap is used.
  if (backBgr >= 0) style += QStringLiteral(" background-color: %1;").arg(gui::styleColour(backBgr));
  sample->setStyleSheet(style);
}

// Reads the free space at the moment of the call, so the number shown is as old as the last time
// the tooltip was set. 5242880 free bytes are shown as 5120k.
QString freeSpaceTooltip() {
  return QStringLiteral(
             "Space required :Allow for at least twice text file size. Free space : %1k")
      .arg(FreeBytesOn(storeState().dataDirPrefix) / 1024);
}

}  // namespace

Genopts::Genopts(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  // Closing destroys the window, so no choice may live only in its controls once accept() has run.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("Genopts"));
  setWindowTitle(QStringLiteral("General Options"));
  setFont(QFont(QStringLiteral("Times New Roman"), 8));
  auto* layout = new QVBoxLayout(this);
  // The tabs have to be built before anything is connected or loaded, because the build functions
  // fill the control arrays that the loops below use by index.
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("sstaboption"));
  tabs_->addTab(buildGeneralTab(), QStringLiteral("General"));
  tabs_->addTab(buildSoundTab(), QStringLiteral("Sound"));
  tabs_->addTab(buildTextTab(), QStringLiteral("Text"));
  tabs_->addTab(buildAppearanceTab(), QStringLiteral("Appearance"));
  layout->addWidget(tabs_);
  layout->addWidget(command(0, QStringLiteral("&Accept")), 0, Qt::AlignRight);
  cmd_[0]->setDefault(true);
  // "&Accept" is the only way out, so Enter and Esc press it.
  for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_Return),
                                 QKeySequence(Qt::Key_Enter)}) {
    auto* shortcut = new QShortcut(key, this);
    connect(shortcut, &QShortcut::activated, cmd_[0], &QPushButton::click);
  }
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) { tabChanged(tab); });

  // F1 opens the help topic of the tab shown.
  gui::addHelpKey(*this, [this] { return helpContext(); });

  // The interval doubles as the request to ToggleMidiTest: 18 ms means start the test, 1 ms means
  // stop it.
  midiPlay_ = new QTimer(this);
  midiPlay_->setInterval(18);
  connect(midiPlay_, &QTimer::timeout, this, [this] { ToggleMidiTest(); });

  for (int i = 0; i < 14; ++i) {
    if (i == 13) continue;
    // activated reports a choice by the user only, so setting a combo from code does not come back
    // here.
    connect(cmb_[i], qOverload<int>(&QComboBox::activated), this,
            [this, i] { gui::RunCommand(this, [this, i] { comboChosen(i); }); });
  }
  // The system sound combo also reports changes made by code. FillSystemSoundList therefore relies
  // on busy_ to keep comboChosen quiet while it refills the list.
  connect(cmb_[13], qOverload<int>(&QComboBox::currentIndexChanged), this,
          [this] { comboChosen(13); });
  for (int i = 0; i < 11; ++i) {
    if (chk_[i])
      connect(chk_[i], &QCheckBox::toggled, this, [this, i] { checkClicked(i); });
  }
  // textEdited is sent for typing but not for setText, so paths and captions filled in by code do
  // not pass through the text rule.
  for (int i = 0; i < kTextBoxCount; ++i)
    connect(text_[i], &QLineEdit::textEdited, this, [this, i] { textChanged(i); });
  for (int i = 0; i < 6; ++i)
    connect(opt_[i], &QRadioButton::toggled, this, [this, i](bool on) {
      // A change within a pair toggles two buttons, one off and one on; only the one switched on
      // is handled.
      if (on) optionClicked(i);
    });
  for (int i = 0; i < 4; ++i)
    connect(lst_[i], &QListWidget::itemClicked, this, [this, i] { gui::RunCommand(this, [this, i] { listClicked(i); }); });
  for (int i = 0; i < 36; ++i)
    if (cmd_[i])
      connect(cmd_[i], &QPushButton::clicked, this, [this, i] { gui::RunCommand(this, [this, i] { commandClicked(i); }); });
  // Runs after the connections are made, so checks, options and the system sound combo do send
  // signals here; the busy scope in the function is what stops them from storing anything.
  LoadOptionsIntoControls();
  busy_ = false;  // loaded: the handlers act from now on
  gui::fixSizeWithinScreen(*this, *tabs_);
  CenterForm(*this, false, false);
}

Genopts::~Genopts() = default;

// Keeps a single window: a second call only shows the existing one and brings it to the front,
// without reloading its controls.
Genopts* Genopts::open(QWidget* over) {
  QPointer<Genopts>& window = reference();
  if (!window) {
    window = new Genopts;
    gui::StandOver(*window, over);
  }
  window->show();
  gui::BringToFront(*window);
  return window;
}

Genopts* Genopts::instance() { return reference(); }

// The topics are 12 to 15 in the order in which the tabs were added, so moving a tab moves its
// help topic as well.
int Genopts::helpContext() const { return 12 + tabs_->currentIndex(); }

void Genopts::quotesLeftWithoutLibrary() {
  // Without the flag, unticking check 6 would run checkClicked, which clears the quotes directory
  // and the random order. Here only the controls change and the settings stay.
  BusyScope busy(busy_);
  chk_[6]->setChecked(false);
  for (QWidget* w : std::initializer_list<QWidget*>{chk_[7], chk_[9], cmd_[5], cmd_[35]}) w->setEnabled(false);
}

void openGeneralOptions(QWidget* panel) { Genopts::open(panel); }

// ---- building -------------------------------------------------------------

QPushButton* Genopts::command(int index, const QString& caption, const QString& tooltip) {
  // The index is the position in cmd_ and also the number that commandClicked switches on, so a
  // button needs a case there, or a place in the range that its default branch handles.
  auto* button = new QPushButton(caption, this);
  button->setObjectName(QStringLiteral("cmdgenopts_%1").arg(index));
  button->setToolTip(tooltip);
  // Leaves "&Accept" as the default button, which the constructor sets after this call.
  button->setAutoDefault(false);
  cmd_[index] = button;
  return button;
}

QLabel* Genopts::label(int index, const QString& text) {
  auto* l = new QLabel(text, this);
  l->setObjectName(QStringLiteral("labgenopts_%1").arg(index));
  // Keeps a text that holds markup characters from being rendered as rich text.
  l->setTextFormat(Qt::PlainText);
  lab_[index] = l;
  return l;
}

QComboBox* Genopts::combo(int index) {
  auto* c = new QComboBox(this);
  c->setObjectName(QStringLiteral("Cmbgenopts_%1").arg(index));
  // The entries come from comboEntries, and handlers use the row number as a value: in combo 8 the
  // row is the profile, in combo 9 the prize range.
  c->addItems(comboEntries(index));
  cmb_[index] = c;
  return c;
}

QCheckBox* Genopts::check(int index, const QString& caption) {
  auto* c = new QCheckBox(caption, this);
  c->setObjectName(QStringLiteral("chkgenopt_%1").arg(index));
  chk_[index] = c;
  return c;
}

QWidget* Genopts::buildGeneralTab() {
  auto* page = new QWidget;
  auto* g = new QGridLayout(page);
  // The last widget of a grid row carries row++. A widget added at the end of a row has to take
  // that increment over, or the following widgets slide into the wrong row.
  int row = 0;
  g->addWidget(check(0, QStringLiteral("Modify selection of random sequence when toggling bet "
                                       "quantity in the Game Screen")),
               row++, 0, 1, 4);
  chk_[0]->setToolTip(QStringLiteral("This doesn't affect the selection of paylines in a multiline game."));
  g->addWidget(check(1, QStringLiteral("Game is restarted with same random seed after leaving "
                                       "Profile Configuration")),
               row++, 0, 1, 4);
  g->addWidget(label(0, QStringLiteral("New random seed every")), row, 0);
  g->addWidget(combo(0), row, 1);
  g->addWidget(label(1, QString()), row, 2);
  g->addWidget(command(3, QStringLiteral("&New Random Seed Now")), row++, 3);
  g->addWidget(label(10, QStringLiteral("Free spin / game interval")), row, 0);
  g->addWidget(combo(5), row++, 1);
  const char* speeds[3][2] = {{"Spin reels up", "Percent of the time"},
                              {"Shorter spins", "Percent of the time"},
                              {"Faster spins", "Percent of the time"}};
  // One pass uses combo 1 + k and the labels 2 + 2k and 3 + 2k; for k = 1 these are combo 2 with
  // the labels 4 and 5.
  for (int k = 0; k < 3; ++k) {
    g->addWidget(label(2 + 2 * k, QString::fromLatin1(speeds[k][0])), row, 0);
    g->addWidget(combo(1 + k), row, 1);
    g->addWidget(label(3 + 2 * k, QString::fromLatin1(speeds[k][1])), row++, 2);
  }
  g->addWidget(combo(11), row, 1);
  g->addWidget(label(53, QString()), row++, 2);
  g->addWidget(label(38, QStringLiteral("Use ")), row, 0);
  g->addWidget(combo(8), row, 1);
  g->addWidget(label(39, QStringLiteral("Default profile on New Game Generation")), row++, 2, 1, 2);
  // The captions of these two buttons change with every click, so they start empty and
  // ShowDefaultsButtons fills them.
  g->addWidget(command(26, QString()), row, 0);
  g->addWidget(command(27, QString()), row++, 1);
  g->addWidget(label(8, QStringLiteral("Game Limits")), row, 0);
  g->addWidget(combo(4), row++, 1);
  g->addWidget(label(51, QStringLiteral("Calculate Return with Monte Carlo")), row, 0);
  g->addWidget(combo(10), row, 1);
  cmb_[10]->setToolTip(QStringLiteral(
      "Please refer to the Monte Carlo selection in Help (F1) before making selection"));
  g->addWidget(label(52, QString()), row++, 2, 1, 2);
  g->addWidget(check(2, QStringLiteral("Show About page on exit")), row++, 0, 1, 2);
  g->addWidget(command(4, QStringLiteral("&Change current Hall of Fame MDB directory ...")), row++, 0, 1, 3);
  return page;
}

QWidget* Genopts::buildSoundTab() {
  auto* page = new QWidget;
  auto* g = new QGridLayout(page);
  // Lists come in pairs, 0 with 1 for waves and 2 with 3 for midi: the even one names the events,
  // the odd one holds the files. listClicked finds the partner by flipping the lowest bit.
  auto list = [this](int index, const QStringList& rows) {
    auto* l = new QListWidget(this);
    l->setObjectName(QStringLiteral("Lstgenopts_%1").arg(index));
    l->addItems(rows);
    lst_[index] = l;
    return l;
  };
  auto box = [this](int index) {
    auto* t = new QLineEdit(this);
    t->setObjectName(QStringLiteral("gametextvars_%1").arg(index));
    text_[index] = t;
    return t;
  };
  g->addWidget(check(8, QStringLiteral("Enable Sound")), 0, 0);
  g->addWidget(check(9, QStringLiteral("Enable Thumbnail Sound")), 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Wave Files"), this), 1, 0);
  g->addWidget(list(0, kWaveEvents), 2, 0);
  // Created with blank rows, so that loading can set the text of an existing item and the rows
  // line up with the event names.
  g->addWidget(list(1, QStringList(kWaveEvents.size(), QString())), 2, 1, 1, 3);
  g->addWidget(box(9), 3, 0, 1, 4);
  g->addWidget(command(28, QStringLiteral("Test")), 4, 0);
  g->addWidget(command(29, QStringLiteral("Add")), 4, 1);
  g->addWidget(command(30, QStringLiteral("Clear"), QStringLiteral("Clears the selected entry")), 4, 2);
  g->addWidget(command(31, QStringLiteral("Browse ...")), 4, 3);
  g->addWidget(label(50, QStringLiteral("System")), 5, 0);
  // Built by hand rather than through combo(), as its entries are the sounds found on the system
  // and FillSystemSoundList adds them.
  auto* system = new QComboBox(this);
  system->setObjectName(QStringLiteral("Cmbgenopts_13"));
  system->setToolTip(QStringLiteral("Choose any system sound"));
  // Typing completes from the sound names in any case; typed text never
  // becomes an entry.
  system->setEditable(true);
  system->setInsertPolicy(QComboBox::NoInsert);
  system->completer()->setCaseSensitivity(Qt::CaseInsensitive);
  system->completer()->setCompletionMode(QCompleter::InlineCompletion);
  cmb_[13] = system;
  g->addWidget(system, 5, 1, 1, 2);
  g->addWidget(check(4, QStringLiteral("List only currently assigned System sounds")), 6, 0, 1, 4);
  g->addWidget(new QLabel(QStringLiteral("Midi Files"), this), 7, 0);
  g->addWidget(list(2, kMidiEvents), 8, 0);
  g->addWidget(list(3, QStringList(kMidiEvents.size(), QString())), 8, 1, 1, 3);
  g->addWidget(box(10), 9, 0, 1, 4);
  // A midi path changes through Browse, Clear or a click in the list. The wave box above stays
  // editable, and its text reaches the list through "Add".
  text_[10]->setReadOnly(true);
  g->addWidget(command(32, QStringLiteral("Test")), 10, 0);
  g->addWidget(command(33, QStringLiteral("Clear"), QStringLiteral("Clears the selected entry")), 10, 1);
  g->addWidget(command(34, QStringLiteral("Browse ...")), 10, 2);
  g->addWidget(check(5, QStringLiteral("Randomise playing order of background midi files")), 11, 0, 1, 4);
  g->addWidget(label(54, QString()), 12, 0);
  g->addWidget(combo(12), 12, 1);
  auto* noDevice = new QLabel(kNoSoundDeviceCaption, page);
  noDevice->setObjectName(QStringLiteral("lblnosounddevice"));
  // Decided once while the tab is built; loading the options again does not change it.
  noDevice->setVisible(soundState().noSoundDevice);
  g->addWidget(noDevice, 13, 0, 1, 4);
  return page;
}

QWidget* Genopts::buildTextTab() {
  auto* page = new QWidget;
  auto* g = new QGridLayout(page);
  struct Row {
    int box;
    int label;
    const char* caption;
  };
  // The rows stand in display order, not in index order. The box number is what textBoxSlot and
  // applyTextRule are given, so rows can be moved freely as long as the numbers stay with their
  // captions.
  const Row rows[] = {{3, 44, "Player Name"},       {0, 41, "Game title "},
                      {1, 42, "Spin button title"}, {2, 43, "Bet choice button title"},
                      {4, 49, "Welcome Message"},   {5, 40, "Spin Prompt"},
                      {6, 45, "Money Back Prize"},  {7, 46, "Random Jackpot Prize"}};
  int r = 0;
  for (const Row& row : rows) {
    g->addWidget(label(row.label, QString::fromLatin1(row.caption)), r, 0);
    auto* t = new QLineEdit(this);
    t->setObjectName(QStringLiteral("gametextvars_%1").arg(row.box));
    t->setFont(QFont(QStringLiteral("Times New Roman"), 9));
    text_[row.box] = t;
    g->addWidget(t, r++, 1);
  }
  g->addWidget(label(48, QStringLiteral("Prizes")), r, 0);
  g->addWidget(combo(9), r++, 1);
  g->addWidget(label(47, QStringLiteral("Winning caption is :")), r, 0);
  auto* caption = new QLineEdit(this);
  caption->setObjectName(QStringLiteral("gametextvars_8"));
  caption->setFont(QFont(QStringLiteral("Times New Roman"), 9));
  // Box 8 stands apart from the table above because its text depends on the prize range chosen in
  // combo 9. LoadOptionCombo(9) fills it, not the loop over boxes 0 to 7.
  text_[8] = caption;
  g->addWidget(caption, r++, 1);
  g->addWidget(check(6, QStringLiteral("Show Quotes")), r, 0);
  g->addWidget(check(7, QStringLiteral("Randomise")), r, 1);
  g->addWidget(check(10, QStringLiteral("Use Base Dir.")), r++, 2);
  g->addWidget(command(35, QStringLiteral("&Select Text file ...")), r, 0);
  g->addWidget(command(5, QStringLiteral("Configure &Thumbnails ...")), r++, 1);
  return page;
}

QWidget* Genopts::buildAppearanceTab() {
  auto* page = new QWidget;
  auto* g = new QGridLayout(page);
  auto sample = [this](int index) {
    QLabel* l = label(index, QStringLiteral("A"));
    l->setFont(QFont(QStringLiteral("Times New Roman"), 20));
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    return l;
  };
  auto option = [this](int index, const QString& caption, QWidget* group) {
    auto* o = new gui::OptionButton(caption, group);
    o->setObjectName(QStringLiteral("optgenopts_%1").arg(index));
    opt_[index] = o;
    return o;
  };
  // Radio buttons exclude one another among siblings, so each pair needs a parent of its own. On a
  // shared parent, choosing a title option would release the wallpaper option.
  auto* wallGroup = new QWidget(this);
  auto* wl = new QVBoxLayout(wallGroup);
  wl->addWidget(option(0, QStringLiteral("Use Wallpaper Bitmap"), wallGroup));
  wl->addWidget(option(1, QStringLiteral("Use Wallpaper Colour"), wallGroup));
  auto* titleGroup = new QWidget(this);
  auto* tl = new QVBoxLayout(titleGroup);
  tl->addWidget(option(2, QStringLiteral("Use Title Bitmap"), titleGroup));
  tl->addWidget(option(3, QStringLiteral("Use Title Colour"), titleGroup));
  int r = 0;
  g->addWidget(label(9, QStringLiteral("Background       Text")), r++, 1, 1, 2);
  g->addWidget(wallGroup, r, 0);
  g->addWidget(sample(22), r, 1);
  g->addWidget(command(16, QStringLiteral("Select "),
                       QStringLiteral("Wallpaper and Title Bitmaps with same name will be merged")), r, 2);
  g->addWidget(command(18, QStringLiteral("Select ")), r++, 3);
  g->addWidget(label(27, QStringLiteral("Background       Text")), r++, 1, 1, 2);
  g->addWidget(titleGroup, r, 0);
  g->addWidget(sample(23), r, 1);
  g->addWidget(command(17, QStringLiteral("Select "),
                       QStringLiteral("Title Bitmap is ignored if it has the same path name as Wallpaper Bitmap")), r, 2);
  g->addWidget(command(19, QStringLiteral("Select ")), r++, 3);
  g->addWidget(new QLabel(QStringLiteral("Prize Label Colours"), this), r, 0);
  g->addWidget(label(11, QStringLiteral("Background        Text")), r++, 1, 1, 2);
  const char* rows[] = {"5 Pictures", "4 Pictures", "3 Pictures", "2 Pictures", "1 Picture"};
  // Prize row k has sample 17 + k, background button 6 + k and text button 11 + k; "3 Pictures" is
  // k = 2 with sample 19 and the buttons 8 and 13.
  for (int k = 0; k < 5; ++k) {
    g->addWidget(label(12 + k, QString::fromLatin1(rows[k])), r, 0);
    g->addWidget(sample(17 + k), r, 1);
    g->addWidget(command(6 + k, QStringLiteral("Select ")), r, 2);
    g->addWidget(command(11 + k, QStringLiteral("Select ")), r++, 3);
  }
  struct Single {
    int sampleLabel;
    int caption;
    const char* text;
    int button;
  };
  // -1 marks a row without a sample label. The winning lines colour is shown as a border round its
  // caption, label 31, instead.
  const Single singles[] = {{24, 28, "Prize - Money Colour", 1},
                            {25, 29, "Prize Highlight Colour", 2},
                            {26, 30, "Text Highlight Colour", 20},
                            {-1, 31, "Winning Lines Colour", 21},
                            {34, 32, "Select Title Font", 22},
                            {35, 33, "Select General Font", 23}};
  for (const Single& s : singles) {
    g->addWidget(label(s.caption, QString::fromLatin1(s.text)), r, 0);
    if (s.sampleLabel >= 0) g->addWidget(sample(s.sampleLabel), r, 1);
    g->addWidget(command(s.button, QStringLiteral("Select ")), r++, 2);
  }
  auto* buttonGroup = new QWidget(this);
  auto* bl = new QHBoxLayout(buttonGroup);
  bl->addWidget(option(4, QStringLiteral("Spin Button"), buttonGroup));
  bl->addWidget(option(5, QStringLiteral("Bet Button"), buttonGroup));
  g->addWidget(buttonGroup, r, 0);
  candy_ = new gui::StyledButton(this);
  candy_->setObjectName(QStringLiteral("Candy"));
  g->addWidget(candy_, r, 1, 1, 2);
  g->addWidget(command(24, QStringLiteral("Font")), r, 3);
  g->addWidget(command(25, QStringLiteral("Text Colour")), r++, 4);
  g->addWidget(label(37, QStringLiteral("Style")), r, 0);
  g->addWidget(combo(7), r++, 1);
  g->addWidget(check(3, QStringLiteral("Big Pictures")), r, 0);
  chk_[3]->setToolTip(QStringLiteral("Quotes file display is disabled if this option is selected"));
  g->addWidget(label(36, QStringLiteral("Flash Prizes")), r, 1);
  g->addWidget(combo(6), r++, 2);
  return page;
}

// ---- loading ----------------------------------------------------------------

void Genopts::LoadOptionsIntoControls() {
  // Used by the constructor and again after a restore. Every setChecked below would otherwise run
  // its handler and write settings back while only part of them is shown.
  BusyScope busy(busy_);
  const SettingsArray& s = settings();
  const StringsArray& t = strings();
  bitmapFolderUsed_ = false;
  recalculationDue_ = false;
  // The stored number can be negative; the combo shows its magnitude, so -500 would appear as 500.
  shownSampleSize_ = std::abs(s[slot::monteCarloSpins]);
  resetDefaultsButtons(defaults_);
  ShowDefaultsButtons();
  setWindowTitle(QStringLiteral("General Options"));
  FillSystemSoundList();
  for (int i = 0; i < slot::kWaveFileCount; ++i) lst_[1]->item(i)->setText(t[slot::soundFiles + i]);
  for (int i = 0; i < slot::kMidiFileCount; ++i) lst_[3]->item(i)->setText(t[slot::midiFiles + i]);
  // Row 0 becomes current in all the lists, which matches the first wave and midi file put into
  // the two boxes below.
  for (QListWidget* l : lst_) l->setCurrentRow(0);
  text_[9]->setText(t[slot::soundFiles]);
  text_[10]->setText(t[slot::midiFiles]);
  showColourSamples();
  // Has to be set before the sample button and combo 7 are filled, because both read it to choose
  // between the slots of the spin and the bet button.
  spinButtonChosen_ = true;
  opt_[4]->setChecked(true);
  showSampleButton();
  for (int b = 0; b <= 7; ++b) text_[b]->setText(t[textBoxSlot(b, 0)]);
  // w is 0 for the wallpaper and 1 for the title. A slot of -1 means a bitmap and picks option 2w,
  // any other value a colour and option 2w + 1; a title colour of 0 ticks option 3.
  for (int w = 0; w < 2; ++w) opt_[2 * w + (s[slot::wallpaperColour + w] == -1 ? 0 : 1)]->setChecked(true);
  chk_[0]->setChecked(s[slot::betToggleShufflesSpin] == 1);
  chk_[1]->setChecked(s[slot::sameSeedOnReturn] == 1);
  chk_[2]->setChecked(s[slot::showStatsOnExit] == 1);
  // An empty directory string stands for quotes switched off; there is no separate flag.
  const bool quotesOn = !t[slot::quotesDirectory].isEmpty();
  const bool big = s[slot::bigPictures] == 1;
  chk_[3]->setChecked(big);
  // Big pictures untick the quotes without clearing the directory, so the earlier choice is still
  // there when they are switched off.
  chk_[6]->setChecked(quotesOn && !big);
  for (int i : {6, 7, 10}) chk_[i]->setEnabled(!big && (i == 6 || quotesOn));
  cmd_[5]->setEnabled(!big && quotesOn);
  // Importing a text file is offered only while the quotes come from the data directory, not from
  // the base directory.
  const bool importAllowed = !big && quotesOn && s[slot::quotesInBaseDir] == 0;
  cmd_[35]->setEnabled(importAllowed);
  cmd_[35]->setToolTip(importAllowed ? freeSpaceTooltip() : QString());
  chk_[4]->setChecked(s[slot::assignedSystemSoundsOnly] != 0);
  chk_[5]->setChecked(s[slot::backgroundMidiOrder] < 0);
  chk_[7]->setChecked(s[slot::randomQuoteOrder] == 1);
  // The value is 2 for sound plus 1 for thumbnail sound. With 3 both checks are ticked, as 3 - 2 =
  // 1; with 1 sound is off, and check 9 is ticked but disabled.
  const int flags = s[slot::soundFlags];
  EnableSoundControls(flags > 1, true);
  EnableSoundControls(s[slot::midiDevice] != 0, false);
  chk_[8]->setChecked(flags > 1);
  chk_[9]->setChecked((flags > 1 ? flags - 2 : flags) == 1);
  chk_[9]->setEnabled(flags > 1 && !big);
  chk_[10]->setChecked(s[slot::quotesInBaseDir] != 0);
  // Must be reset before the combos load, since combo 9 and the caption box take their range from
  // it.
  prizeRangeIndex_ = 0;
  for (int i = 0; i < kOptionComboCount; ++i) LoadOptionCombo(i);
  // Reads the text of combo 0 and therefore has to follow the loop that loads the combos.
  lab_[1]->setText(QStringLiteral("starting next ") + cmb_[0]->currentText());
  // ShowDefaultsButtons cleared this tooltip near the start of the load, so it is set here, after
  // that call.
  cmb_[8]->setToolTip(profileTooltip(s[slot::newGameProfile]));
  lab_[53]->setText(speedClassCaption(s[slot::speedClass]));
  cmb_[12]->setToolTip(QString());
  lab_[54]->setText(s[slot::midiDevice] != 0 ? QStringLiteral("Midi Device") : QStringLiteral("Midi Unused"));
  // A game without saved cash, or one that is over, offers neither the game limits nor a restore
  // of defaults.
  const bool finished = s[slot::savedCash] == 0 || s[slot::gameOver] == 1;
  cmb_[4]->setEnabled(!finished);
  cmd_[27]->setEnabled(!finished);
}

void Genopts::showComboText(int index, const QString& text) {
  QComboBox* c = cmb_[index];
  // A text that is not in the list gives -1 and leaves the combo without a selection.
  c->setCurrentIndex(c->findText(text));
}

void Genopts::LoadOptionCombo(int index) {
  const SettingsArray& s = settings();
  // Combos 4 and 12 are emptied and filled again on each load, as their entries depend on the
  // settings or on the devices; the others keep the entries they were built with.
  if (index == 4) {
    cmb_[4]->clear();
    cmb_[4]->addItems(gameLimitEntries(s));
  }
  if (index == 12) {
    // The device list is the counted devices; none is opened to build it, so
    // the music that plays goes on.
    cmb_[12]->clear();
    cmb_[12]->addItems(comboEntries(12));
  }
  // The entry is found by its text, not by a stored row, so comboText has to return exactly the
  // words that the list holds.
  showComboText(index, comboText(index, s, spinButtonChosen_, prizeRangeIndex_, shownSampleSize_));
  if (index == 7) candy_->setStyleIndex(cmb_[7]->currentIndex());
  if (index == 9) text_[8]->setText(strings()[slot::winCaptions + prizeRangeIndex_]);
  if (index == 10) {
    const QString caption = monteCarloWaitCaption(shownSampleSize_);
    if (!caption.isEmpty()) lab_[52]->setText(caption);
    if (!sampleSizeChangeable(s)) cmb_[10]->setEnabled(false);
  }
}

void Genopts::ShowDefaultsButtons() {
  cmd_[26]->setText(defaults_.saveCaption);
  cmd_[26]->setToolTip(defaults_.saveTooltip);
  cmd_[27]->setText(defaults_.restoreCaption);
  cmd_[27]->setToolTip(defaults_.restoreTooltip);
  cmb_[8]->setEnabled(defaults_.profileComboEnabled);
  // The tooltip is cleared only when neither button is armed; during a pending save or restore the
  // last one stays.
  if (defaults_.profileComboEnabled && !defaults_.restoreArmed && !defaults_.saveArmed)
    cmb_[8]->setToolTip(QString());
  lab_[38]->setVisible(defaults_.profileLabelsVisible);
  lab_[39]->setVisible(defaults_.profileLabelsVisible);
}

bool Genopts::FillSystemSoundList() {
  std::vector<SoundEventEntry> found;
  // The sounds are collected in a local list first. When none are found, the combo and
  // soundEvents_ keep what they had, and the rows still fit their records.
  if (EnumerateSoundSchemes(found) == 0) return true;
  soundEvents_ = std::move(found);
  // soundEvents_ is already new while the combo still holds old rows. The flag keeps a change of
  // the current row from looking up a record until both agree again.
  BusyScope busy(busy_);
  cmb_[13]->clear();
  const bool assignedOnly = settings()[slot::assignedSystemSoundsOnly] != 0;
  for (int i = 0; i < static_cast<int>(soundEvents_.size()); ++i) {
    const SoundEventEntry& e = soundEvents_[i];
    // The record number travels with the entry, because the filter makes rows and records differ:
    // if only the records 0 and 4 have a sound, row 1 carries 4.
    if (!assignedOnly || !e.currentSound.isEmpty()) cmb_[13]->addItem(e.eventName, i);
  }
  if (cmb_[13]->count() > 0) cmb_[13]->setCurrentIndex(0);
  return true;
}

void Genopts::showSystemSound() {
  if (cmb_[13]->currentIndex() < 0) return;
  const int record = cmb_[13]->currentData().toInt();
  if (record < 0 || record >= static_cast<int>(soundEvents_.size())) return;
  const QString path = soundEvents_[record].currentSound;
  // Fills the box only. An event without a sound leaves the box as it was, and "Add" is needed to
  // put the path into the file list.
  if (!path.isEmpty() && CheckPathLength(path)) text_[9]->setText(path);
}

// The switches themselves, check 8 and the midi device combo 12, are in neither group; disabling
// them would leave no way to turn the group on again.
void Genopts::EnableSoundControls(bool enabled, bool waveGroup) {
  if (waveGroup) {
    for (QWidget* w : std::initializer_list<QWidget*>{text_[9], lst_[0], lst_[1], cmb_[13], chk_[4],
                                                      cmd_[28], cmd_[29], cmd_[30], cmd_[31]})
      w->setEnabled(enabled);
  } else {
    for (QWidget* w : std::initializer_list<QWidget*>{text_[10], lst_[2], lst_[3], chk_[5], cmd_[32],
                                                      cmd_[33], cmd_[34]})
      w->setEnabled(enabled);
  }
}

void Genopts::showColourSamples() {
  const SettingsArray& s = settings();
  setSample(lab_[24], s[slot::prizeMoneyColour], -1);
  setSample(lab_[25], 0, s[slot::prizeHighlightColour]);
  setSample(lab_[26], s[slot::textHighlightColour], -1);
  for (int r = 0; r < 5; ++r)
    setSample(lab_[17 + r], s[slot::prizeRowTextColours + r], s[slot::prizeRowBackColours + r]);
  // A slot holding -1 passes through as "no background", so with a bitmap the sample shows the
  // text colour alone.
  for (int w = 0; w < 2; ++w)
    setSample(lab_[22 + w], s[slot::wallpaperTextColour + w], s[slot::wallpaperColour + w]);
  lab_[31]->setStyleSheet(QStringLiteral("border: 2px solid %1;").arg(gui::styleColour(s[slot::winningLinesColour])));
  lab_[34]->setFont(QFont(strings()[slot::fontNames], 20));
  lab_[35]->setFont(QFont(strings()[slot::fontNames + 1], 20));
}

void Genopts::showSampleButton() {
  const SettingsArray& s = settings();
  // 0 is the spin button and 1 the bet button. Fonts and titles lie next to each other and take it
  // as an offset; colours and styles are picked by name.
  const int which = spinButtonChosen_ ? 0 : 1;
  // A font size has to be above 0, so a very small screen scale still gives 1. At a scale of 0.8
  // the size is 9.6, rounded to 10.
  candy_->setFont(QFont(strings()[slot::fontNames + 2 + which], std::max(1, qRound(gui::screenScale().font * 12))));
  candy_->setText(strings()[slot::spinButtonTitle + which]);
  candy_->setTextColour(s[which == 0 ? slot::spinButtonTextColour : slot::betButtonTextColour]);
  candy_->setStyleIndex(s[which == 0 ? slot::spinButtonStyle : slot::betButtonStyle]);
}

// ---- lists and switches ---------------------------------------------------------

void Genopts::comboChosen(int index) {
  // The guard matters most for combo 13, whose signal also comes from changes made by code.
  if (busy_) return;
  BusyScope busy(busy_);
  QComboBox* c = cmb_[index];
  SettingsArray& s = settings();
  const int entry = c->currentIndex();
  switch (index) {
    case 0: {
      storeComboChoice(0, entry, c->currentText(), s, spinButtonChosen_);
      // The clock is read once, so that all six parts belong to the same moment even when midnight
      // or a new year falls between the assignments.
      const QDateTime now = QDateTime::currentDateTime();
      s[slot::lastReseedSecond] = now.time().second();
      s[slot::lastReseedMinute] = now.time().minute();
      s[slot::lastReseedHour] = now.time().hour();
      s[slot::lastReseedDay] = now.date().day();
      s[slot::lastReseedMonth] = now.date().month();
      s[slot::lastReseedYear] = now.date().year();
      lab_[1]->setText(QStringLiteral("starting next ") + c->currentText());
      break;
    }
    case 7:
      storeComboChoice(7, entry, c->currentText(), s, spinButtonChosen_);
      candy_->setStyleIndex(entry);
      break;
    case 8: {
      // The profile stored can differ from the row chosen, as Current is turned into another
      // profile while a restore waits. The combo is therefore set again from the slot.
      const QString tooltip = chooseNewGameProfile(defaults_, entry);
      showComboText(8, comboEntries(8).value(s[slot::newGameProfile]));
      // A null string means that the tooltip stays, which is why this does not test for an empty
      // one.
      if (!tooltip.isNull()) c->setToolTip(tooltip);
      break;
    }
    case 9:
      prizeRangeIndex_ = entry;
      text_[8]->setText(strings()[slot::winCaptions + entry]);
      break;
    case 10: {
      // recalculationDue_ remembers the state across several choices: a due recalculation sets it,
      // a restored exact return clears it, and returnIsCurrent is its opposite. An unchanged size
      // leaves that flag alone.
      const SampleSizeOutcome outcome = chooseSampleSize(c->currentText().toInt(), shownSampleSize_, game());
      if (outcome == SampleSizeOutcome::RecalculationDue) recalculationDue_ = true;
      if (outcome == SampleSizeOutcome::ExactReturnRestored) recalculationDue_ = false;
      if (outcome != SampleSizeOutcome::Unchanged) play().returnIsCurrent = toFlag(!recalculationDue_);
      const QString caption = monteCarloWaitCaption(shownSampleSize_);
      if (!caption.isEmpty()) lab_[52]->setText(caption);
      break;
    }
    case 11:
      storeComboChoice(11, entry, c->currentText(), s, spinButtonChosen_);
      lab_[53]->setText(speedClassCaption(s[slot::speedClass]));
      break;
    case 12: {
      c->setToolTip(QString());
      // A running midi test has to end before its device is changed or closed.
      StopSoundTests();
      if (entry <= 0) {
        const int result = SelectMidiDevice(0);
        const bool off = s[slot::midiDevice] == 0 && result == 0;
        lab_[54]->setText(off ? QStringLiteral("Midi Unused") : QStringLiteral("Midi Error"));
        s[slot::midiDevice] = 0;
        EnableSoundControls(false, false);
      } else {
        // An open device must be closed before another is selected. If that fails, no new device
        // is tried, and the slot goes to 0 with the midi controls disabled.
        if (s[slot::midiDevice] != 0 && StopAllSound(2)) {
          c->setToolTip(QStringLiteral("Handle for %1 did not close!").arg(s[slot::midiDevice]));
          s[slot::midiDevice] = 0;
          EnableSoundControls(false, false);
        } else if (SelectMidiDevice(entry) != 0 && s[slot::midiDevice] == entry) {
          lab_[54]->setText(QStringLiteral("Midi Device"));
          EnableSoundControls(true, false);
        } else {
          lab_[54]->setText(QStringLiteral("Midi Error"));
          s[slot::midiDevice] = 0;
          EnableSoundControls(false, false);
        }
      }
      // Shows what was stored, so a failed choice does not stay selected in the combo.
      showComboText(12, comboText(12, s, spinButtonChosen_, prizeRangeIndex_, shownSampleSize_));
      break;
    }
    case 13: showSystemSound(); break;
    default:
      storeComboChoice(index, entry, c->currentText(), s, spinButtonChosen_);
      break;
  }
}

void Genopts::textChanged(int box) {
  if (busy_) return;
  BusyScope busy(busy_);
  QLineEdit* edit = text_[box];
  const TextRuleResult result = applyTextRule(box, edit->text(), prizeRangeIndex_, strings());
  if (!result.accepted) messages().beep();
  // setText moves the cursor to the end, so the box is written only when the rule changed the
  // text; otherwise typing in the middle would jump.
  if (edit->text() != result.shown) edit->setText(result.shown);
  edit->setToolTip(result.tooltip);
  // These boxes hold the spin and bet button titles, which the sample button displays.
  if (box == 1 || box == 2) showSampleButton();
}

void Genopts::checkClicked(int index) {
  // toggled is also sent when code ticks a box. The guard keeps the setChecked calls further down
  // from entering this function again.
  if (busy_) return;
  BusyScope busy(busy_);
  // Changing an option disarms a pending save or restore, so its second click has to be confirmed
  // anew.
  resetDefaultsButtons(defaults_);
  ShowDefaultsButtons();
  SettingsArray& s = settings();
  const bool ticked = chk_[index]->isChecked();
  switch (index) {
    case 0: s[slot::betToggleShufflesSpin] = ticked ? 1 : 0; break;
    case 1: s[slot::sameSeedOnReturn] = ticked ? 1 : 0; break;
    case 2: s[slot::showStatsOnExit] = ticked ? 1 : 0; break;
    case 3: {
      s[slot::bigPictures] = ticked ? 1 : 0;
      // The directory is read but not cleared, so unticking big pictures brings the quotes tick
      // back.
      const bool quotesOn = !strings()[slot::quotesDirectory].isEmpty();
      chk_[6]->setEnabled(!ticked);
      chk_[6]->setChecked(!ticked && quotesOn);
      for (int i : {7, 10}) chk_[i]->setEnabled(!ticked && quotesOn);
      chk_[9]->setEnabled(!ticked && s[slot::soundFlags] > 1);
      cmd_[5]->setEnabled(!ticked && quotesOn);
      const bool importAllowed = !ticked && quotesOn && s[slot::quotesInBaseDir] == 0;
      cmd_[35]->setEnabled(importAllowed);
      cmd_[35]->setToolTip(importAllowed ? freeSpaceTooltip() : QString());
      break;
    }
    case 4:
      s[slot::assignedSystemSoundsOnly] = ticked ? 1 : 0;
      // The refilled list shows its first sound, as a choice of it would.
      if (FillSystemSoundList()) showSystemSound();
      break;
    case 5: {
      // The sign is the order, the magnitude the track or step reached; 0 has
      // no sign, so a tick there starts the shuffle at its first step.
      int& order = s[slot::backgroundMidiOrder];
      const int magnitude = std::max(1, std::abs(order));
      order = ticked ? -magnitude : magnitude;
      break;
    }
    case 6: {
      if (!ticked) {
        // Unticking clears the stored directory, which is what switches quotes off, and with it
        // the random order. The controls that need a library are disabled to match.
        s[slot::randomQuoteOrder] = 0;
        strings()[slot::quotesDirectory].clear();
        chk_[7]->setChecked(false);
        for (QWidget* w : std::initializer_list<QWidget*>{chk_[7], chk_[10], cmd_[5], cmd_[35]})
          w->setEnabled(false);
        break;
      }
      const MessageAnswer answer = messages().show(
          QStringLiteral("Please click OK to use quote.kvx in current directory or Cancel to Use Base Dir."),
          MessageButtons::OkCancel, MessageIcon::Question);
      // Any answer other than OK takes the base directory.
      const bool useBase = answer != MessageAnswer::Ok;
      if (!SwitchQuotesDirectory(useBase)) {
        // Takes the tick back without running the unticking branch above, because busy_ is set.
        chk_[6]->setChecked(false);
        break;
      }
      chk_[10]->setChecked(useBase);
      for (QWidget* w : std::initializer_list<QWidget*>{cmd_[5], chk_[7], chk_[10]}) w->setEnabled(true);
      break;
    }
    case 7: s[slot::randomQuoteOrder] = ticked ? 1 : 0; break;
    case 8: {
      // The thumbnail choice survives switching sound off: with check 9 ticked the value goes from
      // 3 to 1, and back to 3 when sound is ticked again.
      const int quoteSound = chk_[9]->isChecked() ? 1 : 0;
      s[slot::soundFlags] = quoteSound + (ticked ? 2 : 0);
      chk_[9]->setEnabled(ticked && s[slot::bigPictures] == 0);
      EnableSoundControls(ticked, true);
      break;
    }
    // Check 9 is enabled only while sound is on, so the 2 for sound can be added without a test.
    case 9: s[slot::soundFlags] = (ticked ? 1 : 0) + 2; break;
    case 10:
      if (!SwitchQuotesDirectory(ticked)) chk_[10]->setChecked(!ticked);
      break;
    default: break;
  }
}

// Checks the file before touching a setting, then loads the library, and stores the directory only
// when that worked. On false, quotesInBaseDir and the stored directory are as before, and the
// callers set their checks back.
bool Genopts::SwitchQuotesDirectory(bool useProgramDirectory) {
  QString folder = storeState().dataDirPrefix;
  if (useProgramDirectory) {
    seedUserFile(QStringLiteral("Quotes.kvx"));
    folder = baseQuotesDirectory();
  }
  const QString file = folder + QStringLiteral("Quotes.kvx");
  if (!QFileInfo(file).isFile() || QFileInfo(file).size() <= 0) {
    messages().show(QStringLiteral("%1 holds no quotes library (Quotes.kvx).").arg(folder));
    return false;
  }
  if (!CheckPathLength(folder)) return false;
  SettingsArray& s = settings();
  // Kept so that a failed load can put the old value back.
  const int before = s[slot::quotesInBaseDir];
  s[slot::quotesInBaseDir] = useProgramDirectory ? 1 : 0;
  storeState().databasePath = file;
  int quoteIndex = 0;
  if (!quotes::LoadQuotesDatabase(quotes::kCountOnlyFile, true, quoteIndex, false)) {
    s[slot::quotesInBaseDir] = before;
    return false;
  }
  strings()[slot::quotesDirectory] = folder;
  cmd_[35]->setEnabled(!useProgramDirectory);
  cmd_[35]->setToolTip(useProgramDirectory ? QString() : freeSpaceTooltip());
  return true;
}

void Genopts::optionClicked(int index) {
  if (busy_) return;
  BusyScope busy(busy_);
  SettingsArray& s = settings();
  if (index <= 3) {
    // Options 0 and 1 give w = 0, the wallpaper; 2 and 3 give w = 1, the title. The even option of
    // a pair is the bitmap, stored as -1.
    const int w = index / 2;
    int& back = s[slot::wallpaperColour + w];
    if (index % 2 == 0) back = -1;
    else if (back == -1) back = 0;
    setSample(lab_[22 + w], s[slot::wallpaperTextColour + w], back);
    return;
  }
  // Set first, since the sample button and combo 7 both read it to find the button they show.
  spinButtonChosen_ = index == 4;
  showSampleButton();
  LoadOptionCombo(7);
}

void Genopts::listClicked(int list) {
  if (busy_) return;
  BusyScope busy(busy_);
  // Flipping the lowest bit pairs 0 with 1 and 2 with 3. A click in list 2 selects the same row in
  // list 3 and shows that file in box 10.
  const int partner = list ^ 1;
  const int row = lst_[list]->currentRow();
  lst_[partner]->clearSelection();
  lst_[partner]->setCurrentRow(row);
  const int files = list < 2 ? 1 : 3;
  QListWidgetItem* item = lst_[files]->item(row);
  text_[list < 2 ? 9 : 10]->setText(item ? item->text() : QString());
}

void Genopts::tabChanged(int) {
  if (busy_) return;
  // Changing tabs ends a sound test and disarms the defaults buttons, so neither goes on unseen
  // behind another tab.
  StopSoundTests();
  resetDefaultsButtons(defaults_);
  ShowDefaultsButtons();
}

// ---- commands -------------------------------------------------------------------

void Genopts::commandClicked(int index) {
  // Held for the whole command, so controls changed by a command, including a full reload after a
  // restore, do not trigger their handlers.
  BusyScope busy(busy_);
  SettingsArray& s = settings();
  switch (index) {
    case 0: accept(); return;
    case 1: pickColour(slot::prizeMoneyColour); break;
    case 2: pickColour(slot::prizeHighlightColour); break;
    case 3:
      // The new seed has to be in its slot before the generator is restarted and seeded from it.
      NewRandomSeed(true);
      randomSource().restart();
      randomSource().reseed(s[slot::randomSeed]);
      break;
    case 4: chooseHallOfFame(); break;
    case 5:
      // The library is read while the editor loads: the banner says so meanwhile.
      ShowLoadingMessage(430);
      openWindow(FlowWindow::QuoteEditor);
      unloadSplash();
      break;
    case 16:
    case 17:
      // Button 16 reads slot 161 and button 17 slot 162. A value of 0 or more is a colour, so a
      // colour is picked; -1 stands for a bitmap, so a file is.
      if (s[index + 145] >= 0) pickColour(index + 145);
      else pickBitmap(index);
      break;
    case 18:
    case 19: pickColour(index + 145); break;
    case 20: pickColour(slot::textHighlightColour); break;
    case 21: pickColour(slot::winningLinesColour); break;
    case 22:
    case 23:
    case 24: pickFont(index); break;
    case 25: pickColour(spinButtonChosen_ ? slot::spinButtonTextColour : slot::betButtonTextColour); break;
    case 26:
      clickSaveDefaults(defaults_);
      ShowDefaultsButtons();
      break;
    case 27: {
      // Armed and not on Current means that this click will really restore, so sound is stopped
      // before the settings change under it.
      if (defaults_.restoreArmed && s[slot::newGameProfile] != 1) StopAllSound(1);
      const RestoreOutcome outcome = clickRestoreDefaults(defaults_);
      if (outcome == RestoreOutcome::Restored) {
        LoadOptionsIntoControls();
        // The music was stopped and its handles closed for the restore.
        if (s[slot::midiDevice] > 0) InitSoundDevices();
        // The panel below would otherwise store its old values over the restored ones.
        emit defaultsRestored();
        // Loading reset the button state, so the "Defaults Restored" caption has to be put in
        // again afterwards.
        markDefaultsRestored(defaults_);
        ShowDefaultsButtons();
      } else {
        ShowDefaultsButtons();
        // Arming may have moved the profile away from Current, so the combo is set from the slot
        // again.
        showComboText(8, comboEntries(8).value(s[slot::newGameProfile]));
      }
      break;
    }
    case 28:
    case 29:
    case 30:
    case 31: waveCommand(index); break;
    case 32:
    case 33:
    case 34: midiCommand(index); break;
    case 35: importQuotesFromTextFile(); break;
    default:
      // Buttons 6 to 15 map to the slots 165 to 174, the colours of the prize rows.
      if (index >= 6 && index <= 15) pickColour(index + 159);
      break;
  }
  // Runs after every command that does not return early, so the pick functions need not refresh
  // the samples themselves.
  showColourSamples();
  showSampleButton();
}

void Genopts::accept() {
  StringsArray& t = strings();
  // Wave and midi paths reach the game's strings here; until then Add, Clear and Browse change
  // only the list rows.
  for (int i = 0; i < slot::kWaveFileCount; ++i) t[slot::soundFiles + i] = lst_[1]->item(i)->text();
  for (int i = 0; i < slot::kMidiFileCount; ++i) t[slot::midiFiles + i] = lst_[3]->item(i)->text();
  StopSoundTests();
  close();
  openWindow(FlowWindow::GameTypePanel);
}

void Genopts::pickColour(int slotNumber) {
  // A cancelled or failed dialog keeps the old colour.
  const std::optional<int> chosen = dialogs().chooseColour(settings()[slotNumber]);
  // Keeping the low 24 bits means a chosen colour is never negative and cannot be mistaken for the
  // -1 that marks a bitmap.
  if (chosen) settings()[slotNumber] = *chosen & 0xFFFFFF;
}

void Genopts::pickBitmap(int index) {
  // Button 16 gives string 1 and button 17 string 2.
  const int t = index - 15;
  OpenFileRequest request;
  request.title = QStringLiteral(" Open Bitmap");
  request.filter = QStringLiteral("Picture (*.bmp;*.wmf;*.gif;*.jpg)|*.bmp;*.wmf;*.gif;*.jpg|All Files (*.*)|*.*");
  // Only the first dialog after a load starts in the folder of the stored bitmap; later ones pass
  // no folder.
  request.initialDirectory = bitmapFolderUsed_ ? QString() : startingFolder(strings()[t]);
  bitmapFolderUsed_ = true;
  const std::optional<QString> chosen = dialogs().openFile(request);
  if (!chosen || chosen->isEmpty()) return;
  const QString path = QFileInfo(*chosen).absoluteFilePath();
  if (!CheckPathLength(path)) return;
  strings()[t] = path;
}

void Genopts::pickFont(int index) {
  // Button 22 sets fontNames, 23 the next slot, and 24 the third or fourth, depending on whether
  // the spin or the bet button is chosen.
  const int target = index == 24 ? (spinButtonChosen_ ? slot::fontNames + 2 : slot::fontNames + 3)
                                 : slot::fontNames + (index - 22);
  FontChoice initial;
  initial.family = strings()[target];
  const std::optional<FontChoice> chosen = dialogs().chooseFont(initial);
  if (!chosen || chosen->family.isEmpty()) return;
  if (chosen->family.size() > kMaxStoredPathLength) {
    messages().show(QStringLiteral(
        "The Fonts name is too long. Please use a different font or shorten its name."));
    return;
  }
  strings()[target] = chosen->family;
}

void Genopts::chooseHallOfFame() {
  OpenFileRequest request;
  request.title = QStringLiteral("Open Hallfame.kvx");
  request.filter = QStringLiteral("Tavlero (Hallfame.kvx)|Hallfame.kvx|All Files (*.*)|*.*");
  const std::optional<QString> chosen = dialogs().openFile(request);
  if (!chosen) return;  // a cancel never changes the folder
  // No value leaves the stored folder alone, whereas an empty string is a result of its own and is
  // stored.
  const std::optional<QString> folder = hallOfFameFolderFor(*chosen);
  if (!folder) return;
  strings()[slot::hallOfFameDirectory] = *folder;
  // Refused as too long: the Hall of Fame is the profile's own again.
  if (folder->isEmpty()) QDir::setCurrent(storeState().dataDirPrefix);
}

void Genopts::waveCommand(int index) {
  // Without a current row the index is -1, and the first row is used instead.
  const int row = std::max(0, lst_[1]->currentRow());
  QListWidgetItem* item = lst_[1]->item(row);
  switch (index) {
    // Plays the text of the box, so a path can be heard before "Add" stores it.
    case 28: PlaySoundEffect(text_[9]->text(), false); break;
    case 29:
      if (CheckPathLength(text_[9]->text())) item->setText(text_[9]->text());
      break;
    case 30:
      item->setText(QString());
      text_[9]->clear();
      break;
    case 31: {
      OpenFileRequest request;
      request.title = QStringLiteral(" Open Wave File");
      request.filter = QStringLiteral("Wave (*.wav)|*.wav|All Files (*.*)|*.*");
      // The row's own file, not the text box's: a path browsed to is not stored before "Add".
      request.initialDirectory = startingFolder(item->text());
      const std::optional<QString> chosen = dialogs().openFile(request);
      if (!chosen || chosen->isEmpty()) return;
      const QString path = QFileInfo(*chosen).absoluteFilePath();
      if (CheckPathLength(path)) text_[9]->setText(path);
      break;
    }
    default: break;
  }
}

void Genopts::midiCommand(int index) {
  const int row = std::max(0, lst_[3]->currentRow());
  QListWidgetItem* item = lst_[3]->item(row);
  switch (index) {
    case 32:
      if (text_[10]->text() == QStringLiteral("none") || text_[10]->text().isEmpty()) return;
      // The caption is the state of the test: "Test" while idle, "Stop" while a file plays.
      // Starting waits for the first timer tick; stopping calls ToggleMidiTest directly.
      if (cmd_[32]->text() == QStringLiteral("Test")) {
        midiPlay_->setInterval(18);
        midiPlay_->start();
      } else {
        midiPlay_->setInterval(1);
        ToggleMidiTest();
      }
      break;
    case 33:
      item->setText(QString());
      text_[10]->clear();
      break;
    case 34: {
      OpenFileRequest request;
      request.title = QStringLiteral(" Open Midi File");
      request.filter = QStringLiteral("Midi (*.mid)|*.mid|All Files (*.*)|*.*");
      request.initialDirectory = startingFolder(item->text());
      const std::optional<QString> chosen = dialogs().openFile(request);
      if (!chosen || chosen->isEmpty()) return;
      const QString path = QFileInfo(*chosen).absoluteFilePath();
      if (!CheckPathLength(path)) return;
      // Unlike a wave, a midi file goes into the list at once, as its box is read-only and there
      // is no "Add" button.
      item->setText(path);
      text_[10]->setText(path);
      // A new background track plays the tracks in order again, keeping the shuffle choice.
      int& order = settings()[slot::backgroundMidiOrder];
      order = order < 0 ? -1 : 1;
      break;
    }
    default: break;
  }
}

void Genopts::ToggleMidiTest() {
  // An interval of 1 is the request to stop. The interval goes back to 18 and the caption to
  // "Test", so the next click starts from a clean state.
  if (midiPlay_->interval() == 1) {
    StopMciMusic();
    midiPlay_->stop();
    midiPlay_->setInterval(18);
    cmd_[32]->setText(QStringLiteral("Test"));
    return;
  }
  // The timer keeps ticking while the file plays; this return stops every tick from starting it
  // again.
  if (cmd_[32]->text() == QStringLiteral("Stop")) return;
  if (PlayMidiFile(text_[10]->text(), false)) cmd_[32]->setText(QStringLiteral("Stop"));
  else midiPlay_->stop();
}

void Genopts::StopSoundTests() {
  PlaySoundEffect(QString(), true);
  // Music is stopped only when a test is playing, so background music is left alone otherwise.
  if (cmd_[32]->text() == QStringLiteral("Stop")) {
    midiPlay_->setInterval(1);
    ToggleMidiTest();
  }
}

}  // namespace tavlero::options
