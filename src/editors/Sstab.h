#pragma once
// The picture-properties window: one picture's scatter role, pay rules,
// prizes, substitutions and feature options. Its rules live in
// PictureWindowLoad.h, SubstituteChecks.h, PayRuleClicks.h, PrizeSteps.h,
// ScatterPrizes.h, FreeGameOptions.h, FreeSpinOptions.h and
// FeatureTabChange.h; the window shows their state and forwards its clicks.
// "&Accept" (also Enter and Esc) is the only way out and leads back to the
// game-type panel.

#include "editors/PictureWindowState.h"

#include <QDialog>
#include <array>

class QButtonGroup;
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

  // The feature pages' controls.
  QCheckBox* chkenablefreegame() const { return chkenablefreegame_; }
  QRadioButton* optfreegame123() const { return optfreegame123_; }
  QRadioButton* optfreegameany() const { return optfreegameany_; }
  QCheckBox* mischkgamespin(int i) const { return mischkgamespin_[i]; }  // 0..3 Free Games, 4..6 Free Spins (2)
  QLabel* lblgamspn(int i) const { return lblgamspn_[i]; }               // 0..3 Free Games, 4..7 Free Spins (2)
  gui::SpinArrows* spngamspn(int box) const { return spngamspn_[box]; }  // 0..3 and 9..12
  QRadioButton* spinOption(int row, int value) const { return spinOptions_[row][value]; }
  QCheckBox* chkspin(int i) const { return chkspin_[i]; }

 protected:
  void reject() override;  // Esc accepts, as the window has no other way out
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* buildGeneralPage();
  QWidget* buildFreeGamesPage();
  QWidget* buildFreeSpinsOnePage();
  QWidget* buildFreeSpinsTwoPage();
  QLabel* valueLabel(int index, QWidget* page);
  gui::SpinArrows* featureArrows(int box, QWidget* page);
  void showState();
  void showFeaturePages();
  void featureArrow(int box, bool up);
  void tabChanged(int now);
  void showGeneralPage();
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

  int shownTab_ = GeneralTab;  // the page in front before a change
  QCheckBox* chkenablefreegame_ = nullptr;
  QRadioButton* optfreegame123_ = nullptr;
  QRadioButton* optfreegameany_ = nullptr;
  QButtonGroup* freeGameStarts_ = nullptr;
  std::array<QCheckBox*, 7> mischkgamespin_{};
  std::array<QLabel*, 8> lblgamspn_{};
  std::array<gui::SpinArrows*, 13> spngamspn_{};  // 4..8 are the prize arrows of "General"
  std::array<QLabel*, 5> lblfreegame_{};
  std::array<std::array<QRadioButton*, 3>, 3> spinOptions_{};
  std::array<QButtonGroup*, 3> spinRows_{};
  std::array<QCheckBox*, 5> chkspin_{};
};

// The one window, while it is open.
Sstab* sstabForm();

// Opens the window on the picture (currentPictureNumber) over `over`, the
// panel; an open window is brought to the front instead.
Sstab& ShowPictureProperties(int picture, QWidget* over = nullptr);

}  // namespace tavlero
