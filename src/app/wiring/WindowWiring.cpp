#include "app/wiring/WindowWiring.h"

#include "app/ProgramEnd.h"
#include "app/ScreenFlow.h"
#include "editors/GameTypePanel.h"
#include "editors/Sstab.h"
#include "options/Genopts.h"
#include "pictures/Cfgthumb.h"
#include "platform/gui/Twips.h"
#include "platform/gui/windowrules/WindowKeeper.h"
#include "quotes/Quotebrs.h"
#include "quotes/QuotesBusy.h"
#include "reels/Cornfig.h"
#include "screen/Playdesk.h"
#include "screen/PlaydeskPort.h"
#include "screen/ReelDisplay.h"
#include "stats/DeviceFactsReader.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QEvent>

namespace tavlero {
namespace {

// While the quote editor is loaded, the options window and the game-type
// panel hand an activation on to it, so neither is used behind its back.
class QuoteEditorInFront : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) {
      if (quotes::Quotebrs* editor = quotes::quotebrsForm(); editor && editor->isVisible())
        gui::BringToFront(*editor);
    }
    return QObject::eventFilter(watched, event);
  }
};

void keepQuoteEditorInFront(QWidget* window) {
  // Installed once a window, marked by a property (the filter has no meta-object of its own).
  const char* const marker = "quoteEditorInFront";
  if (!window || window->property(marker).toBool()) return;
  window->setProperty(marker, true);
  window->installEventFilter(new QuoteEditorInFront(window));
}

// A restore in the options window reloads the panel beneath it, once a window.
void followRestoredDefaults(options::Genopts* window) {
  const char* const marker = "panelFollowsDefaults";
  if (!window || window->property(marker).toBool()) return;
  window->setProperty(marker, true);
  QObject::connect(window, &options::Genopts::defaultsRestored, window, [] {
    if (editors::GameTypePanel* panel = editors::gametypeForm()) panel->loaddefaultz();
  });
}

void openQuoteEditor() {
  quotes::loadQuotebrs(quotes::dialogQuoteQuestions(), options::Genopts::instance());
  keepQuoteEditorInFront(options::Genopts::instance());
  keepQuoteEditorInFront(editors::gametypeForm());
}

}  // namespace

void wireWindows() {
  // One window gives way to the next, with questions and dialogs between
  // them: none of that ends the program.
  EndOnlyByOwnCall();
  // The game screen loads as screenFlowState says; its load reports through
  // handlersEnabled, which the window that opened it reads back.
  setWindowOpener(FlowWindow::GameScreen, [](int) { screen::PlaydeskPort().load(); });
  setWindowCloser(FlowWindow::GameScreen, [] { screen::PlaydeskPort().unload(); });
  setWindowOpener(FlowWindow::GameTypePanel, [](int) { editors::loadGameTypePanel(); });
  setWindowCloser(FlowWindow::GameTypePanel, [] { editors::unloadGameTypePanel(); });
  setWindowOpener(FlowWindow::PictureProperties,
                  [](int picture) { ShowPictureProperties(picture, editors::gametypeForm()); });
  setWindowOpener(FlowWindow::ReelPictures, [](int) { pictures::loadCfgthumb(); });
  setWindowOpener(FlowWindow::ReelConfiguration, [](int) { reels::loadCornfig(); });
  // Argument 1: the quote editor closed without a library.
  setWindowOpener(FlowWindow::GeneralOptions, [](int quotesOff) {
    options::openGeneralOptions(editors::gametypeForm());
    options::Genopts* window = options::Genopts::instance();
    if (window) window->setEnabled(true);
    if (window && quotesOff == 1) window->quotesLeftWithoutLibrary();
    followRestoredDefaults(window);
  });
  setWindowOpener(FlowWindow::QuoteEditor, [](int) { openQuoteEditor(); });
  setWindowCloser(FlowWindow::QuoteEditor, [] { quotes::unloadQuotebrs(); });
  // While the quote editor works, the windows that lead to it wait.
  quotes::setQuotesBusyObserver([](bool busy) {
    if (options::Genopts* window = options::Genopts::instance()) window->setEnabled(!busy);
    if (editors::GameTypePanel* panel = editors::gametypeForm()) panel->setEnabled(!busy);
    quotes::Quotebrs* editor = quotes::quotebrsForm();
    if (!busy && editor) gui::BringToFront(*editor);
  });
  // The debug report reads the picture rows of the game screen while it stands.
  setReelRowFactsSource([]() -> std::optional<ReelRowFacts> {
    screen::Playdesk* desk = screen::playdeskForm();
    if (!desk) return std::nullopt;
    ReelRowFacts facts;
    for (int row = 0; row < 3; ++row) facts.rowOffsets[row] = desk->reels().rowOffset(row);
    const int big = game().gameSettings[slot::bigPictures];
    facts.pictureWidth = (desk->v.pw - 80.0 * (big + 1)) * gui::screenScale().x;
    return facts;
  });
}

}  // namespace tavlero
