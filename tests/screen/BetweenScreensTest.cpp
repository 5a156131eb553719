// Between two screens no screen of the game stands: the Open dialog of
// another profile, a refusal of the folder chosen, a question of the next
// screen's load or a failed save stand alone. Each is shown here for real on
// the program's own event loop and answered by a key, as the player answers
// it; closing it never ends the game. The program ends only by its own call,
// where the player ends it, once.
#include "PlayerAtTheScreen.h"

#include "platform/DatabaseTestFiles.h"
#include "platform/gui/WidgetDialogService.h"
#include "platform/gui/WidgetMessageService.h"
#include "screen/DeskLoader.h"
#include "support/FolderListing.h"

#include <QScopeGuard>

namespace tavlero::screen::test {
namespace {

const QString kCancelled = QStringLiteral("Request to open Slotdata.kvx cancelled!");
const QString kRespecify = QStringLiteral("Please respecify Slotdata.kvx!");
const QString kFontQuestion = QStringLiteral("Problem with Fonts; load game defaults?");
const QString kDiskFull =
    QStringLiteral("The game could not be saved because the disk is full. Slotdata.kvx keeps the game as it was last "
                   "saved.");

class BetweenScreens : public WindowsEndToEnd {
 protected:
  void SetUp() override {
    WindowsEndToEnd::SetUp();
    if (IsSkipped()) return;
    ends.emplace();
    player.emplace();
  }

  void TearDown() override {
    player.reset();
    ends.reset();
    setDialogService(&fileDialogs);
    WindowsEndToEnd::TearDown();
  }

  // From here on the boxes and dialogs are the real ones.
  void showRealDialogs() {
    setMessageService(&onScreenBoxes);
    setDialogService(&onScreenDialogs);
  }

  // A second profile: a copy of the one played.
  QString copyOfProfile(const QString& name) {
    const QString folder = home.filePath(name);
    const QString profile = storeState().dataDirPrefix;
    EXPECT_TRUE(QDir().mkpath(folder));
    for (const QString& file : QDir(profile).entryList(QDir::Files))
      EXPECT_TRUE(QFile::copy(profile + file, folder + QLatin1Char('/') + file)) << file.toStdString();
    return QDir(folder).canonicalPath();
  }

  static bool gameScreenPlays() {
    Playdesk* desk = playdeskForm();
    return desk && desk->isVisible() && DeskIdle(*desk) && !splashForm();
  }

  int runAsProgram(const std::function<void()>& command, const std::function<bool()>& settled) {
    return test::runAsProgram(*player, command, settled);
  }

  WidgetMessageService onScreenBoxes;
  WidgetDialogService onScreenDialogs;
  std::optional<EndRequests> ends;
  std::optional<Player> player;
};

// D, and what the player chooses in its Open dialog.
enum class Choice { AnotherProfile, FolderThatCannotBeWritten, ProgramsOwnMachine, AnotherFile, Cancelled };

struct ChangeOfProfile {
  const char* name;
  Choice choice;
};

class ChangeOfProfileTest : public BetweenScreens, public ::testing::WithParamInterface<ChangeOfProfile> {};

TEST_P(ChangeOfProfileTest, ThePlayerAnswersAndPlayGoesOn) {
  const Choice choice = GetParam().choice;
  Playdesk& desk = start();
  const QString profile = QDir::current().canonicalPath();
  const QString other = copyOfProfile(QStringLiteral("other machine"));
  const QString programs = QDir(kShipped + QStringLiteral("/Default")).canonicalPath();
  QString chosen = other + QStringLiteral("/Slotdata.kvx");
  QString refusal;
  QString untouched = other;
  const auto writable = qScopeGuard(
      [&] { QFile::setPermissions(other, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
  switch (choice) {
    case Choice::AnotherProfile: untouched.clear(); break;
    case Choice::FolderThatCannotBeWritten:
      ASSERT_TRUE(QFile::setPermissions(other, QFile::ReadOwner | QFile::ExeOwner));
      refusal = ReadOnlyProfileText(other);
      break;
    case Choice::ProgramsOwnMachine:
      chosen = programs + QStringLiteral("/Slotdata.kvx");
      refusal = ProgramDataProfileText(programs);
      untouched = programs;
      break;
    case Choice::AnotherFile:
      chosen = other + QStringLiteral("/1.bmp");
      refusal = kRespecify;
      break;
    case Choice::Cancelled:
      chosen.clear();
      refusal = kCancelled;
      break;
  }
  const QString before = untouched.isEmpty() ? QString() : tavlero::test::filesAndBytesUnder(untouched);
  desk.v.cash = 4321;
  makeActive(desk);
  showRealDialogs();
  player->expect({chosen.isEmpty() ? openCancelled() : typedPath(chosen)});
  if (!refusal.isEmpty()) player->expect({boxAnswered()});

  EXPECT_EQ(runAsProgram([&] { postKey(desk, Qt::Key_D); }, [] { return gameScreenPlays(); }), kSettled);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  EXPECT_EQ(ends->count(), 0) << "nothing asked the program to end";
  EXPECT_EQ(player->unexpected.join('|').toStdString(), "");
  EXPECT_EQ(player->boxes.join('|').toStdString(), refusal.toStdString());
  EXPECT_TRUE(standsAlone(playdeskForm())) << "standing: " << namesOf(standing());
  const QString playedIn = choice == Choice::AnotherProfile ? other : profile;
  EXPECT_EQ(QDir::current().canonicalPath(), playedIn);
  EXPECT_EQ(storeState().dataDirPrefix, playedIn + QLatin1Char('/'));
  if (choice != Choice::AnotherProfile) {
    EXPECT_EQ(playdeskForm()->v.cash, 4321) << "the game goes on as it was";
  }
  if (!untouched.isEmpty()) {
    EXPECT_EQ(tavlero::test::filesAndBytesUnder(untouched).toStdString(), before.toStdString()) << "nothing changed";
  }
  expectGameFileWhole();
}

INSTANTIATE_TEST_SUITE_P(Choices, ChangeOfProfileTest,
                         ::testing::Values(ChangeOfProfile{"AnotherProfile", Choice::AnotherProfile},
                                           ChangeOfProfile{"FolderThatCannotBeWritten",
                                                           Choice::FolderThatCannotBeWritten},
                                           ChangeOfProfile{"ProgramsOwnMachine", Choice::ProgramsOwnMachine},
                                           ChangeOfProfile{"AnotherFile", Choice::AnotherFile},
                                           ChangeOfProfile{"Cancelled", Choice::Cancelled}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first start in a profile with no game file asks for one.
TEST_F(BetweenScreens, TheFirstStartsOpenDialogLeadsToTheGame) {
  const QString other = QDir(home.filePath(QStringLiteral("profile"))).canonicalPath();
  const QString empty = home.filePath(QStringLiteral("no machine here"));
  ASSERT_TRUE(QDir().mkpath(empty));
  ASSERT_TRUE(QDir::setCurrent(empty));
  showRealDialogs();
  player->expect({typedPath(other + QStringLiteral("/Slotdata.kvx"))});
  // As the program starts: before its event loop, which then runs the game.
  play().handlersEnabled = kFalse;
  ASSERT_TRUE(Main(port));
  EXPECT_EQ(runAsProgram([] {}, [] { return gameScreenPlays(); }), kSettled);

  EXPECT_EQ(ends->count(), 0);
  EXPECT_EQ(player->unexpected.join('|').toStdString(), "");
  EXPECT_TRUE(standsAlone(playdeskForm())) << "standing: " << namesOf(standing());
  EXPECT_EQ(QDir::current().canonicalPath(), other);
}

// A (the statistics page) and back; Enter (the panel); Escape with the
// statistics page as the exit screen, and its Quit Game.
TEST_F(BetweenScreens, TheGameScreensWaysOutLeadToTheirScreens) {
  Playdesk* desk = &start();
  game().gameSettings[slot::showStatsOnExit] = 1;
  showRealDialogs();
  makeActive(*desk);
  EXPECT_EQ(runAsProgram([&] { postKey(*desk, Qt::Key_A); },
                         [] { return stats::aboutForm() && stats::aboutForm()->isVisible(); }),
            kSettled);
  EXPECT_TRUE(standsAlone(stats::aboutForm())) << "standing: " << namesOf(standing());
  makeActive(*stats::aboutForm());
  EXPECT_EQ(runAsProgram([] { postKey(*stats::aboutForm(), Qt::Key_B, Qt::AltModifier); },
                         [] { return gameScreenPlays(); }),
            kSettled);
  desk = playdeskForm();
  ASSERT_NE(desk, nullptr);
  makeActive(*desk);
  EXPECT_EQ(runAsProgram([&] { postKey(*desk, Qt::Key_Return); },
                         [] { return editors::gametypeForm() && editors::gametypeForm()->isVisible() && !splashForm(); }),
            kSettled);
  EXPECT_TRUE(standsAlone(editors::gametypeForm())) << "standing: " << namesOf(standing());
  makeActive(*editors::gametypeForm());
  EXPECT_EQ(runAsProgram([] { postKey(*editors::gametypeForm(), Qt::Key_C, Qt::AltModifier); },
                         [] { return gameScreenPlays(); }),
            kSettled);
  EXPECT_EQ(ends->count(), 0);

  desk = playdeskForm();
  ASSERT_NE(desk, nullptr);
  makeActive(*desk);
  EXPECT_EQ(runAsProgram([&] { postKey(*desk, Qt::Key_Escape); },
                         [] { return stats::aboutForm() && stats::aboutForm()->isVisible(); }),
            kSettled);
  EXPECT_TRUE(standsAlone(stats::aboutForm())) << "standing: " << namesOf(standing());
  EXPECT_EQ(ends->count(), 0) << "the exit screen stands until the player quits";
  makeActive(*stats::aboutForm());
  EXPECT_EQ(runAsProgram([] { postClick(*stats::aboutForm()->cmdfrmabout(1)); },
                         [this] { return ends->count() > 0; }),
            kSettled);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ends->count(), 1) << "Quit Game ends the program, once";
  EXPECT_EQ(EndRequests::status(), EXIT_SUCCESS);
  EXPECT_EQ(player->unexpected.join('|').toStdString(), "");
  EXPECT_TRUE(standing().empty()) << "standing: " << namesOf(standing());
  expectGameFileWhole();
}

// A save that fails on the game screen's way out (to the panel, out of the
// game, to another profile) is told once, and the program ends by its own
// call with a failure; the file keeps the game as it was.
struct FailedSaveWayOut {
  const char* name;
  int key;
};

class FailedSaveOnTheWayOut : public BetweenScreens, public ::testing::WithParamInterface<FailedSaveWayOut> {};

TEST_P(FailedSaveOnTheWayOut, IsToldOnceAndEndsTheGameWithAFailure) {
  Playdesk& desk = start();
  const QString file = QDir::current().filePath(QStringLiteral("Slotdata.kvx"));
  const QByteArray before = tavlero::test::fileBytes(file);
  makeActive(desk);
  showRealDialogs();
  player->expect({boxAnswered()});
  {
    const tavlero::test::FileSizeLimit nearlyFull(1000);
    EXPECT_EQ(runAsProgram([&] { postKey(desk, GetParam().key); }, [this] { return ends->count() > 0; }), kSettled);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(player->boxes.join('|').toStdString(), kDiskFull.toStdString()) << "told once";
  EXPECT_EQ(player->unexpected.join('|').toStdString(), "");
  EXPECT_EQ(ends->count(), 1);
  EXPECT_EQ(EndRequests::status(), EXIT_FAILURE);
  EXPECT_TRUE(standing().empty()) << "standing: " << namesOf(standing());
  EXPECT_EQ(tavlero::test::fileBytes(file), before);
}

INSTANTIATE_TEST_SUITE_P(Keys, FailedSaveOnTheWayOut,
                         ::testing::Values(FailedSaveWayOut{"ToThePanel", Qt::Key_Return},
                                           FailedSaveWayOut{"OutOfTheGame", Qt::Key_Escape},
                                           FailedSaveWayOut{"ToAnotherProfile", Qt::Key_D}),
                         [](const auto& info) { return std::string(info.param.name); });

// The panel's way back to the game screen: the game screen's load asks about
// its fonts while the panel is put away. Answered OK, the game plays with the
// default fonts; cancelled, the panel stands again and says the game cannot
// be shown.
struct FontQuestion {
  const char* name;
  int key;
  bool gamePlays;
};

class FontQuestionTest : public BetweenScreens, public ::testing::WithParamInterface<FontQuestion> {};

TEST_P(FontQuestionTest, TheLoadsQuestionIsAnsweredAndAScreenStands) {
  const FontQuestion& question = GetParam();
  Playdesk& desk = start();
  reach(Screen::PanelWithReturnCurrent, desk);
  editors::GameTypePanel* panel = editors::gametypeForm();
  ASSERT_NE(panel, nullptr);
  game().gameStrings[slot::fontNames + 1].clear();
  makeActive(*panel);
  showRealDialogs();
  player->expect({boxAnswered(question.key)});
  if (!question.gamePlays) player->expect({boxAnswered()});
  const auto settled = [&] {
    return question.gamePlays ? gameScreenPlays()
                              : editors::gametypeForm() && editors::gametypeForm()->isVisible() && !splashForm();
  };
  EXPECT_EQ(runAsProgram([&] { postKey(*panel, Qt::Key_Q, Qt::AltModifier); }, settled), kSettled);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  EXPECT_EQ(ends->count(), 0);
  EXPECT_EQ(player->unexpected.join('|').toStdString(), "");
  ASSERT_FALSE(player->boxes.isEmpty());
  EXPECT_EQ(player->boxes.front(), kFontQuestion);
  QWidget* stands = question.gamePlays ? static_cast<QWidget*>(playdeskForm()) : editors::gametypeForm();
  EXPECT_TRUE(standsAlone(stands)) << "standing: " << namesOf(standing());
  expectGameFileWhole();
}

INSTANTIATE_TEST_SUITE_P(Answers, FontQuestionTest,
                         ::testing::Values(FontQuestion{"Ok", Qt::Key_Return, true},
                                           FontQuestion{"Cancel", Qt::Key_Escape, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The designer's windows hand over to each other: the panel is put away for
// the reel windows, which load it again; the options and the picture
// properties give the panel back.
struct HandOver {
  const char* name;
  Screen from;
  char letter;  // the Alt+letter pressed there
  Screen to;
};

class HandOverTest : public BetweenScreens, public ::testing::WithParamInterface<HandOver> {};

TEST_P(HandOverTest, TheNextScreenStandsAndTheGameGoesOn) {
  const HandOver& handOver = GetParam();
  Playdesk& desk = start();
  showRealDialogs();
  reach(handOver.from, desk);
  QWidget* from = frontWindowOf(handOver.from);
  ASSERT_NE(from, nullptr) << nameOf(handOver.from) << " did not open";
  makeActive(*from);
  // The windows of the screen left that the next one does not keep (the
  // panel stands beneath the options).
  std::vector<QPointer<QWidget>> left;
  const std::vector<QWidget*> kept = windowsOf(handOver.to);
  for (QWidget* window : windowsOf(handOver.from))
    if (std::find(kept.begin(), kept.end(), window) == kept.end()) left.emplace_back(window);
  const auto arrived = [&] {
    const std::vector<QWidget*> windows = windowsOf(handOver.to);
    return std::all_of(windows.begin(), windows.end(), [](QWidget* w) { return w && w->isVisible(); }) &&
           std::none_of(left.begin(), left.end(), [](const QPointer<QWidget>& w) { return w && w->isVisible(); }) &&
           !splashForm() && (handOver.to != Screen::Game || gameScreenPlays());
  };
  const int key = Qt::Key_A + (handOver.letter - 'A');
  EXPECT_EQ(runAsProgram([&] { postKey(*from, key, Qt::AltModifier); }, arrived), kSettled);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  EXPECT_EQ(ends->count(), 0);
  EXPECT_EQ(player->unexpected.join('|').toStdString(), "");
  std::vector<QWidget*> expected = windowsOf(handOver.to);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(namesOf(standing()), namesOf(expected));
  expectGameFileWhole();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, HandOverTest,
    ::testing::Values(HandOver{"PanelToReelPictures", Screen::Panel, 'N', Screen::ReelPictures},
                      HandOver{"ReelPicturesBackToThePanel", Screen::ReelPictures, 'Q', Screen::Panel},
                      HandOver{"PanelToReelConfiguration", Screen::Panel, 'E', Screen::ReelConfiguration},
                      HandOver{"ReelConfigurationBackToThePanel", Screen::ReelConfiguration, 'C', Screen::Panel},
                      HandOver{"OptionsBackToThePanel", Screen::Options, 'A', Screen::Panel},
                      HandOver{"PicturePropertiesBackToThePanel", Screen::PictureProperties, 'A', Screen::Panel},
                      HandOver{"StatisticsBackToTheGame", Screen::Statistics, 'B', Screen::Game}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavlero::screen::test
