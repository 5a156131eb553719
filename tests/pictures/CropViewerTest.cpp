/*
 * Drives the picture viewer and its file browser as a user would: pictures of known size are
 * written to a temporary folder and loaded directly or through the browser's lists, and the
 * outcome is read from the title, scroll bars, crop and settings. GoogleTest builds a new fixture
 * for each test, so nothing set on it carries over. List rows are chosen by emitting the widgets'
 * own signals, so the connected slots have run before the next check. The last test replaces the
 * volume lookup, which lies outside the fixture, and has to put it back itself.
 */
#include "pictures/CfgthumbFixture.h"

#include "pictures/FileBrowser.h"
#include "pictures/PictureView.h"
#include "platform/DiskVolumes.h"
#include "store/SettingSlots.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>

namespace tavlero::pictures {
namespace {

using CropViewerTest = test::CfgthumbFixture;

TEST_F(CropViewerTest, AWidePictureGetsAHorizontalBarOnly) {
  const QString path = picture("wide.bmp", 1000, 300);
  ASSERT_TRUE(viewer().loadFile(path));
  EXPECT_EQ(window().windowTitle(), "Viewer [" + path + "]");
  EXPECT_EQ(viewer().Prevue()->geometry(), QRect(144, 16, 448, 300));
  EXPECT_TRUE(viewer().HScroll1()->isVisibleTo(&window()));
  EXPECT_FALSE(viewer().VScroll1()->isVisibleTo(&window()));
  // The viewport starts at y = 16 and is 300 high, so the bar sits directly beneath it at 316.
  EXPECT_EQ(viewer().HScroll1()->geometry().topLeft(), QPoint(144, 316));
  EXPECT_EQ(viewer().HScroll1()->width(), 448);
  // 1000 - 448 leaves 552 pixels hidden, but the range ends at 560, which is 16 steps of 35 or 8
  // pages of 70.
  EXPECT_EQ(viewer().HScroll1()->maximum(), 560);
  EXPECT_EQ(viewer().HScroll1()->pageStep(), 70);
  EXPECT_EQ(viewer().HScroll1()->singleStep(), 35);
  // The bar moves the picture inside the viewport.
  viewer().HScroll1()->setValue(140);
  EXPECT_EQ(viewer().Prevuechild()->pos(), QPoint(-140, 0));
}

TEST_F(CropViewerTest, AnUnreadableFileKeepsTheOldPictureAtItsOrigin) {
  ASSERT_TRUE(viewer().loadFile(picture("wide.bmp", 1000, 300)));
  // Scrolled away from the origin first, or the zero checks below would pass without any reset.
  viewer().HScroll1()->setValue(100);
  const QString broken = pictures.filePath("broken.jpg");
  ASSERT_TRUE(test::writeBytes(broken, "not a picture"));
  EXPECT_FALSE(viewer().loadFile(broken));
  // A failed load still changes the title, though the picture itself stays.
  EXPECT_EQ(window().windowTitle(), "Viewer [Invalid picture]");
  EXPECT_EQ(boxes.beeps, 1);
  EXPECT_EQ(viewer().Prevuechild()->picture().size(), QSize(1000, 300));
  EXPECT_EQ(viewer().HScroll1()->value(), 0);
  EXPECT_EQ(viewer().Prevuechild()->pos(), QPoint(0, 0));
  EXPECT_TRUE(viewer().HScroll1()->isVisibleTo(&window()));
}

// The tiny metafile whose frame asks for 8000 x 8000 pixels is refused at
// once, in words, and the picture shown stays.
TEST_F(CropViewerTest, AHostileMetafileIsAnInvalidPicture) {
  ASSERT_TRUE(viewer().loadFile(picture("p.bmp", 250, 200)));
  const QString hostile = pictures.filePath("tiny.wmf");
  ASSERT_TRUE(test::writeBytes(hostile, test::WmfWriter::wholeCanvasRectangles(8000, 8000, 1)));
  EXPECT_FALSE(viewer().loadFile(hostile));
  EXPECT_EQ(window().windowTitle(), "Viewer [Invalid picture]");
  EXPECT_EQ(boxes.beeps, 1);
  EXPECT_EQ(viewer().Prevuechild()->picture().size(), QSize(250, 200));
}

TEST_F(CropViewerTest, ARightButtonDragCopiesThePixelsIntoTheCrop) {
  ASSERT_TRUE(viewer().loadFile(picture("p.bmp", 250, 200)));
  // Dragged up and to the left, so the band's size is negative on both axes: 40 - 100 = -60 and 50
  // - 80 = -30. The copied crop has the absolute size, 60 x 30.
  crop({100, 80}, {40, 50});
  EXPECT_EQ(viewer().band().cropSize(), (PixelPoint{-60, -30}));
  ASSERT_EQ(viewer().rub().size(), QSize(60, 30));
  EXPECT_EQ(viewer().rub().pixel(0, 0), qRgb(40, 50, 77));
  // Red and green carry a pixel's x and y here. The crop's last pixel is (40 + 59, 50 + 29) = (99,
  // 79), so the corner at (100, 80) is itself left out.
  EXPECT_EQ(viewer().rub().pixel(59, 29), qRgb(99, 79, 77));
  EXPECT_EQ(viewer().Prevuechild()->bandLines(), BandLines::Solid);
  EXPECT_FALSE(viewer().Drawlines()->isActive());
}

TEST_F(CropViewerTest, OtherButtonsDrawNoCrop) {
  ASSERT_TRUE(viewer().loadFile(picture("p.bmp", 250, 200)));
  QWidget* target = viewer().Prevuechild();
  // The right button goes down while the left is already held: the first button argument is the
  // one that changed, the second the full state. Such a press must not start a drag.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), target->mapToGlobal(QPointF(10, 10)),
                    Qt::RightButton, Qt::RightButton | Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
  EXPECT_FALSE(viewer().band().dragging());
  EXPECT_FALSE(viewer().Drawlines()->isActive());
}

TEST_F(CropViewerTest, SquareCropsBoxShowsTheSettingAndStoresOnlyTheUsersClicks) {
  // Written straight to the settings, not through the box, which has to follow without storing
  // anything back.
  game().gameSettings[slot::squareCrops] = 1;
  EXPECT_TRUE(viewer().chkalwayssquare()->isChecked());
  EXPECT_EQ(game().gameSettings[slot::squareCrops], 1);
  viewer().chkalwayssquare()->click();
  EXPECT_EQ(game().gameSettings[slot::squareCrops], 0);
  ASSERT_TRUE(viewer().loadFile(picture("p.bmp", 250, 200)));
  crop({100, 100}, {160, 130});
  EXPECT_EQ(viewer().rub().size(), QSize(60, 30));
  viewer().chkalwayssquare()->click();
  crop({100, 100}, {160, 130});
  // With the box ticked again, the same 60 x 30 drag is cut to its shorter side.
  EXPECT_EQ(viewer().rub().size(), QSize(30, 30));
}

TEST_F(CropViewerTest, PatternsFilterTheFileListInEitherCase) {
  picture("a.bmp", 4, 4);
  picture("B.BMP", 4, 4);
  ASSERT_TRUE(test::writeBytes(pictures.filePath("notes.txt"), "x"));
  FileBrowser& browser = *viewer().browser();
  browser.setDirectory(pictures.path());
  EXPECT_EQ(browser.pattern(), "*.bmp;*.ico;*.wmf;*.gif;*.jpg;*.jpeg;*.png");
  EXPECT_EQ(browser.filesource()->count(), 2);
  browser.choosePattern(7);
  EXPECT_EQ(browser.pattern(), "*.*");
  EXPECT_EQ(browser.filesource()->count(), 3);
  // None of the three files matches this entry, so the list must be emptied, not left with its
  // earlier rows.
  browser.choosePattern(2);
  EXPECT_EQ(browser.filesource()->count(), 0);
}

TEST_F(CropViewerTest, TheFirstPatternListsPngAndJpegPicturesWhichLoad) {
  QImage image(30, 20, QImage::Format_RGB32);
  image.fill(Qt::green);
  ASSERT_TRUE(image.save(pictures.filePath("leaf.png"), "PNG"));
  ASSERT_TRUE(image.save(pictures.filePath("sea.jpeg"), "JPEG"));
  ASSERT_TRUE(image.save(pictures.filePath("SKY.PNG"), "PNG"));
  ASSERT_TRUE(test::writeBytes(pictures.filePath("notes.txt"), "x"));
  FileBrowser& browser = *viewer().browser();
  browser.setDirectory(pictures.path());
  QListWidget* files = browser.filesource();
  QStringList listed;
  for (int i = 0; i < files->count(); ++i) listed << files->item(i)->text();
  // The order ignores case: by character code SKY.PNG would come first.
  ASSERT_EQ(listed, (QStringList{"leaf.png", "sea.jpeg", "SKY.PNG"}));
  emit files->itemClicked(files->item(0));
  EXPECT_EQ(viewer().Prevuechild()->picture().size(), QSize(30, 20));
  // The lossy entry lists both spellings of JPEG, the PNG entry the PNGs.
  QComboBox* patterns = browser.PatternCombo();
  // Looked up by its text, so the entry may move within the list; findText gives -1 when it is
  // gone.
  const int lossy = patterns->findText(QStringLiteral("Lossy format (*.jpg;*.jpeg)"));
  ASSERT_GE(lossy, 0);
  emit patterns->activated(lossy);
  EXPECT_EQ(files->count(), 1);
  const int png = patterns->findText(QStringLiteral("Portable Network Graphics (*.png)"));
  ASSERT_GE(png, 0);
  emit patterns->activated(png);
  EXPECT_EQ(files->count(), 2);
}

TEST_F(CropViewerTest, AClickInTheFileListLoadsThatFile) {
  const QString path = picture("a.bmp", 40, 30);
  FileBrowser& browser = *viewer().browser();
  browser.setDirectory(pictures.path());
  // Also guards the next line, as item(0) is null in an empty list.
  ASSERT_EQ(browser.filesource()->count(), 1);
  emit browser.filesource()->itemClicked(browser.filesource()->item(0));
  EXPECT_EQ(window().windowTitle(), "Viewer [" + path + "]");
  EXPECT_EQ(viewer().Prevuechild()->picture().size(), QSize(40, 30));
}

// An ASSERT that fails in here returns from this helper alone, and the calling test carries on.
void expectTheDriveListFollowsTheDirectoryList(FileBrowser& browser, const QTemporaryDir& pictures) {
  browser.setDirectory(pictures.path());
  ASSERT_GT(browser.drvsource()->count(), 0);
  EXPECT_TRUE(pictures.path().startsWith(browser.drive()));
  // The directory list opens a subdirectory and the way back up.
  ASSERT_TRUE(QDir(pictures.path()).mkdir("inner"));
  // Set once more because the first listing was made before "inner" existed.
  browser.setDirectory(pictures.path());
  QListWidget* dirs = browser.dirsource();
  ASSERT_GT(dirs->count(), 1);
  // The last row is the subdirectory just made, and row 0 is the root.
  emit dirs->itemActivated(dirs->item(dirs->count() - 1));
  EXPECT_EQ(browser.directory(), QDir(pictures.path()).filePath("inner"));
  emit dirs->itemActivated(dirs->item(0));
  EXPECT_EQ(browser.directory(), "/");
}

TEST_F(CropViewerTest, TheDriveListFollowsTheDirectoryList) {
  expectTheDriveListFollowsTheDirectoryList(*viewer().browser(), pictures);
}

// Where "/" is no mount point (a plain chroot) Qt finds no volume at all:
// the root and the home directory still stand in the drive list.
TEST_F(CropViewerTest, TheDriveListHasTheRootWhereNoVolumeIsFound) {
  // Replaced before the browser below is built and set up, so its drive list never sees the
  // machine's real volumes.
  SetVolumeLookupForTesting(VolumeLookup{[](const QString&) { return std::optional<qint64>(); },
                                         [] { return QStringList(); }});
  QWidget host;
  FileBrowser browser(&host);
  browser.setUp();
  expectTheDriveListFollowsTheDirectoryList(browser, pictures);
  EXPECT_GE(browser.drvsource()->findData(QDir::rootPath()), 0);
  // Reached even when an ASSERT in the helper fails, so later tests do not inherit the empty
  // lookup. An ASSERT placed directly in this test would return before it.
  SetVolumeLookupForTesting(std::nullopt);
}

}  // namespace
}  // namespace tavlero::pictures
