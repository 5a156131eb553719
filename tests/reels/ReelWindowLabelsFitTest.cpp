// Every label and caption of the reel configuration window holds the
// longest text it can show, at every supported screen size: a count of two digits, and each
// caption and refusal beside a picture's slot.
#include "app/ScreenFlow.h"
#include "app/wiring/WindowWiring.h"
#include "platform/MessageService.h"
#include "reels/CountLabel.h"
#include "reels/Cornfig.h"
#include "reels/ReelConfigDesigns.h"
#include "reels/ReelsTestApplication.h"
#include "reels/ScatterMarking.h"
#include "support/LabelFit.h"

#include <QTemporaryDir>

namespace tavlero::reels {
namespace {

class ReelWindowLabelsFit : public ::testing::TestWithParam<QSize> {
 protected:
  void SetUp() override {
    testApplication();
    ASSERT_TRUE(profile.isValid());
    saved = game();
    keptScale = gui::screenScale();
    storeState().dataDirPrefix = profile.path() + QLatin1Char('/');
    clearWindowHandlers();
    wireWindows();
    setWindowOpener(FlowWindow::GameTypePanel, [](int) {});
  }
  void TearDown() override {
    unloadCornfig();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clearWindowHandlers();
    gui::screenScale() = keptScale;
    game() = saved;
  }

  QTemporaryDir profile;
  GameDefinition saved;
  gui::ScreenScale keptScale;
  ScopedScriptedMessages boxes;
};

TEST_P(ReelWindowLabelsFit, EveryCountAndScatterCaptionShowsWhole) {
  const QSize size = GetParam();
  gui::screenScale() = test::ScaleForScreen(size);
  game() = DesignWithColumn(std::vector<int>(kMaxPictures, 1));
  ASSERT_TRUE(openWindow(FlowWindow::ReelConfiguration));
  Cornfig* form = cornfigForm();
  ASSERT_NE(form, nullptr);
  // The most stops a picture can have on a reel.
  const QString widestCount = QString::number(kStops);
  for (int p = 1; p <= kMaxPictures; ++p)
    for (int r = 1; r <= kReels; ++r) form->countLabel(p, r)->setText(widestCount);
  for (const QString& caption :
       {kScatterCaption, kTooManyScatters, kScatterInSubstitution, kScatterNotOnEveryReel, kScatterPattern}) {
    for (int p = 1; p <= kMaxPictures; ++p) {
      form->scatterLabel(p)->setText(caption);
      form->scatterLabel(p)->show();
    }
    test::ExpectControlsFit(*form, test::ScreenSizeLabel({size, 0}) + " \"" + caption.toStdString() + "\"");
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ReelWindowLabelsFit, ::testing::ValuesIn(test::SupportedScreenSizes()),
                         test::ScreenSizeLabel);

}  // namespace
}  // namespace tavlero::reels
