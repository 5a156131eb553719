// Every label of the general options window holds the longest text it can
// show, and every caption and closed combo box its text, on each tab, at
// every supported screen size.
#include "options/GenoptsFixture.h"

#include "options/OptionCombos.h"
#include "support/LabelFit.h"

#include <QLabel>
#include <QTabWidget>

namespace tavlero::options::test {
namespace {

class OptionsLabelsFit : public GenoptsFixture, public ::testing::WithParamInterface<QSize> {
 protected:
  void SetUp() override {
    GenoptsFixture::SetUp();
    // The scale is one object shared by the whole process, so the value in force is kept here and
    // put back in TearDown; otherwise later tests would run at this test's screen size.
    keptScale = gui::screenScale();
    gui::screenScale() = tavlero::test::ScaleForScreen(GetParam());
  }
  void TearDown() override {
    GenoptsFixture::TearDown();
    gui::screenScale() = keptScale;
  }
  gui::ScreenScale keptScale;
};

// The longest of the texts a label takes in turn.
QString longest(const QStringList& texts, const QFont& font) {
  // Starts as an empty string of width 0, so an empty list gives an empty result and texts of
  // equal width keep the earlier one. Width is measured in the label's own font, because the text
  // with more characters is not always the wider one.
  QString widest;
  for (const QString& text : texts)
    if (QFontMetrics(font).horizontalAdvance(text) > QFontMetrics(font).horizontalAdvance(widest)) widest = text;
  return widest;
}

TEST_P(OptionsLabelsFit, EveryLabelOnEveryTabShowsItsLongestText) {
  Genopts* w = openOptions();
  ASSERT_NE(w, nullptr);
  auto label = [w](int index) { return w->findChild<QLabel*>(QStringLiteral("labgenopts_%1").arg(index)); };
  QStringList periods, waits, speeds;
  for (const QString& period : comboEntries(0)) periods << QStringLiteral("starting next ") + period;
  for (const QString& size : comboEntries(10)) waits << monteCarloWaitCaption(size.toInt());
  for (const QString& speed : comboEntries(11)) speeds << speedClassCaption(speed.toInt());
  const std::pair<int, QStringList> variable[] = {
      {1, periods},
      {52, waits},
      {53, speeds},
      {54, {QStringLiteral("Midi Device"), QStringLiteral("Midi Unused"), QStringLiteral("Midi Error")}}};
  for (const auto& [index, texts] : variable) {
    QLabel* l = label(index);
    ASSERT_NE(l, nullptr) << index;
    // Putting in the widest text up front lets one check per tab cover the whole set of texts this
    // label takes.
    l->setText(longest(texts, l->font()));
  }
  auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("sstaboption"));
  ASSERT_NE(tabs, nullptr);
  for (int tab = 0; tab < tabs->count(); ++tab) {
    // QTabWidget hides the pages that are not current, so each tab is brought forward before its
    // controls are measured.
    tabs->setCurrentIndex(tab);
    // ScreenSizeLabel takes gtest's parameter info, so one is built with index 0 just to name the
    // screen in a failure.
    tavlero::test::ExpectControlsFit(*w, tavlero::test::ScreenSizeLabel({GetParam(), 0}) + " " +
                                           tabs->tabText(tab).toStdString());
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, OptionsLabelsFit, ::testing::ValuesIn(tavlero::test::SupportedScreenSizes()),
                         tavlero::test::ScreenSizeLabel);

}  // namespace
}  // namespace tavlero::options::test
