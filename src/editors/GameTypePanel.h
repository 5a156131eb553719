#pragma once
// The configuration panel (gametype, "Tavlero: Profile Configuration
// Manager"): the hub from which the game type is set, the return figure
// recalculated and the other editors reached. Its rules are GameTypeModel;
// this window shows the model and forwards the user's clicks to it.

#include "app/ScreenFlow.h"
#include "editors/GameTypeModel.h"
#include "editors/GameTypeControls.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace tavlero::gui {
class SpinArrows;
class StyledButton;
}  // namespace tavlero::gui

namespace tavlero::editors {

class ReturnRecalculation;

class GameTypePanel : public QWidget {
  Q_OBJECT
 public:
  explicit GameTypePanel(QWidget* parent = nullptr);
  ~GameTypePanel() override;

  GameTypeModel& model() { return model_; }
  // Runs the load (model and window) and shows the window.
  void loadPanel();
  // The general options window applied a default profile.
  void loaddefaultz();
  // Shows the model's state in the widgets.
  void refresh();

  // Commands, as the buttons run them.
  void saveAndQuit();
  void cancel();
  void editReelCombinations();
  void newReelPictures();
  void generalOptions();
  void newGame();
  // A click on reel picture index + 1: its properties open over the panel.
  void pictureClicked(int index);
  // A window over the panel (picture properties, general options) closed:
  // the panel is usable and active again.
  void resume();
  void recalculate();
  // Stops a running recalculation; nothing is stored.
  void cancelRecalculation();
  bool recalculating() const;
  // Esc: stops a running recalculation, else Cancel.
  void escapePressed();

  std::array<QToolButton*, kMaxPictures> imgsymbolsel{};
  std::array<gui::SpinArrows*, kGameTypeBoxes> spngametype{};
  std::array<QLabel*, 13> lblgametype{};        // 0..11 values, 12 the return figure
  std::array<QLabel*, 10> labgametype{};
  std::array<QRadioButton*, 4> optgametype{};
  std::array<QCheckBox*, 3> chkgametype{};
  std::array<QPushButton*, 7> cmdgametype{};
  std::array<QGroupBox*, 5> fragametype{};
  std::array<QToolButton*, 4> imggamespin{};    // the contention row, (0) lowest
  QLabel* lnegamespin = nullptr;                // the arrow at the lowest contender

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The panel's "Times New Roman" (or another serif face) at the screen's font scale.
  static QFont serifFont(double points);
  void buildPictures();
  void buildFrames();
  void buildCommands();
  void connectControls();
  void showPictures();
  void buildContentionRow();
  void showContentionRow();
  void commandClicked(int index);
  void recalculationFinished();
  // The way back to the game screen failed: the user stays here.
  void leavingFailed();
  bool returnToGameScreen();
  // True while this panel is the one loaded (a command may have unloaded it).
  bool stillStands() const;
  // Unloads the panel and opens `window`, which loads the panel again later.
  void leaveFor(FlowWindow window);

  GameTypeModel model_;
  ReturnRecalculation* recalculation_;
};

// The one panel while it is loaded, else nullptr.
GameTypePanel* gametypeForm();
// Loads and shows the panel (or brings forward the one standing).
void loadGameTypePanel();
void unloadGameTypePanel();

}  // namespace tavlero::editors
