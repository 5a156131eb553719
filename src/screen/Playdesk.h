#pragma once
// The game screen: the full-screen window on which the machine is played.
// It holds the controls, its own variables and timers, and wires them to
// the parts that do the work: the load, the layout and dressing, the prize
// panel, the reels, the spin, the payout, the commands, the title and music
// and the ways out. Callers load it with LoadPlaydesk after setting
// screenFlowState and handlersEnabled := 0, then read handlersEnabled.

#include "pictures/PictureBudget.h"
#include "screen/DeskTimers.h"
#include "screen/DeskVariables.h"
#include "screen/PlaydeskControls.h"
#include "screen/ReelCells.h"
#include "screen/ScreenGeometry.h"

#include <QLineF>
#include <QPixmap>
#include <QWidget>

#include <memory>
#include <vector>

namespace tavlero::screen {

class DeskCommands;
class DeskLeaving;
class DeskLoader;
class DeskMusic;
class GameEnd;
class MoneyBackDisplay;
class PayoutMeter;
class PrizePanel;
class PrizeScoring;
class ReelDisplay;
class SpinPreparation;
class SpinStateMachine;
class TitleBanner;

class Playdesk : public QWidget {
  Q_OBJECT
 public:
  Playdesk();
  ~Playdesk() override;

  // The Load event: sets handlersEnabled to -1 when the screen stands.
  void Load();

  // Public operations other windows call.
  void indicln();
  void activatectrls();
  void TA_Click();
  void Preparetospin();
  void Cyclemultibets();
  void Frmaboutt();
  void Configurationn();
  void Quitt();
  void Changedir();

  int pw() const { return v.pw; }

  // Hides the 48 win rays (and gives them their colour).
  void hideWinRays();
  // The lit win rays as painted: each leaves out what would cross the bet
  // caption ("5X =" during a payout) and a small margin round it.
  std::vector<QLineF> litWinRays() const;
  // Deletes the quote picture q0.bmp of the profile when this run wrote it.
  void removeQuotePicture();
  // The bet caption stays clear of the win meter beside it.
  void fitBetCaption();
  // The quote lines of the quote shown (hidden when empty).
  void showQuoteLines();

  PlaydeskControls ui;
  DeskVariables v;
  // What the screen's pictures may cost together; a fresh one for each load.
  pictures::PictureBudget pictureBudget;
  DeskTimers timers;
  ReelCells cells;
  ScreenGeometry geometry;

  PrizePanel& panel() { return *panel_; }
  ReelDisplay& reels() { return *reels_; }
  TitleBanner& title() { return *title_; }
  SpinStateMachine& machine() { return *machine_; }
  SpinPreparation& preparation() { return *preparation_; }
  PrizeScoring& scoring() { return *scoring_; }
  PayoutMeter& payout() { return *payout_; }
  MoneyBackDisplay& moneyBack() { return *moneyBack_; }
  GameEnd& gameEnd() { return *gameEnd_; }
  DeskCommands& commands() { return *commands_; }
  DeskLeaving& leaving() { return *leaving_; }
  DeskMusic& music() { return *music_; }

  // The window's background: a tiled wallpaper or a colour.
  void setWallpaper(const QPixmap& picture);
  void setBackgroundColour(int bgr);
  const QPixmap& wallpaper() const { return wallpaper_; }
  // The desk's own drawing (wallpaper, frame, pointers, rays) under a rectangle.
  QPixmap backgroundUnder(const QRect& area) const;
  void repaintShapes() { update(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void connectTimers();
  void connectControls();
  void paintBackground(QPainter& painter, const QRect& area) const;
  void paintShapes(QPainter& painter) const;

  std::unique_ptr<PrizePanel> panel_;
  std::unique_ptr<ReelDisplay> reels_;
  std::unique_ptr<TitleBanner> title_;
  std::unique_ptr<SpinStateMachine> machine_;
  std::unique_ptr<SpinPreparation> preparation_;
  std::unique_ptr<PrizeScoring> scoring_;
  std::unique_ptr<PayoutMeter> payout_;
  std::unique_ptr<MoneyBackDisplay> moneyBack_;
  std::unique_ptr<GameEnd> gameEnd_;
  std::unique_ptr<DeskCommands> commands_;
  std::unique_ptr<DeskLeaving> leaving_;
  std::unique_ptr<DeskMusic> music_;
  std::unique_ptr<DeskLoader> loader_;
  QPixmap wallpaper_;
  QColor backgroundColour_ = Qt::black;
};

// The game screen while it is loaded, else nullptr.
Playdesk* playdeskForm();
// Creates the game screen and runs its Load; the window stays loaded (hidden
// on a failed load) until UnloadPlaydesk.
Playdesk* LoadPlaydesk();
// Destroys the game screen and clears its reference.
void UnloadPlaydesk();

}  // namespace tavlero::screen
