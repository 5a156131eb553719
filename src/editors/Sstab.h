#pragma once
// The picture-properties window: one picture's scatter role, pay rules,
// prizes, substitutions and feature options. Its rules live in
// PictureWindowLoad.h, SubstituteChecks.h, PayRuleClicks.h, PrizeSteps.h and
// ScatterPrizes.h; the window shows their state and forwards its clicks.
// "&Accept" (also Enter and Esc) is the only way out and leads back to the
// game-type panel.

#include "editors/PictureWindowState.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace tavlero {

namespace gui {
class SpinArrows;
}

class Sstab : public QDialog {
  Q_OBJECT
 public:
  explicit Sstab(int picture, QWidget* parent = nullptr);

  const PictureWindowState& windowState() const { return state_; }

  // The controls, by the names the rules speak of.
  QTabWidget* sstaboption() const { return tabs_; }
  QCheckBox* chkgeneral(int i) const { return chkgeneral_[i]; }
  QRadioButton* optgeneral(int i) const { return optgeneral_[i]; }
  gui::SpinArrows* prizeArrows(int row) const { return prizeArrows_[row]; }  // X5..X1
  QLabel* lblprize(int row) const { return lblprize_[row]; }
  QToolButton* imgtinythumb(int i) const { return thumbs_[i]; }  // picture i + 1
  QLabel* tinyshape(int i) const { return markers_[i]; }
  QCheckBox* chkreels(int i) const { return chkreels_[i]; }
  QPushButton* cmdok() const { return cmdok_; }

 protected:
  void reject() override;  // Esc accepts, as the window has no other way out

 private:
  QWidget* buildGeneralPage();
  QWidget* buildFeaturePage(const QStringList& boxes, const QStringList& rows);
  void showState();
  void scatterBoxClicked(bool ticked);
  void payBoxClicked(int box, bool ticked);
  void optionClicked(int option);
  void prizeArrow(int row, bool up);
  void thumbnailClicked(int index);
  void reelBoxClicked(int index, bool ticked);
  void acceptClicked();

  PictureWindowState state_;
  bool showing_ = false;  // control values set by showState raise no rules

  QTabWidget* tabs_ = nullptr;
  QLabel* imgsymbolsel_ = nullptr;
  std::array<QCheckBox*, 3> chkgeneral_{};
  std::array<QRadioButton*, 2> optgeneral_{};
  std::array<QLabel*, 5> labmultiplies_{};
  std::array<QLabel*, 5> imgthumbprice_{};
  std::array<gui::SpinArrows*, 5> prizeArrows_{};
  std::array<QLabel*, 5> lblprize_{};
  std::array<QToolButton*, kMaxPictures> thumbs_{};
  std::array<QLabel*, kMaxPictures> markers_{};
  std::array<QCheckBox*, kReels> chkreels_{};
  QPushButton* cmdok_ = nullptr;
};

// The one window, while it is open.
Sstab* sstabForm();

// Opens the window on the picture (currentPictureNumber); an open window is
// brought to the front instead.
Sstab& ShowPictureProperties(int picture);

}  // namespace tavlero
