// The quote editor window offscreen, driven through its buttons, lists,
// rows and candidate box, on a small library in a scratch profile.

#include "QuotesEngineFixture.h"
#include "app/AppTestSupport.h"
#include "app/ScreenFlow.h"
#include "pictures/CropViewer.h"
#include "pictures/SlotImage.h"
#include "platform/HelpTopics.h"
#include "platform/ProgramPaths.h"
#include "platform/RegistryTestSupport.h"
#include "support/KeyPress.h"
#include "support/LabelFit.h"
#include "support/WindowUnder.h"
#include "platform/gui/Twips.h"
#include "quotes/Quotebrs.h"
#include "quotes/QuotesBusy.h"
#include "quotes/ThumbnailFiles.h"
#include "screen/ScreenScaling.h"
#include "pictures/FileBrowser.h"
#include "pictures/PictureFixtures.h"
#include "stats/Zhidden.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>

namespace tavlero::quotes::test {
namespace {

using namespace tavlero::slot;
using Numbering = std::vector<std::pair<QString, int>>;

// A real bitmap file's bytes, as the editor stores them.
QByteArray bitmap(Qt::GlobalColor colour) {
  // One solid colour fills the picture, so a single pixel read back from a row or the candidate
  // box tells which record it came from.
  QImage image(20, 20, QImage::Format_RGB888);
  image.fill(colour);
  return pictures::test::encoded(image, "BMP");
}

// Each test starts from the same four quotes, already in alphabetical order, so list rows 0 to 3
// are Alpha to Delta. Tests that need more quotes write their own library before calling open(),
// because the window reads the library as it loads.
class QuotebrsTest : public QuotesEngineFixture {
 protected:
  void SetUp() override {
    // Widgets can only be built once the GUI application exists, so this comes before anything
    // else.
    tavlero::test::guiApplication();
    QuotesEngineFixture::SetUp();
    // The scale is shared by the whole program, and the layout tests below change it. Without the
    // reset a later test would open its window at the last size they used.
    gui::screenScale() = gui::ScreenScale{};
    clearWindowHandlers();
    // Charlie has number 2 but no picture bytes, so it shares the picture held by Bravo's record.
    // Delta's 0 means no thumbnail at all.
    makeLibrary(library, {{"Alpha", 1, bitmap(Qt::red)},
                          {"Bravo", 2, bitmap(Qt::blue)},
                          {"Charlie", 2},
                          {"Delta", 0}});
  }
  void TearDown() override {
    unloadQuotebrs();
    // No event loop runs between tests, so deletions put off until later are carried out here,
    // before the next test opens a window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The observer and the window handlers are global, and tests give them lambdas that capture
    // local variables. They are emptied so none is left for the next test.
    setQuotesBusyObserver({});
    clearWindowHandlers();
    QuotesEngineFixture::TearDown();
  }
  // Returns the window already open if there is one, so a test that wants a freshly built window
  // must unload the old one first. The scripted questions take the place of the dialogs.
  Quotebrs& open() { return loadQuotebrs(questions); }
  // A press and release where the user would press: inside the control, or
  // in a list's item area.
  void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton, QPointF at = QPointF(2, 2)) {
    // An item view receives its mouse events through its viewport, so the event goes there and the
    // position counts in viewport coordinates.
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) w = view->viewport();
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
    // The set of buttons still held is empty here, since by the time of a release the button is
    // already up. Both events are sent directly, not queued, so their effect can be checked as
    // soon as click() returns.
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
  }
  template <class W>
  static W* control(Quotebrs& w, const char* name) {
    // Finds a control by its object name, as the window itself sets it, instead of through an
    // accessor. The name goes into the failure message because the type alone would not tell which
    // control was missing.
    W* found = w.findChild<W*>(QString::fromLatin1(name));
    EXPECT_TRUE(found) << name;
    return found;
  }
  void clickItem(QListWidget* list, int row) {
    // The item's rectangle depends on how far the list is scrolled, so the item is brought into
    // view before its centre is taken.
    list->scrollToItem(list->item(row));
    click(list, Qt::LeftButton, list->visualItemRect(list->item(row)).center());
  }
  void pickText(Quotebrs& w, int row) {
    QListWidget* list = w.quotetextList();
    // Raises the list's signal without a mouse event, so only the window's response to a pick is
    // exercised. clickItem() goes the longer way, through a real press and release.
    emit list->itemClicked(list->item(row));
  }
};

TEST_F(QuotebrsTest, OpensOnTheFirstQuoteWithItsRowsAndLists) {
  Quotebrs& w = open();
  EXPECT_FALSE(w.inaccessible());
  EXPECT_EQ(w.quotetextList()->count(), 4);
  EXPECT_EQ(w.quotelist()->count(), 4);
  // The number list counts from 1 while rows count from 0, so row 3 reads "4".
  EXPECT_EQ(w.quotelist()->item(3)->text(), "4");
  EXPECT_EQ(w.quotetext()->text(), "Alpha");
  EXPECT_EQ(w.Picspinindex()->text(), "00000001");
  EXPECT_FALSE(w.PicScroll()->isVisible());  // fewer than ten quotes
  // The window has kQuoteRows rows whatever the library holds, and those past the last quote stay
  // hidden.
  for (int k = 0; k < kQuoteRows; ++k) EXPECT_EQ(w.RHSquote(k)->isVisible(), k < 4) << k;
  EXPECT_EQ(w.RHSquote(2)->text(), "Charlie");
  EXPECT_EQ(w.lblindex(2)->text(), "2");
  EXPECT_EQ(w.lblindex(2)->toolTip(), "Thumbnail located at: 2");
  // Charlie's own record has no picture, so the blue must come from Bravo, the record that owns
  // number 2.
  EXPECT_EQ(QColor(w.Spinimage(2)->pixmap().toImage().pixel(5, 5)), QColor(Qt::blue));
  // Plain text keeps a label from reading its content as markup.
  EXPECT_EQ(w.lblindex(2)->textFormat(), Qt::PlainText);
  EXPECT_EQ(play().handlersEnabled, kTrue);
  // Each window exists once.
  EXPECT_EQ(&open(), &w);
}

TEST_F(QuotebrsTest, AssignStoresTheTypedTextAndMovesItsEntry) {
  Quotebrs& w = open();
  std::vector<bool> busy;
  // Every change of the busy state is recorded in order, so the check below also catches a second
  // hold or a missing release.
  setQuotesBusyObserver([&](bool b) { busy.push_back(b); });
  w.quotetext()->setText(QStringLiteral("Zulu"));
  // In these tests cmmd(0) quits, 1 assigns, 2 appends and 3 deletes.
  w.cmmd(1)->click();
  // Zulu sorts after Delta, so the entry moves from row 0 to row 3 and keeps thumbnail 1. The
  // selection in both lists must follow it there, and Bravo moves up into the first row.
  EXPECT_EQ(numbering(stored()), Numbering({{"Bravo", 2}, {"Charlie", 2}, {"Delta", 0}, {"Zulu", 1}}));
  EXPECT_EQ(w.quotetextList()->item(3)->text(), "Zulu");
  EXPECT_EQ(w.quotetextList()->currentRow(), 3);
  EXPECT_EQ(w.quotelist()->currentRow(), 3);
  EXPECT_EQ(w.RHSquote(0)->text(), "Bravo");
  // The options window and the game-type panel were held while it worked.
  EXPECT_EQ(busy, std::vector<bool>({true, false}));
  EXPECT_TRUE(w.isEnabled());
  EXPECT_FALSE(quotesBusy());
}

TEST_F(QuotebrsTest, ARefusedAssignLeavesTheTextToMend) {
  Quotebrs& w = open();
  // Bravo is already another quote's text, and texts must be unique. The refusal must leave the
  // library alone but keep what was typed, so the user can correct it.
  w.quotetext()->setText(QStringLiteral("Bravo"));
  w.cmmd(1)->click();
  EXPECT_EQ(questions.told, QStringList{kDuplicateQuote});
  EXPECT_EQ(w.quotetext()->text(), "Bravo");
  EXPECT_EQ(setting(quoteCount), 4);
  // find() points into the vector that stored() returns, which lives only to the end of this
  // statement. The pointer can be used here but must not be kept.
  EXPECT_EQ(find(stored(), "Alpha")->thumbnail, 1);
}

TEST_F(QuotebrsTest, AppendSelectsNewAndASecondAppendIsRefused) {
  Quotebrs& w = open();
  w.cmmd(2)->click();
  EXPECT_EQ(w.quotetextList()->count(), 5);
  // New sorts after Delta, which puts it in row 4, the last of the five.
  EXPECT_EQ(w.quotetextList()->currentRow(), 4);
  EXPECT_EQ(w.quotetext()->text(), "New");
  // Moves the selection to Alpha, so that the text box showing New afterwards can only come from
  // the second append.
  pickText(w, 0);
  w.cmmd(2)->click();
  EXPECT_EQ(questions.told, QStringList{kDuplicateQuote});
  // The refused append goes back to the New that is still waiting for its text. Assigning Echo
  // below therefore renames that record and adds no other.
  EXPECT_EQ(w.quotetext()->text(), "New");
  EXPECT_EQ(stored().size(), 5u);
  w.quotetext()->setText(QStringLiteral("Echo"));
  w.cmmd(1)->click();
  EXPECT_TRUE(find(stored(), "Echo"));
}

TEST_F(QuotebrsTest, DeleteAsksSureAndASelectionDisarmsIt) {
  Quotebrs& w = open();
  pickText(w, 3);
  w.cmmd(3)->click();
  EXPECT_EQ(w.cmmd(3)->text(), "Sure?");
  // Picking the same quote again is enough to disarm the button, so the next click only arms it
  // and all four quotes are still there.
  pickText(w, 3);
  EXPECT_EQ(w.cmmd(3)->text(), "&Delete Quote");
  w.cmmd(3)->click();
  EXPECT_EQ(stored().size(), 4u);
  w.cmmd(3)->click();
  // Delta had no thumbnail, so removing it leaves the numbers 1, 2, 2 of the others unchanged.
  EXPECT_EQ(numbering(stored()), Numbering({{"Alpha", 1}, {"Bravo", 2}, {"Charlie", 2}}));
  EXPECT_EQ(w.cmmd(3)->text(), "&Delete Quote");
  EXPECT_EQ(w.quotetextList()->count(), 3);
  EXPECT_FALSE(w.RHSquote(3)->isVisible());
}

// The window's own controls, found as the user's presses reach them.
TEST_F(QuotebrsTest, SureNamesTheQuoteThatGoesAndOnlyAPickOrAScrollTakesItBack) {
  std::vector<SeedQuote> quotes = numberedQuotes(30);
  // Quote 01 gets a picture so that its row has one to click. Thirty quotes are also more than the
  // rows can show, which brings up the scroll bar used further down.
  quotes[1] = {QStringLiteral("Quote 01"), 1, bitmap(Qt::red)};
  makeLibrary(library, quotes);
  Quotebrs& w = open();
  QPushButton* del = control<QPushButton>(w, "cmmd_3");
  clickItem(control<QListWidget>(w, "quotetextList"), 3);  // Quote 03 is the quote in the text box
  click(control<QWidget>(w, "Spinimage_1"));               // while Quote 01's row is highlighted
  // The box frame marks the highlighted row. It must be on Quote 01 here, or the test would not
  // show that Delete goes by the text box and not by the highlight.
  ASSERT_EQ(w.Spinimage(1)->frameShape(), QFrame::Box);
  click(del);
  EXPECT_EQ(del->text(), "Sure?");
  // The tooltip counts quotes from 1, so Quote 03 in row 3 is quote 4.
  EXPECT_EQ(del->toolTip(), "Click again to delete quote 4: \"Quote 03\"");
  // A row, the candidate box, a thumbnail number, the check box and the
  // crop viewer pick no other quote: Delete stays armed through them.
  for (const char* name : {"Spinimage_2", "RHSquote_1", "imgsel", "lblindex_1", "Writetofile", "filesource"}) {
    QWidget* other = control<QWidget>(w, name);
    // A press on a hidden control would prove nothing, so each one must be visible first.
    ASSERT_TRUE(other->isVisible()) << name;
    click(other);
    EXPECT_EQ(del->text(), "Sure?") << name;
    EXPECT_FALSE(del->toolTip().isEmpty()) << name;
  }
  EXPECT_EQ(setting(writeQuotesToText), 1);  // the check box took its click
  EXPECT_EQ(stored().size(), 30u);
  click(del);
  EXPECT_FALSE(find(stored(), "Quote 03"));
  EXPECT_EQ(stored().size(), 29u);
  EXPECT_EQ(del->text(), "&Delete Quote");

  // A pick in either list, or a scroll, takes it back: one click after it only arms again.
  struct Taker {
    const char* name;
    std::function<void()> press;
  };
  // A point near the foot of the bar, where the track lies below the thumb, so a press there pages
  // down instead of dragging.
  const QPointF trackBelowThumb(2, w.PicScroll()->height() - 30);
  const std::vector<Taker> takers = {
      {"quotetextList", [&] { clickItem(control<QListWidget>(w, "quotetextList"), 5); }},
      {"quotelist", [&] { clickItem(control<QListWidget>(w, "quotelist"), 2); }},
      {"PicScroll", [&] { click(control<QScrollBar>(w, "PicScroll"), Qt::LeftButton, trackBelowThumb); }},
  };
  click(del);
  // Each round begins with the button armed. The taker must disarm it, and the click at the end of
  // the round arms it again for the next taker.
  for (const Taker& t : takers) {
    ASSERT_EQ(del->text(), "Sure?") << t.name;
    t.press();
    EXPECT_EQ(del->text(), "&Delete Quote") << t.name;
    EXPECT_TRUE(del->toolTip().isEmpty()) << t.name;
    // A scroll rests the window a moment (hang guard only).
    QElapsedTimer waited;
    waited.start();
    while (!w.isEnabled() && waited.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Were the button still armed, this click would delete a quote and the count would fall from
    // 29 to 28. The wait before it matters because a disabled window takes no clicks.
    click(del);
    EXPECT_EQ(stored().size(), 29u) << t.name;
  }
  EXPECT_GT(w.browse().topRow, 0);  // the scroll was acted on
}

TEST_F(QuotebrsTest, APickedQuoteLeavesEachRowItsOwnPicture) {
  Quotebrs& w = open();
  // Charlie's picture (blue, Bravo's) goes to the candidate box through the
  // same scratch file as row 1's (red), a file of the same size; the rows
  // are filled again after it.
  pickText(w, 2);
  EXPECT_EQ(QColor(w.imgsel()->pixmap().toImage().pixel(5, 5)), QColor(Qt::blue));
  // Row 0 must still be red after a blue picture of equal size went through its file. A picture
  // looked up again by file name and size alone would come out wrong here.
  EXPECT_EQ(QColor(w.Spinimage(0)->pixmap().toImage().pixel(5, 5)), QColor(Qt::red));
  EXPECT_EQ(QColor(w.Spinimage(1)->pixmap().toImage().pixel(5, 5)), QColor(Qt::blue));
  pickText(w, 0);
  EXPECT_EQ(QColor(w.imgsel()->pixmap().toImage().pixel(5, 5)), QColor(Qt::red));
  EXPECT_EQ(QColor(w.Spinimage(0)->pixmap().toImage().pixel(5, 5)), QColor(Qt::red));
}

TEST_F(QuotebrsTest, TheFileListShowsPngAndJpegPictures) {
  QTemporaryDir folder;
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(Qt::green);
  ASSERT_TRUE(image.save(folder.filePath("leaf.png"), "PNG"));
  ASSERT_TRUE(image.save(folder.filePath("sea.jpeg"), "JPEG"));
  const QString before = QDir::currentPath();
  // The browser starts in the current directory, so this has to change before the window opens.
  ASSERT_TRUE(QDir::setCurrent(folder.path()));
  Quotebrs& w = open();
  QListWidget* files = w.viewer()->browser()->filesource();
  QStringList listed;
  for (int i = 0; i < files->count(); ++i) listed << files->item(i)->text();
  // Put back before the temporary folder is removed at the end of the test, so the process is not
  // left in a directory that no longer exists.
  QDir::setCurrent(before);
  EXPECT_EQ(listed, (QStringList{"leaf.png", "sea.jpeg"}));
}

// The window's controls, the crop viewer's included, as the user sees them:
// each inside the window and none over another, at the four screen sizes.
TEST_F(QuotebrsTest, NoControlCoversAnotherAtAnyScreenSize) {
  // With thirty quotes the scroll bar and all the rows are visible and take part in the check.
  makeLibrary(library, numberedQuotes(30));
  const QString picture = profile.filePath(QStringLiteral("big.bmp"));
  QImage image(1000, 1000, QImage::Format_RGB32);
  image.fill(Qt::yellow);
  ASSERT_TRUE(image.save(picture, "BMP"));
  for (const QSize size : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)}) {
    const screen::ScaleFactors f =
        screen::ComputeScaleFactors(size.width(), size.height(), gui::twipsPerPixelX(), gui::twipsPerPixelY());
    // Set before open(), because the window takes its layout from the scale when it is built.
    gui::screenScale() = gui::ScreenScale{f.x, f.y, 1.0f};
    Quotebrs& w = open();
    ASSERT_TRUE(w.viewer()->loadFile(picture));
    std::vector<QWidget*> controls;
    for (QWidget* c : w.findChildren<QWidget*>()) {
      // Only direct children of the window and of the crop viewer are compared. The inner parts of
      // a control, such as a list's viewport, lie inside it by nature and would count as overlaps.
      const QWidget* parent = c->parentWidget();
      // The busy label lies under the quote list by design.
      if ((parent == &w || parent == w.viewer()) && c != w.viewer() && c != w.lblProcess() && c->isVisibleTo(&w))
        controls.push_back(c);
    }
    // Guards against an empty or much shortened list, with which the loops below would pass
    // without checking anything.
    ASSERT_GT(controls.size(), 30u);
    // The viewer's children are placed relative to the viewer, so all rectangles are brought into
    // the window's coordinates before they are compared.
    auto inWindow = [&](QWidget* c) { return QRect(c->mapTo(&w, QPoint(0, 0)), c->size()); };
    const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const QRect a = inWindow(controls[i]);
      EXPECT_TRUE(w.rect().contains(a)) << at << " " << controls[i]->objectName().toStdString();
      // Starting at i + 1 compares each pair once and never a control with itself. Controls that
      // only touch are allowed: one covering x 0 to 9 does not intersect one that starts at 10.
      for (std::size_t j = i + 1; j < controls.size(); ++j)
        EXPECT_FALSE(a.intersects(inWindow(controls[j])))
            << at << " " << controls[i]->objectName().toStdString() << " over "
            << controls[j]->objectName().toStdString();
    }
    // open() would return this same window, still laid out for the old size, so it is unloaded and
    // really deleted before the next round.
    unloadQuotebrs();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The closed pattern box, the captions and the labels show their texts
// whole at every supported screen size.
TEST_F(QuotebrsTest, EveryControlShowsItsTextAtEveryScreenSize) {
  for (const QSize size : tavlero::test::SupportedScreenSizes()) {
    gui::screenScale() = tavlero::test::ScaleForScreen(size);
    tavlero::test::ExpectControlsFit(open(), std::to_string(size.width()) + "x" + std::to_string(size.height()));
    // As above, the next size needs a newly built window.
    unloadQuotebrs();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(QuotebrsTest, F1OpensTheQuotePicturesHelpPage) {
  // Records what would be opened, so no browser starts during the test.
  tavlero::test::FakeDesktop desktop;
  Quotebrs& w = open();
  ASSERT_TRUE(tavlero::test::pressInActiveWindow(w, Qt::Key_F1));
  EXPECT_EQ(desktop.opened, QStringList{helpPagePath(helpQuoteEditor)});
  // The line above holds for whatever page the topic names. This one pins the page itself.
  EXPECT_TRUE(desktop.opened.value(0).endsWith("/help/16.html"));
}

TEST_F(QuotebrsTest, RowPictureThenAssignSharesIt_CandidateClickRemovesIt) {
  Quotebrs& w = open();
  pickText(w, 3);  // Delta, no thumbnail
  // Clicking a row's picture only makes it the candidate for the picked quote. Nothing is stored
  // until Assign.
  click(w.Spinimage(0));  // Alpha's thumbnail 1
  EXPECT_EQ(w.Picspinindex()->text(), "00000001");
  EXPECT_EQ(w.Spinimage(0)->frameShape(), QFrame::Box);
  w.cmmd(1)->click();
  EXPECT_EQ(find(stored(), "Delta")->thumbnail, 1);
  // A click on the candidate box takes the picture away, so the next Assign stores 0 for Delta.
  // Alpha still owns number 1, which is why the numbering rules hold at the end.
  click(w.imgsel());
  w.cmmd(1)->click();
  EXPECT_EQ(find(stored(), "Delta")->thumbnail, 0);
  expectInvariants();
}

TEST_F(QuotebrsTest, ADroppedPictureBecomesANewThumbnail) {
  Quotebrs& w = open();
  const QString picture = profile.filePath(QStringLiteral("sun.bmp"));
  QImage image(200, 120, QImage::Format_RGB32);
  image.fill(Qt::yellow);
  ASSERT_TRUE(image.save(picture, "BMP"));
  ASSERT_TRUE(w.viewer()->loadFile(picture));
  pickText(w, 3);
  // Called directly in place of the drop. It takes the picture from the viewer and makes it the
  // candidate for Delta, picked just before.
  w.AssignCandidateThumbnail();
  // The candidate is a square of 1160 twips, whatever the shape of the source. At 15 twips to a
  // pixel that is 77 pixels, cut from a picture of 200 by 120.
  const int side = gui::twipsToPixelsX(1160);
  EXPECT_EQ(w.candidate().size(), QSize(side, side));
  w.cmmd(1)->click();
  const auto all = stored();
  // Numbers 1 and 2 are in use, so the new picture gets 3.
  EXPECT_EQ(find(all, "Delta")->thumbnail, 3);
  // From here on this name hides the fixture's stored(), which is why the library was read into a
  // variable beforehand.
  QImage stored;
  ASSERT_TRUE(stored.loadFromData(find(all, "Delta")->picture, "BMP"));
  EXPECT_EQ(stored.size(), QSize(side, side));
  EXPECT_EQ(QColor(stored.pixel(side / 2, side / 2)), QColor(Qt::yellow));
}

TEST_F(QuotebrsTest, ScrollingShowsTheLastPageAtMostAndRestsAMoment) {
  makeLibrary(library, numberedQuotes(30));
  Quotebrs& w = open();
  EXPECT_TRUE(w.PicScroll()->isVisible());
  EXPECT_EQ(w.PicScroll()->maximum(), 32);
  w.PicScroll()->setValue(32);
  // The bar runs to 32, but the rows stop where the last page is full: from 21, nine rows show
  // quotes 21 to 29. The bar is then pulled back to 21 to agree with them.
  EXPECT_EQ(w.browse().topRow, 21);
  EXPECT_EQ(w.PicScroll()->value(), 21);
  EXPECT_EQ(w.RHSquote(0)->text(), "Quote 21");
  EXPECT_EQ(w.Picspinindex()->text(), "00000022");
  EXPECT_FALSE(w.isEnabled());
  EXPECT_TRUE(w.Scrolltim()->isActive());
  QElapsedTimer waited;
  waited.start();
  while (!w.isEnabled() && waited.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_TRUE(w.isEnabled());
  // The clock starts after the scroll, so it measures at most the whole rest. The 60000 above only
  // ends a wait that would otherwise hang.
  EXPECT_GE(waited.elapsed(), 400);
  // A change made with the keys moves the bar, not the rows.
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  // The Up key asks the bar to go one step back from 21, while the first row must stay on Quote
  // 21.
  QCoreApplication::sendEvent(w.PicScroll(), &down);
  EXPECT_EQ(w.browse().topRow, 21);
  EXPECT_EQ(w.RHSquote(0)->text(), "Quote 21");
}

TEST_F(QuotebrsTest, AFinderPickScrollsToItsFirstQuoteAndAnUnusedOneIsIgnored) {
  std::vector<SeedQuote> quotes = numberedQuotes(30);
  // Quote 17 is the only quote here set up with thumbnail 1, so a pick of that number has one
  // place to go.
  quotes[17] = {QStringLiteral("Quote 17"), 1, pictureBytes(1)};
  makeLibrary(library, quotes);
  Quotebrs& w = open();
  // A pick arrives as a negative number: -9 is thumbnail 9, which no quote uses. The rows stay at
  // the top, but the pick is still reset to 0 so it is not taken again.
  play().hiddenFormMode = -9;
  w.takeFinderPick();
  EXPECT_EQ(w.browse().topRow, 0);
  EXPECT_EQ(play().hiddenFormMode, 0);
  play().hiddenFormMode = -1;
  w.takeFinderPick();
  // Thumbnail 1 is first used by Quote 17, so that quote becomes the top row.
  EXPECT_EQ(w.browse().topRow, 17);
}

TEST_F(QuotebrsTest, NumbersReactOnlyInALargeLibrary) {
  Quotebrs& w = open();
  // Starts from a known value, so that any reaction to the click would show as a change.
  play().thumbActionIndex = 0;
  click(w.lblindex(1));
  EXPECT_EQ(play().thumbActionIndex, 0);
}

TEST_F(QuotebrsTest, InALargeLibraryANumberPlaysItsSoundOrOpensTheFinderWhoseExportWrites) {
  std::vector<SeedQuote> large;
  for (int i = 0; i < 20000; ++i) {
    // The first 400 quotes get pictures 1 to 400 and the rest none: i = 399 gives 400, i = 400
    // gives 0.
    const int n = i < 400 ? i + 1 : 0;
    // Five padded digits make alphabetical order the same as numerical order, so the first rows
    // are known.
    large.push_back({QStringLiteral("Q%1").arg(i, 5, 10, QLatin1Char('0')), n, n ? pictureBytes(n, 40) : QByteArray()});
  }
  // Shares thumbnail 1 with Q00000 and sorts right after it, which gives the export below two
  // quotes to find.
  large.push_back({QStringLiteral("Q00000 too"), 1});
  makeLibrary(library, large);
  Quotebrs& w = open();
  play().thumbActionIndex = 0;
  click(w.lblindex(2));  // Q00001, after "Q00000 too"
  EXPECT_EQ(play().thumbActionIndex, 2);
  click(w.lblindex(1), Qt::RightButton);
  Zhidden* finder = zhiddenForm();
  ASSERT_TRUE(finder);
  EXPECT_LT(finder->viewMode(), 0);
  // It stands over the editor, as the window manager keeps it.
  EXPECT_EQ(tavlero::test::WindowUnder(*finder), &w);
  EXPECT_EQ(finder->parentWidget(), nullptr);
  questions.exportPath = prefix + QStringLiteral("one.txt");
  // Asks for the quotes of thumbnail 1 only, so two of the 20001 texts are written. Here each line
  // ends in a line break, the last one too.
  emit finder->quotesExportRequested(1, QStringLiteral("1owl"));
  EXPECT_EQ(questions.suggested, QStringList{"QuotesFor_1owl_"});
  EXPECT_EQ(fileBytes(prefix + QStringLiteral("one.txt")), QByteArray("Q00000\r\nQ00000 too\r\n"));
  // TearDown() unloads only the editor, so the finder is closed here.
  unloadZhidden();
}

TEST_F(QuotebrsTest, QuitRemovesTheScratchPicturesAndOffersTheExport) {
  Quotebrs& w = open();
  // -1 is a value the opener is not expected to pass, so it would show that the options window was
  // never asked for.
  int optionsOpened = -1;
  setWindowOpener(FlowWindow::GeneralOptions, [&](int quotesOff) { optionsOpened = quotesOff; });
  // Turns on the text export, without which Quit would have no file to offer.
  w.Writetofile()->click();
  EXPECT_EQ(setting(writeQuotesToText), 1);
  EXPECT_TRUE(QFileInfo::exists(scratchPicturePath(prefix, 1)));
  questions.exportPath = prefix + QStringLiteral("all.txt");
  w.cmmd(0)->click();
  for (int k = 0; k < kScratchPictureCount; ++k) EXPECT_FALSE(QFileInfo::exists(scratchPicturePath(prefix, k)));
  // Unlike the finder's export, the whole list has no line break after its last quote.
  EXPECT_EQ(fileBytes(prefix + QStringLiteral("all.txt")), QByteArray("Alpha\r\nBravo\r\nCharlie\r\nDelta"));
  // 0 means the quotes stay on. The test without a library expects 1.
  EXPECT_EQ(optionsOpened, 0);
  EXPECT_EQ(quotebrsForm(), nullptr);
}

// The player's own pictures named as the editor's rows' pictures: the rows
// whose quote has a picture write over theirs, the others leave them. Quit
// removes what the editor wrote, and the player's own files stay.
TEST_F(QuotebrsTest, QuitKeepsThePlayersOwnPicturesOfTheSameNames) {
  const QByteArray own("the player's own");
  // Written before open(), since opening the window already fills the rows and writes their
  // pictures.
  for (int k = 0; k < kScratchPictureCount; ++k) writeFile(scratchPicturePath(prefix, k), own);
  Quotebrs& w = open();
  setWindowOpener(FlowWindow::GeneralOptions, [](int) {});
  // The files are sorted by content after opening: one that still holds the player's bytes was
  // left alone, any other was written by the editor.
  std::vector<int> kept, written;
  for (int k = 0; k < kScratchPictureCount; ++k)
    (fileBytes(scratchPicturePath(prefix, k)) == own ? kept : written).push_back(k);
  // Both groups must have members, or one of the two loops at the end would check nothing.
  ASSERT_FALSE(kept.empty()) << "a row without a picture";
  ASSERT_FALSE(written.empty()) << "a row with a picture";
  w.cmmd(0)->click();
  ASSERT_EQ(quotebrsForm(), nullptr);
  for (int k : written) EXPECT_FALSE(QFileInfo::exists(scratchPicturePath(prefix, k))) << k;
  for (int k : kept) EXPECT_EQ(fileBytes(scratchPicturePath(prefix, k)), own) << k;
}

TEST_F(QuotebrsTest, WithoutALibraryOnlyQuitWorksAndItTurnsTheQuotesOff) {
  // With no directory set the editor cannot find its library, though the file itself still exists.
  game().gameStrings[quotesDirectory].clear();
  // Switched on first, so the 0 checked at the end must come from quitting.
  setting(randomQuoteOrder) = 1;
  Quotebrs& w = open();
  EXPECT_TRUE(w.inaccessible());
  // Stops the test if no box was shown, because the next line reads the first one.
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "Quotes.kvx could not be opened");
  for (int i = 1; i < 5; ++i) EXPECT_FALSE(w.cmmd(i)->isEnabled()) << i;
  EXPECT_TRUE(w.cmmd(0)->isEnabled());
  EXPECT_FALSE(w.quotetextList()->isVisible());
  EXPECT_EQ(w.lblProcess()->text(), "Inaccessible: Click \"Use Base Dir\" & retry.");
  int optionsOpened = -1;
  setWindowOpener(FlowWindow::GeneralOptions, [&](int quotesOff) { optionsOpened = quotesOff; });
  w.cmmd(0)->click();
  // 1 tells the options window that the quotes are being turned off.
  EXPECT_EQ(optionsOpened, 1);
  EXPECT_EQ(setting(randomQuoteOrder), 0);
  EXPECT_TRUE(game().gameStrings[quotesDirectory].isEmpty());
}

}  // namespace
}  // namespace tavlero::quotes::test
