#pragma once
// The multi-mode information window; hiddenFormMode at its loading chooses
// the view. In its menu-holder mode (0) it is an invisible, disabled window
// that holds the game screen's pop-up menu OptionZ; the game screen pops the
// menu up and connects its entries. The sound, quote-sound and music toggles
// are the window's own. Mode 1 shows the device and debug report, 2 the Hall of Fame grid, -1
// the bitmap finder of the quote thumbnails, modes 10..23 the
// information about the picture behind prize thumbnail mode - 10.

#include <QWidget>
#include <array>
#include <memory>

class QAction;
class QLabel;
class QFrame;
class QPlainTextEdit;
class QMenu;
class QPushButton;

namespace tavlero {

class Zhidden : public QWidget {
  Q_OBJECT

 public:
  // A view stands over `over`, the window that opened it (the game screen,
  // the statistics page, the quote editor); the menu holder over nothing.
  explicit Zhidden(QWidget* over = nullptr);
  ~Zhidden() override;

  QMenu* OptionZ() const { return OptionZ_; }
  // The menu entry of that name ("Spinner", "Soundd", "Quitt" ...), or nullptr.
  QAction* entry(const QString& name) const;

  // The toggles; each caption names what the entry offers next.
  void Soundd_Click();
  void Thumbb_Click();
  void Musicc_Click();

  // The mode the window was opened in (hiddenFormMode at its loading).
  int viewMode() const { return viewMode_; }
  int helpTopic() const { return helpTopic_; }
  QPushButton* okButton() const { return cmdok_; }
  class HallOfFameView* hallOfFame() const { return hall_; }

  // The device view's report box (nullptr in other views).
  QPlainTextEdit* HiddenTitle() const { return HiddenTitle_; }
  // Writes the device report (debug false) or the debug report into HiddenTitle.
  void ShowDeviceInfo(bool debug);

  // The picture view's five lines (nullptr in other views).
  QLabel* pictureLine(int index) const { return pictureLines_[index]; }
  // Places the picture view beside its thumbnail: both rectangles in global
  // pixels, the area being the game screen's.
  void placeBesideThumbnail(const QRect& thumbnail, const QRect& area);

  // The finder's rules and cells (nullptr in other views).
  const class BitmapFinder* finder() const { return finder_.get(); }
  QLabel* finderCell(int index) const { return finderCells_[index]; }
  QFrame* Cellz() const { return Cellz_; }
  // Refills the finder's last page in the other order (a click on the frame).
  void FillBitmapFinderPage();

  // Ends the view: releases what it holds, gives the statistics page back,
  // sets hiddenFormMode to 0 and unloads the window.
  void closeView();
  // Closes the file the view holds and takes no more input: the window is
  // being unloaded.
  void releaseView();

 signals:
  // A cell of the finder clicked with another button than the left: write
  // the quotes of that thumbnail to a text file named after `text`.
  void quotesExportRequested(int thumbnail, const QString& text);

  // The game screen's music timer runs exactly while this is true.
  void musicTimerWanted(bool enabled);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void openHallOfFame();
  void openPictureInformation();
  void openDeviceReport();
  void openBitmapFinder();
  void showTakingTheKeys();
  void finderPageBack();
  void showFinderPage();
  void unload();
  void addOkButton();
  bool handleKey(QKeyEvent* event);
  QAction* addEntry(const QString& name, const QString& caption);
  void buildMenu();

  QMenu* OptionZ_ = nullptr;
  bool loading_ = false;
  int viewMode_ = 0;
  int helpTopic_ = 0;
  QPushButton* cmdok_ = nullptr;
  class HallOfFameView* hall_ = nullptr;
  std::array<QLabel*, 5> pictureLines_{};
  QPlainTextEdit* HiddenTitle_ = nullptr;
  std::unique_ptr<class BitmapFinder> finder_;
  QFrame* Cellz_ = nullptr;
  std::array<QLabel*, 70> finderCells_{};
};

// The window while it is loaded, else nullptr.
Zhidden* zhiddenForm();
// Loads the window over `over` unless it is loaded already (a second one is
// refused).
Zhidden& loadZhidden(QWidget* over = nullptr);
// Destroys the window and its menu; nothing happens when it is not loaded.
void unloadZhidden();

}  // namespace tavlero
