#pragma once
// The configuration panel's rules over the game in memory (game(), play()):
// loading its controls from the settings and storing them back, the control
// handlers, and the state of the return figure and its recalculation. The
// window only shows `controls` and `view` and forwards the user's clicks;
// tests drive this class alone.

#include "editors/GameTypeControls.h"
#include "editors/ReturnView.h"
#include "returns/ExactReturn.h"
#include "returns/SampledReturn.h"
#include "store/GameRecords.h"

#include <functional>
#include <optional>

namespace tavlero::editors {

// recalcState: how the return is judged at Save & Quit.
enum RecalcState : int {
  RecalcPlayedGame = 0,   // judged against the baseline loaded with the game
  RecalcFreshCurrent = 1, // a fresh game recalculated since its last change
  RecalcFreshChanged = 2, // a fresh game changed since its last recalculation
};

// The feature, substitution and contention state at the last simulated
// return, against which a stale sample is detected.
struct SampledReturnBaseline {
  std::array<std::array<int, 10>, 2> freeGamesParams{};
  std::array<std::array<int, 16>, 2> freeSpinsParams{};
  std::array<std::array<Flag, kMaxPictures + 1>, kMaxPictures + 1> substitutesFor{};
  std::array<int, 4> featurePictures{};
  std::array<int, 4> featurePictureOrder{};
};

// What one press of Recalculate is to run.
struct RecalculationRequest {
  enum Kind { None, Exact, Sampled } kind = None;
  bool flatJackpot = false;  // the user chose five points over simulating the jackpot
};

class GameTypeModel {
 public:
  GameTypeControls controls;
  ReturnView view;

  int recalcState = RecalcFreshChanged;
  bool jackpotBoxOn = false;
  bool moneyBackBoxOn = false;
  bool newGameConfirmPending = false;
  QString newGameButtonText;
  int currentGameStartCash = 250;
  int nextGameStartCash = 250;
  int contenderCount = 0;
  SampledReturnBaseline sampleBaseline;

  // The reel configuration as the panel found it; the return is computed from it.
  int panelPictureCount = 0;
  ReelPictureCounts panelReelPictureCounts{};
  ReelStrips panelReelStrips{};

  // True while the general options or quote pictures window stands over the
  // panel: spin arrows and activation then do nothing.
  std::function<bool()> toolWindowOpen = [] { return false; };

  // The panel's load: its copies of the reel configuration, the sample size,
  // the controls and the return figure.
  void load();
  // Settings into controls; also what a newly applied default profile needs.
  void loadControls();
  // Controls into settings; every command runs it first.
  void storeControls();
  // The panel became active again: the contention row is brought up to date
  // with the feature owners and the return figure shown.
  void activate();
  // New Game: the first click asks "Sure ?"; True when this click confirmed
  // it and the game is to be archived and started anew.
  bool newGameClicked();
  // The General Options button, a picture click or a refused new game take
  // back a pending confirmation.
  void cancelNewGameConfirmation();
  // The new game was set up: the panel shows it, and its return is to be
  // recalculated before it can be saved.
  void newGameStarted();
  // The start cash of the game in progress, as the settings hold it now.
  int archivedStartCash() const;
  // A click on a reel picture: what the panel does before the picture's
  // properties open over it.
  void pictureClicked(int index);
  // The screenFlowState Edit Reel Combinations and New Reel Pictures leave.
  void editReelsClicked();
  void newReelPicturesClicked();

  // A click on the contention picture at `index` (0 the lowest).
  void promoteContender(int index);
  // The contention row stands (two or more contenders).
  bool contentionShown() const { return contenderCount >= 2; }

  // The user's clicks. A check box's new state is in `controls` already.
  void checkBoxClicked(int index);
  void optionClicked(int index);
  void spinArrow(int box, bool up);

  bool canCalculateExactReturn();
  void checkSampledReturnCurrent();
  void showReturnFigure();
  void demandReturnRecalculation();
  bool demandShows() const;
  // The figure shown, as a whole number rounded half to even.
  int figureValue() const;
  // Save & Quit's return check: True when the game may be saved.
  bool returnCheck();

  // Recalculate Return Now: stores the controls and says what to run (None
  // when the user declined). The window runs it off the GUI thread and then
  // calls one of the finishers.
  RecalculationRequest beginRecalculation();
  void finishExactRecalculation(const ExactReturnResult& result);
  void finishSampledRecalculation(const SampledReturnResult& result);
  // The user stopped the run: nothing is stored and the panel is as before.
  void cancelRecalculation();
  // The design the calculation reads: the game with the panel's reels.
  GameDefinition recalculationDesign() const;

 private:
  void loadBetMultipliers(const SettingsArray& s);
  void loadMultiplier(const SettingsArray& s);
  void loadStartCash(const SettingsArray& s);
  void showStartCash();
  void jackpotClicked();
  void moneyBackClicked();
  void jackpotStartArrow(bool up);
  void betMultiplierArrowClicked(int box, bool up);
  bool sampledReturnStale() const;
  bool storedExactFiguresOutdated();
  bool storedSampledMoneyBackOutdated() const;
  void takeSampleBaseline();
  void updateContention();
  void restoreAfterRecalculation();
  void failRecalculation(const QString& reason);
  void concludeRecalculation(bool keepDemand);

  void keepComputedReturn(const ReturnFigures& figures);

  int spinsBeforeRecalculation_ = 0;
  // The return of the last finished calculation, before its figure was
  // stored: the stored figure stops at 999.99.
  std::optional<float> computedReturn_;
};

}  // namespace tavlero::editors
