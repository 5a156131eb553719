// Every prize-panel label, meter and caption of the game screen is wide
// enough for its text, and no two captions run into each other, at every
// supported screen size and arrangement, in the fonts the screen names.
#include "DeskFixture.h"

#include "app/DesignFonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStyle>

#include <string>
#include <vector>

namespace tavlero::screen::test {
namespace {

class LabelsFitTheirText : public DeskFixture, public ::testing::WithParamInterface<std::tuple<QSize, bool>> {
 protected:
  // The shipped machine's widest figures in each prize column, the meters
  // as long as the generic game limit makes them, and every caption shown.
  void fillWidestFigures() {
    GameDefinition& def = game();
    for (int p = 1; p <= def.pictureCount; ++p) {
      def.prizeTable[p][fiveOfAKindColumn] = 10000;
      def.prizeTable[p][fourOfAKindColumn] = 2000;
      def.prizeTable[p][threeOfAKindColumn] = 450;
      def.prizeTable[p][twoOfAKindColumn] = 20;
    }
    SettingsArray& s = def.gameSettings;
    s[slot::gameLimit] = 100000000;
    s[slot::savedCash] = 250;
    s[slot::jackpotEnabled] = 1;
    s[slot::jackpotPot] = 12345;
    s[slot::moneyBackSpins] = 10;
    def.gameStrings[slot::welcomeMessage] = QStringLiteral("Welcome, Tavlero_Player!");
  }

  std::vector<const QLabel*> checkedLabels() const {
    std::vector<const QLabel*> labels;
    const PlaydeskControls& ui = desk->ui;
    for (int i = 0; i <= 9; ++i) labels.push_back(ui.lblmisc[i]);
    for (const QLabel* l : ui.lblprize) labels.push_back(l);
    for (const QLabel* l : ui.lblprizeamt) labels.push_back(l);
    for (const QLabel* l : ui.lblprizemeter) labels.push_back(l);
    for (const QLabel* l : ui.lblrandom) labels.push_back(l);
    for (const QLabel* l : ui.lblmoneyback) labels.push_back(l);
    std::erase_if(labels, [](const QLabel* l) { return !l->isVisible() || l->text().trimmed().isEmpty(); });
    return labels;
  }
};

// The ink of the label's text, in the window's coordinates.
QRect inkRect(const QLabel& label) {
  const QFontMetrics metrics(label.font());
  const QSize size(metrics.horizontalAdvance(label.text()), metrics.height());
  const QRect line = QStyle::alignedRect(label.layoutDirection(), label.alignment(), size, label.contentsRect());
  const QPoint baseline(line.left(), line.top() + metrics.ascent());
  return metrics.tightBoundingRect(label.text()).translated(baseline + label.pos());
}

TEST(DesignFontsOnThisMachine, EachResolvesToAFaceOfTheSameMetrics) {
  testApplication();
  for (const DesignFont& font : ResolveDesignFonts())
    EXPECT_TRUE(font.fits) << font.family.toStdString() << " is shown in " << font.resolved.toStdString()
                           << ": install fonts-liberation2";
}

TEST_P(LabelsFitTheirText, EveryLabelHoldsItsTextAndNoneRunsIntoAnother) {
  const auto [size, big] = GetParam();
  SetWorkAreaForTesting(QRect(QPoint(0, 0), size));
  game().gameSettings[slot::bigPictures] = big ? 1 : 0;
  fillWidestFigures();
  loadIdle();
  const std::vector<const QLabel*> labels = checkedLabels();
  ASSERT_GT(labels.size(), 70u);
  for (const QLabel* label : labels) {
    const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
    EXPECT_LE(needed, label->contentsRect().width())
        << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\" in "
        << QFontInfo(label->font()).family().toStdString();
  }
  for (std::size_t a = 0; a < labels.size(); ++a) {
    for (std::size_t b = a + 1; b < labels.size(); ++b) {
      EXPECT_FALSE(inkRect(*labels[a]).intersects(inkRect(*labels[b])))
          << labels[a]->objectName().toStdString() << " \"" << labels[a]->text().toStdString() << "\" runs into "
          << labels[b]->objectName().toStdString() << " \"" << labels[b]->text().toStdString() << "\"";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LabelsFitTheirText, ScreenSizesAndLayouts(), ScreenSizeName);

}  // namespace
}  // namespace tavlero::screen::test
