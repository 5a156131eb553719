// The desktop session ends (a logout sends SIGTERM) while a question stands
// over one of the game's windows. The question is answered as its Cancel or
// No would answer it, never as a yes it was not given; the window under it
// is not deleted while the question and the command that asked it are on
// their way; the game is saved and the program ends cleanly. In the designer
// its edits are dropped, and one line on the standard error says so.
#include "ScreenRoutes.h"

#include "app/SessionEnd.h"
#include "platform/gui/CommandTurn.h"
#include "platform/gui/WidgetMessageService.h"
#include "screen/PlaydeskPort.h"
#include "support/CapturedStandardError.h"

#include <QTimer>
#include <csignal>
#include <optional>

namespace tavlero::screen::test {
namespace {

struct Question {
  Screen over;
  MessageButtons buttons;
  MessageAnswer answer;
};

std::string nameOf(const ::testing::TestParamInfo<Question>& info) {
  static const char* const screens[] = {"Game",       "Panel",   "PanelWithReturnCurrent", "Statistics",
                                        "HallOfFame", "Options", "PictureProperties",      "ReelConfiguration",
                                        "ReelPictures"};
  return std::string(screens[static_cast<int>(info.param.over)]) +
         (info.param.buttons == MessageButtons::OkCancel ? "OkCancel" : "YesNo");
}

class QuestionAtSessionEndTest : public WindowsEndToEnd, public ::testing::WithParamInterface<Question> {};

TEST_P(QuestionAtSessionEndTest, TheQuestionIsAnsweredNoAndTheGameEndsSaved) {
  const Question& question = GetParam();
  Playdesk& desk = start();
  // The player has used the keys: leaving the game unloads the information window too.
  desk.v.keyboardUsedLast = kTrue;
  reach(question.over, desk);
  QWidget* over = frontWindowOf(question.over);
  ASSERT_NE(over, nullptr) << "the window did not open";
  makeActive(*over);
  const QString windowName = over->objectName();

  WidgetMessageService onScreen;
  setMessageService(&onScreen);
  SessionEnd sessionEnd(port);
  std::optional<MessageAnswer> answer;
  QString windowAfterwards;
  QTimer::singleShot(0, over, [&] {
    gui::RunCommand(over, [&] {
      // The session ends while the question stands.
      QTimer::singleShot(0, [] { std::raise(SIGTERM); });
      answer = messages().show(QStringLiteral("Go on?"), question.buttons, MessageIcon::Question);
      // The command goes on after its question, its window still there.
      windowAfterwards = over->objectName();
    });
  });
  // A guard, never reached when all is well; it goes with the loop.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(3); });
  guard.start(60000);
  QString written;
  {
    const tavlero::test::CapturedStandardError said;
    EXPECT_EQ(QApplication::exec(), 0);
    written = said.text();
  }
  setMessageService(&boxes);
  const bool inDesigner = question.over != Screen::Game && question.over != Screen::Statistics &&
                          question.over != Screen::HallOfFame;
  EXPECT_EQ(written.count(QString::fromLatin1(kDesignerEditsDropped)), inDesigner ? 1 : 0) << written.toStdString();

  ASSERT_TRUE(answer.has_value()) << "the question was not asked";
  EXPECT_EQ(*answer, question.answer);
  EXPECT_EQ(windowAfterwards, windowName) << "the command went on after its question";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(playdeskForm(), nullptr) << "the game screen was left";
  expectGameFileWhole();
}

std::vector<Question> questions() {
  std::vector<Question> all;
  for (Screen over : {Screen::Game, Screen::Panel, Screen::Statistics, Screen::HallOfFame, Screen::Options,
                      Screen::PictureProperties, Screen::ReelConfiguration, Screen::ReelPictures}) {
    all.push_back({over, MessageButtons::OkCancel, MessageAnswer::Cancel});
    all.push_back({over, MessageButtons::YesNo, MessageAnswer::No});
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(Windows, QuestionAtSessionEndTest, ::testing::ValuesIn(questions()), nameOf);

}  // namespace
}  // namespace tavlero::screen::test
