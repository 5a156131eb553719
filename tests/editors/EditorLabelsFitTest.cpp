// Every label of the game-type panel and of the picture-properties window
// holds the longest text it can show, every caption fits its box and every
// framed control keeps inside its frame's lines, at every supported screen
// size.
#include "PanelWindows.h"

#include "editors/GameTypeSteps.h"
#include "editors/ReturnView.h"
#include "support/LabelFit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace tavlero::editors::test {
namespace {

class EditorLabelsFit : public PanelWindows, public ::testing::WithParamInterface<QSize> {
 protected:
  void SetUp() override {
    PanelWindows::SetUp();
    keptScale = gui::screenScale();
    gui::screenScale() = tavlero::test::ScaleForScreen(GetParam());
  }
  void TearDown() override {
    PanelWindows::TearDown();
    gui::screenScale() = keptScale;
  }
  std::string where(const char* what) const {
    return tavlero::test::ScreenSizeLabel({GetParam(), 0}) + " " + what;
  }
  gui::ScreenScale keptScale;
};

// The highest value a panel box can show, found by its own arrows.
int highestValue(int box) {
  if (box == jackpotStartBox) {
    int v = 1;
    while (const std::optional<int> next = jackpotStartStep(v, true)) v = *next;
    return v;
  }
  int v = 0;
  for (int n = 0; n < 10000; ++n) {
    const int next = boundedStep(box, v, true);
    if (next == v) break;
    v = next;
  }
  return v;
}

TEST_P(EditorLabelsFit, EveryPanelLabelShowsItsLongestText) {
  ASSERT_TRUE(openWindow(FlowWindow::GameTypePanel));
  GameTypePanel& panel = *gametypeForm();
  for (int box = jackpotStartBox; box <= naturalsMultiplierBox; ++box) {
    panel.lblgametype[static_cast<std::size_t>(box)]->setText(QString::number(highestValue(box)));
    panel.lblgametype[static_cast<std::size_t>(box)]->show();
  }
  // Bet multipliers are kept strictly increasing up to two digits.
  for (int box = firstBetMultiplierBox; box <= lastBetMultiplierBox; ++box)
    panel.lblgametype[static_cast<std::size_t>(box)]->setText(QStringLiteral("99"));
  panel.lblgametype[12]->setText(QStringLiteral(">999.99"));
  panel.labgametype[1]->show();  // the contention row's caption
  for (const QString& remark :
       {QStringLiteral("Maximum expected % return (hit me with a +6 studded flail)"),
        QStringLiteral("Maximum expected % return (flick me with a matchstick)"), kRecalculateDemand,
        kSelectSampleSize}) {
    panel.labgametype[5]->setText(remark);
    tavlero::test::ExpectControlsFit(panel, where("panel"));
  }
  // The feature-bonus box stands between two frames and ends inside their
  // right lines.
  const QGroupBox& above = *panel.fragametype[0];
  const int framesRight = above.mapTo(&panel, tavlero::test::FrameLines(above).topRight()).x();
  EXPECT_LT(panel.chkgametype[2]->geometry().right(), framesRight) << where("panel");
}

TEST_P(EditorLabelsFit, EveryPictureWindowLabelShowsItsLongestText) {
  ASSERT_TRUE(openWindow(FlowWindow::PictureProperties, 1));
  Sstab* window = sstabForm();
  ASSERT_NE(window, nullptr);
  // The highest prizes of the five columns, and two-digit feature values.
  const char* prizes[] = {"5000", "1000", "200", "10", "5"};
  for (int row = 0; row < 5; ++row) window->lblprize(row)->setText(QString::fromLatin1(prizes[row]));
  for (QLabel* label : window->findChildren<QLabel*>())
    if (label->objectName().startsWith(QLatin1String("lblgamspn"))) label->setText(QStringLiteral("10"));
  auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("sstaboption"));
  ASSERT_NE(tabs, nullptr);
  for (int tab = 0; tab < tabs->count(); ++tab) {
    tabs->setTabEnabled(tab, true);
    tabs->setCurrentIndex(tab);
    tavlero::test::ExpectControlsFit(*window, where(tabs->tabText(tab).toStdString().c_str()));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, EditorLabelsFit, ::testing::ValuesIn(tavlero::test::SupportedScreenSizes()),
                         tavlero::test::ScreenSizeLabel);

}  // namespace
}  // namespace tavlero::editors::test
