// Keys, clicks, shortcuts and menu entries given while the game changes
// screens, as a quick player gives them: the second is already queued when
// the first starts its command (a button's Alt+letter clicks it a moment
// later, from a timer). Whatever the pair, the second command never runs
// inside the first, one screen stands at the end, and the game file is whole.
// A key held down acts once: its repeats, which come after the screen has
// changed, are not presses of the next screen.
#include "PlayerAtTheScreen.h"

#include <QAction>
#include <QMenu>
#include <optional>

namespace tavlero::screen::test {
namespace {

// One input as the player gives it.
struct Input {
  enum Kind { Nothing, Key, PanelClick, AltLetter, MenuEntry, Held };
  Kind kind = Nothing;
  int key = 0;             // a key; the letter of an Alt+letter
  int panelCommand = -1;   // the panel's command button clicked
  const char* entry = "";  // the game screen's pop-up menu entry
};

constexpr Input key(int k) { return {Input::Key, k}; }
constexpr Input click(int command) { return {Input::PanelClick, 0, command}; }
constexpr Input alt(char letter) { return {Input::AltLetter, Qt::Key_A + (letter - 'A')}; }
constexpr Input menu(const char* entry) { return {Input::MenuEntry, 0, -1, entry}; }
// Pressed, and held past the keyboard's repeat delay: its repeats come once
// its press has been acted on.
constexpr Input held(int k) { return {Input::Held, k}; }
constexpr Input kNothing{};

constexpr int kEnter = Qt::Key_Return;
constexpr int kEscape = Qt::Key_Escape;

struct Pair {
  std::string name;
  Screen from;
  Input first;
  Input second;
  Screen standsAtEnd;
  // Where the pair may end instead, when a moment decides (see the panel's pairs).
  std::optional<Screen> orElse = std::nullopt;
};

std::ostream& operator<<(std::ostream& out, const Pair& pair) { return out << pair.name; }

void triggerMenuEntry(Playdesk& desk, const char* entry) {
  // The menu pops up, the entry is chosen and the menu closes, as a click on it does.
  desk.commands().PopUpMenu();
  Zhidden* holder = zhiddenForm();
  ASSERT_NE(holder, nullptr);
  QAction* action = holder->entry(QString::fromLatin1(entry));
  ASSERT_NE(action, nullptr) << entry;
  holder->OptionZ()->hide();
  action->trigger();
}

void give(QWidget& window, const Input& input) {
  switch (input.kind) {
    case Input::Nothing: return;
    case Input::Key: return postKey(window, input.key);
    case Input::AltLetter: return postKey(window, input.key, Qt::AltModifier);
    case Input::PanelClick: {
      editors::GameTypePanel* panel = editors::gametypeForm();
      ASSERT_NE(panel, nullptr);
      return postClick(*panel->cmdgametype[static_cast<std::size_t>(input.panelCommand)]);
    }
    case Input::MenuEntry: {
      auto* desk = qobject_cast<Playdesk*>(&window);
      ASSERT_NE(desk, nullptr);
      return triggerMenuEntry(*desk, input.entry);
    }
    case Input::Held: {
      postKey(window, input.key, Qt::NoModifier);
      settle();
      // The repeats go where the keyboard's focus is by then.
      QWidget* now = QApplication::activeWindow();
      ASSERT_NE(now, nullptr) << "no window took the keyboard after the press";
      QWidget* target = now->focusWidget() ? now->focusWidget() : now;
      for (quint64 moment = 1000; moment < 1006; ++moment) {
        // Some repeats come marked as such; others as a release and a press
        // at one moment, which the toolkit does not always mark.
        const bool marked = moment % 2 == 0;
        auto* release = new QKeyEvent(QEvent::KeyRelease, input.key, Qt::NoModifier, QString(), marked);
        auto* press = new QKeyEvent(QEvent::KeyPress, input.key, Qt::NoModifier, QString(), marked);
        release->setTimestamp(moment);
        press->setTimestamp(moment);
        QCoreApplication::postEvent(target, release);
        QCoreApplication::postEvent(target, press);
      }
      QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, input.key, Qt::NoModifier));
      return;
    }
  }
}

class ScreenChangeInputTest : public WindowsEndToEnd, public ::testing::WithParamInterface<Pair> {};

TEST_P(ScreenChangeInputTest, TheSecondInputNeverRunsInsideTheFirstCommand) {
  const Pair& pair = GetParam();
  Playdesk& desk = start();
  // The statistics page stands when the game is left, so that leaving leaves one screen too.
  game().gameSettings[slot::showStatsOnExit] = 1;
  reach(pair.from, desk);
  QWidget* from = frontWindowOf(pair.from);
  ASSERT_NE(from, nullptr) << nameOf(pair.from) << " did not open";
  makeActive(*from);
  ASSERT_EQ(QApplication::activeWindow(), from);

  give(*from, pair.first);
  give(*from, pair.second);
  settle();

  const auto loaded = [](Screen screen) {
    const std::vector<QWidget*> windows = windowsOf(screen);
    return std::none_of(windows.begin(), windows.end(), [](QWidget* w) { return w == nullptr; });
  };
  const Screen end = pair.orElse && !loaded(pair.standsAtEnd) ? *pair.orElse : pair.standsAtEnd;
  std::vector<QWidget*> expected = windowsOf(end);
  ASSERT_TRUE(std::none_of(expected.begin(), expected.end(), [](QWidget* w) { return w == nullptr; }))
      << nameOf(end) << " is not loaded; standing: " << namesOf(standing());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(namesOf(standing()), namesOf(expected)) << "only " << nameOf(end) << " should stand";
  EXPECT_EQ(splashForm(), nullptr) << "the loading banner is gone";
  expectGameFileWhole();
}

// The panel's command buttons by their Alt+letter.
struct PanelCommand {
  char letter;
  const char* name;
  Screen leadsTo;
};

constexpr PanelCommand kPanelCommands[] = {
    {'Q', "SaveAndQuit", Screen::Game},
    {'C', "Cancel", Screen::Game},
    {'G', "GeneralOptions", Screen::Options},
    {'E', "EditReelCombinations", Screen::ReelConfiguration},
    {'N', "NewReelPictures", Screen::ReelPictures},
    {'R', "Recalculate", Screen::Panel},
};

// Every pair of the panel's shortcuts, the second typed before the first's
// delayed click. The first leads where it leads alone, and the second is
// dropped on the way. A recalculation keeps the panel: the second acts after
// it as it would alone, unless it comes while the recalculation still runs,
// which greys the panel's other commands.
std::vector<Pair> panelShortcutPairs() {
  std::vector<Pair> pairs;
  for (const PanelCommand& first : kPanelCommands) {
    for (const PanelCommand& second : kPanelCommands) {
      const bool recalculates = first.leadsTo == Screen::Panel;
      pairs.push_back({std::string(first.name) + "Then" + second.name + "ByShortcut",
                       Screen::PanelWithReturnCurrent, alt(first.letter), alt(second.letter),
                       recalculates ? second.leadsTo : first.leadsTo,
                       recalculates ? std::optional<Screen>(Screen::Panel) : std::nullopt});
    }
  }
  return pairs;
}

std::vector<Pair> allPairs() {
  std::vector<Pair> pairs = {
      {"EnterTwice", Screen::Game, key(kEnter), key(kEnter), Screen::Panel},
      {"EnterThenEscape", Screen::Game, key(kEnter), key(kEscape), Screen::Panel},
      {"AboutThenEnter", Screen::Game, key(Qt::Key_A), key(kEnter), Screen::Statistics},
      {"EnterThenAbout", Screen::Game, key(kEnter), key(Qt::Key_A), Screen::Panel},
      {"ChangeDirectoryThenEnter", Screen::Game, key(Qt::Key_D), key(kEnter), Screen::Game},
      {"EscapeThenEnter", Screen::Game, key(kEscape), key(kEnter), Screen::Statistics},
      {"MenuConfigurationThenEnter", Screen::Game, menu("Configurationn"), key(kEnter), Screen::Panel},
      {"MenuQuitThenEnter", Screen::Game, menu("Quitt"), key(kEnter), Screen::Statistics},
      {"MenuAboutThenEnter", Screen::Game, menu("About"), key(kEnter), Screen::Statistics},
      {"EnterHeld", Screen::Game, held(kEnter), kNothing, Screen::Panel},
      {"CancelTwice", Screen::Panel, click(1), click(1), Screen::Game},
      {"CancelThenEscape", Screen::Panel, click(1), key(kEscape), Screen::Game},
      {"SaveAndQuitThenCancel", Screen::Panel, click(0), click(1), Screen::Game},
      {"EscapeHeldInThePanel", Screen::Panel, held(kEscape), kNothing, Screen::Game},
      {"StatisticsBackThenHallOfFame", Screen::Statistics, alt('B'), alt('H'), Screen::Game},
      {"ReelConfigurationCancelThenGenerate", Screen::ReelConfiguration, alt('C'), alt('G'), Screen::Panel},
      {"ReelPicturesQuitThenNext", Screen::ReelPictures, alt('Q'), alt('N'), Screen::Panel},
      {"OptionsAcceptThenThumbnails", Screen::Options, alt('A'), alt('T'), Screen::Panel},
      {"EscapeHeldInTheOptions", Screen::Options, held(kEscape), kNothing, Screen::Panel},
      // The panel beneath the options brings them forward instead of leaving them over the game.
      {"PanelCancelWhileTheOptionsStand", Screen::Options, click(1), click(0), Screen::Options},
      {"PicturePropertiesAcceptThenEnter", Screen::PictureProperties, alt('A'), key(kEnter), Screen::Panel},
  };
  for (Pair& pair : panelShortcutPairs()) pairs.push_back(std::move(pair));
  return pairs;
}

INSTANTIATE_TEST_SUITE_P(Pairs, ScreenChangeInputTest, ::testing::ValuesIn(allPairs()),
                         [](const ::testing::TestParamInfo<Pair>& info) { return info.param.name; });

}  // namespace
}  // namespace tavlero::screen::test
