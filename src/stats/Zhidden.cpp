/*
 * Runs one frameless tool window whose role is fixed by hiddenFormMode at construction: negative
 * for a bitmap finder, 1 for a device report, 2 for a hall of fame, 10 to 23 for picture
 * information, otherwise a holder for the option menu. The constructor builds the menu and then at
 * most one view. Input arrives through the event filter and the key and mouse handlers, and ends a
 * view through closeView or unload. The same mode value carries the outcome back: 0 after closing,
 * a negated thumbnail number after a pick. A single shared reference keeps track of the current
 * window.
 */
#include "stats/Zhidden.h"

#include "app/MidiDevices.h"
#include "app/ScreenFlow.h"
#include "app/WindowServices.h"
#include "platform/gui/CommandTurn.h"
#include "platform/gui/HelpKey.h"
#include "platform/gui/Twips.h"
#include "platform/gui/WindowSlot.h"
#include "platform/gui/Colours.h"
#include "app/ThumbnailNames.h"
#include "platform/gui/windowrules/WindowKeeper.h"
#include "stats/BitmapFinder.h"
#include "stats/DeviceFactsReader.h"
#include "stats/HallOfFameView.h"
#include "stats/PictureInformation.h"
#include "stats/frmAbout.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace tavlero {
namespace {

// The QPointer becomes null by itself when the window is deleted, so the reference does not dangle
// if the window goes without unload().
QPointer<Zhidden>& zhiddenReference() {
  static QPointer<Zhidden> reference;
  return reference;
}

// Returns a reference, so the menu handlers change the stored setting in place.
int& setting(int slot) { return game().gameSettings[slot]; }

const QString kSoundOff = QStringLiteral("Sound Off [S]");
const QString kSoundOn = QStringLiteral("Sound On [S]");
const QString kQuoteSoundOff = QStringLiteral("QuoteSound Off [Q]");
const QString kQuoteSoundOn = QStringLiteral("QuoteSound On [Q]");
const QString kMusicOff = QStringLiteral("Music Off [M]");
const QString kMusicOn = QStringLiteral("Music On [M]");

constexpr int kFinderHelp = 19;
constexpr int kDeviceView = 1;
constexpr int kDeviceHelp = 4;
constexpr int kHallOfFameView = 2;
const QString kNextDevice = QStringLiteral("Right Click for Graphical Device Info...");
const QString kNextDebug = QStringLiteral("Right Click for Graphical Debug Info...");
constexpr int kHallOfFameHelp = 3;
constexpr int kFirstPictureView = 10;
constexpr int kLastPictureView = 23;
constexpr int kPictureHelp = 17;

bool isPictureView(int mode) { return mode >= kFirstPictureView && mode <= kLastPictureView; }

}  // namespace

Zhidden::Zhidden(QWidget* over) : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Zhidden"));
  gui::StandOver(*this, over);
  setAttribute(Qt::WA_DeleteOnClose);
  // Input stays off while a view is being built; each open function enables the window once its
  // widgets exist. The menu holder is not enabled here.
  setEnabled(false);
  setWindowTitle(QStringLiteral(" "));
  // The help topic follows the view; the menu holder has none.
  gui::addHelpKey(*this, [this] { return helpTopic_; });
  buildMenu();
  viewMode_ = play().hiddenFormMode;
  // While this is set, the three click handlers only match their captions to the stored settings.
  // Without it, opening the menu holder would switch sound, music and quote sound.
  loading_ = true;
  if (viewMode_ < 0) {
    openBitmapFinder();
  } else if (viewMode_ == kDeviceView) {
    openDeviceReport();
  } else if (viewMode_ == kHallOfFameView) {
    openHallOfFame();
  } else if (isPictureView(viewMode_)) {
    openPictureInformation();
  } else {
    viewMode_ = 0;  // a view this window does not have stays the menu holder
    Soundd_Click();
    Musicc_Click();
    Thumbb_Click();
  }
  loading_ = false;
  LockFormSize(*this);
}

Zhidden::~Zhidden() { releaseView(); }

// Can run twice for one window, since unloadZhidden calls it directly and the destructor calls it
// again, so closing the database has to bear repetition.
void Zhidden::releaseView() {
  // Whatever way the window goes, the file a view holds is closed with it.
  setEnabled(false);
  if (hall_) hall_->closeDatabase();
}

// No clicked signal is connected: the button acts through the event filter installed here, which
// decides by view and mouse button what a click does.
void Zhidden::addOkButton() {
  cmdok_ = new QPushButton(QStringLiteral("OK"), this);
  cmdok_->setObjectName(QStringLiteral("cmdok"));
  cmdok_->setDefault(true);
  cmdok_->installEventFilter(this);
}

void Zhidden::openHallOfFame() {
  // Sizes are given in twips, 1440 to the inch, and converted to pixels separately for each axis.
  resize(gui::twipsToPixelsX(10035), gui::twipsToPixelsY(5175));
  addOkButton();
  cmdok_->setGeometry(0, gui::twipsToPixelsY(4600), gui::twipsToPixelsX(10095), gui::twipsToPixelsY(600));
  hall_ = new HallOfFameView(this);
  const bool shown = hall_->open() == HallOfFameView::Outcome::Shown;
  // Without a file to show, OK closes the window as it closes the menu holder.
  if (!shown) play().hiddenFormMode = 0;
  helpTopic_ = kHallOfFameHelp;
  setWindowTitle(QStringLiteral("Tavlero: Hall_Of_Fame"));
  setEnabled(true);
  showTakingTheKeys();
  CenterForm(*this, false, false);
  cmdok_->setFocus();
}

void Zhidden::openBitmapFinder() {
  helpTopic_ = kFinderHelp;
  const int width = gui::twipsToPixelsX(12035);
  const int height = gui::twipsToPixelsY(5175);
  resize(width, height);
  setWindowTitle(QStringLiteral("Tavlero: Bitmap Finder Screen"));
  CenterForm(*this, false, false);
  addOkButton();
  const int okHeight = gui::twipsToPixelsY(600);
  QFont bold = cmdok_->font();
  bold.setBold(true);
  bold.setPointSize(18);
  cmdok_->setFont(bold);
  Cellz_ = new QFrame(this);
  Cellz_->setObjectName(QStringLiteral("Cellz"));
  // The grid takes 5175 - 2 * 600 = 3975 twips of the height and the button starts at 5175 - 600 -
  // 350 = 4225, so the two do not overlap.
  Cellz_->setGeometry(0, 0, width, height - 2 * okHeight);
  Cellz_->setToolTip(QStringLiteral("Click to Sort"));
  Cellz_->installEventFilter(this);
  cmdok_->setGeometry(0, height - okHeight - gui::twipsToPixelsY(350), width - gui::twipsToPixelsX(120), okHeight);
  const QFont cellFont(QStringLiteral("Courier New"), 8);
  for (int k = 0; k < kFinderCells; ++k) {
    auto* cell = new QLabel(Cellz_);
    cell->setObjectName(QStringLiteral("lblCell_%1").arg(k));
    cell->setTextFormat(Qt::PlainText);
    cell->setFrameShape(QFrame::Box);
    cell->setFont(cellFont);
    // A click on a label reaches the label before the frame around it, so each cell needs the
    // filter as well. eventFilter tells cells and frame apart by the watched object.
    cell->installEventFilter(this);
    finderCells_[k] = cell;
  }
  const int count = game().gameSettings[slot::quoteThumbnailCount];
  // Has to exist before the page is filled, because FillBitmapFinderPage returns at once without
  // it.
  finder_ = std::make_unique<BitmapFinder>(thumbnailNames(), count);
  FillBitmapFinderPage();
  setEnabled(true);
  showTakingTheKeys();
}

// The report, the Hall of Fame and the finder are read with the keys: each
// takes them from the window it opened over, which a window manager may
// leave active when a tool window shows. The picture information leaves them
// with the game screen, whose keys bring it to the front.
void Zhidden::showTakingTheKeys() {
  show();
  gui::BringToFront(*this);
}

// Serves both the opening of the finder and a click on the grid outside the cells. The sort state
// is read after the refill, so the tooltip matches the page shown.
void Zhidden::FillBitmapFinderPage() {
  if (!finder_) return;
  finder_->fillLastPage();
  Cellz_->setToolTip(finder_->sorted() ? QStringLiteral("sorted") : QStringLiteral("unsorted"));
  showFinderPage();
}

void Zhidden::showFinderPage() {
  cmdok_->setText(finder_->okCaption());
  const int width = Cellz_->width();
  for (int k = 0; k < kFinderCells; ++k) {
    // Cells run down ten rows and then into the next of seven columns: cell 23 is column 2, row 3,
    // at 340 + 240 * 3 = 1060 twips. Multiplying the width before dividing by 7 keeps rounding
    // losses from adding up across the columns.
    const int column = k / 10;
    const int row = k % 10;
    finderCells_[k]->setGeometry(width * column / 7, gui::twipsToPixelsY(340 + 240 * row), width / 7,
                                 gui::twipsToPixelsY(255));
    // Cells past the last position keep what they showed.
    if (finder_->cellInUse(k)) finderCells_[k]->setText(finder_->cellText(k));
  }
}

// OK steps back through the pages; when pageBack() finds none to go to, the same button closes the
// window without a pick.
void Zhidden::finderPageBack() {
  if (!finder_->pageBack()) {
    closeView();
    return;
  }
  showFinderPage();
}

void Zhidden::openDeviceReport() {
  HiddenTitle_ = new QPlainTextEdit(this);
  HiddenTitle_->setObjectName(QStringLiteral("HiddenTitle"));
  HiddenTitle_->setReadOnly(true);
  HiddenTitle_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  HiddenTitle_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With no focus in the text box, keys go to the OK button, whose filter hands them to handleKey.
  HiddenTitle_->setFocusPolicy(Qt::NoFocus);
  HiddenTitle_->setGeometry(0, 0, gui::twipsToPixelsX(4094), gui::twipsToPixelsY(7355));
  addOkButton();
  cmdok_->setGeometry(0, gui::twipsToPixelsY(7350), gui::twipsToPixelsX(4185), gui::twipsToPixelsY(600));
  resize(gui::twipsToPixelsX(4185), gui::twipsToPixelsY(8315));
  CenterForm(*this, false, false);
  helpTopic_ = kDeviceHelp;
  setEnabled(true);
  showTakingTheKeys();
  cmdok_->setFocus();
  // The facts are read from this window, so the report is composed once the window has been placed
  // and shown.
  ShowDeviceInfo(false);
}

void Zhidden::ShowDeviceInfo(bool debug) {
  if (!HiddenTitle_) return;
  QString text;
  if (debug) {
    setWindowTitle(QStringLiteral("Tavlero: Output for Debugging"));
    text = DebugReportText(CurrentDebugFacts(*this), storeState().decimalSeparator) + QStringLiteral("\r\n");
  } else {
    setWindowTitle(QStringLiteral("Tavlero: Graphics Device Properties"));
    text = DeviceReportText(ScreenDeviceFacts(*this), DefaultPrinterFacts());
  }
  HiddenTitle_->setPlainText(text);
  // The tooltip names the report the next right click shows.
  cmdok_->setToolTip(debug ? kNextDevice : kNextDebug);
}

void Zhidden::openPictureInformation() {
  const float s = gui::screenScale().x;
  // Mode 10 gives slot 0 and mode 23 gives slot 13.
  const int slot = viewMode_ - kFirstPictureView;
  const PictureInfoLines lines = ComposePictureInfo(game(), PictureOfPrizeThumbnail(game(), slot));
  // The five lines end at 200 * 4 + 195 = 995 twips at scale 1, which leaves about 300 free below
  // them for the press that closes the view.
  resize(gui::twipsToPixelsX(4000 * s), gui::twipsToPixelsY(s == 1.0f ? 1300 : 1250 * s));
  // Created before the labels so that it lies beneath them. A plain QWidget ignores mouse presses,
  // so they pass up to mousePressEvent.
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("Spare"));
  panel->setGeometry(-gui::twipsToPixelsX(25 * s), -gui::twipsToPixelsY(25 * s), gui::twipsToPixelsX(4000 * s),
                     gui::twipsToPixelsY(1300 * s));
  const QFont font(QStringLiteral("Courier New"), 8);
  for (int i = 0; i < 5; ++i) {
    auto* label = new QLabel(lines[i], this);
    label->setObjectName(QStringLiteral("lblzhidd_%1").arg(i));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    label->setGeometry(0, gui::twipsToPixelsY(200 * i * s), gui::twipsToPixelsX(4000 * s),
                       gui::twipsToPixelsY(195 * s));
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, gui::colourFromBgr(i % 2 == 0 ? 0x8FA2E0 : 0xCECAA2));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    // A child label does not paint its Window colour unless it fills its own background.
    label->setAutoFillBackground(true);
    label->installEventFilter(this);
    pictureLines_[i] = label;
  }
  helpTopic_ = kPictureHelp;
  setWindowTitle(QStringLiteral("Picture Info"));
  setEnabled(true);
  show();
}

// Shifts the window so that it extends towards the roomier side. At scale 1 its left edge lies 50
// twips left of a thumbnail in the left half, but 3750 of its 4000 twips in the right half; the
// upward shift is 250 in the upper half and 700 in the lower.
void Zhidden::placeBesideThumbnail(const QRect& thumbnail, const QRect& area) {
  if (!isPictureView(viewMode_)) return;
  const float s = gui::screenScale().x;
  const int up = gui::twipsToPixelsY((thumbnail.top() - area.top() < area.height() / 2 ? 250 : 700) * s);
  const int back = gui::twipsToPixelsX((thumbnail.left() - area.left() < area.width() / 2 ? 50 : 3750) * s);
  move(thumbnail.left() - back, thumbnail.top() - up);
}

void Zhidden::mousePressEvent(QMouseEvent* event) {
  // The picture view closes on a press where its lines leave the window free.
  if (isPictureView(viewMode_)) {
    gui::RunCommand(this, [this] { closeView(); });
    return;
  }
  QWidget::mousePressEvent(event);
}

// The way out of a view without a pick. A finder pick calls unload() directly instead, because the
// reset to 0 here would wipe the picked number.
void Zhidden::closeView() {
  if (hall_) hall_->closeDatabase();
  if (stats::frmAbout* page = stats::aboutForm()) page->setEnabled(true);
  play().hiddenFormMode = 0;
  unload();
}

void Zhidden::unload() {
  setEnabled(false);
  hide();
  QPointer<Zhidden>& reference = zhiddenReference();
  // Cleared at once, so loadZhidden can create a new window while this one still waits for
  // deletion. The comparison protects a newer window's reference.
  if (reference == this) reference.clear();
  // Deletion is deferred because this often runs inside an event handler of the window or of one
  // of its children.
  deleteLater();
}

// True means the key is used up. eventFilter returns the result to Qt, so true also keeps the key
// from the OK button; only the menu holder lets keys pass on.
bool Zhidden::handleKey(QKeyEvent* event) {
  if (viewMode_ == 0) return false;
  const int key = event->key();
  if (finder_) {
    // Only Esc acts in the finder: it closes without a pick.
    if (key == Qt::Key_Escape) closeView();
    return true;
  }
  // Only the OK button's click ends these views: Enter and Esc press nothing.
  if (hall_) hall_->handleKey(key, event->modifiers() & Qt::KeypadModifier);
  return true;
}

void Zhidden::keyPressEvent(QKeyEvent* event) {
  // Read right after RunCommand, so the command must have run by then. Starting from true means
  // that a command that did not run leaves the key consumed.
  bool handled = true;
  gui::RunCommand(this, [this, event, &handled] { handled = handleKey(event); });
  if (!handled) QWidget::keyPressEvent(event);
}

bool Zhidden::eventFilter(QObject* watched, QEvent* event) {
  if (isPictureView(viewMode_) && event->type() == QEvent::MouseButtonRelease) {
    for (QLabel* line : pictureLines_) {
      if (line == watched) {
        closeView();
        return true;
      }
    }
  }
  if (finder_ && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (watched == Cellz_) {
      FillBitmapFinderPage();
      return true;
    }
    for (int k = 0; k < kFinderCells; ++k) {
      // A release on a cell past the last position matches nothing here and goes on to the default
      // handling.
      if (finderCells_[k] != watched || !finder_->cellInUse(k)) continue;
      const int thumbnail = finder_->thumbnailAt(k);
      // The sign marks a pick: thumbnail 5 is stored as -5. It is set for either button, but only
      // the left one closes the window; the others request an export and leave the finder open.
      play().hiddenFormMode = -thumbnail;
      if (mouse->button() == Qt::LeftButton) {
        unload();  // the pick stays in hiddenFormMode for the quote editor
      } else {
        emit quotesExportRequested(thumbnail, finder_->exportText(k));
      }
      return true;
    }
  }
  if (watched == cmdok_) {
    // The window previews the keys before its button.
    if (event->type() == QEvent::KeyPress) return handleKey(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::MouseButtonPress && viewMode_ == kDeviceView &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
      // Qt's push button reacts to the left button only, so the pressed look for a right click is
      // set by hand and taken back on release.
      cmdok_->setDown(true);
      return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::RightButton) {
        // Only the device report answers the right button: it switches reports.
        if (viewMode_ == kDeviceView) {
          cmdok_->setDown(false);
          // The tooltip doubles as the state. The first report shown is the device one, which
          // leaves kNextDebug there, so the first right click brings the debug report and the next
          // one returns.
          ShowDeviceInfo(cmdok_->toolTip() == kNextDebug);
        }
        return true;
      }
      // A release outside the button is not acted on here, so a press can be called off by moving
      // away first.
      if (cmdok_->rect().contains(mouse->position().toPoint())) {
        if (finder_) finderPageBack();
        else closeView();
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

// An empty caption makes a separator. The object name is the key by which entry() finds the action
// again, so the click handlers must use the same names as buildMenu.
QAction* Zhidden::addEntry(const QString& name, const QString& caption) {
  QAction* action = caption.isEmpty() ? OptionZ_->addSeparator() : OptionZ_->addAction(caption);
  action->setObjectName(name);
  return action;
}

void Zhidden::buildMenu() {
  OptionZ_ = new QMenu(QStringLiteral("Optionz"), this);
  OptionZ_->setObjectName(QStringLiteral("OptionZ"));
  addEntry(QStringLiteral("Spinner"), QStringLiteral("Spin [Space]"));
  addEntry(QStringLiteral("Bar"), {})->setVisible(false);
  addEntry(QStringLiteral("ChangeBet"), QStringLiteral("Change Bet [Ctrl]"));
  addEntry(QStringLiteral("Changeln1"), QStringLiteral("Bet 1 line [1]"));
  addEntry(QStringLiteral("Changeln2"), QStringLiteral("Bet 2 lines [2]"));
  addEntry(QStringLiteral("Changeln3"), QStringLiteral("Bet 3 lines [3]"));
  addEntry(QStringLiteral("Cheat"), QStringLiteral("Cheat [C]"));
  addEntry(QStringLiteral("Bar1"), {})->setVisible(false);
  // Ties a menu entry to a member function and runs it through RunCommand. Only the three sound
  // entries are connected in this function.
  const auto toggle = [this](const QString& name, const QString& caption, void (Zhidden::*click)()) {
    connect(addEntry(name, caption), &QAction::triggered, this,
            [this, click] { gui::RunCommand(this, [this, click] { (this->*click)(); }); });
  };
  toggle(QStringLiteral("Soundd"), kSoundOff, &Zhidden::Soundd_Click);
  toggle(QStringLiteral("Thumbb"), kQuoteSoundOff, &Zhidden::Thumbb_Click);
  toggle(QStringLiteral("Musicc"), kMusicOff, &Zhidden::Musicc_Click);
  addEntry(QStringLiteral("Bar2"), {})->setVisible(false);
  addEntry(QStringLiteral("Configurationn"), QStringLiteral("Configuration [Enter]"));
  addEntry(QStringLiteral("Bar3"), {})->setVisible(false);
  addEntry(QStringLiteral("ChangeDirectory"), QStringLiteral("Change Directory [D]"));
  addEntry(QStringLiteral("Helpp"), QStringLiteral("Help [F1]"));
  addEntry(QStringLiteral("Bar4"), {});
  addEntry(QStringLiteral("Quitt"), QStringLiteral("Quit [Esc]"));
  addEntry(QStringLiteral("Bar5"), {});
  addEntry(QStringLiteral("About"), QStringLiteral("About [A]"));
  addEntry(QStringLiteral("Bar6"), {});
  addEntry(QStringLiteral("Titleadjust"), QStringLiteral("Adjust Title [T]"));
  addEntry(QStringLiteral("ThisMenu"), QStringLiteral("This Menu [Shift]"));
}

QAction* Zhidden::entry(const QString& name) const {
  return OptionZ_->findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

void Zhidden::Soundd_Click() {
  QAction* soundd = entry(QStringLiteral("Soundd"));
  // The flags run from 0 to 3: 2 stands for the sound and 1 for the quote sound. The caption names
  // what the next click does, so it reads "Sound Off" while the sound is on.
  int& flags = setting(slot::soundFlags);
  if (loading_) {
    soundd->setText(flags > 1 ? kSoundOff : kSoundOn);
    return;
  }
  const bool wasOff = flags < 2;
  // Adding or taking 2 leaves the quote sound alone: 1 becomes 3, and 3 goes back to 1.
  flags += wasOff ? 2 : -2;
  soundd->setText(wasOff ? kSoundOff : kSoundOn);
}

void Zhidden::Thumbb_Click() {
  QAction* thumbb = entry(QStringLiteral("Thumbb"));
  int& flags = setting(slot::soundFlags);
  const bool quoteSoundOn = flags == 1 || flags == 3;
  if (loading_) {
    thumbb->setText(quoteSoundOn ? kQuoteSoundOff : kQuoteSoundOn);
    return;
  }
  // Changes only the lower flag: 3 becomes 2 with the sound still on, and 0 becomes 1.
  flags += quoteSoundOn ? -1 : 1;
  thumbb->setText(quoteSoundOn ? kQuoteSoundOn : kQuoteSoundOff);
}

void Zhidden::Musicc_Click() {
  QAction* musicc = entry(QStringLiteral("Musicc"));
  // A reference to the stored setting, so the checks after SelectMidiDevice see any change that
  // call makes to it.
  int& midiDevice = setting(slot::midiDevice);
  if (loading_) {
    musicc->setText(midiDevice != 0 ? kMusicOff : kMusicOn);
    return;
  }
  // The caption decides the direction, not the setting, so it has to be right before the first
  // click; the loading branch above sees to that.
  if (musicc->text() == kMusicOff) {
    SelectMidiDevice(0);
    if (midiDevice == 0) musicc->setText(kMusicOn);
  } else {
    // A device other than the one the music is set to means it could not open.
    if (SelectMidiDevice(-1) != midiDevice) {
      midiDevice = 0;
      musicc->setText(kMusicOn);
      return;
    }
    if (midiDevice > 0) musicc->setText(kMusicOff);
  }
  emit musicTimerWanted(midiDevice > 0);
}

Zhidden* zhiddenForm() { return zhiddenReference().data(); }

Zhidden& loadZhidden(QWidget* over) {
  // An existing window is returned as it is, with the view it opened with and without regard to
  // the over argument. hiddenFormMode therefore has to be set before the window is created.
  QPointer<Zhidden>& reference = zhiddenReference();
  if (!reference) {
    // Assigned only after the constructor returns, so code that runs while a view opens does not
    // yet get this window from zhiddenForm().
    reference = new Zhidden(over);
    // The splash closes this window at shutdown without linking this library.
    setWindowCloser(FlowWindow::Information, unloadZhidden);
  }
  return *reference;
}

void unloadZhidden() {
  // Deleted once back in the event loop, not under a command of its own on
  // its way; the file a view holds is closed at once.
  gui::unloadWindow(zhiddenReference(), [](Zhidden& window) { window.releaseView(); });
}

}  // namespace tavlero
