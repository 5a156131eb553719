#pragma once
// The Hall of Fame view of the information window: ten rows and seven or
// eight fields of Hallfame.kvx at a time, each cell on its rating colour,
// driven by two scroll bars and the keys. The view holds the file open from
// its opening to its end and closes it whatever way it ends.

#include "stats/HallGridPage.h"
#include "stats/HallOfFameGrid.h"

#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>

class QFrame;
class QLabel;
class QScrollBar;

namespace tavlero {

class HallOfFameView : public QWidget {
  Q_OBJECT

 public:
  // The view fills its parent's client area above the OK button.
  explicit HallOfFameView(QWidget* parent);
  ~HallOfFameView() override;

  enum class Outcome { Shown, NotFound, Corrupted };
  // Opens the Hall of Fame of hallOfFameDirectory and fills the first page.
  Outcome open();
  // Releases the file (also done when the view goes).
  void closeDatabase();
  bool databaseOpen() const { return static_cast<bool>(db_); }

  // The window's key preview: the scroll keys. False when the key is not one of them.
  bool handleKey(int qtKey, bool keypad);

  QString heading() const;
  int rowCount() const { return rowCount_; }
  int firstShownRow() const { return firstShownRow_; }
  int firstShownField() const { return firstShownField_; }
  QScrollBar* verticalBar() const { return VScroll1_; }
  QScrollBar* horizontalBar() const { return HScroll1_; }
  QLabel* cell(int index) const { return lblCell_[index]; }
  QLabel* title(int index) const { return lblCelltitle_[index]; }
  int cellColour(int index) const { return cellColours_[index]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void setHeading(const QString& text);
  void fail(const QString& heading);
  bool fill();
  void endHighlight();
  void giveHighlightBack();
  void cellClicked(int index);
  void verticalChanged(int value);
  void horizontalChanged(int value);
  void placeColumns();
  void setCellColour(int index, int bgr);

  std::shared_ptr<class DatabaseConnection> db_;
  QString path_;
  QWidget* Spare_ = nullptr;
  std::array<QLabel*, 4> lblzhidd_{};
  QFrame* Cellz_ = nullptr;
  std::array<QLabel*, 80> lblCell_{};
  std::array<QLabel*, 8> lblCelltitle_{};
  std::array<int, 80> cellColours_{};
  QScrollBar* VScroll1_ = nullptr;
  QScrollBar* HScroll1_ = nullptr;
  QTimer Cellcolour_;
  HallVerticalBar bar_;
  int rowCount_ = 0;
  int lastGridRow_ = -1;
  int firstShownRow_ = 0;
  int firstShownField_ = 0;
  int highlightedCell_ = 0;
  int highlightedCellColour_ = 0;
};

}  // namespace tavlero
