/*
 * Drives the window that puts pictures on slots and chooses the directory they are saved in, then
 * checks its captions, the shared game settings, the current directory and the files on disk.
 * Answers for message boxes, the folder dialog and the name prompt are queued before the click
 * that consumes them, and what was shown or asked is read back afterwards. The window loads on
 * first use, so a test that cares about its starting state prepares the settings first. Some cases
 * skip the window and call the picture file functions directly.
 */
#include "pictures/CfgthumbFixture.h"

#include "app/wiring/WindowWiring.h"
#include "pictures/NumberedBitmaps.h"
#include "pictures/ProfileShortcut.h"
#include "pictures/SaveDirectoryChoice.h"
#include "pictures/SlotImage.h"
#include "platform/HelpTopics.h"
#include "platform/ProgramPaths.h"
#include "platform/RegistryTestSupport.h"
#include "quotes/ThumbnailFiles.h"
#include "store/GameDatabase.h"
#include "store/SettingSlots.h"
#include "support/KeyPress.h"
#include "support/ButtonChanges.h"
#include "support/LabelFit.h"
#include "support/FolderListing.h"
#include "support/ScopedEnvironment.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace tavlero::pictures {
namespace {

class CfgthumbTest : public test::CfgthumbFixture {
 protected:
  // Loads a picture and drops it (or its crop) on the slots, in order.
  void fill(std::initializer_list<int> slotNumbers) {
    // A picture already loaded is kept, so a test can load one, mark a crop and let the first drop
    // here use it.
    if (!viewer().hasPicture()) {
      ASSERT_TRUE(viewer().loadFile(picture("p.bmp", 200, 100)));
    }
    // Slots count from 1 here and on the board, while dropOnSlot, clickSlot and imgsel take an
    // index from 0: slot 5 is dropped at index 4.
    for (int slot : slotNumbers) window().dropOnSlot(slot - 1);
  }
  // The slot's place in the order of filling, or 0 while it is empty.
  int sequence(int slot) { return window().state().board.slotSequence(slot); }
  QStringList shown() const {
    QStringList texts;
    for (const auto& box : boxes.shown) texts << box.text;
    return texts;
  }
  // The quote picture q0.bmp of the data directory, as the game or the quote
  // editor writes it.
  void writeQuotePicture() {
    // A failed ASSERT in a helper returns from the helper alone; the calling test carries on.
    AppError error;
    ASSERT_TRUE(quotes::writeThumbnailFile(quotes::scratchPicturePath(storeState().dataDirPrefix, 0),
                                           QByteArray(2048, 'q'), error));
  }
  // A file of at least 1 KB, so the size test counts it as present.
  void someFile(const QDir& dir, const char* name) {
    ASSERT_TRUE(test::writeBytes(dir.filePath(QString::fromLatin1(name)), QByteArray(2048, 'x')));
  }
};

TEST_F(CfgthumbTest, LoadShowsTheSettingsWithoutStoringThem) {
  // Set before window() is called, because the box takes its tick from the setting during the
  // load.
  game().gameSettings[slot::createProfileShortcut] = 1;
  storeState().previousDataDir = QStringLiteral("/an/earlier/visit/");
  Cfgthumb& w = window();
  EXPECT_EQ(storeState().previousDataDir, QString());
  // Loading twice hands back the same window. The fixture's window() depends on this, as it goes
  // through loadCfgthumb on each call.
  EXPECT_EQ(&loadCfgthumb(), &w);
  EXPECT_EQ(cfgthumbForm(), &w);
  EXPECT_EQ(w.windowTitle(), "Configure new Symbols");
  EXPECT_TRUE(w.Shortcutter()->isChecked());
  EXPECT_EQ(w.Shortcutter()->toolTip(), profileShortcutTooltip());
  EXPECT_FALSE(w.viewer()->chkalwayssquare()->isChecked());
  EXPECT_EQ(w.state().saveDirectory, QDir::currentPath());
  EXPECT_EQ(w.Savepictures()->text(), "&Allocate to " + ShortenPathForCaption(QDir::currentPath(), 1.0));
  EXPECT_TRUE(w.Savenew()->toolTip().startsWith("0 X 43k for pics, 56k for Slotdata, "));
  EXPECT_TRUE(w.Savepictures()->isEnabled());
  EXPECT_TRUE(w.Nextscreen()->isEnabled());
  EXPECT_EQ(w.Nextscreen()->text(), "&Next");
  EXPECT_TRUE(w.Quit()->isEnabled());
  EXPECT_EQ(play().handlersEnabled, kTrue);
  // The box starts ticked, so the first click stores 0 and the second brings back 1.
  w.Shortcutter()->click();
  EXPECT_EQ(game().gameSettings[slot::createProfileShortcut], 0);
  w.Shortcutter()->click();
  EXPECT_EQ(game().gameSettings[slot::createProfileShortcut], 1);
}

// After Allocate the directory button's tooltip says "See help": F1 opens
// the window's page, which tells what continuing in another directory does.
TEST_F(CfgthumbTest, F1OpensThePageTheDirectoryTooltipSendsTo) {
  // Has to exist before the key press, since it records the page that F1 asks the desktop to open.
  tavlero::test::FakeDesktop desktop;
  Cfgthumb& w = window();
  ASSERT_TRUE(tavlero::test::pressInActiveWindow(w, Qt::Key_F1));
  EXPECT_EQ(desktop.opened, QStringList{helpPagePath(helpReelPictures)});
  QFile page(helpPagePath(helpReelPictures));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(page.readAll());
  EXPECT_TRUE(text.contains("Continuing after Allocate"));
  EXPECT_TRUE(text.contains("old configuration"));
}

TEST_F(CfgthumbTest, BoxesFollowEveryWayOfChangingThem) {
  for (tavlero::test::ButtonChange way : tavlero::test::kButtonChanges) {
    SCOPED_TRACE(tavlero::test::describe(way));
    // Both settings go back to 0 before the load, so each way of changing a button starts from an
    // unticked box and must end at 1.
    game().gameSettings[slot::createProfileShortcut] = 0;
    game().gameSettings[slot::squareCrops] = 0;
    Cfgthumb& w = window();
    ASSERT_TRUE(tavlero::test::changeButton(w.Shortcutter(), way));
    EXPECT_EQ(game().gameSettings[slot::createProfileShortcut], 1);
    ASSERT_TRUE(tavlero::test::changeButton(w.viewer()->chkalwayssquare(), way));
    EXPECT_EQ(game().gameSettings[slot::squareCrops], 1);
    // Without this the next round would get the same window back, with its boxes still ticked from
    // this one.
    unloadCfgthumb();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(CfgthumbTest, TheGameTypePanelOpensTheWindowThroughTheScreenFlow) {
  // The fixture cleared the window handlers, so they are registered again before the screen flow
  // is asked to open the window.
  wireWindows();
  ASSERT_TRUE(openWindow(FlowWindow::ReelPictures));
  ASSERT_NE(cfgthumbForm(), nullptr);
  EXPECT_TRUE(cfgthumbForm()->isVisible());
  EXPECT_EQ(cfgthumbForm()->width(), gui::twipsToPixelsX(12060));
}

TEST_F(CfgthumbTest, SlotsAreNumberedInFillOrderAndClosedUpWhenEmptied) {
  fill({5, 2, 9});
  EXPECT_EQ(sequence(5), 1);
  EXPECT_EQ(sequence(2), 2);
  EXPECT_EQ(sequence(9), 3);
  EXPECT_FALSE(window().imgsel(4)->pixmap().isNull());
  // Index 4 is slot 5, the first one filled. Emptying it moves the later ones down by one: slot 2
  // goes from 2 to 1 and slot 9 from 3 to 2.
  window().clickSlot(4);
  EXPECT_EQ(sequence(2), 1);
  EXPECT_EQ(sequence(9), 2);
  EXPECT_EQ(window().state().board.filledSlotCount(), 2);
  EXPECT_TRUE(window().imgsel(4)->pixmap().isNull());
  EXPECT_TRUE(window().slotPicture(5).isNull());
  // The tooltip's count follows the board, so it falls to 2 along with the filled slots.
  EXPECT_TRUE(window().Savenew()->toolTip().startsWith("2 X 43k"));
}

TEST_F(CfgthumbTest, ACropIsUsedByOneDropAndTheWholePictureIsStretchedSquare) {
  ASSERT_TRUE(viewer().loadFile(picture("p.bmp", 200, 100)));
  // In the test picture a pixel's red is its x and its green is its y, so the colours in a slot
  // tell which part of the picture landed there. This crop has its top left corner at red 100,
  // green 40.
  crop({100, 40}, {150, 90});
  fill({3});
  const QImage fromCrop = window().slotPicture(3);
  const int side = gui::twipsToPixelsX(1820);
  // A slot picture is a square of fixed side whatever the source size, so this 50 by 50 crop is
  // resized as well.
  ASSERT_EQ(fromCrop.size(), QSize(side, side));
  EXPECT_NEAR(qRed(fromCrop.pixel(0, 0)), 100, 2);
  EXPECT_NEAR(qGreen(fromCrop.pixel(0, 0)), 40, 2);
  // The drop used up the crop. Were it still marked, the next slot would get the same cutting
  // instead of the whole picture.
  EXPECT_FALSE(viewer().band().hasCrop());
  // The next drop takes the whole 2:1 picture, stretched to the square.
  fill({4});
  const QImage whole = window().slotPicture(4);
  ASSERT_EQ(whole.size(), QSize(side, side));
  EXPECT_NEAR(qRed(whole.pixel(0, 0)), 0, 2);
  // The far corner shows red 199 and green 99, which is the last pixel of the 200 by 100 picture.
  // Both directions reach their end, so the square comes from stretching and not from cutting.
  EXPECT_NEAR(qRed(whole.pixel(side - 1, side - 1)), 199, 3);
  EXPECT_NEAR(qGreen(whole.pixel(side - 1, side - 1)), 99, 3);
  // Halfway across the slot lies x = 100 of 200, which shows that the stretch is even. The
  // tolerance allows for rounding and smoothing.
  EXPECT_NEAR(qRed(whole.pixel(side / 2, side / 2)), 100, 3);
}

TEST_F(CfgthumbTest, ADropOnAFilledSlotReplacesItsPictureOnly) {
  fill({6, 7});
  ASSERT_TRUE(viewer().loadFile(picture("q.bmp", 30, 30)));
  crop({10, 10}, {20, 20});
  // Index 5 is slot 6, already filled. It keeps its number 1 and the count stays at 2, so
  // replacing a picture does not count as a new fill.
  window().dropOnSlot(5);
  EXPECT_EQ(sequence(6), 1);
  EXPECT_EQ(window().state().board.filledSlotCount(), 2);
  EXPECT_NEAR(qRed(window().slotPicture(6).pixel(0, 0)), 10, 2);
}

TEST_F(CfgthumbTest, AFailedDropLeavesTheSlotAsItWasAndReportsTheError) {
  // Setting the caption by hand puts the button in its waiting state without going through the
  // steps that lead there.
  window().Nextscreen()->setText("&Sure?");
  window().dropOnSlot(0);  // nothing loaded yet
  EXPECT_EQ(sequence(1), 0);
  EXPECT_TRUE(window().state().board.slotEmpty(1));
  EXPECT_EQ(window().state().board.filledSlotCount(), 0);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.startsWith("The following Error occurred:"));
  // The flag has to be lowered on the failing path too, not just after a successful drop.
  EXPECT_FALSE(window().state().assigningPicture);
  EXPECT_EQ(window().Nextscreen()->text(), "&Next");
}

TEST_F(CfgthumbTest, OnlyDropsAndFilledSlotClicksWithdrawAPendingConfirmation) {
  fill({1});
  window().Nextscreen()->setText("&Sure?");
  window().clickSlot(2);  // empty
  EXPECT_EQ(window().Nextscreen()->text(), "&Sure?");
  // Index 0 is slot 1, the filled one. The click empties it, which changes what would be saved, so
  // the question has to be put again.
  window().clickSlot(0);
  EXPECT_EQ(window().Nextscreen()->text(), "&Next");
}

TEST_F(CfgthumbTest, NewDirectoryIsCreatedEnteredAndShown) {
  QTemporaryDir games;
  // The order follows the window's questions: the folder dialog gives the parent, then the prompt
  // gives the name of the directory to make in it.
  dialogs.folders.push_back(games.path());
  prompts.answers.push_back(QStringLiteral("Newdir"));
  window().Savenew()->click();
  const QString made = QDir(games.path()).filePath("Newdir");
  EXPECT_TRUE(QFileInfo(made).isDir());
  // The process moves into the new directory as well, so the current directory and saveDirectory
  // stay in step.
  EXPECT_EQ(QDir::currentPath(), made);
  EXPECT_EQ(window().state().saveDirectory, made);
  EXPECT_FALSE(window().state().saveDirPreexisting);
  EXPECT_EQ(window().Savepictures()->text(), "&Allocate to " + ShortenPathForCaption(made, 1.0));
  // Once a directory has been chosen the way back is closed, which the disabled button shows.
  EXPECT_FALSE(window().Quit()->isEnabled());
  EXPECT_EQ(game().gameSettings[slot::screenFlowState], 5);
  ASSERT_EQ(prompts.asked.size(), 1u);
  EXPECT_EQ(prompts.asked[0].title, "New Directory Name");
  EXPECT_EQ(prompts.asked[0].defaultText, "Newdir");
  EXPECT_EQ(prompts.asked[0].prompt, "Please type in the name of New Directory under: " + games.path() +
                                         " & click OK, or click Cancel to choose: " + games.path());
  EXPECT_EQ(dialogs.folderRequests.size(), 1u);
  EXPECT_TRUE(shown().isEmpty());
  // Esc (the cancel button) no longer leaves.
  window().reject();
  EXPECT_EQ(cfgthumbForm(), &window());
}

TEST_F(CfgthumbTest, RefusedOrFailedDirectoriesLeaveTheSaveDirectoryAlone) {
  QTemporaryDir games;
  ASSERT_TRUE(QDir(games.path()).mkdir("Taken"));
  const QString before = window().state().saveDirectory;
  struct Case {
    QString name;
    QString message;
  };
  // Common file systems limit a name to 255 bytes, so 300 characters pass the window's own checks
  // and are refused by the system when the directory is made.
  const QString tooLong(300, QLatin1Char('n'));
  // The system's own words for the refusal, in the language of the locale the
  // test runs under, as the game shows them.
  const QString nameTooLong = QString::fromLocal8Bit(std::strerror(ENAMETOOLONG));
  // The first two names are turned down for their characters, the third because the directory
  // exists, and the last by the system. None of them may move the save directory or the current
  // one.
  for (const Case& c : {Case{"a/b", "Invalid Characters, please retry"}, Case{"..", "Invalid Characters, please retry"},
                        Case{"Taken", "Directory already exists"},
                        Case{tooLong, "The directory " + QDir(games.path()).filePath(tooLong) +
                                          " could not be created: " + nameTooLong}}) {
    boxes.shown.clear();
    dialogs.folders.push_back(games.path());
    prompts.answers.push_back(c.name);
    window().Savenew()->click();
    EXPECT_EQ(shown(), QStringList{c.message}) << c.name.toStdString();
    EXPECT_EQ(window().state().saveDirectory, before);
    EXPECT_EQ(QDir::currentPath(), work.path());
    EXPECT_TRUE(window().Quit()->isEnabled());
    EXPECT_TRUE(window().state().saveDirPreexisting);
  }
  // A cancelled browser changes nothing and asks no name.
  window().Savenew()->click();
  // Four is one prompt for each name in the loop above; the cancelled browser added none.
  EXPECT_EQ(prompts.asked.size(), 4u);
}

// The program's own data, where new profiles are copied from, is never the
// save directory, nor the place of a new one, even where it can be written:
// however it is reached, the choice is refused by name before anything is
// asked or made, and the save directory stays.
TEST_F(CfgthumbTest, TheProgramsOwnDataIsNoSaveDirectory) {
  QTemporaryDir root;
  // This local name hides the fixture's data directory inside the test.
  const QString data = root.path() + "/share/tavlero";
  ASSERT_TRUE(QDir().mkpath(data + "/Default"));
  someFile(QDir(data + "/Default"), "Slotdata.kvx");
  ASSERT_TRUE(QFile::link(data, root.path() + "/link to the data"));
  // Points the program's data lookup at the temporary tree while this object lives.
  tavlero::test::ScopedEnvironment environment("TAVLERO_SHARE_DIR", QFile::encodeName(data));
  const QString before = window().state().saveDirectory;
  // A record of names and contents, compared after each refusal to show that nothing was made or
  // altered in the tree.
  const QString asShipped = tavlero::test::filesAndBytesUnder(root.path());
  // The same place is reached directly, through its subdirectory, through a link and through "..".
  // The last two would slip past a plain comparison of path texts.
  for (const QString& chosen : {data, data + "/Default", root.path() + "/link to the data/Default",
                                root.path() + "/share/../share/tavlero"}) {
    SCOPED_TRACE(chosen.toStdString());
    boxes.shown.clear();
    prompts.asked.clear();
    dialogs.folders.push_back(chosen);
    // Queued although no prompt is expected: a prompt that did appear would get a usable name, and
    // the directory made would show in the comparison. The unused answer is dropped below so it
    // does not pile up.
    prompts.answers.push_back(QStringLiteral("Newdir"));
    window().Savenew()->click();
    prompts.answers.clear();
    EXPECT_EQ(shown(), QStringList{ProgramDataSaveDirectoryText(chosen)});
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(window().state().saveDirectory, before);
    EXPECT_EQ(QDir::currentPath(), work.path());
    EXPECT_TRUE(window().Quit()->isEnabled());
    EXPECT_EQ(tavlero::test::filesAndBytesUnder(root.path()).toStdString(), asShipped.toStdString());
  }
  EXPECT_EQ(ProgramDataSaveDirectoryText(data).toStdString(),
            "The folder \"" + data.toStdString() +
                "\" is part of the program's own data, which new profiles are copied from, so no machine is saved "
                "there. Please choose a folder of yours, such as one in your home folder.");
}

TEST_F(CfgthumbTest, ChosenFolderWithAGameCountsItsNumberedPictures) {
  for (const bool hasGame : {true, false}) {
    QTemporaryDir folder;
    const QDir dir(folder.path());
    // Filler bytes will do, since the game is recognised here by the file being present and not by
    // its content.
    if (hasGame) someFile(dir, "Slotdata.kvx");
    // The numbers leave a gap between 5 and 12, yet six are expected, so counting must not stop at
    // the first missing one.
    for (const char* name : {"1.bmp", "2.bmp", "3.bmp", "4.bmp", "5.bmp", "12.bmp"}) someFile(dir, name);
    // The second round needs a new window, because the first has already settled on a directory.
    unload();
    dialogs.folders.push_back(folder.path());
    prompts.answers.push_back(std::nullopt);  // Cancel: the chosen folder itself
    window().Savenew()->click();
    EXPECT_EQ(QDir::currentPath(), folder.path());
    EXPECT_EQ(window().state().saveDirHasGame, hasGame);
    EXPECT_EQ(window().state().existingBitmapCount, hasGame ? 6 : 0);
    // With a game present the count is filled slots less existing pictures, 0 - 6 = -6. Without
    // one the pictures are not counted and it stays 0.
    EXPECT_TRUE(window().Savepictures()->toolTip().startsWith(hasGame ? "-6 X 43k" : "0 X 43k"));
    EXPECT_TRUE(window().state().saveDirPreexisting);
    // Leaves the folder before it is deleted at the end of the round, and gives the next window
    // its starting directory, which it takes from the current one.
    QDir::setCurrent(work.path());
  }
}

TEST_F(CfgthumbTest, OldConfigurationIsOfferedOnceAndOnlyWhenChanged) {
  QTemporaryDir games;
  writeQuotePicture();
  game().gameSettings[slot::allWinsPay] = 3;  // differs from the loaded baseline
  game().gameSettings[slot::returnWhole] = 95;
  boxes.queue(MessageAnswer::Yes);
  dialogs.folders.push_back(games.path());
  prompts.answers.push_back(QStringLiteral("First"));
  // The window is loaded by this very line, after the settings were changed, so the change is
  // measured against a baseline older than the load.
  window().Savenew()->click();
  // Stops here on an empty list, on which first() and last() below must not be called.
  ASSERT_FALSE(shown().isEmpty());
  EXPECT_EQ(shown().first(),
            "As there were changes to your old configuration, your VOG has been changed to 999.99. Yes to "
            "recalculate next time, or No to discard changes");
  // No game database in the data directory: the write fails and says so.
  EXPECT_EQ(shown().last(), "Unable to write to old slotdata.kvx.");
  const auto& s = game().gameSettings;
  // The 999.99 from the message is held as a whole part and hundredths, 999 and 99, and stands in
  // two pairs of settings.
  EXPECT_EQ((std::array<int, 6>{s[29], s[30], s[31], s[32], s[33], s[34]}),
            (std::array<int, 6>{999, 99, 999, 99, 0, 0}));
  EXPECT_EQ(s[slot::returnFractionZeros], 0);
  EXPECT_EQ(s[slot::moneyBackReturnFractionZeros], 0);
  // The quote picture goes even though writing the old settings failed, and the directory choice
  // is carried through as well.
  EXPECT_FALSE(QFile::exists(storeState().dataDirPrefix + "q0.bmp"));
  EXPECT_EQ(QDir::currentPath(), QDir(games.path()).filePath("First"));
  // A second choice asks nothing, whatever changed since.
  boxes.shown.clear();
  game().gameSettings[slot::allWinsPay] = 4;
  dialogs.folders.push_back(games.path());
  prompts.answers.push_back(QStringLiteral("Second"));
  window().Savenew()->click();
  EXPECT_TRUE(shown().isEmpty());
  EXPECT_EQ(window().state().saveDirectory, QDir(games.path()).filePath("Second"));
}

// The quote picture in the data directory goes with a directory choice only
// when the program wrote it; a file of the user's by that name stays.
TEST_F(CfgthumbTest, ADirectoryChoiceRemovesOnlyTheProgramsOwnQuotePicture) {
  QTemporaryDir games;
  const QString q0 = storeState().dataDirPrefix + "q0.bmp";
  struct Step {
    const char* name;
    bool programWrote;
  };
  // The user's file; the program's, written over it; the user's again after the program's went.
  for (const Step& step : {Step{"First", false}, Step{"Second", true}, Step{"Third", false}}) {
    SCOPED_TRACE(step.name);
    if (step.programWrote) {
      writeQuotePicture();
    } else {
      // The same name and as many picture bytes as writeQuotePicture hands over, so the two differ
      // in content and writer, not in the amount.
      ASSERT_TRUE(test::writeBytes(q0, QByteArray(2048, 'u')));
    }
    dialogs.folders.push_back(games.path());
    prompts.answers.push_back(QString::fromLatin1(step.name));
    window().Savenew()->click();
    ASSERT_EQ(QDir::currentPath(), QDir(games.path()).filePath(QString::fromLatin1(step.name)));
    EXPECT_EQ(QFile::exists(q0), !step.programWrote);
  }
  // This is the file from the third step, which must have come through the directory choice byte
  // for byte.
  QFile kept(q0);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray(2048, 'u'));
}

TEST_F(CfgthumbTest, QuitAsksOnlyWhenFilledPicturesWouldBeLost) {
  int panelOpened = 0;
  // Counts how often leaving the window leads to the panel, with no real panel opened.
  setWindowOpener(FlowWindow::GameTypePanel, [&panelOpened](int) { ++panelOpened; });
  fill({1});
  boxes.queue(MessageAnswer::No);
  window().Quit()->click();
  EXPECT_EQ(shown(), QStringList{"Discard the selected images?"});
  EXPECT_NE(cfgthumbForm(), nullptr);
  EXPECT_EQ(panelOpened, 0);
  // Yes drops the pictures: the window goes and the panel is opened once. The No before it did
  // neither.
  boxes.queue(MessageAnswer::Yes);
  window().Quit()->click();
  EXPECT_EQ(cfgthumbForm(), nullptr);
  EXPECT_EQ(panelOpened, 1);
  // With nothing filled it leaves at once.
  boxes.shown.clear();
  // The previous window is gone, so window() loads a new one with an empty board, and leaving it
  // needs no question.
  window().reject();
  EXPECT_TRUE(shown().isEmpty());
  EXPECT_EQ(cfgthumbForm(), nullptr);
  EXPECT_EQ(panelOpened, 2);
}

TEST_F(CfgthumbTest, NumberedPicturesAreWrittenInSlotOrder) {
  QTemporaryDir folder;
  std::vector<QImage> inSlotOrder;
  // Three plain colours make the order visible: a picture saved under the wrong number reads back
  // in the wrong colour.
  for (const QRgb colour : {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200)}) {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(colour);
    inSlotOrder.push_back(image);
  }
  // A file already standing under one of the numbers must be replaced, so 2.bmp has to read back
  // as the green picture.
  someFile(QDir(folder.path()), "2.bmp");
  AppError error;
  ASSERT_TRUE(SaveSlotPictures(folder.path(), inSlotOrder, error));
  for (int k = 1; k <= 3; ++k) {
    const QImage back(QDir(folder.path()).filePath(numberedBitmapName(k)));
    ASSERT_FALSE(back.isNull()) << k;
    EXPECT_EQ(back.pixel(5, 5), inSlotOrder[k - 1].pixel(5, 5)) << k;
  }
  EXPECT_EQ(countNumberedBitmaps(folder.path()), 3);
  // Called with 2, the deletion takes 1.bmp and leaves 3.bmp alone.
  ASSERT_TRUE(DeleteNumberedBitmaps(folder.path(), 2, error));
  EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath("1.bmp")));
  EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath("3.bmp")));
  // The window hands over its filled slots in slot order.
  fill({9, 2, 5});
  // Filled as 9, 2, 5 but saved as 2, 5, 9: the order of filling sets the number shown for a slot,
  // not the order of saving.
  EXPECT_EQ(window().state().board.saveOrder(), (std::vector<int>{2, 5, 9}));
}

TEST_F(CfgthumbTest, AWriteIntoAMissingDirectoryFailsWithTheReason) {
  AppError error;
  QImage image(4, 4, QImage::Format_RGB32);
  // Neither "gone" nor "deeper" exists, and saving does not make directories. The image's pixels
  // are left unset because their values play no part in this failure.
  EXPECT_FALSE(SaveSlotPictures(work.filePath("gone/deeper"), {image}, error));
  EXPECT_TRUE(error.pending());
  EXPECT_FALSE(error.description.isEmpty());
}

}  // namespace
}  // namespace tavlero::pictures

namespace tavlero::pictures {
namespace {

TEST_F(CfgthumbTest, OldConfigurationIsWrittenToTheProfileItCameFrom) {
  // The database is made from the settings before the change below, so it holds the old value and
  // finding 3 later proves that it was rewritten.
  ASSERT_FALSE(CreateGameDatabase(storeState().dataDirPrefix + "Slotdata.kvx", game()).pending());
  game().gameSettings[slot::allWinsPay] = 3;
  QTemporaryDir games;
  boxes.queue(MessageAnswer::Yes);
  dialogs.folders.push_back(games.path());
  prompts.answers.push_back(QStringLiteral("Next"));
  window().Savenew()->click();
  // Just the offer is shown. A failed write would add a second box saying so.
  EXPECT_EQ(shown().size(), 1);
  // Setting k is the Lorng cell of row 345 + k.
  sqlite3* db = nullptr;
  // Opened read-only so the check itself can neither create nor alter the file.
  ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(storeState().dataDirPrefix + "Slotdata.kvx").constData(), &db,
                            SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT Lorng FROM Inpoot ORDER BY RowNumber LIMIT 1 OFFSET ?", -1, &st, nullptr);
  // Rows count from 1 while OFFSET says how many to skip, hence the - 1: for setting 2, 346 rows
  // are skipped and row 347 is read.
  sqlite3_bind_int(st, 1, 345 + slot::allWinsPay - 1);
  // This also catches a statement that failed to prepare: it is left null, and stepping it returns
  // an error code instead of a row.
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), 3);
  // The statement goes first, as sqlite3_close refuses to close a connection that still has one
  // open.
  sqlite3_finalize(st);
  sqlite3_close(db);
  EXPECT_EQ(QDir::currentPath(), QDir(games.path()).filePath("Next"));
}

}  // namespace
}  // namespace tavlero::pictures

namespace tavlero::pictures {
namespace {

TEST_F(CfgthumbTest, OnlyAScreenScaledAcrossScalesTheWindow) {
  struct Case {
    float x, y;
    double windowX, windowY, buttonX;
  };
  // In the first case the screen is scaled in height alone and the window keeps its plain size. In
  // the second, 1.5 across and 1.25 down both apply to the window.
  for (const Case c : {Case{1.0f, 1.2f, 1.0, 1.0, 1.0}, Case{1.5f, 1.25f, 1.5, 1.25, 1.25}}) {
    unload();
    // Set after the old window is gone and before the new one loads, so the layout is built with
    // this scale.
    gui::screenScale() = {c.x, c.y, 1.0f};
    Cfgthumb& w = window();
    EXPECT_EQ(w.size(), QSize(gui::twipsToPixelsX(12060 * c.windowX), gui::twipsToPixelsY(8775 * c.windowY)));
    // The button's position takes the full scale but its size grows half as much: 1.5 across
    // becomes 1.25 and 1.25 down becomes 1.125.
    EXPECT_EQ(w.Savenew()->geometry(),
              QRect(gui::twipsToPixelsX(2160 * c.windowX), gui::twipsToPixelsY(7320 * c.windowY),
                    gui::twipsToPixelsX(3255 * c.buttonX), gui::twipsToPixelsY(375 * (c.windowY == 1.0 ? 1.0 : 1.125))));
    EXPECT_EQ(w.imgsel(13)->geometry().topLeft(),
              QPoint(gui::twipsToPixelsX(10800 * c.windowX), gui::twipsToPixelsY(7320 * c.windowY)));
    // The preview's width follows the full scale across, so 448 pixels become 672 at 1.5.
    EXPECT_EQ(w.viewer()->Prevue()->width(), static_cast<int>(448 * c.windowX));
  }
}

// The closed pattern box, the captions and the labels show their texts
// whole at every supported screen size.
TEST_F(CfgthumbTest, EveryControlShowsItsTextAtEveryScreenSize) {
  for (const QSize size : tavlero::test::SupportedScreenSizes()) {
    // A new window is loaded for each size once its scale is set, so the texts are measured in the
    // layout that screen would get.
    unload();
    gui::screenScale() = tavlero::test::ScaleForScreen(size);
    tavlero::test::ExpectControlsFit(window(), std::to_string(size.width()) + "x" + std::to_string(size.height()));
  }
}

}  // namespace
}  // namespace tavlero::pictures
