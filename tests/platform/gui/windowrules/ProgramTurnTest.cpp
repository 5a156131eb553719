// The program never takes the keys from another program the player uses: a
// window over the panel that closes while another program is active brings
// the panel to the front only when the player's own click closed it.
#include "platform/gui/windowrules/WindowKeeper.h"

#include "PanelWithDialogs.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace tavlero::gui {
namespace {

using tavlero::test::anotherProgramTakesTheKeys;
using tavlero::test::runPastTheHandOn;

enum class Close { ByItsButton, ByACloseRequest, ByTheProgram };

struct Closing {
  const char* name;
  Close how;
  bool panelTakesTheKeys;
};

class ClosingWhileAnotherProgramIsActive : public PanelWithDialogs, public ::testing::WithParamInterface<Closing> {};

TEST_P(ClosingWhileAnotherProgramIsActive, BringsThePanelForwardOnlyForThePlayersClick) {
  // As Picture Properties closes: the panel it stood over is brought to the front.
  QDialog& dialog = standOver(panel, "dialog");
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  ok->setGeometry(10, 10, 80, 30);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(&dialog, &QDialog::finished, &panel, [this] { BringToFront(panel); });
  tavlero::test::activateAsAClickDoes(dialog);
  ASSERT_EQ(QApplication::activeWindow(), &dialog);
  ASSERT_TRUE(ProgramHasTheTurn());

  anotherProgramTakesTheKeys();
  ASSERT_EQ(QGuiApplication::focusWindow(), nullptr);
  ASSERT_FALSE(ProgramHasTheTurn());

  switch (GetParam().how) {
    case Close::ByItsButton: QTest::mouseClick(ok, Qt::LeftButton); break;
    case Close::ByACloseRequest: dialog.close(); break;
    case Close::ByTheProgram: dialog.done(QDialog::Accepted); break;
  }
  runPastTheHandOn();
  ASSERT_FALSE(dialog.isVisible());
  if (GetParam().panelTakesTheKeys) {
    EXPECT_EQ(QApplication::activeWindow(), &panel);
  } else {
    EXPECT_EQ(QGuiApplication::focusWindow(), nullptr) << "the program took the keys from the other program";
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, ClosingWhileAnotherProgramIsActive,
                         ::testing::Values(Closing{"ByItsButton", Close::ByItsButton, true},
                                           Closing{"ByACloseRequest", Close::ByACloseRequest, false},
                                           Closing{"ByTheProgramAsATaskEnds", Close::ByTheProgram, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class ProgramTurnTest : public PanelWithDialogs {};

// The turn a press gives lasts until the activation moves.
TEST_F(ProgramTurnTest, APressGivesTheTurnUntilTheActivationMoves) {
  WatchWindows();
  auto* button = new QPushButton(QStringLiteral("button"), &panel);
  button->show();
  anotherProgramTakesTheKeys();
  ASSERT_FALSE(ProgramHasTheTurn());
  // A press the program sends itself is no player's.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(button, &press);
  EXPECT_FALSE(ProgramHasTheTurn());
  QTest::mousePress(button, Qt::LeftButton);
  EXPECT_TRUE(ProgramHasTheTurn());
  QTest::mouseRelease(button, Qt::LeftButton);
  anotherProgramTakesTheKeys();
  EXPECT_FALSE(ProgramHasTheTurn());
}

// A window that answers its own activation (the quote editor brings the
// bitmap finder in front of it) has the turn there, however the activation
// came: a task bar or Alt+Tab while another program was active.
TEST_F(ProgramTurnTest, IsTheProgramsInsideTheActivationOfOneOfItsWindows) {
  class AskingWindow : public QWidget {
   public:
    std::vector<bool> askedOnActivation;

   protected:
    void changeEvent(QEvent* event) override {
      if (event->type() == QEvent::ActivationChange && isActiveWindow())
        askedOnActivation.push_back(ProgramHasTheTurn());
      QWidget::changeEvent(event);
    }
  };
  WatchWindows();
  AskingWindow window;
  window.show();
  tavlero::test::turnEventLoop();
  anotherProgramTakesTheKeys();
  ASSERT_FALSE(ProgramHasTheTurn());
  window.askedOnActivation.clear();

  tavlero::test::activateAsAClickDoes(window);
  ASSERT_EQ(QApplication::activeWindow(), &window);
  EXPECT_EQ(window.askedOnActivation, std::vector<bool>{true});
}

}  // namespace
}  // namespace tavlero::gui
