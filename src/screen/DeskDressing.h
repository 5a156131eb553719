#pragma once
// The fonts, colours and first captions of the game screen's labels,
// meters and buttons, given at the load from the game's settings and strings.

class QFont;
class QLabel;

namespace tavlero::screen {

class Playdesk;

class DeskDressing {
 public:
  explicit DeskDressing(Playdesk& desk);

  // fontScale from the general font's width against the default font; false
  // when the general font cannot be measured (no name).
  bool ComputeFontScale();
  // Everything of the fonts stage after the font scale, in its order.
  void DressAll();

  void DressMetersAndLabels();
  void DressPrizePanel();
  void ResetPlayCounters();
  void DressCashAndWinMeters();
  void DressBet();
  void DressButtons();
  void DressMoneyBack();
  void DressJackpot();
  void DressQuoteLines();

 private:
  Playdesk& desk_;
};

// The bet caption ends short of the win meter beside it (a wide font would
// otherwise run into the meter's digits).
void FitBetCaption(Playdesk& desk);

// The jackpot's decimal separator and tenths follow the pot's digits on
// their baseline, so that the three read as one number.
void FitJackpotFigures(Playdesk& desk);

// A quote line stands centred over the reel area.
void CentreQuoteLine(Playdesk& desk, QLabel* label);

// The general font (string 10) at a size in points and a weight (300..800), plain.
QFont GeneralFont(double pointSize, int weight);

}  // namespace tavlero::screen
