// "&Next": a confirming second click, Allocate, the pictures handed to the
// game definition and the reel configuration opened to build the new game.
#include "pictures/CfgthumbFixture.h"

#include "app/wiring/WindowWiring.h"
#include "pictures/NumberedBitmaps.h"
#include "reels/Cornfig.h"
#include "store/GameDatabase.h"
#include "store/InpootLayout.h"
#include "store/SettingSlots.h"
#include "support/ScopedEnvironment.h"

#include <QPushButton>

namespace tavlero::pictures {
namespace {

// Drives the picture window's Next button against temporary directories. A test picks a new
// profile directory, drops solid-coloured pictures on slots and clicks, then checks the message
// boxes, the numbered bitmaps on disk, the game definition and whether the reel window opened.
// Refused or failed runs must leave the reel window closed, and those that check the data
// directory expect it unchanged.
class NextscreenTest : public test::CfgthumbFixture {
 protected:
  void SetUp() override {
    CfgthumbFixture::SetUp();
    // Shortcuts are looked for below this directory, so the tests neither see nor touch the user's
    // own applications folder.
    environment.set("XDG_DATA_HOME", home.filePath("data").toUtf8());
    game().gameSettings[slot::dataFormatVersion] = inpoot::kCurrentLayoutVersion;
    ASSERT_FALSE(CreateGameDatabase(data.filePath("Slotdata.kvx"), game()).pending());
    wireWindows();
    // Set after wireWindows(), so that this empty opener is the one left in place for the panel.
    setWindowOpener(FlowWindow::GameTypePanel, [](int) {});
  }
  void TearDown() override {
    reels::unloadCornfig();
    // Deletions queued with deleteLater() run here, while the fixture's state still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CfgthumbFixture::TearDown();
  }
  // A different solid colour dropped on each slot, so order can be seen.
  void fill(std::initializer_list<int> slotNumbers) {
    // Slot numbers count from 1 as in the tests' lists, while dropOnSlot() takes an index from 0:
    // slot 14 is index 13.
    for (int slot : slotNumbers) {
      QImage image(30, 30, QImage::Format_RGB32);
      image.fill(colour(slot));
      const QString path = pictures.filePath(QStringLiteral("s%1.bmp").arg(slot));
      ASSERT_TRUE(image.save(path, "BMP"));
      ASSERT_TRUE(viewer().loadFile(path));
      window().dropOnSlot(slot - 1);
    }
  }
  // Distinct for each slot and within 0 to 255 up to slot 17: slot 1 gives (15, 240, 90), slot 14
  // gives (210, 45, 90).
  static QRgb colour(int slot) { return qRgb(slot * 15, 255 - slot * 15, 90); }
  void newDirectory(const QString& name) {
    // Both answers must be queued before the click, which asks for the folder and then the name;
    // the profile becomes games/name.
    dialogs.folders.push_back(games.path());
    prompts.answers.push_back(name);
    window().Savenew()->click();
  }
  QTemporaryDir home, games;
  tavlero::test::ScopedEnvironment environment;
};

TEST_F(NextscreenTest, TwoPicturesAreNotEnough) {
  fill({1, 2});
  window().Nextscreen()->click();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "Need three images or more!");
  EXPECT_EQ(window().Nextscreen()->text(), "&Next");
  EXPECT_EQ(reels::cornfigForm(), nullptr);
}

TEST_F(NextscreenTest, SecondClickAllocatesAndOpensTheReelsWithThePicturesInSlotOrder) {
  newDirectory("Built");
  const QString built = games.filePath("Built");
  // Filled out of order on purpose: the result must follow the slot numbers, not the order of the
  // drops.
  fill({14, 1, 4});
  window().Nextscreen()->click();
  EXPECT_EQ(window().Nextscreen()->text(), "&Sure?");
  // The first click only asks for confirmation; nothing has been written yet.
  EXPECT_FALSE(QFile::exists(QDir(built).filePath("1.bmp")));
  window().Nextscreen()->click();
  EXPECT_EQ(cfgthumbForm(), nullptr);
  reels::Cornfig* reelsWindow = reels::cornfigForm();
  ASSERT_NE(reelsWindow, nullptr);
  EXPECT_EQ(game().gameSettings[slot::screenFlowState], 5);
  EXPECT_EQ(reelsWindow->state().pictureCount(), 3);
  EXPECT_FALSE(reelsWindow->cancelButton()->isEnabled());
  EXPECT_EQ(game().pictureCount, 3);
  // The gaps between slots close up: slots 1, 4 and 14 become pictures 1, 2 and 3, so picture 3
  // must have the colour (210, 45, 90).
  const int order[] = {1, 4, 14};
  for (int k = 1; k <= 3; ++k) {
    const QImage handed = game().pictureList[k].value<QPixmap>().toImage();
    EXPECT_EQ(handed.pixel(3, 3), colour(order[k - 1])) << k;
    EXPECT_EQ(QImage(QDir(built).filePath(numberedBitmapName(k))).pixel(3, 3), colour(order[k - 1])) << k;
  }
  EXPECT_EQ(storeState().dataDirPrefix, built + "/");
  // No shortcut unless asked for.
  EXPECT_FALSE(QDir(home.filePath("data/applications/tavlero")).exists());
}

TEST_F(NextscreenTest, AfterAllocateOneClickGoesOnWritingTheSlotsAsTheyAreNow) {
  game().gameSettings[slot::createProfileShortcut] = 1;
  newDirectory("Twice");
  const QString twice = games.filePath("Twice");
  fill({1, 2, 3, 4});
  window().Savepictures()->click();
  EXPECT_TRUE(window().state().picturesAllocated);
  EXPECT_FALSE(window().Quit()->isEnabled());
  EXPECT_EQ(countNumberedBitmaps(twice), 4);
  // The argument is an index from 0. Slots 1, 3 and 4 remain, so the rewrite must put slot 3 into
  // 2.bmp and slot 4 into 3.bmp, and remove the 4.bmp left by the allocation.
  window().clickSlot(1);  // slot 2 emptied after the allocation
  window().Nextscreen()->click();
  ASSERT_NE(reels::cornfigForm(), nullptr);
  EXPECT_EQ(countNumberedBitmaps(twice), 3);
  EXPECT_FALSE(QFile::exists(QDir(twice).filePath("4.bmp")));
  EXPECT_EQ(QImage(QDir(twice).filePath("2.bmp")).pixel(3, 3), colour(3));
  const QString shortcut = home.filePath("data/applications/tavlero/Twice.desktop");
  ASSERT_TRUE(QFile::exists(shortcut));
  QFile file(shortcut);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The line breaks on both sides make the whole line match, so a longer path that merely begins
  // with this one fails.
  EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains("\nPath=" + twice + "\n"));
}

TEST_F(NextscreenTest, ADeclinedWarningEndsTheClickWithNext) {
  QTemporaryDir existing;
  // A game database already in the chosen folder is what brings up the warning at the confirmed
  // click.
  ASSERT_FALSE(CreateGameDatabase(QDir(existing.path()).filePath("Slotdata.kvx"), game()).pending());
  dialogs.folders.push_back(existing.path());
  prompts.answers.push_back(std::nullopt);  // Cancel: the chosen folder itself
  window().Savenew()->click();
  fill({1, 2, 3});
  // Boxes shown while choosing the directory are dropped, so the count below covers the two clicks
  // alone.
  boxes.shown.clear();
  boxes.queue(MessageAnswer::No);
  window().Nextscreen()->click();
  window().Nextscreen()->click();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.endsWith("to be written to the Hall_Of_Fame"));
  EXPECT_EQ(window().Nextscreen()->text(), "&Next");
  EXPECT_EQ(reels::cornfigForm(), nullptr);
  EXPECT_FALSE(QFile::exists(QDir(existing.path()).filePath("1.bmp")));
  EXPECT_EQ(storeState().dataDirPrefix, data.path() + "/");
}

TEST_F(NextscreenTest, AFailedAllocateKeepsTheWindowAndItsPictures) {
  newDirectory("Lost");
  fill({1, 2, 3});
  // The directory goes after it was chosen but before anything is written, so the confirmed click
  // is the one that fails.
  ASSERT_TRUE(QDir(games.filePath("Lost")).removeRecursively());
  window().Nextscreen()->click();
  window().Nextscreen()->click();
  ASSERT_NE(cfgthumbForm(), nullptr);
  EXPECT_EQ(reels::cornfigForm(), nullptr);
  EXPECT_EQ(boxes.shown.back().text, "Please check file permissions in the selected directory and retry!");
  EXPECT_EQ(window().state().board.filledSlotCount(), 3);
  EXPECT_EQ(window().Nextscreen()->text(), "&Next");
  EXPECT_EQ(storeState().dataDirPrefix, data.path() + "/");
}

TEST_F(NextscreenTest, AFailedRewriteAtNextKeepsTheWindow) {
  newDirectory("Gone");
  fill({1, 2, 3});
  window().Savepictures()->click();
  ASSERT_TRUE(window().state().picturesAllocated);
  // Here the allocation has already succeeded, so a single click goes straight to the rewrite,
  // which finds no directory.
  ASSERT_TRUE(QDir(games.filePath("Gone")).removeRecursively());
  boxes.shown.clear();
  window().Nextscreen()->click();
  ASSERT_NE(cfgthumbForm(), nullptr);
  EXPECT_EQ(reels::cornfigForm(), nullptr);
  // The order matters: first the error itself, then the advice to retry.
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_TRUE(boxes.shown[0].text.startsWith("The following Error occurred:"));
  EXPECT_EQ(boxes.shown[1].text, "Please check file permissions in the selected directory and retry!");
}

}  // namespace
}  // namespace tavlero::pictures
