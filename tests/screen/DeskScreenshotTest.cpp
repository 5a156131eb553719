// Pictures of the game screen at two screen sizes, kept with the build
// (artifacts/screen/) so that a reviewer can look at the layout.
#include "DeskFixture.h"

#include "platform/ProgramPaths.h"

#include <QDir>
#include <QFileInfo>

namespace tavlero::screen::test {
namespace {

// The parameter is the screen size and whether big pictures are on.
class DeskScreenshot : public DeskFixture, public ::testing::WithParamInterface<std::tuple<QSize, bool>> {};

QString artefactDirectory() {
  const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../artifacts/screen");
  // Creates missing parents too and succeeds if the directory exists. Saving a picture would not
  // create it.
  QDir().mkpath(dir);
  return QDir(dir).absolutePath();
}

TEST_P(DeskScreenshot, ScreenStandsAtItsSize) {
  const auto [size, big] = GetParam();
  // Set before load(), which takes the size of the screen from it; desk->size() is compared with
  // it later.
  SetWorkAreaForTesting(QRect(QPoint(0, 0), size));
  fillDesign(14, {13, 14});
  GameDefinition& def = game();
  def.gameSettings[slot::bigPictures] = big ? 1 : 0;
  def.gameSettings[slot::jackpotEnabled] = 1;
  def.gameSettings[slot::jackpotPot] = 1234;
  // Together with the whole part above this makes a pot of 1234.7.
  def.gameSettings[slot::jackpotPotTenths] = 7;
  def.gameSettings[slot::moneyBackStep] = 3;
  const QString wallpaper = programDirectory() + QStringLiteral("/news.jpg");
  // The wallpaper is optional: without the file the picture is taken on the fixture's background.
  if (QFileInfo::exists(wallpaper)) {
    def.gameSettings[slot::wallpaperColour] = -1;
    def.gameStrings[slot::wallpaperBitmapPath] = wallpaper;
  }
  load();
  ASSERT_EQ(play().handlersEnabled, kTrue);
  GameTimer::setPace(0);
  // Waits until the controls are back, so the picture shows a settled screen.
  ASSERT_TRUE(RunUntil([&] { return play().spinStage == 0 && desk->v.keyPreview; }));
  EXPECT_EQ(desk->size(), size);
  // Gives names such as playdesk-1920x1080-big.png. Two cases share that size, and without the
  // suffix the later would overwrite the earlier.
  const QString name = QStringLiteral("%1/playdesk-%2x%3%4.png")
                           .arg(artefactDirectory())
                           .arg(size.width())
                           .arg(size.height())
                           .arg(big ? QStringLiteral("-big") : QString());
  ASSERT_TRUE(desk->grab().save(name));
}

INSTANTIATE_TEST_SUITE_P(Sizes, DeskScreenshot,
                         ::testing::Values(std::make_tuple(QSize(1024, 768), false),
                                           std::make_tuple(QSize(1920, 1080), false),
                                           std::make_tuple(QSize(1920, 1080), true)));

}  // namespace
}  // namespace tavlero::screen::test
