#include "app/StartUp.h"

#include "AppTestSupport.h"
#include "FakeGameScreen.h"
#include "app/SingleInstanceGuard.h"
#include "app/ThumbnailNames.h"
#include "app/frmSplsh.h"
#include "platform/CRegistry.h"
#include "platform/MessageService.h"
#include "platform/ProgramPaths.h"
#include "platform/sound/RecordingAudioBackend.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace tavlero {
namespace {

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::guiApplication();
    ASSERT_TRUE(dataHome.isValid());
    // A start registers the game files: the test program's own registration
    // goes into scratch folders, never the desktop's.
    environment.set("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    environment.set("XDG_CONFIG_HOME", dataHome.path().toLocal8Bit());
    // A guard of this test program's own, whatever else runs beside it.
    environment.set("XDG_RUNTIME_DIR", dataHome.path().toLocal8Bit());
    setting(slot::baseDataFlag) = 0;
    setting(slot::midiDevice) = 1;
    play().handlersEnabled = kFalse;
    thumbnailNames().fill(QString());
  }
  void TearDown() override {
    ShutDownProgram(screen);
  }

  static int& setting(int slot) { return game().gameSettings[slot]; }
  // Whether a holder other than appRegistry() could take the guard now.
  static bool guardIsFree() {
    cRegistry other;
    const bool taken = !other.MutexChk();
    other.CloseMutexhandle();
    return taken;
  }
  QStringList boxTexts() const {
    QStringList texts;
    for (const auto& box : boxes.shown) texts << box.text;
    return texts;
  }

  QTemporaryDir dataHome;
  test::ScopedEnvironment environment;
  test::ScreenDesktop desktop;
  ScopedRecordingAudio audio;
  ScopedScriptedMessages boxes;
  test::FakeGameScreen screen;
};

TEST_F(StartUpTest, NormalStartLeavesTheGameScreenRunning) {
  setting(slot::screenFlowState) = 7;
  ASSERT_TRUE(Main(screen));
  EXPECT_EQ(screen.loads, 1);
  ASSERT_NE(screen.window(), nullptr);
  EXPECT_TRUE(screen.window()->isVisible());
  EXPECT_EQ(splashForm(), nullptr);
  EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join('|').toStdString();
  EXPECT_EQ(setting(slot::screenFlowState), 0);  // the splash turned start-up into a fresh start
  EXPECT_EQ(play().startingUp, kFalse);
  EXPECT_EQ(play().handlersEnabled, kFalse);
  EXPECT_EQ(play().returnAlteredFlag, -1);
  EXPECT_EQ(thumbnailNames()[452], "choice");
  EXPECT_FALSE(guardIsFree());  // this copy holds it while it runs
  EXPECT_TRUE(desktop.opened.isEmpty());
  EXPECT_TRUE(screen.waitTimerChanges.empty());
}

TEST_F(StartUpTest, SecondCopyIsRefusedAndLeavesTheFirstCopysGuard) {
  cRegistry firstCopy;
  ASSERT_FALSE(firstCopy.MutexChk());
  EXPECT_FALSE(Main(screen));
  EXPECT_EQ(boxTexts(), QStringList{"Sorry, only 1 copy of Tavlero allowed"});
  EXPECT_EQ(screen.loads, 0);
  EXPECT_EQ(splashForm(), nullptr);
  EXPECT_TRUE(firstCopy.MutexChk());  // still held by the first copy
  firstCopy.CloseMutexhandle();
  EXPECT_TRUE(guardIsFree());
}

// The program takes the guard before it writes anything, ahead of start-up:
// start-up then finds it its own, and releases it where it ends.
TEST_F(StartUpTest, AGuardTakenBeforeStartUpIsItsOwn) {
  for (const bool loads : {true, false}) {
    SCOPED_TRACE(loads ? "the game loads" : "the load fails");
    screen.loadSucceeds = loads;
    ASSERT_TRUE(HoldSingleInstanceGuard());
    EXPECT_FALSE(guardIsFree());
    EXPECT_EQ(Main(screen), loads);
    EXPECT_EQ(screen.window() != nullptr, loads);
    EXPECT_EQ(guardIsFree(), !loads);
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join('|').toStdString();
    ShutDownProgram(screen);
  }
}

TEST_F(StartUpTest, FailedLoadShutsDownAndReleasesTheGuard) {
  screen.loadSucceeds = false;
  EXPECT_FALSE(Main(screen));
  EXPECT_EQ(screen.loads, 1);
  EXPECT_EQ(screen.unloads, 1);
  EXPECT_EQ(screen.window(), nullptr);
  EXPECT_EQ(splashForm(), nullptr);
  EXPECT_EQ(play().startingUp, kFalse);
  EXPECT_EQ(play().restartElevated, kFalse);
  EXPECT_TRUE(guardIsFree());
  EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(StartUpTest, FirstRunRemovesOldWavesShowsHelpAndClearsTheFlag) {
  setting(slot::baseDataFlag) = 1;
  const QString userData = userDataDirectory();
  QDir().mkpath(userData);
  for (const char* name : {"peace.wav", "yeah.wav", "keep.wav"}) {
    QFile file(userData + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(2048, 'x'));
  }
  ASSERT_TRUE(Main(screen));
  EXPECT_EQ(setting(slot::baseDataFlag), 0);
  EXPECT_EQ(desktop.opened, QStringList{helpPagePath(0)});
  EXPECT_FALSE(QFile::exists(userData + "/peace.wav"));
  EXPECT_FALSE(QFile::exists(userData + "/yeah.wav"));
  EXPECT_TRUE(QFile::exists(userData + "/keep.wav"));
  EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join('|').toStdString();
}

TEST_F(StartUpTest, FirstRunWaitEndsWhenTheGameCannotCacheItsReels) {
  setting(slot::baseDataFlag) = 1;
  screen.afterLoad = test::FakeGameScreen::AfterLoad::FinishWithoutCaching;
  ASSERT_TRUE(Main(screen));
  EXPECT_EQ(setting(slot::baseDataFlag), 0);
  EXPECT_TRUE(desktop.opened.isEmpty());  // no help without cached reels
}

TEST_F(StartUpTest, FirstRunWaitEndsWhenTheGameScreenIsGone) {
  setting(slot::baseDataFlag) = 1;
  screen.afterLoad = test::FakeGameScreen::AfterLoad::Nothing;
  // The player quits as soon as the screen stands (a fixed delay could fire
  // before the load on a busy machine, and then there is nothing to quit).
  QTimer quitter;
  QObject::connect(&quitter, &QTimer::timeout, [&] {
    if (!screen.window()) return;
    quitter.stop();
    screen.unload();
  });
  quitter.start(20);
  ASSERT_TRUE(Main(screen));
  EXPECT_EQ(screen.window(), nullptr);
  EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(StartUpTest, LoadedGameWithMusicOffClosesTheDeviceOpenedBeforeTheLoad) {
  setting(slot::midiDevice) = 0;  // nothing loaded yet: start-up opens the first device
  screen.loadedMidiDevice = 0;
  audio.calls.clear();
  ASSERT_TRUE(Main(screen));
  const qsizetype opened = audio.calls.indexOf("openMidiOut 0");
  ASSERT_GE(opened, 0) << audio.calls.join('|').toStdString();
  bool closed = false;
  for (qsizetype i = opened + 1; i < audio.calls.size(); ++i) closed = closed || audio.calls[i].startsWith("closeMidiOut");
  EXPECT_TRUE(closed) << audio.calls.join('|').toStdString();
}

TEST_F(StartUpTest, LoadedGameWithMusicOnKeepsItsDevice) {
  setting(slot::midiDevice) = 0;
  screen.loadedMidiDevice = 1;
  audio.calls.clear();
  ASSERT_TRUE(Main(screen));
  for (const QString& call : audio.calls) EXPECT_FALSE(call.startsWith("closeMidiOut")) << call.toStdString();
}

// The screen size is fixed when the application starts, so each size runs in
// a child process of this test program on an offscreen screen of that width.
constexpr char kScreenWidthVariable[] = "TAVLERO_TEST_SCREEN_WIDTH";

QString runOnScreenOfWidth(int width) {
  QTemporaryDir dir;
  const QString config = dir.path() + "/screen.json";
  QFile file(config);
  file.open(QIODevice::WriteOnly);
  file.write(QStringLiteral(R"({"screens": [{"name": "Test", "x": 0, "y": 0, "width": %1, "height": 600,
                               "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                 .arg(width)
                 .toUtf8());
  file.close();
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
  environment.insert(kScreenWidthVariable, QString::number(width));
  environment.insert("XDG_RUNTIME_DIR", dir.path());  // a guard of its own
  // and a registration of the game files of its own
  environment.insert("XDG_DATA_HOME", dir.path());
  environment.insert("XDG_CONFIG_HOME", dir.path());
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ScreenWidthChild.*"});
  child.waitForFinished(60000);
  return QString::fromLocal8Bit(child.readAll());
}

TEST(ScreenWidthTest, ScreenOf640PixelsIsRefusedAfterTheLoadAnd641Plays) {
  test::guiApplication();
  for (int width : {640, 641}) {
    const QString output = runOnScreenOfWidth(width);
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << width << "\n" << output.toStdString();
  }
}

// Runs only as the child of the test above.
TEST(ScreenWidthChild, StartsUpOnThisScreen) {
  const int width = qEnvironmentVariableIntValue(kScreenWidthVariable);
  if (width == 0) GTEST_SKIP() << "runs as a child of ScreenWidthTest";
  test::guiApplication();
  ScopedRecordingAudio audio;
  ScopedScriptedMessages boxes;
  test::FakeGameScreen screen;
  game().gameSettings[slot::baseDataFlag] = 0;
  const bool plays = Main(screen);
  EXPECT_EQ(screen.loads, 1);  // the game screen loads either way
  if (width <= 640) {
    EXPECT_FALSE(plays);
    ASSERT_EQ(boxes.shown.size(), 1u);  // shown once, when the splash first sizes itself
    EXPECT_EQ(boxes.shown.front().text, "Sorry, you need a resolution of 800 X 600 or greater.");
    EXPECT_EQ(screen.window(), nullptr);
  } else {
    EXPECT_TRUE(plays);
    EXPECT_TRUE(boxes.shown.empty());
    ShutDownProgram(screen);
  }
}

TEST(ProductWindowsTest, TitlesScoreAsCopiesOfTheProgram) {
  const struct {
    int mode;
    QStringList titles;
    int score;
  } cases[] = {
      {0, {}, 0},
      {0, {"Tavlero"}, 2},
      {0, {"Tavlero", "TAVLERO - Configuration"}, 4},
      {0, {"C:\\Games\\Tavlero"}, 0},          // a folder window
      {0, {"tavlero - Explorer"}, 0},
      {0, {"Tavlero.cpp - Qt Creator"}, -1},  // the development environment
      {0, {"SetupTavlero"}, 0},
      {0, {"Notes", ""}, 0},
      {-1, {"Tavlero", "UpdateTavlero 2"}, 1},
      {-1, {"Tavlero"}, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ScoreProductWindowTitles(c.mode, c.titles), c.score) << c.titles.join('|').toStdString();
}

}  // namespace
}  // namespace tavlero
