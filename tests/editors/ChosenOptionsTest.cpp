// A mouse click on a chosen option button of the panel or of the
// picture-properties window leaves it chosen, and the window goes on showing
// the choice its rules keep.
#include "PanelWindows.h"

#include "support/OptionButtonClicks.h"

#include <QRadioButton>
#include <QTabWidget>

namespace tavlero::editors::test {
namespace {

using ChosenOptions = PanelWindows;

TEST_F(ChosenOptions, PanelOptionsStayChosenAndShowTheModelsChoice) {
  ASSERT_TRUE(openWindow(FlowWindow::GameTypePanel));
  GameTypePanel& panel = *gametypeForm();
  // Both ways round: each of the four options is the chosen one once.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(tavlero::test::ExpectChosenOptionsStayChosen(panel, "panel"), 4);
    const GameTypeControls& c = panel.model().controls;
    EXPECT_EQ(panel.optgametype[1]->isChecked(), c.allWinsPay);
    EXPECT_EQ(panel.optgametype[0]->isChecked(), !c.allWinsPay);
    EXPECT_EQ(panel.optgametype[2]->isChecked(), c.substituterPays);
    EXPECT_EQ(panel.optgametype[3]->isChecked(), !c.substituterPays);
  }
}

TEST_F(ChosenOptions, PictureWindowOptionsStayChosen) {
  ASSERT_TRUE(openWindow(FlowWindow::PictureProperties, 1));
  Sstab* window = sstabForm();
  ASSERT_NE(window, nullptr);
  auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("sstaboption"));
  ASSERT_NE(tabs, nullptr);
  int clicked = 0;
  for (int tab = 0; tab < tabs->count(); ++tab) {
    if (!tabs->isTabEnabled(tab)) continue;
    tabs->setCurrentIndex(tab);
    clicked += tavlero::test::ExpectChosenOptionsStayChosen(*window, tabs->tabText(tab).toStdString());
  }
  EXPECT_GT(clicked, 0);
}

}  // namespace
}  // namespace tavlero::editors::test
