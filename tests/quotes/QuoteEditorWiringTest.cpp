// The quote editor as the program reaches it: opened by the options
// window's "Configure &Thumbnails ...", holding that window while it works,
// and handing it back when it quits.

#include "QuotesEngineFixture.h"
#include "app/AppTestSupport.h"
#include "app/ScreenFlow.h"
#include "app/wiring/WindowWiring.h"
#include "options/Genopts.h"
#include "platform/gui/Twips.h"
#include "quotes/Quotebrs.h"
#include "quotes/QuotesBusy.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>

namespace tavlero::quotes::test {
namespace {

class QuoteEditorWiringTest : public QuotesEngineFixture {
 protected:
  // The application has to exist before any widget is made. Handlers left by another test are
  // cleared before the program's own are wired, and the game type panel gets an opener that does
  // nothing, so no such window is built here.
  void SetUp() override {
    tavlero::test::guiApplication();
    QuotesEngineFixture::SetUp();
    gui::screenScale() = gui::ScreenScale{};
    makeLibrary(library, {{"Alpha", 1, pictureBytes(1)}, {"Bravo"}});
    clearWindowHandlers();
    wireWindows();
    setWindowOpener(FlowWindow::GameTypePanel, [](int) {});
  }
  // The editor goes before the options window it was opened from. Deferred deletions normally wait
  // for an event loop, so they are carried out here by hand, while the wiring and the fixture's
  // state still stand.
  void TearDown() override {
    unloadQuotebrs();
    if (options::Genopts* w = options::Genopts::instance()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setQuotesBusyObserver({});
    clearWindowHandlers();
    QuotesEngineFixture::TearDown();
  }
  // An ASSERT cannot be used in a function that returns a value, so callers check the pointer
  // themselves.
  options::Genopts* openOptions() {
    EXPECT_TRUE(openWindow(FlowWindow::GeneralOptions));
    return options::Genopts::instance();
  }
  template <typename T>
  T* control(QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
  }
};

// The busy notice is sent by hand in place of a long piece of work, and the options window has to
// follow it both ways. The event rounds are needed because window activation arrives through the
// event loop.
TEST_F(QuoteEditorWiringTest, ConfigureThumbnailsOpensTheEditorWhichHoldsTheOptionsWhileBusy) {
  options::Genopts* options = openOptions();
  ASSERT_TRUE(options);
  auto* configure = control<QPushButton>(options, "cmdgenopts_5");
  ASSERT_TRUE(configure);
  ASSERT_TRUE(configure->isEnabled());
  configure->click();
  Quotebrs* editor = quotebrsForm();
  ASSERT_TRUE(editor);
  EXPECT_FALSE(editor->inaccessible());
  // Activating the options window meanwhile brings the editor forward.
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), editor);
  options->activateWindow();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), editor);
  notifyQuotesBusy(true);
  EXPECT_FALSE(options->isEnabled());
  notifyQuotesBusy(false);
  EXPECT_TRUE(options->isEnabled());
  editor->cmmd(0)->click();
  EXPECT_EQ(quotebrsForm(), nullptr);
  EXPECT_TRUE(options->isEnabled());
  EXPECT_TRUE(configure->isEnabled());
}

// The library is removed after the options window has opened and before the editor does, so the
// controls start out as for a working library and it is the editor's quitting that has to turn
// them off and empty the quotes directory.
TEST_F(QuoteEditorWiringTest, QuittingWithoutALibraryTurnsTheOptionsQuoteControlsOff) {
  options::Genopts* options = openOptions();
  ASSERT_TRUE(options);
  QFile::remove(library);
  control<QPushButton>(options, "cmdgenopts_5")->click();
  Quotebrs* editor = quotebrsForm();
  ASSERT_TRUE(editor);
  EXPECT_TRUE(editor->inaccessible());
  editor->cmmd(0)->click();
  EXPECT_FALSE(control<QCheckBox>(options, "chkgenopt_6")->isChecked());
  for (const char* name : {"chkgenopt_7", "chkgenopt_9", "cmdgenopts_5", "cmdgenopts_35"})
    EXPECT_FALSE(control<QWidget>(options, name)->isEnabled()) << name;
  EXPECT_TRUE(game().gameStrings[slot::quotesDirectory].isEmpty());
}

}  // namespace
}  // namespace tavlero::quotes::test
