/*
 * Shows the Hall of Fame in a fixed set of 80 labels that are refilled on every scroll. open()
 * takes the database connection for itself, counts the rows and sets the bar before the columns
 * are placed and the first page is read. After that the scroll bars drive the grid: keys only set
 * their values, and the valueChanged slots store the first row or field and call fill. A clicked
 * cell stays highlighted until the timer, a key, another click or a scroll ends it. A failed read
 * closes the file and hides the grid.
 */
#include "stats/HallOfFameView.h"

#include "helpers/SharedHelpers.h"
#include "platform/DatabaseConnection.h"
#include "platform/gui/Colours.h"
#include "platform/gui/Twips.h"
#include "store/DatabaseAccess.h"
#include "store/DatabaseLocations.h"
#include "store/GameRecords.h"
#include "store/HallOfFame.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>

namespace tavlero {
namespace {

// How long a clicked cell keeps its highlight.
constexpr int kCellMs = 5000;
constexpr int kGoldBgr = 0x20A5DA;
constexpr int kBarTwips = 240;
constexpr int kFrameWidth = 9800;
constexpr int kScrolledFrameWidth = 9820;
// The grid starts right under the banner and holds its ten rows whole, with
// the horizontal bar under it and clear of OK.
constexpr int kGridTop = 1590;
// The title strip, nine row steps and the full height of the tenth cell, 2755 twips in all. Cells
// are 255 high but 240 apart, so neighbours overlap at their border lines.
constexpr int kGridHeight = 340 + 240 * 9 + 255;

// Must equal the date's number in the field order of HallOfFameGrid.cpp, which is private to that
// file.
constexpr int kDateField = 5;

QFont cellFont() { return QFont(QStringLiteral("Courier New"), 8); }

// The system's short date can be wider than its cell: the cell's font steps
// down until the date keeps a pixel clear of the cell's lines on each side.
QFont dateFont(const QLabel& cell) {
  QFont font = cellFont();
  // contentsRect leaves out the label's frame. The cell needs its text and its geometry before
  // this call, since both are measured here.
  const int room = cell.contentsRect().width() - 2;
  // Half-point steps from 8 down to 5 allow six rounds at most; a date still too wide at 5 points
  // keeps that size.
  while (font.pointSizeF() > 5 && QFontMetrics(font).boundingRect(cell.text()).width() > room)
    font.setPointSizeF(font.pointSizeF() - 0.5);
  return font;
}

QRect twipRect(double left, double top, double width, double height) {
  return {gui::twipsToPixelsX(left), gui::twipsToPixelsY(top), gui::twipsToPixelsX(width),
          gui::twipsToPixelsY(height)};
}

void paint(QWidget* widget, int bgr) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, gui::colourFromBgr(bgr));
  palette.setColor(QPalette::WindowText, Qt::black);
  widget->setPalette(palette);
  // A child widget does not paint its Window colour by itself, so without this the palette change
  // would not show.
  widget->setAutoFillBackground(true);
}

QLabel* boxedLabel(QWidget* parent, const QString& name) {
  // The parent owns the label and deletes it, so the view keeps plain pointers.
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);  // texts come from the file
  label->setAlignment(Qt::AlignCenter);
  label->setFrameShape(QFrame::Box);
  return label;
}

}  // namespace

HallOfFameView::HallOfFameView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("HallOfFameView"));
  Cellcolour_.setSingleShot(true);
  Cellcolour_.setInterval(kCellMs);
  // The stored colour is not cleared here; a later give-back then just repaints the colour the
  // cell already has.
  connect(&Cellcolour_, &QTimer::timeout, this, [this] {
    setCellColour(highlightedCell_, highlightedCellColour_);
  });
  build();
}

HallOfFameView::~HallOfFameView() { closeDatabase(); }

void HallOfFameView::build() {
  setGeometry(twipRect(0, 0, 10035, 4600));
  Spare_ = new QWidget(this);
  Spare_->setObjectName(QStringLiteral("Spare"));
  Spare_->setGeometry(twipRect(0, 0, 9975, 1575));
  paint(Spare_, 0x8B4513);
  // Label 0 is the heading, in larger bold type. Labels 1 to 3 are the legend in the grid's rating
  // colours, and by their left edges they read Fair, Good, Great.
  const char* legend[4] = {"", "Great", "Good", "Fair"};
  const int legendBgr[4] = {kGoldBgr, kHallGreatColour, kHallGoodColour, kHallFairColour};
  const int legendLeft[4] = {3780, 5520, 4560, 3600};
  for (int i = 0; i < 4; ++i) {
    QLabel* label = boxedLabel(Spare_, QStringLiteral("lblzhidd_%1").arg(i));
    label->setText(QString::fromLatin1(legend[i]));
    paint(label, legendBgr[i]);
    QFont font(QStringLiteral("Times New Roman"), i == 0 ? 20 : 12);
    font.setBold(i == 0);
    label->setFont(font);
    label->setGeometry(i == 0 ? twipRect(legendLeft[i], 600 - 150, 2535, 600)
                              : twipRect(legendLeft[i], 1080, 975, 375));
    lblzhidd_[i] = label;
  }

  Cellz_ = new QFrame(this);
  Cellz_->setObjectName(QStringLiteral("Cellz"));
  Cellz_->setGeometry(twipRect(0, kGridTop, kFrameWidth, kGridHeight));
  QFont titleFont(QStringLiteral("Times New Roman"));
  titleFont.setPointSizeF(8.25);
  // Labels are numbered down the columns, ten to each: column 3, row 4 is label 34. Every 10 * c +
  // r below depends on this.
  for (int i = 0; i < 80; ++i) {
    QLabel* label = boxedLabel(Cellz_, QStringLiteral("lblCell_%1").arg(i));
    label->setFont(cellFont());
    // QLabel has no click signal, so eventFilter watches the mouse for the cells.
    label->installEventFilter(this);
    lblCell_[i] = label;
  }
  for (int c = 0; c < 8; ++c) {
    QLabel* title = boxedLabel(Cellz_, QStringLiteral("lblCelltitle_%1").arg(c));
    title->setFont(titleFont);
    lblCelltitle_[c] = title;
  }
  VScroll1_ = new QScrollBar(Qt::Vertical, this);
  VScroll1_->setObjectName(QStringLiteral("VScroll1"));
  VScroll1_->setGeometry(twipRect(kScrolledFrameWidth, kGridTop, kBarTwips, kGridHeight));
  HScroll1_ = new QScrollBar(Qt::Horizontal, this);
  HScroll1_->setObjectName(QStringLiteral("HScroll1"));
  HScroll1_->setGeometry(twipRect(0, kGridTop + kGridHeight, kScrolledFrameWidth, kBarTwips));
  HScroll1_->setRange(0, kHallLastPosition);
  // A page step as long as the range takes a click beside the handle from one end to the other.
  HScroll1_->setPageStep(kHallLastPosition);
  HScroll1_->setSingleStep(1);
  connect(VScroll1_, &QScrollBar::valueChanged, this, &HallOfFameView::verticalChanged);
  connect(HScroll1_, &QScrollBar::valueChanged, this, &HallOfFameView::horizontalChanged);
  placeColumns();
}

QString HallOfFameView::heading() const { return lblzhidd_[0]->text(); }

void HallOfFameView::setHeading(const QString& text) {
  QLabel* heading = lblzhidd_[0];
  heading->setText(text);
  // As wide as its text needs, and never narrower than designed, centred
  // where the design has it.
  const QRect design = twipRect(3780, 600 - 150, 2535, 600);
  const int needed = QFontMetrics(heading->font()).horizontalAdvance(text) + 2 * heading->frameWidth() +
                     gui::twipsToPixelsX(240);
  // The banner's width has the last word, so a very long text is cut rather than run past it. This
  // also keeps the upper bound of the clamp below from going negative, which std::clamp does not
  // allow.
  const int width = std::min(std::max(design.width(), needed), Spare_->width());
  const int left = std::clamp(design.center().x() - width / 2, 0, Spare_->width() - width);
  heading->setGeometry(left, design.top(), width, design.height());
}

void HallOfFameView::fail(const QString& heading) {
  // Nothing of the file stays open behind a view that cannot show it.
  closeDatabase();
  setHeading(heading);
  Cellz_->hide();
  VScroll1_->hide();
  HScroll1_->hide();
}

HallOfFameView::Outcome HallOfFameView::open() {
  // On a fresh installation the user's own Hall of Fame, or a new profile's,
  // may first be needed here.
  SeedMissingHallOfFame(hallOfFameDatabasePath(), storeState().dataDirPrefix);
  // A reference into the shared state, not a copy: it is cleared on failure and again after
  // success, so this file's path does not stay there for other users.
  QString& path = storeState().databasePath;
  path.clear();  // empty: the open takes the Hall of Fame of hallOfFameDirectory
  if (!OpenGameDatabase(path, hallOfFameMode)) {
    releaseDatabaseSession();
    path.clear();
    fail(QStringLiteral("Not Found"));
    return Outcome::NotFound;
  }
  // The view keeps the file to itself, so another user's release of the
  // shared session cannot close it under the grid.
  db_ = std::move(openedDatabase());
  currentDatabase().reset();
  // Copied before the shared path is cleared on the next line.
  path_ = path;
  path.clear();
  setHeading(QStringLiteral("Hall_Of_Fame"));
  AppError error = CountHallRows(*db_, rowCount_);
  if (!error.pending()) {
    bar_ = HallVerticalBarFor(rowCount_);
    // The index of the last row in use: 3 with four records, 9 with ten or more, and -1 with none,
    // which makes the loop below hide every cell and fill read nothing.
    lastGridRow_ = std::min(rowCount_, kHallGridRows) - 1;
    VScroll1_->setVisible(bar_.shown);
    if (bar_.shown) {
      VScroll1_->setRange(0, bar_.maximum);
      VScroll1_->setPageStep(bar_.largeStep);
      VScroll1_->setSingleStep(1);
    } else {
      // Without the vertical bar the grid and the horizontal bar move a little to the right, into
      // the room it leaves.
      Cellz_->move(gui::twipsToPixelsX(120), Cellz_->y());
      HScroll1_->move(gui::twipsToPixelsX(100), HScroll1_->y());
    }
    // An empty table shows an empty grid.
    for (int r = lastGridRow_ + 1; r < kHallGridRows; ++r)
      for (int c = 0; c < 8; ++c) lblCell_[10 * c + r]->hide();
    // Placed again because lastGridRow_ is known only now, and before fill, which measures the
    // date against its cell.
    placeColumns();
    // When fill answers false it has already shown the error and closed the file.
    if (fill()) return Outcome::Shown;
    return Outcome::Corrupted;
  }
  ShowErrorMessage(error);
  fail(QStringLiteral("Corrupted"));
  return Outcome::Corrupted;
}

void HallOfFameView::closeDatabase() {
  // Stopped before the early return, so no timeout follows even when the file is closed. Calling
  // this twice does no harm: fail may close the file and the destructor then finds db_ empty.
  Cellcolour_.stop();
  if (!db_) return;
  db_->close();
  db_.reset();
}

void HallOfFameView::setCellColour(int index, int bgr) {
  // Remembers the rating colour as well as painting it; cellClicked paints without this method, so
  // the highlight never replaces the remembered colour.
  cellColours_[index] = bgr;
  paint(lblCell_[index], bgr);
}

bool HallOfFameView::fill() {
  // A closed file or an empty table is not a failure, so the grid stays as it is.
  if (!db_ || lastGridRow_ < 0) return true;
  HallGridPage page;
  AppError error = ReadHallGridPage(*db_, firstShownRow_, lastGridRow_ + 1, firstShownField_,
                                    storeState().decimalSeparator, page, rowCount_);
  if (error.pending()) {
    ShowErrorMessage(error);
    fail(QStringLiteral("Corrupted"));
    return false;
  }
  for (int r = 0; r < page.rows; ++r) {
    for (int c = 0; c < page.columns; ++c) {
      const HallGridCell& cell = page.at(r, c);
      QLabel* label = lblCell_[10 * c + r];
      label->setText(cell.text);
      // The text is set before the font, because dateFont measures the label's own text. Other
      // cells get the plain font back, since the same label may have held a date at the last
      // position.
      label->setFont(firstShownField_ + c == kDateField ? dateFont(*label) : cellFont());
      setCellColour(10 * c + r, cell.colour);
    }
  }
  return true;
}

void HallOfFameView::placeColumns() {
  // Wide enough for the last column's right edge at every position.
  Cellz_->resize(gui::twipsToPixelsX(kScrolledFrameWidth), Cellz_->height());
  const int position = firstShownField_;
  const int columns = HallColumnsShown(position);
  const auto& titles = HallColumnTitles();
  // Runs over all eight columns, not only those shown, so the eighth is hidden again on the way
  // back to position 0 or 1.
  for (int c = 0; c < 8; ++c) {
    const HallColumnPlace place = HallColumnGeometry(position, c);
    const bool shown = c < columns;
    for (int r = 0; r <= lastGridRow_; ++r) {
      QLabel* cell = lblCell_[10 * c + r];
      cell->setGeometry(twipRect(place.left, 340 + 240 * r, place.width, 255));
      cell->setVisible(shown);
    }
    lblCelltitle_[c]->setGeometry(twipRect(place.left, 0, place.width, 330));
    lblCelltitle_[c]->setVisible(shown);
    if (shown) lblCelltitle_[c]->setText(titles[position + c]);
  }
}

void HallOfFameView::giveHighlightBack() {
  // Zero means that no cell is highlighted; the three rating colours are all above it.
  if (highlightedCellColour_ > 0) setCellColour(highlightedCell_, highlightedCellColour_);
}

// Must run before new cells are filled in. Otherwise the timer or the next give-back would paint a
// colour of the old page over a cell of the new one.
void HallOfFameView::endHighlight() {
  giveHighlightBack();
  Cellcolour_.stop();
  highlightedCellColour_ = 0;
}

void HallOfFameView::verticalChanged(int value) {
  endHighlight();
  // Held to the last full page: 35 rows allow a first row of 25 at most, and ten or fewer only 0.
  firstShownRow_ = std::clamp(value, 0, std::max(rowCount_ - kHallGridRows, 0));
  fill();
}

void HallOfFameView::horizontalChanged(int value) {
  endHighlight();
  firstShownField_ = std::clamp(value, 0, kHallLastPosition);
  // Columns first: fill shrinks the date's font to the width its cell has at the new position.
  placeColumns();
  fill();
}

bool HallOfFameView::handleKey(int qtKey, bool keypad) {
  // Any key ends the highlight, even one that scrolls nothing.
  Cellcolour_.stop();
  giveHighlightBack();
  if (!db_) return false;
  const HallScroll now{VScroll1_->value(), HScroll1_->value()};
  const HallScroll next = HallKeyScroll(qtKey, keypad, now, bar_);
  // setValue runs the slot before it returns, so the page is already read here. Home, when it
  // changes both values, therefore reads two pages.
  if (next.position != now.position) HScroll1_->setValue(next.position);
  if (next.top != now.top) VScroll1_->setValue(next.top);
  // False also when a scroll key finds its bar already at the end.
  return next.top != now.top || next.position != now.position;
}

void HallOfFameView::cellClicked(int index) {
  Cellcolour_.start();
  // The old cell gets its colour back before the new one is stored. A second click on the same
  // cell works too, as cellColours_ still holds its rating colour, and start() begins the five
  // seconds again.
  giveHighlightBack();
  highlightedCellColour_ = cellColours_[index];
  highlightedCell_ = index;
  paint(lblCell_[index], kHallHighlightColour);
}

bool HallOfFameView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    for (int i = 0; i < 80; ++i) {
      if (lblCell_[i] == watched) {
        if (db_) cellClicked(i);
        // The release of the left button over a cell is used up here even with the file closed;
        // other events go on to the base class.
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tavlero
