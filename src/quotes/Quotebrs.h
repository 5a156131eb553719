#pragma once
// The quote editor: the crop viewer on the left, nine rows of quotes with
// their thumbnails, the list of every text (its edit field holds the text
// Assign and Append store), the list of quote numbers, the candidate box
// taking a drop from the viewer, and the commands. Every database operation
// is the engine's (QuotesEngine); the window shows and forwards.

#include "quotes/QuotesEngine.h"

#include <QDialog>
#include <QImage>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTimer;

namespace tavlero::pictures {
class CropViewer;
class SlotImage;
}  // namespace tavlero::pictures

namespace tavlero::quotes {

class Quotebrs : public QDialog {
  Q_OBJECT
 public:
  // The window loads and shows itself over `over`, the options window.
  explicit Quotebrs(QuoteQuestions& questions = dialogQuoteQuestions(), QWidget* over = nullptr);
  ~Quotebrs() override;

  // The commands cmmd(0..4): Quit, Assign, Append, Delete (armed by a first
  // click, "Sure?"), Compact.
  void clickCommand(int index);
  void clickQuit();
  // A click on a row's picture or text.
  void clickRow(int k);
  // A pick in the text list or the number list.
  void selectQuote(int position);
  // A change of the scroll bar made with the mouse.
  void scrollChanged(int value);
  // The crop viewer dropped on the candidate box, and a click on the box.
  void AssignCandidateThumbnail();
  void clickCandidate();
  // A press on a row's thumbnail number (large libraries only).
  void pressNumber(int k, Qt::MouseButton button);
  // The bitmap finder closed with a pick in hiddenFormMode.
  void takeFinderPick();

  bool inaccessible() const { return inaccessible_; }
  const QuoteBrowseState& browse() const { return state_; }
  const QImage& candidate() const { return candidate_; }

  pictures::CropViewer* viewer() const { return viewer_; }
  QLabel* Spinimage(int k) const { return Spinimage_[k]; }
  QLabel* RHSquote(int k) const { return RHSquote_[k]; }
  QLabel* lblindex(int k) const { return lblindex_[k]; }
  QLineEdit* quotetext() const { return quotetext_; }
  QListWidget* quotetextList() const { return quotetextList_; }
  QListWidget* quotelist() const { return quotelist_; }
  pictures::SlotImage* imgsel() const { return imgsel_; }
  QLabel* Picspinindex() const { return Picspinindex_; }
  QScrollBar* PicScroll() const { return PicScroll_; }
  QTimer* Scrolltim() const { return Scrolltim_; }
  QPushButton* cmmd(int index) const { return cmmd_[index]; }
  QCheckBox* Writetofile() const { return Writetofile_; }
  QLabel* lblProcess() const { return lblProcess_; }

 public slots:
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildControls();
  void placeControls();
  void load();
  void showInaccessible();
  void SetQuotesBusy(bool busy);
  // "Sure?" names the quote the next click on Delete removes. Only what can
  // change that quote takes it back: a pick in either list, a scroll, a
  // command's busy state.
  void armDelete();
  void disarmDelete();
  void clickAssign();
  void clickAppend();
  void clickDelete();
  void clickCompact();
  void refillRows();
  void showRows();
  void showCandidateFile(const QString& path);
  void fillLists(const QStringList& texts);
  void setListIndex(int position);
  void setScrollRange();
  void setScrollValue(int value);
  void markRow(int k);
  int count() const;
  QuotesEngine engine() const;
  QByteArray candidateBytes() const;

  QuoteQuestions& questions_;
  QuoteBrowseState state_;
  QuoteEditorView view_;
  QImage candidate_;
  bool inaccessible_ = false;
  bool scrollKeyDown_ = false;
  bool assigningThumbnail_ = false;
  int deleteTarget_ = -1;  // the quote "Sure?" names; -1 while Delete is not armed

  pictures::CropViewer* viewer_;
  std::array<QLabel*, kQuoteRows> Spinimage_{};
  std::array<QLabel*, kQuoteRows> RHSquote_{};
  std::array<QLabel*, kQuoteRows> lblindex_{};
  QLineEdit* quotetext_ = nullptr;
  QListWidget* quotetextList_ = nullptr;
  QListWidget* quotelist_ = nullptr;
  pictures::SlotImage* imgsel_ = nullptr;
  QLabel* Picspinindex_ = nullptr;
  QScrollBar* PicScroll_ = nullptr;
  QTimer* Scrolltim_ = nullptr;
  std::array<QPushButton*, 5> cmmd_{};
  QCheckBox* Writetofile_ = nullptr;
  QLabel* lblProcess_ = nullptr;
};

// The window while it is loaded, else nullptr.
Quotebrs* quotebrsForm();
// Loads the window unless it is loaded already, and brings it to the front;
// `questions` serve a window loaded by this call, which stands over `over`
// (the options window).
Quotebrs& loadQuotebrs(QuoteQuestions& questions = dialogQuoteQuestions(), QWidget* over = nullptr);
void unloadQuotebrs();

}  // namespace tavlero::quotes
