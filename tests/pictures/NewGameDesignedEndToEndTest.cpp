// A new game designed the way a designer works, through the real windows:
// from the game screen to the panel, New Reel Pictures, three pictures cropped
// from image files, a new profile directory, Allocate and Next, the stop
// counts, Generate, back at the panel Save & Quit, and the game screen
// playing the three new pictures from the new profile; then that machine's
// New Game, whose archived game the Hall of Fame view shows.
#include "screen/EndToEndFixture.h"

#include "app/ScreenFlow.h"
#include "app/wiring/WindowWiring.h"
#include "editors/GameTypePanel.h"
#include "pictures/Cfgthumb.h"
#include "pictures/CropViewer.h"
#include "pictures/FileBrowser.h"
#include "pictures/PictureView.h"
#include "pictures/TextPrompt.h"
#include "reels/CountLabel.h"
#include "reels/Cornfig.h"
#include "stats/HallOfFameView.h"
#include "stats/Zhidden.h"
#include "stats/frmAbout.h"
#include "store/GameDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QEventLoop>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace tavlero::pictures {
namespace {

using screen::Playdesk;
using screen::playdeskForm;

// Three image files, each with one colour in the part that is cropped.
const QRgb kColours[] = {qRgb(220, 30, 40), qRgb(30, 200, 60), qRgb(40, 60, 230)};

class NewGameDesignedEndToEnd : public screen::test::DeskEndToEnd {
 protected:
  void SetUp() override {
    DeskEndToEnd::SetUp();
    if (IsSkipped()) return;
    clearWindowHandlers();
    wireWindows();
    for (int k = 0; k < 3; ++k) {
      QImage image(160, 120, QImage::Format_RGB32);
      image.fill(qRgb(250, 250, 250));
      for (int y = 20; y < 100; ++y)
        for (int x = 40; x < 120; ++x) image.setPixel(x, y, kColours[k]);
      ASSERT_TRUE(image.save(images.filePath(QStringLiteral("picture%1.png").arg(k + 1)), "PNG"));
    }
  }
  void TearDown() override {
    stats::unloadAboutForm();
    unloadZhidden();
    reels::unloadCornfig();
    unloadCfgthumb();
    editors::unloadGameTypePanel();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clearWindowHandlers();
    DeskEndToEnd::TearDown();
  }
  template <typename T>
  static T* child(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  static void rightButton(QWidget* target, QEvent::Type type, QPointF at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::RightButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::RightButton,
                      held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
  }
  static void leftClick(QWidget* target) {
    const QPointF at(2, 2);
    QMouseEvent down(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(target, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(target, &up);
  }
  static bool waitWhile(const std::function<bool()>& busy) {
    // A generous limit that only catches a hang.
    for (int n = 0; n < 24000 && busy(); ++n) {
      QEventLoop pause;
      QTimer::singleShot(10, &pause, &QEventLoop::quit);
      pause.exec();
    }
    return !busy();
  }

  // From the game screen of `desk` through the designer to the game screen of
  // the designed profile "Triple", which `played` receives.
  void designTriple(Playdesk& desk, Playdesk*& played) {
    desk.Configurationn();
    editors::GameTypePanel* panel = editors::gametypeForm();
    ASSERT_NE(panel, nullptr);

    child<QPushButton>(panel, "cmdgametype_3")->click();  // "&New Reel Pictures ..."
    Cfgthumb* pictures = cfgthumbForm();
    ASSERT_NE(pictures, nullptr);

    // The new profile first: a folder, and the name typed for it.
    fileDialogs.folders.push_back(games.path());
    prompts.answers.push_back(QStringLiteral("Triple"));
    child<QPushButton>(pictures, "Savenew")->click();
    const QString triple = games.filePath(QStringLiteral("Triple"));
    ASSERT_TRUE(QFileInfo(triple).isDir());

    // Browse to the images, show every file, crop the coloured square of each
    // and drop the crop on a slot.
    FileBrowser* browser = pictures->viewer()->browser();
    auto* patterns = child<QComboBox>(pictures, "PatternCombo");
    patterns->setCurrentIndex(6);  // "All Files (*.*)"
    emit patterns->activated(6);
    browser->setDirectory(images.path());
    auto* files = child<QListWidget>(pictures, "filesource");
    const int targetSlots[] = {2, 5, 9};
    for (int k = 0; k < 3; ++k) {
      const auto found = files->findItems(QStringLiteral("picture%1.png").arg(k + 1), Qt::MatchExactly);
      ASSERT_EQ(found.size(), 1) << k;
      files->setCurrentItem(found[0]);
      emit files->itemClicked(found[0]);
      ASSERT_TRUE(pictures->viewer()->hasPicture());
      QWidget* shown = pictures->viewer()->Prevuechild();
      rightButton(shown, QEvent::MouseButtonPress, {50, 30});
      rightButton(shown, QEvent::MouseMove, {110, 90});
      rightButton(shown, QEvent::MouseButtonRelease, {110, 90});
      pictures->dropOnSlot(targetSlots[k] - 1);  // the drop of the viewer's drag on the slot
    }
    ASSERT_EQ(pictures->state().board.filledSlotCount(), 3);

    auto* next = child<QPushButton>(pictures, "Nextscreen");
    next->click();
    EXPECT_EQ(next->text(), "&Sure?");
    next->click();
    ASSERT_EQ(cfgthumbForm(), nullptr);
    reels::Cornfig* reelsWindow = reels::cornfigForm();
    ASSERT_NE(reelsWindow, nullptr);
    EXPECT_EQ(storeState().dataDirPrefix, triple + "/");
    EXPECT_EQ(reelsWindow->state().pictureCount(), 3);

    // The counts: one more of picture 1 on reel 1 and one fewer of picture 2,
    // so the reel sums to 24 again and Generate comes back.
    if (reelsWindow->orderedBox()->isChecked()) reelsWindow->orderedBox()->click();
    const int first = reelsWindow->state().count(1, 1);
    const int second = reelsWindow->state().count(2, 1);
    leftClick(reelsWindow->countLabel(1, 1));
    EXPECT_EQ(reelsWindow->state().count(1, 1), first + 1);
    EXPECT_FALSE(reelsWindow->generateButton()->isEnabled());
    QWidget* label = reelsWindow->countLabel(2, 1);
    const QPointF at(2, 2);
    QMouseEvent down(QEvent::MouseButtonPress, at, label->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(label, &down);
    EXPECT_EQ(reelsWindow->state().count(2, 1), second - 1);
    ASSERT_TRUE(reelsWindow->generateButton()->isEnabled());
    reelsWindow->generateButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(reels::cornfigForm(), nullptr);
    panel = editors::gametypeForm();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(game().pictureCount, 3);

    // The new game's return is computed before it can be saved.
    child<QPushButton>(panel, "cmdgametype_4")->click();
    ASSERT_TRUE(waitWhile([&] { return panel->recalculating(); }));
    boxes.shown.clear();
    child<QPushButton>(panel, "cmdgametype_0")->click();  // "Save && &Quit"
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(editors::gametypeForm(), nullptr);
    played = playdeskForm();
    ASSERT_NE(played, nullptr);
    ASSERT_TRUE(screen::test::RunUntil([&] { return screen::test::DeskIdle(*played); }));
  }

  QTemporaryDir images, games;
  ScopedScriptedPrompt prompts;
};

TEST_F(NewGameDesignedEndToEnd, ThreeCroppedPicturesBecomeAPlayableProfile) {
  Playdesk& desk = start();
  const QString oldProfile = storeState().dataDirPrefix;
  const QString triple = games.filePath(QStringLiteral("Triple"));
  Playdesk* played = nullptr;
  ASSERT_NO_FATAL_FAILURE(designTriple(desk, played));

  // The game screen shows the three new pictures, in slot order.
  EXPECT_EQ(played->v.reels.count, 3);
  for (int p = 1; p <= 3; ++p) {
    const QImage picture = played->v.reels.list[p].value<QPixmap>().toImage();
    ASSERT_FALSE(picture.isNull()) << p;
    const QColor seen = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    const QColor wanted(kColours[p - 1]);
    EXPECT_NEAR(seen.red(), wanted.red(), 4) << p;
    EXPECT_NEAR(seen.green(), wanted.green(), 4) << p;
    EXPECT_NEAR(seen.blue(), wanted.blue(), 4) << p;
  }
  for (int r = 0; r < 5; ++r)
    for (int s = 1; s <= 24; ++s) {
      EXPECT_GE(game().reelStrips[r][s], 1);
      EXPECT_LE(game().reelStrips[r][s], 3);
    }
  spin(*played);
  EXPECT_EQ(game().gameSettings[slot::paidSpinsPlayed], 1);

  // The profile on disk: the three pictures and a game database that loads
  // cleanly, with the old profile left where it was.
  const QDir dir(triple);
  for (const char* name : {"1.bmp", "2.bmp", "3.bmp"}) EXPECT_FALSE(QImage(dir.filePath(name)).isNull()) << name;
  EXPECT_FALSE(dir.exists("4.bmp"));
  EXPECT_TRUE(QFile::exists(oldProfile + "Slotdata.kvx"));
  quit(*played);
  boxes.shown.clear();
  game() = GameDefinition{};
  storeState().dataDirPrefix = triple + "/";
  EXPECT_TRUE(LoadGameInputs());
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(game().pictureCount, 3);
}

TEST_F(NewGameDesignedEndToEnd, TheDesignedMachineStartsANewGameAndItsHallOfFameShowsTheOldOne) {
  Playdesk& desk = start();
  // The designed machine keeps its Hall of Fame in its own directory (an empty
  // location), where none exists yet.
  game().gameStrings[slot::hallOfFameDirectory].clear();
  Playdesk* played = nullptr;
  ASSERT_NO_FATAL_FAILURE(designTriple(desk, played));
  ASSERT_TRUE(game().gameStrings[slot::hallOfFameDirectory].isEmpty());
  spin(*played);
  const QString player = game().gameStrings[slot::playerName];

  // New Game in the designed machine's panel: "Sure ?", then the game starts.
  played->Configurationn();
  editors::GameTypePanel* panel = editors::gametypeForm();
  ASSERT_NE(panel, nullptr);
  boxes.shown.clear();
  auto* newGame = child<QPushButton>(panel, "cmdgametype_6");
  newGame->click();
  EXPECT_EQ(newGame->text(), "Sure ?");
  newGame->click();
  QStringList texts;
  for (const auto& box : boxes.shown) texts << box.text;
  EXPECT_TRUE(texts.isEmpty()) << texts.join('|').toStdString();
  EXPECT_EQ(newGame->text(), "New Game Started");
  EXPECT_EQ(game().gameSettings[slot::paidSpinsPlayed], 0);

  child<QPushButton>(panel, "cmdgametype_4")->click();  // "&Recalculate Return Now"
  ASSERT_TRUE(waitWhile([&] { return panel->recalculating(); }));
  child<QPushButton>(panel, "cmdgametype_0")->click();  // "Save && &Quit"
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  played = playdeskForm();
  ASSERT_NE(played, nullptr);
  ASSERT_TRUE(screen::test::RunUntil([&] { return screen::test::DeskIdle(*played); }));

  // The statistics page's Hall of Fame holds the game that was replaced.
  played->Frmaboutt();
  stats::frmAbout* page = stats::aboutForm();
  ASSERT_NE(page, nullptr);
  page->cmdfrmabout(5)->click();  // "Hall_of_Fame"
  ASSERT_NE(zhiddenForm(), nullptr);
  HallOfFameView* hall = zhiddenForm()->hallOfFame();
  ASSERT_NE(hall, nullptr);
  EXPECT_EQ(hall->heading(), "Hall_Of_Fame");
  EXPECT_EQ(hall->rowCount(), 1);
  EXPECT_EQ(hall->cell(0)->text(), player);
  EXPECT_TRUE(QFile::exists(games.filePath(QStringLiteral("Triple/Hallfame.kvx"))));
}

}  // namespace
}  // namespace tavlero::pictures
