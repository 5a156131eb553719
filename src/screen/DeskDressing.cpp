/*
 * Gives the game screen's labels, meters and buttons their fonts, colours and first captions from
 * the settings and strings. ComputeFontScale() must run first, because it stores the shared font
 * scale that the sizes here are built on. DressAll() then goes through the groups in a fixed
 * order, since some steps read what earlier ones set, such as the cash or the place of the
 * money-back lights. The free functions line up neighbouring labels by their measured sizes, so
 * they are called after the captions and fonts are in place.
 */
#include "screen/DeskDressing.h"

#include "platform/gui/StyledButton.h"
#include "platform/gui/Twips.h"
#include "screen/ReelView.h"
#include "screen/DeskPixels.h"
#include "screen/MeterTexts.h"
#include "screen/Playdesk.h"
#include "screen/PrizePanelSlots.h"
#include "screen/QuoteChoice.h"
#include "screen/ReelDisplay.h"
#include "store/SettingSlots.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace tavlero::screen {
namespace {

// Lower limit of the scale: a general font more than about 1.39 times as wide as the design font
// shrinks the captions no further.
constexpr float kSmallestFontScale = 0.72f;
const QString kDesignFont = QStringLiteral("Times New Roman");
constexpr int kReferencePoints = 8;

const SettingsArray& settings() { return game().gameSettings; }
const StringsArray& strings() { return game().gameStrings; }
float sy() { return gui::screenScale().y; }
float fontScale() { return gui::screenScale().font; }
// Int(fontScale x n): the size before any screen scaling.
double fontSize(double n) { return std::floor(fontScale() * n); }

QFont fontOf(const QString& family, double points, int weight) {
  QFont font(family);
  // Qt accepts only point sizes above 0, so a tiny scale still ends at 1 point.
  font.setPointSizeF(std::max(1.0, points));
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  return font;
}

}  // namespace

namespace {

// Moves `label` left until it ends `gap` pixels before `right` when the two
// share a row and `right` stands to its right.
void keepLeftOf(QLabel* label, const QWidget* right, int gap) {
  // Two labels share a row when their vertical spans overlap; merely touching is not enough. A
  // label at y 100 and 20 high shares a row with one at 115, but not with one at 120.
  const bool sameRow = label->y() < right->y() + right->height() && right->y() < label->y() + label->height();
  // With the label at x 50 and 100 wide, `right` at 140 and a gap of 4, the label ends at 150
  // instead of 136 and moves to x 36. It is only ever moved left, so fitting it against a second
  // neighbour cannot undo the first.
  if (sameRow && label->x() < right->x() && label->x() + label->width() > right->x() - gap) {
    label->move(right->x() - gap - label->width(), label->y());
  }
}

}  // namespace

void FitBetCaption(Playdesk& desk) {
  QLabel* bet = desk.ui.lblmisc[0];
  // A blank of the caption's own font keeps "BET 1X" and the digits apart at every scale.
  const int gap = std::max(4, bet->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
  keepLeftOf(bet, desk.ui.lblprizemeter[1], gap);
  // In the big-picture arrangement the money-back lights stand in a column
  // at the right edge, beside the caption.
  for (const QLabel* light : desk.ui.lblmoneyback) {
    // isHidden() tells whether the light itself was hidden; isVisible() would also be false while
    // the window has yet to be shown.
    if (!light->isHidden()) keepLeftOf(bet, light, gap);
  }
}

namespace {

// Baseline of a one-line caption centred vertically in its label.
int CentredCaptionBaseline(const QLabel& label) {
  // For a label at y 100 with a contents box 30 high from 0, and a font 20 high with an ascent of
  // 16, the baseline is 100 + 5 + 16 = 121.
  const QFontMetricsF metrics(label.font());
  const QRect box = label.contentsRect();
  return label.y() + qRound(box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent());
}

}  // namespace

void FitJackpotFigures(Playdesk& desk) {
  QLabel* pot = desk.ui.lblrandom[0];
  QLabel* separator = desk.ui.lblmisc[3];
  QLabel* tenths = desk.ui.lblrandom[1];
  // The separator's font grows with the screen, the digits' does not: sized
  // to its caption and set on the digits' baseline, it joins them at any scale.
  separator->adjustSize();
  const int baseline = CentredCaptionBaseline(*pot);
  // Moved down or up by the difference of the two baselines: with the pot's at 121 and the
  // separator's at 124, it rises 3 pixels. Only then is its right edge the place for the tenths.
  separator->move(pot->x() + pot->width(), separator->y() + baseline - CentredCaptionBaseline(*separator));
  tenths->move(separator->x() + separator->width(), tenths->y());
}

void CentreQuoteLine(Playdesk& desk, QLabel* label) {
  const QRect area = desk.ui.frapicarea->geometry();
  // Uses the label's present width, so the caption and font must be set before.
  label->move(area.center().x() - label->width() / 2, label->y());
}

QFont GeneralFont(double pointSize, int weight) {
  return fontOf(strings()[slot::fontNames + 1], pointSize, weight);
}

DeskDressing::DeskDressing(Playdesk& desk) : desk_(desk) {}

// Measures the general font's own name in both fonts at the same size and takes the ratio of the
// widths. A name 60 wide in the design font and 75 in the general one gives 0.8; at 100 the ratio
// 0.6 is raised to the lower limit. A narrower font gives more than 1, with no upper limit.
bool DeskDressing::ComputeFontScale() {
  const QString name = strings()[slot::fontNames + 1];
  // The reference is the font the screen was designed in, so the design's
  // own general font gives 1 and a wider font shrinks the captions.
  const double reference = QFontMetricsF(QFont(kDesignFont, kReferencePoints)).horizontalAdvance(name);
  const double general = QFontMetricsF(QFont(name, kReferencePoints)).horizontalAdvance(name);
  // Tested before the division, and on failure the old scale stays as it was.
  if (name.isEmpty() || general <= 0) return false;
  const float scale = static_cast<float>(reference / general);
  gui::screenScale().font = scale < kSmallestFontScale ? kSmallestFontScale : scale;
  return true;
}

void DeskDressing::DressAll() {
  DressMetersAndLabels();
  DressPrizePanel();
  // Loads the cash that the next step shows, so the two may not change places.
  ResetPlayCounters();
  DressCashAndWinMeters();
  // The lights stand before the bet caption is fitted beside them.
  DressMoneyBack();
  DressBet();
  DressButtons();
  DressJackpot();
  DressQuoteLines();
}

void DeskDressing::DressMetersAndLabels() {
  PlaydeskControls& ui = desk_.ui;
  const int money = settings()[slot::prizeMoneyColour];
  for (int i = 0; i < 2; ++i) {
    // The size is rounded down before the screen scaling: at a font scale of 0.8, 14 becomes 11,
    // and a vertical scale of 1.5 makes it 16.5 points.
    ui.lblprizemeter[i]->setFont(GeneralFont(fontSize(14) * sy(), 600));
    SetLabelColours(ui.lblprizemeter[i], money);
    ui.lblrandom[i]->setFont(GeneralFont(fontSize(14), 600));
    SetLabelColours(ui.lblrandom[i], money);
  }
  const int text = settings()[slot::wallpaperTextColour];
  for (int i = 0; i <= 9; ++i) {
    // Label 7 shows the money-back pot, hence the money colour.
    SetLabelColours(ui.lblmisc[i], i == 7 ? money : text);
    const double size = (i == 8 || i == 9) ? fontSize(8) * sy() : fontSize(14) * sy();
    ui.lblmisc[i]->setFont(GeneralFont(size, 700));
  }
}

void DeskDressing::DressPrizePanel() {
  PlaydeskControls& ui = desk_.ui;
  for (int c = 0; c < 5; ++c) {
    const int back = settings()[slot::prizeRowBackColours + c];
    const int text = settings()[slot::prizeRowTextColours + c];
    for (int i = 0; i < kPanelSlots; ++i) {
      // Each colour row has 14 places in the label arrays, so row 2, slot 3 is label 31.
      QLabel* count = ui.lblprize[14 * c + i];
      // Rounded to the nearest whole size, not down as by fontSize(): a scale of 0.88 gives 10.56
      // and so 11 points.
      count->setFont(GeneralFont(std::nearbyint(fontScale() * 12), 600));
      SetLabelColours(count, text, back);
      count->setText(QString::fromLatin1(PrizeCountCaption(c)));
      count->setAlignment(Qt::AlignCenter);
      QLabel* amount = ui.lblprizeamt[14 * c + i];
      amount->setFont(GeneralFont(fontSize(10) * sy(), 600));
      SetLabelColours(amount, text);
      amount->setAlignment(Qt::AlignCenter);
    }
  }
}

void DeskDressing::ResetPlayCounters() {
  DeskVariables& v = desk_.v;
  desk_.reels().animation().sequenceSelector = 0;
  v.freeGameNumber = 0;
  v.freeSpinNumber = 0;
  v.cash = settings()[slot::savedCash];
}

void DeskDressing::DressCashAndWinMeters() {
  DeskVariables& v = desk_.v;
  const int limit = settings()[slot::gameLimit];
  v.cashMeterPadding = MeterPadding(limit, v.cash);
  SetCaption(desk_.ui.lblprizemeter[0], v.cashMeterPadding + QString::number(v.cash));
  v.winMeterZeros = MeterZeros(limit);
  SetCaption(desk_.ui.lblprizemeter[1], v.winMeterZeros);
}

void DeskDressing::DressBet() {
  DeskVariables& v = desk_.v;
  SettingsArray& s = game().gameSettings;
  // An index outside 1..5 would read a slot that is no bet multiplier.
  if (s[slot::betMultiplierIndex] < 1 || s[slot::betMultiplierIndex] > 5) s[slot::betMultiplierIndex] = 1;
  // The index slot comes just before the multipliers, so index 3 reads the third slot after it.
  v.betMultiplier = s[slot::betMultiplierIndex + s[slot::betMultiplierIndex]];
  QLabel* bet = desk_.ui.lblmisc[0];
  QLabel* win = desk_.ui.lblprizemeter[1];
  SetCaption(bet, BetCaption(v.betMultiplier));
  const double heightTwips = gui::pixelsToTwipsY(bet->height());
  const double wanted = 330.0f * sy();
  // When the label is lower than the wanted height, it moves down by half the shortfall: 300 twips
  // against 330 gives 15. The win meter moves by the same amount, which keeps the two in line.
  if (wanted > heightTwips) {
    const int shift = gui::twipsToPixelsY((wanted - heightTwips) / 2);
    bet->move(bet->x(), bet->y() + shift);
    win->move(win->x(), win->y() + shift);
  } else if (s[slot::bigPictures] == 0) {
    bet->move(bet->x(), win->y());
  }
  // Fitted last, because the test for a shared row depends on the vertical moves above.
  FitBetCaption(desk_);
  desk_.indicln();
}

void DeskDressing::DressButtons() {
  for (int i = 0; i < 2; ++i) {
    gui::StyledButton* button = desk_.ui.Candy[i];
    button->setStyleIndex(settings()[i == 0 ? slot::spinButtonStyle : slot::betButtonStyle]);
    QFont font(strings()[slot::fontNames + 2 + i]);
    // Not rounded down, unlike the labels' sizes, but kept at 1 point or more.
    font.setPointSizeF(std::max(1.0, static_cast<double>(fontScale() * 12.0f)));
    button->setFont(font);
    button->setTextColour(settings()[i == 0 ? slot::spinButtonTextColour : slot::betButtonTextColour]);
    button->setText(strings()[i == 0 ? slot::spinButtonTitle : slot::betButtonTitle]);
    button->setEnabled(false);
  }
}

void DeskDressing::DressMoneyBack() {
  const int lights = settings()[slot::moneyBackSpins];
  if (lights <= 0) return;
  PlaydeskControls& ui = desk_.ui;
  ui.lblmisc[1]->setText(desk_.geometry.moneyBackStatusCaption);
  ui.lblmisc[1]->show();
  ui.lblmisc[7]->show();
  ui.lblmisc[7]->setText(QString::number(settings()[slot::moneyBackPot]));
  PlaceWidget(ui.lblmisc[7], desk_.geometry.lblmisc[7]);
  const int text = settings()[slot::wallpaperTextColour];
  // Lights count from 1 and their array from 0. The cap keeps a larger setting from running past
  // the array.
  for (int n = 1; n <= std::min(lights, kMoneyBackLights); ++n) {
    QLabel* light = ui.lblmoneyback[n - 1];
    light->setFont(GeneralFont(fontSize(14), 700));
    light->setAlignment(Qt::AlignCenter);
    // One light at most is highlighted; a step outside the shown lights highlights none.
    SetLabelColours(light, n == settings()[slot::moneyBackStep] ? settings()[slot::textHighlightColour] : text);
    PlaceWidget(light, desk_.geometry.lblmoneyback[n - 1]);
    SetCaption(light, QString::number(n));
    light->show();
  }
}

void DeskDressing::DressJackpot() {
  if (settings()[slot::jackpotEnabled] != 1) return;
  PlaydeskControls& ui = desk_.ui;
  for (int i : {2, 3}) {
    PlaceWidget(ui.lblmisc[i], desk_.geometry.lblmisc[i]);
    ui.lblmisc[i]->show();
  }
  ui.lblmisc[2]->setText(QStringLiteral("Random Jackpot now at ..."));
  ui.lblmisc[3]->setText(storeState().decimalSeparator);
  const int limit = settings()[slot::gameLimit];
  // Whole units and tenths are separate settings: a pot of 250 with 4 tenths reads as 250, the
  // separator and 4, after any padding.
  SetCaption(ui.lblrandom[0], PaddedMeter(limit, settings()[slot::jackpotPot]));
  ui.lblrandom[0]->show();
  ui.lblrandom[1]->setText(QString::number(settings()[slot::jackpotPotTenths]));
  ui.lblrandom[1]->show();
  FitJackpotFigures(desk_);
}

void DeskDressing::DressQuoteLines() {
  for (int i = 0; i < 4; ++i) {
    QLabel* label = desk_.ui.lblmisc[10 + i];
    // Here the rounding down comes after both scales: 1.2 x 11.25 x 0.9 = 12.15 gives 12 points.
    label->setFont(GeneralFont(std::floor(sy() * 11.25 * fontScale()), 300));
    SetLabelColours(label, settings()[slot::wallpaperTextColour]);
    const QString line = QuoteLineCaptionAt(i);
    if (line.isEmpty()) {
      label->hide();
      continue;
    }
    SetCaption(label, line);
    CentreQuoteLine(desk_, label);
    label->show();
  }
}

}  // namespace tavlero::screen
