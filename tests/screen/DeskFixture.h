#pragma once
// A small machine design filled into game() directly, with its reel
// pictures written into a temporary profile directory, for tests of the game
// screen. Load() brings the screen up in keep mode (the game in memory is
// used as it is); nothing is read from a database.

#include "platform/DialogService.h"
#include "platform/MessageService.h"
#include "quotes/QuoteState.h"
#include "rules/RulesContext.h"
#include "screen/GameTimer.h"
#include "screen/Playdesk.h"
#include "screen/DeskLoader.h"
#include "screen/RulesCalls.h"
#include "screen/WorkArea.h"
#include "stats/Zhidden.h"
#include "store/DefaultProfiles.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <tuple>

#include <memory>

namespace tavlero::screen::test {

inline QApplication& testApplication() {
  static int argc = 1;
  static char name[] = "test_screen";
  static char* argv[] = {name, nullptr};
  static QApplication* app =
      QCoreApplication::instance() ? qobject_cast<QApplication*>(QCoreApplication::instance())
                                   : new QApplication(argc, argv);
  return *app;
}

// Picture n of the design: a coloured square with its number.
inline QImage designPicture(int n) {
  QImage image(64, 64, QImage::Format_RGB32);
  image.fill(QColor::fromHsv((n * 47) % 360, 200, 230));
  QPainter painter(&image);
  painter.setPen(Qt::black);
  QFont font = painter.font();
  font.setPixelSize(36);
  painter.setFont(font);
  painter.drawText(image.rect(), Qt::AlignCenter, QString::number(n));
  return image;
}

// Reel r shows picture ((stop + r) % pictures) + 1 at each stop.
inline int designStripPicture(int reel, int stop, int pictures) { return (stop + reel) % pictures + 1; }

class DeskFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    testApplication();
    ASSERT_TRUE(profile.isValid());
    // Every test plays a fresh game: what an earlier one played (its counts,
    // queues and settings) is not carried into this one.
    game() = GameDefinition{};
    play() = PlayState{};
    quotes::quoteState() = quotes::QuoteState{};
    startedIn_ = QDir::currentPath();
    previousDataDir_ = storeState().dataDirPrefix;
    QDir::setCurrent(profile.path());
    storeState().dataDirPrefix = profile.path() + QLatin1Char('/');
    GameTimer::setPace(1.0);
    SetWorkAreaForTesting(QRect(0, 0, 1024, 768));
    fillDesign(6, {});
  }

  void TearDown() override {
    UnloadPlaydesk();
    unloadZhidden();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetWorkAreaForTesting(std::nullopt);
    GameTimer::setPace(1.0);
    // The profile folder is removed with the fixture: the next test starts
    // where this one did.
    QDir::setCurrent(startedIn_);
    storeState().dataDirPrefix = previousDataDir_;
    quotes::quoteState() = quotes::QuoteState{};  // quotes turned off by this test's library
  }

  // A design of `pictures` pictures paying left to right; the listed
  // pictures are scatters.
  void fillDesign(int pictures, std::initializer_list<int> scatters) {
    GameDefinition& def = game();
    def.gameSettings[slot::newGameProfile] = 2;
    ResetNewGameSettings();
    ApplyDefaultProfile(false, false);
    def.pictureCount = pictures;
    def.auxPictureCount = pictures;
    for (int r = 0; r < kReels; ++r) {
      for (int p = 0; p <= kMaxPictures; ++p) def.reelPictureCounts[r + 1][p] = 0;
      for (int stop = 1; stop <= kStops; ++stop) {
        const int p = designStripPicture(r, stop, pictures);
        def.reelStrips[r][stop] = p;
        ++def.reelPictureCounts[r + 1][p];
      }
    }
    for (int p = 1; p <= kMaxPictures; ++p) {
      def.prizeTable[p] = {};
      if (p > pictures) continue;
      def.prizeTable[p][paysLeftToRightColumn] = 1;
      const int base = (pictures + 1 - p) * 10;
      def.prizeTable[p][fiveOfAKindColumn] = base * 20;
      def.prizeTable[p][fourOfAKindColumn] = base * 5;
      def.prizeTable[p][threeOfAKindColumn] = base;
      def.prizeTable[p][twoOfAKindColumn] = p <= 2 ? 2 : 0;
    }
    for (int s : scatters) {
      def.prizeTable[s][scatterColumn] = 1;
      def.prizeTable[s][paysLeftToRightColumn] = 1;
    }
    SettingsArray& set = def.gameSettings;
    set[slot::savedCash] = 250;
    set[slot::gameLimit] = 100000;
    set[slot::midiDevice] = 0;
    set[slot::soundFlags] = 0;
    set[slot::speedClass] = 1;
    set[slot::baseDataFlag] = 0;
    set[slot::gameOver] = 0;
    set[slot::randomSeed] = 12345;
    set[slot::screenFlowState] = 2;
    set[slot::wallpaperColour] = 0x303030;
    set[slot::titleBackColour] = 0x602020;
    def.gameStrings[slot::quotesDirectory].clear();
    def.gameStrings[slot::gameTitle] = QStringLiteral("Tavlero_Game!");
    writePictures(pictures);
    ResetFeatures();
  }

  void writePictures(int pictures) {
    for (int n = 1; n <= pictures; ++n) {
      ASSERT_TRUE(designPicture(n).save(profile.filePath(QStringLiteral("%1.bmp").arg(n)), "BMP"));
    }
  }

  // Loads the game screen (keep mode unless the flow state says otherwise).
  Playdesk* load() {
    play().handlersEnabled = kFalse;
    desk = LoadPlaydesk();
    return desk;
  }

  // Loads the screen and runs it at full pace until its controls are the
  // player's; the pace then returns to real time unless asked to stay fast.
  void loadIdle(bool stayFast = false);

  template <typename Widget>
  Widget* control(const QString& name) {
    return desk ? desk->findChild<Widget*>(name) : nullptr;
  }

  QString startedIn_;
  QString previousDataDir_;
  QTemporaryDir profile;
  ScopedScriptedMessages messageBoxes;
  ScopedScriptedDialogs dialogBoxes;
  Playdesk* desk = nullptr;
};

}  // namespace tavlero::screen::test

namespace tavlero::screen::test {

// Runs the event loop until the condition holds or nothing is left to do
// for a long while (a bound on iterations, not on time).
template <typename Condition>
bool RunUntil(Condition condition, int maxIterations = 200000) {
  for (int i = 0; i < maxIterations; ++i) {
    if (condition()) return true;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  return condition();
}

}  // namespace tavlero::screen::test

namespace tavlero::screen::test {

// Nothing of the screen runs: the controls are the player's.
inline bool DeskIdle(Playdesk& desk) {
  const DeskTimers& t = desk.timers;
  return play().spinStage == 0 && desk.v.keyPreview && !t.waitimer.isActive() && !t.Prizemeter.isActive() &&
         !t.gamespinwait.isActive() && !t.jackpot.isActive() && !t.timoneyback.isActive();
}

}  // namespace tavlero::screen::test

namespace tavlero::screen::test {

inline void DeskFixture::loadIdle(bool stayFast) {
  load();
  ASSERT_EQ(play().handlersEnabled, kTrue);
  GameTimer::setPace(0);
  ASSERT_TRUE(RunUntil([&] { return DeskIdle(*desk); }));
  if (!stayFast) GameTimer::setPace(1.0);
}

}  // namespace tavlero::screen::test

namespace tavlero::screen::test {

// The screens the layout tests run on, each in the normal and the
// big-picture layout.
inline auto ScreenSizesAndLayouts() {
  return ::testing::Combine(
      ::testing::Values(QSize(800, 600), QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)), ::testing::Bool());
}

inline std::string ScreenSizeName(const ::testing::TestParamInfo<std::tuple<QSize, bool>>& info) {
  const QSize size = std::get<0>(info.param);
  return std::to_string(size.width()) + "x" + std::to_string(size.height()) +
         (std::get<1>(info.param) ? "_big" : "_normal");
}

}  // namespace tavlero::screen::test
