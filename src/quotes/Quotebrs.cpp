/*
 * Runs the window in which the quotes of a library are browsed, edited and given pictures. A
 * handler changes the browse state in state_, a QuotesEngine made for that call works on the
 * library and fills view_, and the showing functions copy view_ into the widgets. The shared flag
 * play().handlersEnabled is lowered while a command or a browsing step works, so that handlers
 * which test it return early. The top row, the selected row and the current quote are separate
 * positions: scrolling moves the first two, the quote lists the third.
 */
#include "quotes/Quotebrs.h"

#include "app/ScreenFlow.h"
#include "app/SoundAndMusic.h"
#include "app/WindowServices.h"
#include "helpers/SharedHelpers.h"
#include "pictures/CropViewer.h"
#include "pictures/CropViewerHost.h"
#include "pictures/PictureBudget.h"
#include "pictures/PictureLoader.h"
#include "pictures/SlotImage.h"
#include "platform/MessageService.h"
#include "platform/HelpTopics.h"
#include "platform/gui/CommandTurn.h"
#include "platform/gui/HelpKey.h"
#include "platform/gui/Twips.h"
#include "platform/gui/WindowSlot.h"
#include "platform/gui/windowrules/WindowKeeper.h"
#include "quotes/QuoteEditorRules.h"
#include "quotes/QuotesBusy.h"
#include "quotes/QuotesTable.h"
#include "quotes/ThumbnailFiles.h"
#include "stats/Zhidden.h"
#include "store/DatabaseAccess.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <algorithm>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <cmath>

namespace tavlero::quotes {
namespace {

// A QPointer turns null by itself when the window is destroyed, so quotebrsForm then returns null
// and loadQuotebrs builds a new one.
QPointer<Quotebrs> loadedForm;

constexpr int kDesignWidth = 12060;  // twips
constexpr int kDesignHeight = 8775;
// The side of a newly cropped thumbnail. AssignCandidateThumbnail converts it without the screen
// scale, unlike the places of the widgets.
constexpr int kCandidateTwips = 1160;
constexpr int kPatternHeightTwips = 330;
// The text field and the text list together: placeControls gives 300 to the field and the other
// 1980 to the list.
constexpr int kListHeightTwips = 2280;
constexpr int kButtonHeightTwips = 375;
constexpr int kScrollLockMs = 504;
// Thumbnail numbers react to a press only in a library this large.
constexpr int kNumberPressQuotes = 20000;
constexpr int kNumberPressThumbnails = 400;

// disarmDelete compares the button's text with this to see whether the button is armed, so it must
// equal the caption buildControls gives button 3.
const QString kDeleteCaption = QStringLiteral("&Delete Quote");
const QString kSureCaption = QStringLiteral("Sure?");

const QColor kOwnerColour(0, 255, 255);
const QColor kSharerColour(255, 128, 0);

struct Place {
  int left, top, width, height;
};

// Scales in twips first and converts to pixels last, with separate factors across and down.
void place(QWidget* w, Place p) {
  const gui::ScreenScale& s = gui::screenScale();
  w->setGeometry(gui::twipsToPixelsX(p.left * s.x), gui::twipsToPixelsY(p.top * s.y),
                 gui::twipsToPixelsX(p.width * s.x), gui::twipsToPixelsY(p.height * s.y));
}

// Returns a reference, so a call can stand on the left of an assignment and then changes the live
// setting.
int& setting(int s) { return game().gameSettings[s]; }
QString& quotesDirectory() { return game().gameStrings[slot::quotesDirectory]; }
// The file name is joined on without a separator, so the directory setting has to end in one.
QString libraryPath() { return quotesDirectory() + QStringLiteral("Quotes.kvx"); }

// Qt refuses a point size of zero or less, hence the floor of one point for small screen scales.
void setFontSize(QWidget* w, double points) {
  QFont f = w->font();
  f.setPointSizeF(std::max(points, 1.0));
  w->setFont(f);
}

QLabel* plainLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  // Quote texts come from a file: never read as markup.
  label->setTextFormat(Qt::PlainText);
  return label;
}

// The scratch pictures are rewritten in place with files of one size, so a
// picture read through Qt's pixmap cache (keyed by name, size and second)
// could be another row's: each file is read afresh, behind the picture
// limits like any other picture file.
QPixmap freshPixmap(const QString& path, const QWidget& box, pictures::PictureBudget* budget = nullptr) {
  // The picture is read for the box's present size, so the widget must have its place before this
  // is called.
  const auto shown = pictures::PictureShown::stretchedInto(box.size());
  return QPixmap::fromImage(pictures::loadPicture(path, {}, shown, budget).image);
}

}  // namespace

// The order matters: buildControls makes the widgets that load then places, fills and shows, so
// the window is already visible when the constructor returns.
Quotebrs::Quotebrs(QuoteQuestions& questions, QWidget* over)
    : questions_(questions), viewer_(new pictures::CropViewer(pictures::quoteEditorHost(), this)) {
  setObjectName(QStringLiteral("Quotebrs"));
  // A dialog's type: the window manager keeps it above the options window it stands over.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  gui::StandOver(*this, over);
  setWindowTitle(QStringLiteral("Tavlero: Configure Quote Pictures"));
  gui::addHelpKey(*this, [] { return helpQuoteEditor; });
  QFont font(QStringLiteral("Times New Roman"));
  font.setPointSizeF(8.25);
  setFont(font);
  buildControls();
  load();
}

// A window destroyed in the middle of busy work still sends the closing notice, so that the busy
// state does not outlast it.
Quotebrs::~Quotebrs() {
  if (quotesBusy()) notifyQuotesBusy(false);
}

// Makes and connects the widgets once, without places or library contents. Everything that depends
// on the screen or the library is left to load.
void Quotebrs::buildControls() {
  for (int k = 0; k < kQuoteRows; ++k) {
    Spinimage_[k] = plainLabel(this, QStringLiteral("Spinimage_%1").arg(k));
    Spinimage_[k]->setScaledContents(true);
    RHSquote_[k] = plainLabel(this, QStringLiteral("RHSquote_%1").arg(k));
    RHSquote_[k]->setWordWrap(true);
    RHSquote_[k]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblindex_[k] = plainLabel(this, QStringLiteral("lblindex_%1").arg(k));
    lblindex_[k]->setAutoFillBackground(true);
    // A QLabel has no click signal, so the mouse events of the rows are caught in eventFilter.
    for (QLabel* w : {Spinimage_[k], RHSquote_[k], lblindex_[k]}) w->installEventFilter(this);
  }
  quotetext_ = new QLineEdit(QStringLiteral(" "), this);
  quotetext_->setObjectName(QStringLiteral("quotetext"));
  quotetext_->setMaxLength(kQuoteTextLimit);
  quotetextList_ = new QListWidget(this);
  quotetextList_->setObjectName(QStringLiteral("quotetextList"));
  quotelist_ = new QListWidget(this);
  quotelist_->setObjectName(QStringLiteral("quotelist"));
  // Long lists: every row the same height, so Qt need not measure each.
  for (QListWidget* list : {quotetextList_, quotelist_}) list->setUniformItemSizes(true);
  imgsel_ = new pictures::SlotImage(0, this);
  imgsel_->setObjectName(QStringLiteral("imgsel"));
  imgsel_->setFrameShape(QFrame::Box);
  imgsel_->setScaledContents(true);
  Picspinindex_ = plainLabel(this, QStringLiteral("Picspinindex"));
  Picspinindex_->setAlignment(Qt::AlignCenter);
  PicScroll_ = new QScrollBar(Qt::Vertical, this);
  PicScroll_->setObjectName(QStringLiteral("PicScroll"));
  PicScroll_->setSingleStep(1);
  PicScroll_->setPageStep(9);
  // A dragged thumb acts where it is let go; while it moves only the index follows.
  PicScroll_->setTracking(false);
  PicScroll_->installEventFilter(this);
  Scrolltim_ = new QTimer(this);
  Scrolltim_->setObjectName(QStringLiteral("Scrolltim"));
  Scrolltim_->setInterval(kScrollLockMs);
  // The order fixes each button's index, which clickCommand switches on. Index 0 must stay Quit
  // and index 3 Delete, as other functions address them by number.
  const char* captions[] = {"&Quit", "&Assign", "A&ppend Quote", "&Delete Quote", "&Compact"};
  for (int i = 0; i < 5; ++i) {
    cmmd_[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
    cmmd_[i]->setObjectName(QStringLiteral("cmmd_%1").arg(i));
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter in the text
    // field could then press one.
    cmmd_[i]->setAutoDefault(false);
    connect(cmmd_[i], &QPushButton::clicked, this, [this, i] { gui::RunCommand(this, [this, i] { clickCommand(i); }); });
  }
  Writetofile_ = new QCheckBox(QStringLiteral("Write to text"), this);
  Writetofile_->setObjectName(QStringLiteral("Writetofile"));
  lblProcess_ = plainLabel(this, QStringLiteral("lblProcess"));
  lblProcess_->setText(QStringLiteral("Processing ..."));
  lblProcess_->setWordWrap(true);

  // itemClicked comes from the mouse, not from setCurrentRow or the arrow keys, so moving through
  // a list by key does not choose a quote.
  connect(quotetextList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { selectQuote(quotetextList_->row(item)); });
  connect(quotelist_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { selectQuote(quotelist_->row(item)); });
  connect(PicScroll_, &QScrollBar::valueChanged, this, &Quotebrs::scrollChanged);
  // sliderMoved is sent during a drag even with tracking off. Scroll values count from 0 and shown
  // numbers from 1, so value 4 is shown as quote 5.
  connect(PicScroll_, &QScrollBar::sliderMoved, this,
          [this](int value) { Picspinindex_->setText(FormatQuoteIndex(value + 1, count())); });
  // The timer repeats by default, so its first tick also stops it after giving back the window
  // that scrollChanged disabled.
  connect(Scrolltim_, &QTimer::timeout, this, [this] {
    setEnabled(true);
    Scrolltim_->stop();
  });
  // A drop that comes while AssignCandidateThumbnail is still at work is ignored.
  connect(imgsel_, &pictures::SlotImage::dropped, this, [this] {
    gui::RunCommand(this, [this] {
      if (!assigningThumbnail_) AssignCandidateThumbnail();
    });
  });
  connect(imgsel_, &pictures::SlotImage::clicked, this, [this] { gui::RunCommand(this, [this] { clickCandidate(); }); });
  // load ticks the box with the handlers off, so restoring the saved choice does not write it back
  // to the settings.
  connect(Writetofile_, &QCheckBox::toggled, this, [](bool ticked) {
    if (play().handlersEnabled != kFalse) setting(slot::writeQuotesToText) = ticked ? 1 : 0;
  });
}

void Quotebrs::placeControls() {
  const gui::ScreenScale& s = gui::screenScale();
  resize(gui::twipsToPixelsX(kDesignWidth * s.x), gui::twipsToPixelsY(kDesignHeight * s.y));
  // Rows lie 960 twips apart: the picture of row 2 starts at 20 + 1920 = 1940 and ends at 2840,
  // before row 3 at 2900.
  for (int k = 0; k < kQuoteRows; ++k) {
    place(Spinimage_[k], {8250, 20 + 960 * k, 900, 900});
    place(RHSquote_[k], {9300, 75 + 960 * k, 2745, 780});
    place(lblindex_[k], {7800, 360 + 960 * k, 420, 240});
    setFontSize(RHSquote_[k], 8 * s.y);
    // Rounded to whole points: at a vertical scale of 1.3 the size 10.4 becomes 10.
    setFontSize(lblindex_[k], std::nearbyint(8 * s.y));
  }
  // The field ends at 5880 + 300 = 6180, where the list begins. The list ends at 8160, clear of
  // the buttons at 8280.
  place(quotetext_, {0, 5880, 5055, 300});
  place(quotetextList_, {0, 6180, 5055, kListHeightTwips - 300});
  place(quotelist_, {5160, 5880, 855, 2370});
  place(imgsel_, {6215, 5760, 905, 905});
  place(Picspinindex_, {6060, 6840, 1215, 255});
  // Its eight digits fill the width: the font follows the smaller stretch.
  setFontSize(Picspinindex_, 14 * std::min(s.x, s.y));
  place(PicScroll_, {7560, 5880, 180, 2715});
  // Left of "Square crops" (3000 to 4515) and right of it, clear of the scroll bar.
  const int lefts[] = {60, 880, 1700, 4560, 5700};
  // Neighbouring buttons keep 40 twips between them: 60 + 780 = 840, and the next starts at 880. A
  // wider button needs the left edges after it moved too.
  const int widths[] = {780, 780, 1260, 1100, 900};
  for (int i = 0; i < 5; ++i) place(cmmd_[i], {lefts[i], 8280, widths[i], kButtonHeightTwips});
  place(Writetofile_, {6060, 7500, 1450, 270});
  place(lblProcess_, {1400, 6840, 4000, 900});
  setFontSize(lblProcess_, static_cast<int>(s.font * 14) * s.y);
}

// Gives a freshly built window its places, then its contents. Places come first because pictures
// are read to the size of their widgets, and the handlers stay off until the end so that filling
// the controls does not look like the user's work.
void Quotebrs::load() {
  play().handlersEnabled = kFalse;
  placeControls();
  if (gui::screenScale().x != 1.0f) {
    SetTaskbarForForm(this, true, false);
    CenterForm(*this, true, false);
  } else {
    CenterForm(*this, false, false);
  }
  viewer_->setUp();
  Writetofile_->setChecked(setting(slot::writeQuotesToText) == 1);
  Picspinindex_->setText(FormatQuoteIndex(1, std::max(count(), 1)));
  state_ = QuoteBrowseState{};
  markRow(0);
  for (QWidget* w : std::initializer_list<QWidget*>{quotetext_, quotetextList_, quotelist_, imgsel_, Picspinindex_,
                                                    PicScroll_, Writetofile_})
    w->raise();
  for (QPushButton* b : cmmd_) b->raise();
  for (int k = 0; k < kQuoteRows; ++k)
    for (QWidget* w : {static_cast<QWidget*>(Spinimage_[k]), static_cast<QWidget*>(RHSquote_[k]),
                       static_cast<QWidget*>(lblindex_[k])})
      w->raise();
  // The label lies behind the quote lists and comes into view when SetQuotesBusy hides them. The
  // viewer is lowered after it, so the label stays above the viewer.
  lblProcess_->lower();
  viewer_->lower();

  bool opened = !quotesDirectory().isEmpty() && QFileInfo::exists(libraryPath());
  // The count is tested after the reload has succeeded, and a library without a single quote is
  // treated like one that cannot be opened.
  if (opened) opened = engine().reloadLists(state_, view_, true) == EngineOutcome::Done && count() >= 1;
  if (opened) {
    fillLists(view_.texts);
    setScrollRange();
    engine().showCandidate(state_, view_);
    showCandidateFile(view_.candidatePicture);
    refillRows();
    // Comes after fillLists, because it takes the text of the field from the filled list.
    setListIndex(0);
  } else {
    showInaccessible();
  }
  show();
  LockFormSize(*this);
  play().handlersEnabled = kTrue;
}

// Leaves Quit as the one command button in use. The flag also makes clickQuit turn the quotes off
// and keeps setScrollRange from showing the scroll bar.
void Quotebrs::showInaccessible() {
  inaccessible_ = true;
  messages().show(QStringLiteral("Quotes.kvx could not be opened"));
  for (QWidget* w : std::initializer_list<QWidget*>{viewer_->Prevue(), Writetofile_, PicScroll_, imgsel_})
    w->setEnabled(false);
  viewer_->setEnabled(false);
  // Starts at 1 so that Quit stays enabled. reject tests that button too, so Escape keeps working.
  for (int i = 1; i < 5; ++i) cmmd_[i]->setEnabled(false);
  Picspinindex_->clear();
  for (int k = 0; k < kQuoteRows; ++k)
    for (QWidget* w : {static_cast<QWidget*>(Spinimage_[k]), static_cast<QWidget*>(RHSquote_[k]),
                       static_cast<QWidget*>(lblindex_[k])})
      w->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{quotetext_, quotetextList_, quotelist_}) w->hide();
  // The busy label serves as the notice here, doubled in width for the longer text and raised,
  // since load put it at the back.
  lblProcess_->setText(QStringLiteral("Inaccessible: Click \"Use Base Dir\" & retry."));
  lblProcess_->resize(lblProcess_->width() * 2, lblProcess_->height());
  lblProcess_->raise();
}

// Read from the settings at each call and not kept, so the handlers see the present number after
// the engine has worked.
int Quotebrs::count() const { return setting(slot::quoteCount); }

// Each call gets a new engine with the path and prefix as they stand now. What must last from one
// call to the next belongs in state_ or view_.
QuotesEngine Quotebrs::engine() const { return QuotesEngine(libraryPath(), storeState().dataDirPrefix, questions_); }

void Quotebrs::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  setWindowTitle(QStringLiteral("Configure Quote Thumbnails"));
  // The file lists end above the quote list and the buttons, whose heights
  // follow the screen scale.
  const double innerHeight = gui::pixelsToTwipsY(height());
  const double listHeight = gui::pixelsToTwipsY(quotetext_->height() + quotetextList_->height());
  const double buttonHeight = gui::pixelsToTwipsY(cmmd_[0]->height());
  viewer_->layoutLists(
      static_cast<int>(innerHeight - listHeight - 2 * buttonHeight - 100 - kPatternHeightTwips - 60));
  viewer_->lower();
}

// ---- showing ------------------------------------------------------------------

void Quotebrs::refillRows() {
  // Callers that move the view set state_.topRow before this.
  engine().fillRows(state_, view_, gui::screenScale().x);
  showRows();
}

void Quotebrs::showRows() {
  // One budget is passed to the read of each row, so the pictures draw on a common allowance
  // instead of one apiece.
  pictures::PictureBudget budget;
  for (int k = 0; k < kQuoteRows; ++k) {
    const QuoteRowView& row = view_.rows[static_cast<std::size_t>(k)];
    Spinimage_[k]->setVisible(row.shown);
    RHSquote_[k]->setVisible(row.shown);
    RHSquote_[k]->setText(row.caption);
    lblindex_[k]->setText(row.number > 0 ? QString::number(row.number) : QString());
    lblindex_[k]->setToolTip(row.tooltip);
    // Fitted to its digits, as the label paints its own background and would otherwise fill its
    // whole box.
    lblindex_[k]->adjustSize();
    QPalette palette = lblindex_[k]->palette();
    palette.setColor(QPalette::WindowText, row.owner ? kOwnerColour : kSharerColour);
    lblindex_[k]->setPalette(palette);
    lblindex_[k]->setVisible(row.shown && row.number > 0);
    // The file is read now: the next fill may write over it.
    Spinimage_[k]->setPixmap(row.shown ? freshPixmap(row.picture, *Spinimage_[k], &budget) : QPixmap());
  }
}

void Quotebrs::showCandidateFile(const QString& path) { imgsel_->setPixmap(freshPixmap(path, *imgsel_)); }

// Both lists must keep the same length and order, since a row in either is taken as the position
// of a quote. Position 0 carries number 1.
void Quotebrs::fillLists(const QStringList& texts) {
  quotetextList_->clear();
  quotetextList_->addItems(texts);
  quotelist_->clear();
  QStringList numbers;
  numbers.reserve(texts.size());
  for (int i = 1; i <= texts.size(); ++i) numbers.push_back(QString::number(i));
  quotelist_->addItems(numbers);
}

// Moves both lists and the text field together. A position without an entry empties the field, and
// whatever was typed there is lost.
void Quotebrs::setListIndex(int position) {
  for (QListWidget* list : {quotetextList_, quotelist_}) {
    QSignalBlocker block(list);
    list->setCurrentRow(position);
  }
  QListWidgetItem* item = quotetextList_->item(position);
  quotetext_->setText(item ? item->text() : QString());
}

void Quotebrs::setScrollRange() {
  // Lowering the maximum can change the value as well. With the signal blocked, that does not
  // start scrollChanged.
  QSignalBlocker block(PicScroll_);
  PicScroll_->setVisible(count() >= 10 && !inaccessible_);
  PicScroll_->setMaximum(ScrollMaximum(count(), static_cast<int>(std::nearbyint(16 * gui::screenScale().y))));
}

// For moves made by the code: scrollChanged is not called, so the caller has to show the rows
// itself.
void Quotebrs::setScrollValue(int value) {
  QSignalBlocker block(PicScroll_);
  PicScroll_->setValue(value);
}

// Frames row k and clears the others. An index that fits no row, such as -1, leaves no row framed.
void Quotebrs::markRow(int k) {
  for (int i = 0; i < kQuoteRows; ++i) {
    const QFrame::Shape shape = i == k ? QFrame::Box : QFrame::NoFrame;
    Spinimage_[i]->setFrameShape(shape);
    RHSquote_[i]->setFrameShape(shape);
  }
}

// Empty until a crop has been handed over. candidate_ keeps the last crop even when a row's
// thumbnail or no picture is chosen later, so the choice itself has to be read from state_.
QByteArray Quotebrs::candidateBytes() const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!candidate_.isNull()) candidate_.save(&buffer, "BMP");
  return bytes;
}

// ---- busy -----------------------------------------------------------------------

void Quotebrs::SetQuotesBusy(bool busy) {
  // Calls must come in pairs, because Qt stacks override cursors and each true needs its false.
  // Both calls also disarm the delete button, so a command that needs deleteTarget_ copies it
  // first.
  disarmDelete();
  quotetext_->setVisible(!busy);
  quotetextList_->setVisible(!busy);
  quotelist_->setVisible(!busy);
  if (busy) {
    // repaint draws at once, before the work holds up the event loop. A plain update would show
    // the label only when the work is over.
    repaint();
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
    setEnabled(true);
  }
  notifyQuotesBusy(busy);
}

// ---- commands ---------------------------------------------------------------------

void Quotebrs::clickCommand(int index) {
  // The handlers stay off for the whole command. They come back at the end of this function or,
  // for Quit, in clickQuit.
  play().handlersEnabled = kFalse;
  switch (index) {
    case 0: clickQuit(); return;  // the window is gone
    case 1: clickAssign(); break;
    case 2: clickAppend(); break;
    case 3: clickDelete(); break;
    case 4: clickCompact(); break;
    default: break;
  }
  play().handlersEnabled = kTrue;
}

// Escape and closing a QDialog both end here. They take the same way as the Quit button, so the
// scratch pictures are removed and the options window opens again.
void Quotebrs::reject() {
  if (cmmd_[0]->isEnabled()) clickCommand(0);
}

void Quotebrs::clickQuit() {
  // Copied to a local because it is needed after unloadQuotebrs, when members can no longer be
  // read.
  const bool quotesOff = inaccessible_;
  if (quotesOff) {
    // Without a library the quotes go off.
    setting(slot::randomQuoteOrder) = 0;
    quotesDirectory().clear();
  }
  removeScratchPictures(storeState().dataDirPrefix);
  // Clearing the directory above also skips this step, so no engine is set to work on a library
  // that could not be opened.
  if (!quotesDirectory().isEmpty()) engine().purgeAndExport();
  unloadQuotebrs();
  openWindow(FlowWindow::GeneralOptions, quotesOff ? 1 : 0);
  play().handlersEnabled = kTrue;
}

void Quotebrs::clickAssign() {
  SetQuotesBusy(true);
  // Saved now, because setListIndex below replaces the text in the field.
  const QString typed = quotetext_->text();
  view_.assignedText.clear();
  const EngineOutcome outcome = engine().assign(state_, view_, typed, candidateBytes());
  if (outcome == EngineOutcome::Done) {
    // The stored quote moved with its text: only its entry moves in the list.
    if (view_.movedFrom >= 0 && view_.movedFrom < quotetextList_->count()) {
      // takeItem hands the entry over to the caller, hence the delete. The target position counts
      // in the list without that entry: moving 0 to 2 in A B C D gives B C A D. The list of
      // numbers needs no change, as the count stays the same.
      delete quotetextList_->takeItem(view_.movedFrom);
      quotetextList_->insertItem(view_.movedTo, view_.assignedText);
    }
    refillRows();
    state_.thumbnailChanged = false;
  }
  setListIndex(state_.currentQuote);
  // A refused text stays in the field to be mended, cut to what can be stored.
  if (outcome != EngineOutcome::Done) quotetext_->setText(typed.left(kQuoteTextLimit));
  SetQuotesBusy(false);
}

void Quotebrs::clickAppend() {
  SetQuotesBusy(true);
  const EngineOutcome outcome = engine().append(state_, view_);
  if (outcome == EngineOutcome::Done) {
    engine().reloadLists(state_, view_, false);
    fillLists(view_.texts);
    // Spares the refill when the new quote lies well below the view. With the quote at position
    // 30, a top row of 21 refills the rows and one of 20 leaves them.
    if (count() < 10 || state_.topRow > state_.currentQuote - 10) refillRows();
    if (state_.selectedRow >= state_.currentQuote)
      Picspinindex_->setText(FormatQuoteIndex(state_.selectedRow + 1, count()));
    showCandidateFile(view_.candidatePicture);
    setScrollRange();
    setScrollValue(state_.topRow);
  }
  // A refused append points at the quote still waiting for its text.
  setListIndex(state_.currentQuote);
  SetQuotesBusy(false);
}

// The first of two clicks: it deletes nothing, but notes the position and asks. A deleteTarget_ of
// 0 or more is what counts as armed.
void Quotebrs::armDelete() {
  deleteTarget_ = state_.currentQuote;
  const QListWidgetItem* item = quotetextList_->item(deleteTarget_);
  const QString confirmation = DeleteConfirmation(deleteTarget_, item ? item->text() : QString());
  cmmd_[3]->setText(kSureCaption);
  cmmd_[3]->setToolTip(confirmation);
  // Shown at once, once the click that armed it has ended (its release would hide it).
  QTimer::singleShot(0, cmmd_[3], [this, confirmation] {
    // Tested again when the timer fires, as the button may have been disarmed or hidden since. The
    // button is also the timer's context, so the call is dropped if the button is gone.
    QPushButton* button = cmmd_[3];
    if (deleteTarget_ >= 0 && button->isVisible())
      QToolTip::showText(button->mapToGlobal(QPoint(0, button->height())), confirmation, button);
  });
}

// Busy work, choosing a quote in a list and scrolling all call this, so the second click has to
// follow the first without any of them in between.
void Quotebrs::disarmDelete() {
  deleteTarget_ = -1;
  if (cmmd_[3]->text() != kDeleteCaption) {
    cmmd_[3]->setText(kDeleteCaption);
    cmmd_[3]->setToolTip(QString());
    QToolTip::hideText();
  }
}

void Quotebrs::clickDelete() {
  if (deleteTarget_ < 0) {
    armDelete();
    return;
  }
  // The quote that goes is the one the confirmation named.
  state_.currentQuote = deleteTarget_;
  // The target is in state_ by now, which matters because this call disarms the button and sets
  // deleteTarget_ to -1.
  SetQuotesBusy(true);
  if (engine().remove(state_) == EngineOutcome::Done) {
    engine().reloadLists(state_, view_, false);
    fillLists(view_.texts);
    engine().showCandidate(state_, view_);
    showCandidateFile(view_.candidatePicture);
    const int n = count();
    // Near the end of the library the view moves up with the quotes that are left. With 50 left,
    // the current quote at 45 and a top row of 42, the distances 5 and 3 are both within 9, so the
    // top row becomes 41.
    if (n >= 10 && state_.topRow >= 1 && n - state_.currentQuote <= 9 && state_.currentQuote - state_.topRow <= 9) {
      --state_.topRow;
      --state_.selectedRow;
    }
    // Refills when the gap may touch the rows on show. In the same example 41 is at least 35 and
    // below 42, so the rows are filled again.
    if (n <= 10 || (state_.topRow >= state_.currentQuote - 10 && state_.topRow < n - 8)) {
      refillRows();
      Picspinindex_->setText(FormatQuoteIndex(state_.selectedRow + 1, n));
    }
    if (n < 10) PicScroll_->hide();
    setListIndex(state_.currentQuote);
  }
  SetQuotesBusy(false);
}

void Quotebrs::clickCompact() {
  SetQuotesBusy(true);
  // CompactGameDatabase is given no path, so the library's path is put into the store state before
  // the call. It is cleared again when the call succeeds.
  storeState().databasePath = libraryPath();
  if (CompactGameDatabase(quotesMode)) storeState().databasePath.clear();
  SetQuotesBusy(false);
}

// ---- browsing -------------------------------------------------------------------------

void Quotebrs::selectQuote(int position) {
  // Turns away clicks that arrive while another handler works, and keeps state_.currentQuote on a
  // real entry.
  if (play().handlersEnabled == kFalse || position < 0 || position >= quotetextList_->count()) return;
  play().handlersEnabled = kFalse;
  disarmDelete();
  state_.currentQuote = position;
  setListIndex(position);
  engine().showCandidate(state_, view_);
  showCandidateFile(view_.candidatePicture);
  state_.thumbnailChanged = true;
  if (state_.topRow < position && position < state_.topRow + kQuoteRows) refillRows();
  play().handlersEnabled = kTrue;
}

void Quotebrs::scrollChanged(int value) {
  if (play().handlersEnabled == kFalse || scrollKeyDown_) return;
  play().handlersEnabled = kFalse;
  disarmDelete();
  // The top row need not equal the scroll value, so it is written back to the bar below, with the
  // signal blocked to keep this handler from starting itself again.
  state_.topRow = TopRowForScroll(value, count());
  state_.selectedRow = state_.topRow;
  setScrollValue(state_.topRow);
  Picspinindex_->setText(FormatQuoteIndex(state_.topRow + 1, count()));
  refillRows();
  markRow(-1);
  // Fast scrolling cannot queue refills: the window rests a moment.
  setEnabled(false);
  Scrolltim_->start();
  play().handlersEnabled = kTrue;
}

void Quotebrs::clickRow(int k) {
  // Counted over the whole library, not within the view: top row 20 and k = 3 give 23, shown as
  // quote 24. It moves even when the engine yields no thumbnail and the candidate stays as it was.
  state_.selectedRow = state_.topRow + k;
  if (engine().rowThumbnail(state_) != EngineOutcome::Done) return;
  // Taken from the row's label, which has already read it, so the scratch file is not opened
  // again.
  const QPixmap shown = Spinimage_[k]->pixmap();
  imgsel_->setPixmap(shown);
  state_.thumbnailChanged = true;
  markRow(k);
  Picspinindex_->setText(FormatQuoteIndex(state_.selectedRow + 1, count()));
}

void Quotebrs::AssignCandidateThumbnail() {
  viewer_->clearPictureTooltip();
  // The flag makes the drop handler ignore a second drop until this one has its picture.
  assigningThumbnail_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QImage source = viewer_->handOver();
  const int side = gui::twipsToPixelsX(kCandidateTwips);
  // The crop is stretched to a square whatever its proportions. A null source gives a null
  // picture, which is reported below.
  const QImage picture =
      source.isNull() ? QImage() : source.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  viewer_->consumeCrop();
  QApplication::restoreOverrideCursor();
  assigningThumbnail_ = false;
  // Tested after the cursor and the flag are back, so a failed crop leaves neither behind, and the
  // earlier candidate stays in place.
  if (picture.isNull()) {
    AppError error{481, QStringLiteral("Invalid picture"), QStringLiteral("Quotebrs")};
    ShowErrorMessage(error);
    return;
  }
  candidate_ = picture.convertToFormat(QImage::Format_RGB888);
  imgsel_->setPixmap(QPixmap::fromImage(candidate_));
  // The index is 0 here and in clickCandidate alike. noThumbnail tells the two apart: false for a
  // new picture, true for none.
  state_.thumbIndex = 0;
  state_.thumbnailChanged = true;
  state_.noThumbnail = false;
}

// A click on the candidate box chooses no picture. The library is untouched until a later command
// passes state_ to the engine.
void Quotebrs::clickCandidate() {
  state_.thumbnailChanged = true;
  state_.noThumbnail = true;
  state_.thumbIndex = 0;
  showCandidateFile(blankPicturePath());
}

void Quotebrs::pressNumber(int k, Qt::MouseButton button) {
  // Both limits must be reached: 20000 quotes with 399 thumbnails still do nothing.
  if (count() < kNumberPressQuotes || setting(slot::quoteThumbnailCount) < kNumberPressThumbnails ||
      play().handlersEnabled == kFalse)
    return;
  play().handlersEnabled = kFalse;
  // An empty label converts to 0, which the test below takes as no number.
  const int number = lblindex_[k]->text().toInt();
  if (button == Qt::LeftButton) {
    // A row without a number has no sound.
    if (number > 0) {
      play().thumbActionIndex = number;
      PlaySoundEffect(kQuoteSoundToken, false);
    }
  } else {
    unloadZhidden();
    play().hiddenFormMode = -1;
    Zhidden& finder = loadZhidden(this);
    // The handler gets copies of the path and prefix, so its export goes to the library that was
    // open when the finder was called, even if the settings change. The connection ends with this
    // window.
    const QString path = libraryPath();
    const QString prefix = storeState().dataDirPrefix;
    QuoteQuestions* questions = &questions_;
    connect(&finder, &Zhidden::quotesExportRequested, this, [path, prefix, questions](int thumbnail,
                                                                                       const QString& text) {
      QuotesEngine(path, prefix, *questions).purgeAndExport(text, thumbnail);
    });
  }
  play().handlersEnabled = kTrue;
}

void Quotebrs::takeFinderPick() {
  // The pick arrives as a negative mode: -37 means thumbnail 37, while 0 or more gives nothing to
  // take. Setting the mode to 0 keeps a pick from being taken twice.
  const int picked = -play().hiddenFormMode;
  play().hiddenFormMode = 0;
  if (picked < 1) return;
  // A thumbnail no quote uses leaves the rows where they are.
  const auto position = engine().pickPosition(picked);
  if (!position) return;
  if (PicScroll_->isVisible()) {
    // Set with signals on, unlike setScrollValue, so that scrollChanged fills the rows. Qt sends
    // no signal when the value stays the same.
    PicScroll_->setValue(*position);
  } else {
    state_.topRow = 0;
    refillRows();
  }
}

void Quotebrs::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Only the moment this window becomes active matters, as that is when a finder's pick is
  // collected. While the finder's view mode is negative it is brought forward again and nothing is
  // taken yet.
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  if (Zhidden* finder = zhiddenForm(); finder && finder->viewMode() < 0) {
    gui::BringToFront(*finder);
    return;
  }
  if (play().hiddenFormMode < 0) takeFinderPick();
}

bool Quotebrs::eventFilter(QObject* watched, QEvent* event) {
  if (watched == PicScroll_) {
    // Key events are noted and passed on, so the scroll bar still handles them itself.
    // scrollChanged does nothing while the flag is set.
    if (event->type() == QEvent::KeyPress) scrollKeyDown_ = true;
    if (event->type() == QEvent::KeyRelease) scrollKeyDown_ = false;
    return false;
  }
  for (int k = 0; k < kQuoteRows; ++k) {
    if (event->type() == QEvent::MouseButtonRelease && (watched == Spinimage_[k] || watched == RHSquote_[k])) {
      clickRow(k);
      return true;
    }
    if (event->type() == QEvent::MouseButtonPress && watched == lblindex_[k]) {
      pressNumber(k, static_cast<QMouseEvent*>(event)->button());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

Quotebrs* quotebrsForm() { return loadedForm.data(); }

// When the window already exists, the arguments are not used: the open window keeps those it was
// built with and is brought to the front.
Quotebrs& loadQuotebrs(QuoteQuestions& questions, QWidget* over) {
  if (!loadedForm) loadedForm = new Quotebrs(questions, over);
  loadedForm->show();
  gui::BringToFront(*loadedForm);
  return *loadedForm;
}

void unloadQuotebrs() { gui::unloadWindow(loadedForm); }

}  // namespace tavlero::quotes
