#pragma once
// The statistics page ("About Tavlero"): the program's title and version,
// the date, time and time zone, the value of game of the design, every play
// statistic of the game, the money-back betting strategies, the statistics
// reset, and the way to System Information. Opened from the game screen, or
// as its exit screen when the player quits with statistics on exit.
//
// The figures are computed by the plain functions of this folder; the
// window shows them and forwards its buttons.

#include "stats/StatisticsFigures.h"
#include "stats/StatisticsLabels.h"
#include "stats/StrategyListing.h"
#include "stats/ValueOfGameFigures.h"

#include <QFrame>
#include <array>
#include <initializer_list>
#include <utility>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace tavlero::stats {

class frmAbout : public QFrame {
  Q_OBJECT

 public:
  frmAbout();

  // True when the page is the exit screen (screenFlowState -2 at its load).
  bool exitScreen() const { return exitScreen_; }

  QPushButton* cmdfrmabout(int index) const { return cmdfrmabout_[index]; }
  QComboBox* Betsummary(int index) const { return Betsummary_[index]; }
  QLabel* lblstats(int index) const { return lblstats_[index]; }

  void cmdfrmabout_Click(int index);
  // The player chose an entry of a combo (only the bet total combo acts).
  void Betsummary_Click(int index);

 signals:
  // The page was left through its first button; the game screen comes back,
  // or, on the exit screen, the program ends with its last window.
  void pageLeft(bool exitScreen);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void buildLayout();
  void addHeader(QVBoxLayout& root);
  void addStatistics(QVBoxLayout& root);
  void addStrategies(QVBoxLayout& root);
  QHBoxLayout* labelRow(std::initializer_list<int> indexes);
  QFrame* statisticsFrame(int frame, std::initializer_list<std::pair<int, int>> titlesAndBases);
  void Form_Load();
  SettingsArray& pageSettings();
  void showLabels();
  void showValueOfGame();
  void fillStatistics(bool reset);
  void generateNow();
  bool listStrategies(int firstTotal, int lastTotal);
  void leavePage();
  void resetClick();

  std::array<QPushButton*, 6> cmdfrmabout_{};
  std::array<QComboBox*, 3> Betsummary_{};
  std::array<QLabel*, kStatisticsLabelCount> lblstats_{};
  std::array<QFrame*, 4> fraabout_{};  // 1..3 used
  std::array<QFrame*, 4> Line1_{};

  StatisticsLabels labels_;
  ValueOfGameFigures valueOfGame_;
  StrategyListing strategies_;
  bool exitScreen_ = false;
  // On the exit screen the game is already saved: the page works on a copy,
  // so the last-view figures stay as saved and the next view compares with them.
  SettingsArray exitSettings_{};
};

// The page while it is loaded, else nullptr.
frmAbout* aboutForm();
// Loads the page (its load shows it). nullptr when a page is loaded already.
frmAbout* loadAboutForm();
// Closes and destroys the page; nothing happens when it is not loaded.
void unloadAboutForm();

}  // namespace tavlero::stats
