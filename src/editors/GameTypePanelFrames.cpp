// The framed groups of the configuration panel: multipliers, bet choices,
// pay mode, jackpot and money back.
#include "editors/GameTypePanel.h"

#include "editors/GameTypeSteps.h"
#include "platform/gui/OptionButton.h"
#include "platform/gui/SpinArrows.h"
#include "platform/gui/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <initializer_list>

namespace tavlero::editors {
namespace {

constexpr double kFrameWidth = 5140;
constexpr double kSpinWidth = 240;
constexpr double kSpinHeight = 420;

// A frame's title keeps its height on every screen while the frame grows
// with the screen, so a row designed low in a frame touches its lower line
// on a large screen. The row is centred between the frame's lines instead,
// a clear pixel inside the line and its shade, and shortened where the
// frame is too low for it.
void centreBetweenFrameLines(const QGroupBox& frame, std::initializer_list<QWidget*> row) {
  constexpr int kLineAndClear = 3;
  const QRect body = frame.contentsRect().adjusted(0, kLineAndClear, 0, -kLineAndClear);
  for (QWidget* control : row) {
    const int height = std::min(control->height(), body.height());
    control->setGeometry(control->x(), body.top() + (body.height() - height) / 2, control->width(), height);
  }
}

QLabel* caption(QWidget* parent, const char* text, double left, double top, double width) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  gui::placeScaled(label, left, top, width, kSpinHeight);
  return label;
}

}  // namespace

void GameTypePanel::buildFrames() {
  const QFont valueFont = serifFont(18);

  auto frame = [this](int index, const char* title, double top, double height) {
    auto* box = new QGroupBox(QString::fromLatin1(title), this);
    box->setObjectName(QStringLiteral("fragametype_%1").arg(index));
    gui::placeScaled(box, 2400, top, kFrameWidth, height);
    fragametype[static_cast<std::size_t>(index)] = box;
    return box;
  };
  auto spin = [&](QWidget* parent, int box, double left, double top, double labelWidth,
                  double height = kSpinHeight) {
    auto* arrows = new gui::SpinArrows(parent);
    arrows->setObjectName(QStringLiteral("spngametype_%1").arg(box));
    gui::placeScaled(arrows, left, top, kSpinWidth, height);
    spngametype[static_cast<std::size_t>(box)] = arrows;
    auto* value = new QLabel(parent);
    value->setObjectName(QStringLiteral("lblgametype_%1").arg(box));
    value->setFont(valueFont);
    gui::placeScaled(value, left + kSpinWidth + 30, top, labelWidth, height);
    lblgametype[static_cast<std::size_t>(box)] = value;
  };
  auto option = [this](QWidget* parent, int index, const char* text, double left, double top, double width) {
    // Each pair has a frame of its own, so Qt keeps one of the two chosen.
    auto* button = new gui::OptionButton(QString::fromLatin1(text), parent);
    button->setObjectName(QStringLiteral("optgametype_%1").arg(index));
    gui::placeScaled(button, left, top, width, kSpinHeight);
    optgametype[static_cast<std::size_t>(index)] = button;
  };
  auto check = [this](QWidget* parent, int index, const char* text, double left, double top, double width) {
    auto* box = new QCheckBox(QString::fromLatin1(text), parent);
    box->setObjectName(QStringLiteral("chkgametype_%1").arg(index));
    gui::placeScaled(box, left, top, width, kSpinHeight);
    chkgametype[static_cast<std::size_t>(index)] = box;
  };

  // The rows keep clear of the frame's top line under its title on the smallest screen.
  QGroupBox* substitutes = frame(3, "A Picture with a Substituter", 240, 1260);
  option(substitutes, 2, "Pays", 120, 320, 660);
  spin(substitutes, substituteMultiplierBox, 780, 320, 360);
  labgametype[0] = caption(substitutes, "times if Substituter is used in winning combination", 1440, 320, 3640);
  option(substitutes, 3, "Pays", 120, 790, 660);
  optgametype[3]->setToolTip(QStringLiteral("Doesn't apply to single - picture prizes"));
  spin(substitutes, naturalsMultiplierBox, 780, 790, 360);
  labgametype[6] = caption(substitutes, "times if Naturals only in winning combination", 1440, 790, 3640);

  labgametype[1] = caption(this, "Free Game  - Free Spin Contentions - click Picture to promote", 2520, 1560, 4900);
  // Its text sits at the top of its place, clear of the frame title below.
  labgametype[1]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  labgametype[1]->hide();

  QGroupBox* bets = frame(4, "Bet Multiplier Spin Boxes", 1820, 680);
  // The frame's top line runs under its title: the arrows are a little
  // shorter than the others, and centred below it.
  for (int k = 0; k < 5; ++k) {
    const int box = firstBetMultiplierBox + k;
    spin(bets, box, 160 + k * 1000, 280, 600, 380);
    centreBetweenFrameLines(*bets, {spngametype[std::size_t(box)], lblgametype[std::size_t(box)]});
  }

  QGroupBox* prizes = frame(0, "Multiple Prizes on a Payline (Substitutes maximised but used once only)", 2520, 800);
  option(prizes, 0, " Highest win pays", 120, 300, 2400);
  optgametype[0]->setToolTip(QStringLiteral("Scatter wins are compared against centre (or middle) line wins"));
  option(prizes, 1, "All wins pay", 2640, 300, 2300);

  // Between two frames, it ends where they end.
  check(this, 2, "Feature Bonus restricted to Payline from whence the Feature originated.", 2520, 3330,
        kFrameWidth - 160);

  QGroupBox* jackpot = frame(1, "", 3600, 1020);
  check(jackpot, 0, "Activate Random cumulative Jackpot, starting amount : ", 120, 100, 3950);
  spin(jackpot, jackpotStartBox, 4090, 100, 760);
  labgametype[2] = caption(jackpot, "with", 120, 560, 480);
  spin(jackpot, jackpotGrowthBox, 660, 560, 480);
  labgametype[3] = caption(jackpot, "increments of 0.1 at a time", 1440, 560, 3000);

  QGroupBox* moneyBack = frame(2, "", 4680, 1020);
  check(moneyBack, 1, "Money Back feature commences only after a prize paying at least", 120, 100, 4330);
  spin(moneyBack, moneyBackThresholdBox, 4460, 100, 360);
  // The two long captions that share their row with a value, and the one that
  // ends with the frames: a little smaller.
  for (QCheckBox* box : chkgametype) box->setFont(serifFont(7.5));
  labgametype[9] = caption(moneyBack, "times original bet. All bets repaid after", 120, 560, 2700);
  spin(moneyBack, moneyBackSpinsBox, 2880, 560, 480);
  labgametype[8] = caption(moneyBack, "nowin spins", 3660, 560, 1300);
}

}  // namespace tavlero::editors
