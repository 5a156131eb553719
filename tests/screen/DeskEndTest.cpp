/*
 * Checks how a game ends, how the title box reacts to clicks and what is kept when the player
 * leaves. The limit test works directly on the global settings, while the others load an idle desk
 * and call its game-end, title or leaving code. Results are read back from the settings, the
 * labels, the recorded message boxes and the files in the profile folder.
 */
#include "DeskFixture.h"

#include "quotes/ThumbnailFiles.h"
#include "screen/DeskLeaving.h"
#include "screen/GameEnd.h"
#include "screen/TitleBox.h"
#include "store/GameDatabase.h"

#include <QFile>
#include <QLabel>

namespace tavlero::screen::test {
namespace {

class DeskEnd : public DeskFixture {
 protected:
  int& setting(int slotNumber) { return game().gameSettings[slotNumber]; }
};

TEST(LimitNames, FirstStatisticAtTheLimitNamesIt) {
  SettingsArray& s = game().gameSettings;
  // This test has no fixture, so it copies the global settings here and puts them back at the end.
  // The checks are EXPECTs, which carry on after a failure, so the restoring line is still
  // reached.
  const SettingsArray saved = s;
  for (int i = 48; i <= 151; ++i) s[i] = 0;
  s[slot::gameLimit] = 1000;
  // Neither the statistics nor the cash of 200 reaches 1000, so the name passed in is kept.
  EXPECT_EQ(NameReachedLimit(QStringLiteral("Spins limit"), 200), QStringLiteral("Spins limit"));
  // The cash is at the limit too in the next check, but a statistic at the limit is named before
  // it.
  s[59] = 1000;  // scatter prizes outside free features
  EXPECT_EQ(NameReachedLimit(QStringLiteral("Cash limit"), 1000), QStringLiteral("Scatter prize limit"));
  s[75] = 1000;  // substitute prizes during free features come first
  EXPECT_EQ(NameReachedLimit(QString(), 0), QStringLiteral("Substitute prize limit"));
  for (int i = 48; i <= 151; ++i) s[i] = 0;
  // With the statistics cleared again, cash equal to the limit is enough to replace the given
  // name.
  EXPECT_EQ(NameReachedLimit(QStringLiteral("Spins limit"), 1000), QStringLiteral("Cash limit"));
  s[slot::linesPlayedSum] = 1000;
  EXPECT_EQ(NameReachedLimit(QStringLiteral("Spins limit"), 5), QStringLiteral("Multiline"));
  s = saved;
}

TEST_F(DeskEnd, GameEndKeepsTheCashThePlayerHas) {
  // Far above the cash of 777, so neither the saved cash nor the limit's name is affected by the
  // cash reaching it.
  setting(slot::gameLimit) = 100000;
  loadIdle();
  desk->v.cash = 777;
  // Passed as a variable because the call may replace the name. Here nothing is at the limit, so
  // it comes back unchanged.
  QString name = QStringLiteral("Bet Total limit");
  desk->gameEnd().EndGameOnLimit(name);
  EXPECT_EQ(name, QStringLiteral("Bet Total limit"));
  EXPECT_EQ(setting(slot::gameOver), 1);
  EXPECT_EQ(setting(slot::savedCash), 777);
  EXPECT_EQ(desk->ui.lblmisc[4]->text(), QStringLiteral("Bet Total limit!"));
  EXPECT_EQ(desk->ui.lblmisc[4]->toolTip(),
            QStringLiteral("End_of_Game. A new one can be started from the Configuration Panel."));
  ASSERT_EQ(messageBoxes.shown.size(), 1u);
  EXPECT_EQ(messageBoxes.shown[0].text, CongratulationsText(name, 100000));
  EXPECT_FALSE(desk->timers.waitimer.isActive());
}

TEST_F(DeskEnd, GameEndedWithoutMoneyIsNotMarked) {
  loadIdle();
  // With no cash left, the game-over setting stays 0 although a limit was named.
  desk->v.cash = 0;
  QString name = QStringLiteral("Spins limit");
  desk->gameEnd().EndGameOnLimit(name);
  EXPECT_EQ(setting(slot::gameOver), 0);
}

TEST_F(DeskEnd, TitleStylesCycleAndAreStored) {
  loadIdle();
  desk->v.titleStyle = 0;
  // Six styles, 0 to 5, with the click on style 5 going back to 0. Each click also stores the new
  // style in the settings.
  for (int expected : {1, 2, 3, 4, 5, 0}) {
    desk->TA_Click();
    EXPECT_EQ(desk->v.titleStyle, expected);
    EXPECT_EQ(setting(slot::storedTitleStyle), expected);
  }
  desk->timers.waitimer.start();
  desk->TA_Click();
  EXPECT_EQ(desk->v.titleStyle, 0);  // nothing while the state machine runs
}

TEST_F(DeskEnd, MergedTitleClickHidesTheBoxUntilStageFive) {
  const QString wallpaper = profile.filePath(QStringLiteral("wall.bmp"));
  ASSERT_TRUE(designPicture(3).save(wallpaper, "BMP"));
  // Both colours are -1 and both paths name the same picture, which makes the title blend into the
  // wallpaper.
  setting(slot::wallpaperColour) = -1;
  setting(slot::titleBackColour) = -1;
  game().gameStrings[slot::wallpaperBitmapPath] = wallpaper;
  game().gameStrings[slot::titleBitmapPath] = wallpaper;
  loadIdle();
  desk->TA_Click();
  EXPECT_FALSE(control<TitleBox>("TA")->isVisible());
  EXPECT_EQ(play().spinStage, 5);
  EXPECT_FALSE(control<QWidget>("Candy_0")->isEnabled());
  GameTimer::setPace(0);
  // The box and the buttons come back only once the state machine has run on from stage 5 to idle.
  ASSERT_TRUE(RunUntil([&] { return DeskIdle(*desk); }));
  EXPECT_TRUE(control<TitleBox>("TA")->isVisible());
  EXPECT_TRUE(control<QWidget>("Candy_0")->isEnabled());
}

TEST_F(DeskEnd, QuittingKeepsTheCashAndLeavesAForeignQuotePictureAlone) {
  // Placed before the desk loads, so this picture was not written by the program and leaving must
  // not delete it.
  ASSERT_TRUE(designPicture(1).save(profile.filePath(QStringLiteral("q0.bmp")), "BMP"));
  loadIdle();
  desk->v.cash = 321;
  desk->leaving().StopTimersAndKeepCash();
  EXPECT_EQ(setting(slot::savedCash), 321);
  EXPECT_TRUE(QFile::exists(profile.filePath(QStringLiteral("q0.bmp"))));
  // Written over by a quote shown in play, it is the program's own.
  AppError error;
  ASSERT_TRUE(quotes::writeThumbnailFile(quotes::scratchPicturePath(storeState().dataDirPrefix, 0),
                                         QByteArray(64, 'q'), error));
  // The same call now deletes the file, because what counts is that the program wrote it, not its
  // name.
  desk->leaving().StopTimersAndKeepCash();
  EXPECT_FALSE(QFile::exists(profile.filePath(QStringLiteral("q0.bmp"))));
}

}  // namespace
}  // namespace tavlero::screen::test
