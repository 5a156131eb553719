// The picture-properties window's feature pages: "Free Games", "Free Spins
// (1)" and "Free Spins (2)", and the change of page. The rules are those of
// FreeGameOptions.h, FreeSpinOptions.h and FeatureTabChange.h; these pages
// draw their state and forward the clicks.

#include "editors/Sstab.h"

#include "editors/FeatureTabChange.h"
#include "editors/FreeGameOptions.h"
#include "editors/FreeSpinOptions.h"
#include "editors/PrizeSteps.h"
#include "platform/gui/CommandTurn.h"
#include "platform/gui/OptionButton.h"
#include "platform/gui/SpinArrows.h"
#include "platform/gui/Twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tavlero {

namespace {

// One caption per row, in the order PairsRow to FoursRow. showFeaturePages swaps a row's first
// button between this set and the next, so both arrays must keep the same order.
const char* const kNoneCaptions[3] = {"No Free Spin on pair combinations", "No Free Spin on triple combinations",
                                      "  No Free Spin on fours combinations"};
const char* const kSelectCaptions[3] = {"Select option on pair combinations", "Select option on triple combinations",
                                        "Select option on four combinations"};

// Passes the control straight back, so it can wrap a `new` expression. A negative index leaves the
// name bare; otherwise it is appended, so "lblgamspn" with index 3 becomes "lblgamspn_3".
template <typename Control>
Control* named(Control* control, const char* name, int index = -1) {
  control->setObjectName(index < 0 ? QString::fromLatin1(name) : QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
  return control;
}

// setChecked raises toggled whenever the value changes, just as a click does. The handlers on
// these pages tell the two apart by showing_, so this belongs inside showState's drawing.
void showControl(QAbstractButton* button, const FeatureControl& control) {
  button->setVisible(control.visible);
  button->setEnabled(control.enabled);
  button->setChecked(control.checked);
}

// Sets a row of option buttons, none of which need be chosen.
void showOptions(QButtonGroup* group, const std::vector<std::pair<QRadioButton*, FeatureControl>>& options) {
  // An exclusive group ignores setChecked(false) on its checked button, so a state with no option
  // chosen could not be drawn. Exclusivity is lifted for the update and restored afterwards for
  // the user's clicks.
  group->setExclusive(false);
  for (const auto& [button, control] : options) showControl(button, control);
  group->setExclusive(true);
}

// The layout has no parent yet; the caller's addLayout takes it over. The closing stretch keeps
// the widgets together at the left.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets) {
  auto* line = new QHBoxLayout;
  for (QWidget* w : widgets) line->addWidget(w);
  line->addStretch();
  return line;
}

}  // namespace

// Stores the label under its index as well as returning it. The Free Games page makes 0 to 3 and
// Free Spins (2) makes 4 to 7; showFeaturePages writes to all eight, so both pages must be built
// before it runs.
QLabel* Sstab::valueLabel(int index, QWidget* page) {
  auto* label = named(new QLabel(QStringLiteral(" "), page), "lblgamspn", index);
  label->setTextFormat(Qt::PlainText);
  label->setFont(QFont(QStringLiteral("Times New Roman"), 18));
  label->setMinimumWidth(30);
  label->setAlignment(Qt::AlignCenter);
  lblgamspn_[index] = label;
  return label;
}

// The box number is captured by both connections and is all that featureArrow needs to find the
// value to step. It is also the slot in spngamspn_, so a number must not be used for two pairs of
// arrows.
gui::SpinArrows* Sstab::featureArrows(int box, QWidget* page) {
  auto* arrows = named(new gui::SpinArrows(page), "spngamspn", box);
  arrows->setFixedSize(gui::twipsToPixelsX(345), gui::twipsToPixelsY(375));
  connect(arrows, &gui::SpinArrows::up, this,
          [this, box] { gui::RunCommand(this, [this, box] { featureArrow(box, true); }); });
  connect(arrows, &gui::SpinArrows::down, this,
          [this, box] { gui::RunCommand(this, [this, box] { featureArrow(box, false); }); });
  spngamspn_[box] = arrows;
  return arrows;
}

// The page is created without a parent, for the caller to place. Signals are connected last, once
// every control exists, because each handler ends in showState, which touches controls across the
// window.
QWidget* Sstab::buildFreeGamesPage() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  chkenablefreegame_ = named(new QCheckBox(QStringLiteral("Enable Free Game Feature"), page), "chkenablefreegame");
  column->addWidget(chkenablefreegame_);

  auto* frame = named(new QGroupBox(page), "frafreegame");
  auto* patterns = new QVBoxLayout(frame);
  // Qt reads a single & in a button caption as a shortcut mark, so && is needed to show one
  // ampersand.
  optfreegame123_ = named(new gui::OptionButton(QStringLiteral("Free Games for triples or more starting on reels 1 && 2 && 3"), frame), "optfreegame123");
  optfreegameany_ = named(new gui::OptionButton(QStringLiteral("Free Games for triples or more on any reel"), frame), "optfreegameany");
  const QString boxCaptions[4] = {
      QStringLiteral("Only Natural Pictures (no Substituters in combination) will generate a Free Game sequence"),
      // Two lines, so the page fits a small screen.
      QStringLiteral("Current Free Spin/Game sequence not reset on this new Free game combination.\nCurrent "
                     "cumulative Free game sequence total will not exceed :"),
      QStringLiteral("Free Games for triples or more ending on reels 3 && 4 && 5"),
      QStringLiteral("Free Games for triples together in the middle")};
  // Boxes 2 and 3 refine the choice of starting reels and sit inside the frame; boxes 0 and 1
  // belong to the page itself. Each parent matches the layout the box is added to below.
  for (int i = 0; i < 4; ++i)
    mischkgamespin_[i] = named(new QCheckBox(boxCaptions[i], i >= 2 ? static_cast<QWidget*>(frame) : page), "mischkgamespin", i);
  // The ids carry meaning: the handler below takes 1 as "any reel". The two check boxes laid out
  // between these buttons stay out of the group, so they can be ticked independently.
  freeGameStarts_ = new QButtonGroup(page);
  freeGameStarts_->addButton(optfreegame123_, 0);
  freeGameStarts_->addButton(optfreegameany_, 1);
  patterns->addWidget(optfreegame123_);
  patterns->addWidget(mischkgamespin_[2]);
  patterns->addWidget(mischkgamespin_[3]);
  patterns->addWidget(optfreegameany_);
  column->addWidget(frame);

  const char* const captions[5] = {"During a Free Games sequence, the reels are spun",
                                   "During a Free Game sequence, a win pays", "times usual prize, nowin pays",
                                   "times", "times original bet"};
  for (int i = 0; i < 5; ++i) lblfreegame_[i] = named(new QLabel(QString::fromLatin1(captions[i]), page), "lblfreegame", i);
  // The captions are numbered differently from their places on screen. This row reads 1, value 0,
  // 2, value 1, 4, and the next reads 0, value 2, 3. In these rows each arrow box has the same
  // number as its value label.
  column->addLayout(row({lblfreegame_[1], featureArrows(0, page), valueLabel(0, page), lblfreegame_[2],
                         featureArrows(1, page), valueLabel(1, page), lblfreegame_[4]}));
  column->addLayout(row({lblfreegame_[0], featureArrows(2, page), valueLabel(2, page), lblfreegame_[3]}));
  column->addLayout(row({mischkgamespin_[1], featureArrows(3, page), valueLabel(3, page)}));
  column->addWidget(mischkgamespin_[0]);
  column->addStretch();

  // The handler passes the new tick to the rule and then redraws everything, since one click may
  // alter other controls. Without the showing_ test, that redraw would run the rules again.
  connect(chkenablefreegame_, &QCheckBox::toggled, this, [this](bool checked) {
    if (showing_) return;
    ClickEnableFreeGame(state_, game(), checked);
    showState();
  });
  // Choosing one button raises this signal twice, for the button going off and for the one going
  // on; only the second counts. A choice the state already holds is dropped too, so the rule does
  // not run again for it.
  connect(freeGameStarts_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    const bool anyReel = id == 1;
    const FeatureControl& chosen = anyReel ? state_.pages.optfreegameany : state_.pages.optfreegame123;
    if (!on || showing_ || chosen.checked) return;
    ChooseFreeGameStart(state_, game(), anyReel);
    showState();
  });
  for (int i = 0; i < 4; ++i) {
    connect(mischkgamespin_[i], &QCheckBox::toggled, this, [this, i](bool checked) {
      if (showing_) return;
      ClickFeatureBox(state_, game(), i, checked);
      showState();
    });
  }
  return page;
}

// Builds the pairs, triples and fours frames in one loop, each with its own button group, so a
// choice in one row leaves the other rows alone.
QWidget* Sstab::buildFreeSpinsOnePage() {
  auto* page = new QWidget;
  auto* grid = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  const char* const frames[3] = {"frafreespin", "frafreespin2", "frafreespin3"};
  const char* const options[3][2] = {
      {"Free Spin for pairs on reels 1 && 2", "Free Spin for pairs on any reel"},
      {"Free Spin for triples on reels 1 && 2 && 3", "Free Spin for triples on any reel"},
      {"Free Spin for fours on reels 1 && 2 && 3 && 4", "Free Spin for fours on any reel"}};
  const char* const boxes[5] = {"Free Spin for pairs on reels 4 && 5", "Free Spin for pairs together in middle",
                                "Free Spin for triples on reels 3 && 4 && 5 ", "Free Spin for triples together in middle",
                                "Free Spin for fours on reels 2 && 3 && 4 && 5 "};
  const char* const optionNames[3][3] = {{"optpairnofreespin", "optpairleft", "optpairsany"},
                                         {"opttriplesnofreespin", "opttriplesleft", "opttriplesany"},
                                         {"optfoursnofreespin", "optfoursleft", "optfoursany"}};
  for (int r = PairsRow; r <= FoursRow; ++r) {
    auto* frame = named(new QGroupBox(page), frames[r]);
    auto* column = new QVBoxLayout(frame);
    spinRows_[r] = new QButtonGroup(frame);
    spinOptions_[r][NoFreeSpin] = new gui::OptionButton(QString::fromLatin1(kNoneCaptions[r]), frame);
    spinOptions_[r][StartingReels] = new gui::OptionButton(QString::fromLatin1(options[r][0]), frame);
    spinOptions_[r][AnyReel] = new gui::OptionButton(QString::fromLatin1(options[r][1]), frame);
    for (int v = 0; v < 3; ++v) {
      named(spinOptions_[r][v], optionNames[r][v]);
      // The button's id is its option value, which lets the handler below compare it with
      // chosenSpinOption and hand it to ChooseFreeSpinOption without translation.
      spinRows_[r]->addButton(spinOptions_[r][v], v);
    }
    column->addWidget(spinOptions_[r][NoFreeSpin]);
    column->addWidget(spinOptions_[r][StartingReels]);
    // FreeSpinBoxGroup decides which boxes stand in which row. Together the three groups must
    // cover boxes 0 to 4, because showFeaturePages draws all five and would meet a null pointer
    // for one left out.
    for (int box : FreeSpinBoxGroup(r)) {
      chkspin_[box] = named(new QCheckBox(QString::fromLatin1(boxes[box]), frame), "chkspin", box);
      column->addWidget(chkspin_[box]);
      connect(chkspin_[box], &QCheckBox::toggled, this, [this, box](bool checked) {
        if (showing_) return;
        ClickFreeSpinBox(state_, game(), box, checked);
        showState();
      });
    }
    column->addWidget(spinOptions_[r][AnyReel]);
    connect(spinRows_[r], &QButtonGroup::idToggled, this, [this, r](int value, bool on) {
      if (!on || showing_ || state_.pages.chosenSpinOption(r) == value) return;
      ChooseFreeSpinOption(state_, game(), r, value);
      showState();
    });
    if (r == FoursRow) grid->addWidget(frame, 0, Qt::AlignTop);
    else left->addWidget(frame);
  }
  // The fours frame is already in the layout by now, so the column of pairs and triples is
  // inserted at position 0 to stand to its left.
  grid->insertLayout(0, left);
  return page;
}

QWidget* Sstab::buildFreeSpinsTwoPage() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  const char* const boxes[3] = {
      "Free Spin sequence begins only if held Pictures do not contribute to a prize",
      "Only Natural Pictures (no Substituters in combination) will generate a Free Spin sequence",
      "Current Free Spin/Game sequence not reset on this new Free Spin combination. "};
  // Boxes 4 to 6 continue the numbering of the Free Games boxes and share ClickFeatureBox with
  // them; only the caption lookup is shifted, so box 4 takes boxes[0].
  for (int i = 4; i <= 6; ++i) {
    mischkgamespin_[i] = named(new QCheckBox(QString::fromLatin1(boxes[i - 4]), page), "mischkgamespin", i);
    column->addWidget(mischkgamespin_[i]);
    connect(mischkgamespin_[i], &QCheckBox::toggled, this, [this, i](bool checked) {
      if (showing_) return;
      ClickFeatureBox(state_, game(), i, checked);
      showState();
    });
  }
  auto caption = [page](const char* text, int index) {
    return named(new QLabel(QString::fromLatin1(text), page), "lblfreespin", index);
  };
  // On this page the arrow number is the label number plus 5: arrows 9 to 12 step values 4 to 7.
  // featureArrow relies on that offset, so a new pair has to keep it.
  column->addLayout(row({caption("The number of cumulative Free Spin sequences does not exceed", 5),
                         featureArrows(12, page), valueLabel(7, page)}));
  column->addLayout(row({caption("Every winning combination in a Free Spin sequence pays", 0), featureArrows(9, page),
                         valueLabel(4, page), caption("times usual prize", 1)}));
  column->addLayout(row({caption("Every non winning combination in a Free Spin sequence pays", 2),
                         featureArrows(10, page), valueLabel(5, page), caption("times original bet", 3)}));
  column->addLayout(row({caption("During a Free Spin sequence, the Reels are spun", 4), featureArrows(11, page),
                         valueLabel(6, page), named(new QLabel(QStringLiteral("times"), page), "lblnumberofspins2")}));
  column->addStretch();
  return page;
}

// Draws the whole of state_.pages, not just what changed, so a rule only has to update the state.
// All three feature pages must exist, and showing_ must be set, or the check boxes would feed
// these values back as clicks.
void Sstab::showFeaturePages() {
  const FeaturePages& pages = state_.pages;
  showControl(chkenablefreegame_, pages.chkenablefreegame);
  showOptions(freeGameStarts_, {{optfreegame123_, pages.optfreegame123}, {optfreegameany_, pages.optfreegameany}});
  for (int i = 0; i < 7; ++i) showControl(mischkgamespin_[i], pages.mischkgamespin[i]);
  for (int i = 0; i < 8; ++i) {
    // A blank value is drawn as a space; any other value, 0 included, is drawn as a number.
    lblgamspn_[i]->setText(pages.lblgamspn[i] == kBlankValue ? QStringLiteral(" ") : QString::number(pages.lblgamspn[i]));
    lblgamspn_[i]->setEnabled(pages.lblgamspnEnabled[i]);
  }
  // The gap is deliberate: 4 to 8 are not among the arrows built for the feature pages.
  for (int box : {0, 1, 2, 3, 9, 10, 11, 12}) spngamspn_[box]->setEnabled(pages.spngamspnEnabled[box]);
  for (int i = 0; i < 5; ++i) lblfreegame_[i]->setEnabled(pages.lblfreegameEnabled[i]);
  for (int r = PairsRow; r <= FoursRow; ++r) {
    spinOptions_[r][NoFreeSpin]->setText(
        QString::fromLatin1(pages.noneCaptionsSelect ? kSelectCaptions[r] : kNoneCaptions[r]));
    showOptions(spinRows_[r], {{spinOptions_[r][0], pages.spinOptions[r][0]},
                               {spinOptions_[r][1], pages.spinOptions[r][1]},
                               {spinOptions_[r][2], pages.spinOptions[r][2]}});
  }
  for (int i = 0; i < 5; ++i) showControl(chkspin_[i], pages.chkspin[i]);
}

// Boxes 0 to 3 use their own number and boxes 9 to 12 subtract 5, so box 11 steps value 6. The
// reference points into the state, and a value below zero counts as 0 before StepFeatureValue
// works out the new one.
void Sstab::featureArrow(int box, bool up) {
  if (showing_) return;
  int& value = state_.pages.lblgamspn[box < 4 ? box : box - 5];
  value = StepFeatureValue(box, std::max(value, 0), up);
  showState();
}

void Sstab::tabChanged(int now) {
  if (showing_) return;
  // The refusal asked for "Free Spins (2)"; seeing it lifts the refusal.
  const bool askedForSpinsTwo = now == FreeSpinsTwoTab && state_.freeSpinVerifyState == 1;
  // The refusal was tested before this call, so the answer does not depend on what the call does
  // to the state. shownTab_ still names the page being left here and is moved on only afterwards.
  ChangeFeatureTab(state_, game(), shownTab_, now);
  shownTab_ = now;
  if (askedForSpinsTwo) {
    cmdok_->setText(QStringLiteral("Accept"));
    cmdok_->setToolTip({});
  }
  showState();
}

// With showing_ set, tabChanged returns at once, so this move does not run ChangeFeatureTab.
// shownTab_ must therefore be set by hand, or the next change would start from the wrong page.
void Sstab::showGeneralPage() {
  showing_ = true;
  tabs_->setCurrentIndex(GeneralTab);
  showing_ = false;
  shownTab_ = GeneralTab;
  showState();
}

}  // namespace tavlero
