// The input gate: what reaches a window while a command lets the event loop
// run on its way, and what reaches a window that was put away.
#include "platform/gui/InputGate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace tavlero::gui {
namespace {

// A window that counts the keys, clicks and shortcuts it is given.
class Counting : public QWidget {
 public:
  // The parent and flags go straight to QWidget, so a test can also build a Qt::Dialog window that
  // counts in the same way.
  explicit Counting(QWidget* parent = nullptr, Qt::WindowFlags flags = {}) : QWidget(parent, flags) {
    shortcut = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // The shortcut adds to the same counter as keys and clicks, so one number shows whatever got
    // through, by whichever of the three ways.
    QObject::connect(shortcut, &QShortcut::activated, this, [this] { ++inputs; });
  }
  int inputs = 0;
  QShortcut* shortcut = nullptr;

 protected:
  // The base class is not called, since it would ignore the key; the event stays accepted and
  // travels no further up to a parent.
  void keyPressEvent(QKeyEvent*) override { ++inputs; }
  void mousePressEvent(QMouseEvent*) override { ++inputs; }
  // Counted apart from input, then passed to the base class, which accepts the close so that the
  // window really hides.
  void closeEvent(QCloseEvent* event) override {
    ++closes;
    QWidget::closeEvent(event);
  }

 public:
  int closes = 0;
};

// sendEvent delivers at once and without regard to focus, so the count can be checked on the next
// line with no event loop running.
void key(QWidget& window) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&window, &press);
}

void click(QWidget& window) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&window, &press);
}

// The receiver is the QShortcut object, not a widget, so this tries the gate on an event whose
// window has to be found another way. The event carries the shortcut's own key sequence and is not
// ambiguous, so an event let through emits activated.
void shortcutOf(Counting& window) {
  QShortcutEvent event(window.shortcut->key(), false);
  QApplication::sendEvent(window.shortcut, &event);
}

// Gives each test a gate and one shown window. The gate is made before the window shows and
// outlives it, so it is there for the window's whole life.
class InputGateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Qt allows one application object per process, so one that already exists is used and left
    // alone. One made here ends with the fixture.
    if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, nullptr);
    gate.emplace();
    shown.emplace();
    shown->show();
  }
  void TearDown() override {
    shown.reset();
    gate.reset();
  }

  // QApplication keeps a reference to this count, so it is declared before app and is destroyed
  // after it.
  int argc = 0;
  std::unique_ptr<QApplication> app;
  // Optional so that a test can take the gate away early; the reset in TearDown then does nothing.
  std::optional<InputGate> gate;
  std::optional<Counting> shown;
  Counting& window() { return *shown; }
};

// One key, one click and one shortcut make 3. The same three during the hold leave it at 3, and
// one key afterwards makes 4. Had the held input been queued and replayed, the count would end
// higher.
TEST_F(InputGateTest, AStandingWindowTakesInputUntilAHoldBegins) {
  key(window());
  click(window());
  shortcutOf(window());
  EXPECT_EQ(window().inputs, 3);
  {
    const InputHold hold;
    EXPECT_TRUE(InputHold::held());
    key(window());
    click(window());
    shortcutOf(window());
    EXPECT_EQ(window().inputs, 3) << "held input is dropped";
  }
  EXPECT_FALSE(InputHold::held());
  key(window());
  EXPECT_EQ(window().inputs, 4);
}

// The key after the inner hold ends is the telling one: if that end released input outright, the
// count would be 1 instead of 0 once both holds are over.
TEST_F(InputGateTest, HoldsNestAndTheOuterStillHoldsWhenTheInnerEnds) {
  {
    const InputHold outer;
    {
      const InputHold inner;
      key(window());
    }
    EXPECT_TRUE(InputHold::held());
    key(window());
  }
  EXPECT_EQ(window().inputs, 0);
  key(window());
  EXPECT_EQ(window().inputs, 1);
}

// Neither window is visible when its key arrives, so visibility alone cannot decide. Having been
// shown and then hidden is what shuts a window, and showing it again opens it.
TEST_F(InputGateTest, AWindowPutAwayTakesNoInputButOneNotYetShownDoes) {
  Counting notShown;
  key(notShown);
  EXPECT_EQ(notShown.inputs, 1) << "a window driven before it shows (as tests do) is not put away";
  window().hide();
  key(window());
  click(window());
  EXPECT_EQ(window().inputs, 0);
  window().show();
  key(window());
  EXPECT_EQ(window().inputs, 1);
}

TEST_F(InputGateTest, AQuestionAskedDuringTheHoldIsAnswered) {
  Counting before(nullptr, Qt::Dialog);
  before.setWindowModality(Qt::ApplicationModal);
  before.show();
  {
    const InputHold hold;
    key(before);
    EXPECT_EQ(before.inputs, 0) << "a dialog that stood before the hold waits too";
    Counting question(nullptr, Qt::Dialog);
    question.setWindowModality(Qt::ApplicationModal);
    question.show();
    // The newer modal dialog must be the active one, although the older one still stands;
    // otherwise the inputs below would try the wrong case.
    ASSERT_EQ(QApplication::activeModalWidget(), &question);
    key(question);
    click(question);
    EXPECT_EQ(question.inputs, 2);
    key(window());
    EXPECT_EQ(window().inputs, 0);
  }
}

TEST_F(InputGateTest, AMenuOpenedDuringTheHoldTakesClicks) {
  QMenu menu;
  menu.addAction(QStringLiteral("entry"));
  // The hold begins before the menu pops up, so the menu counts as opened during it. The same key
  // event is then let through for the menu and dropped for the window behind it.
  const InputHold hold;
  menu.popup(QPoint(10, 10));
  ASSERT_EQ(QApplication::activePopupWidget(), &menu);
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  EXPECT_FALSE(InputDropped(&menu, down));
  EXPECT_TRUE(InputDropped(&window(), down));
  menu.close();
}

// A folder path typed where the folder's neighbours are suggested: the
// suggestions open and close as the letters come.
struct SuggestedPath {
  // The window owns the line edit and the line edit owns the completer, so both outlive this
  // struct, which merely points to them.
  explicit SuggestedPath(QWidget& window)
      : edit(new QLineEdit(QStringLiteral("Pakete/"), &window)),
        completer(new QCompleter(QStringList{QStringLiteral("Pakete/Pictures"), QStringLiteral("Pakete/Programme"),
                                             QStringLiteral("Pakete/Proben")},
                                 edit)) {
    edit->setCompleter(completer);
  }

  // Types `letters` as a fast typist's queued keys arrive: each reaches the
  // suggestions popup just after it closed. Counts the letters typed while
  // suggestions were open.
  int typeAfterThePopupCloses(const QString& letters) {
    int suggested = 0;
    for (const QChar letter : letters) {
      // For "Profile" the text after the slash is "", "P", "Pr", "Pro", "Prof" and so on as each
      // letter comes. "Pro" still matches Programme and Proben, while "Prof" matches nothing and
      // opens no popup, so 4 of the 7 letters count.
      completer->setCompletionPrefix(edit->text());
      completer->complete();
      if (completer->popup()->isVisible()) ++suggested;
      completer->popup()->hide();
      // Qt's key codes for these letters equal their capitals' character codes, hence toUpper; the
      // text keeps the letter as typed, and that is what the edit inserts.
      QKeyEvent press(QEvent::KeyPress, letter.toUpper().unicode(), Qt::NoModifier, QString(letter));
      // Sent to the popup and not to the edit: the completer passes on keys its popup receives. A
      // key dropped at the hidden popup would therefore be missing from the edit's text.
      QApplication::sendEvent(completer->popup(), &press);
    }
    return suggested;
  }

  QLineEdit* edit;
  QCompleter* completer;
};

TEST_F(InputGateTest, EveryLetterTypedPastClosingSuggestionsArrives) {
  SuggestedPath path(window());
  EXPECT_EQ(path.typeAfterThePopupCloses(QStringLiteral("Profile")), 4) << "suggested for \"\", \"P\", \"Pr\", \"Pro\"";
  EXPECT_EQ(path.edit->text().toStdString(), "Pakete/Profile");
}

// The same in a dialog a command asks, where input is held for all but it.
TEST_F(InputGateTest, EveryLetterTypedPastClosingSuggestionsArrivesInADialogAsked) {
  QDialog dialog;
  SuggestedPath path(dialog);
  int suggested = 0;
  // A zero timer fires once the dialog's own event loop runs, so the typing happens while the
  // dialog is being asked. accept() then ends that loop; without it the call below would not
  // return.
  QTimer::singleShot(0, &dialog, [&] {
    suggested = path.typeAfterThePopupCloses(QStringLiteral("Profile"));
    dialog.accept();
  });
  ASSERT_EQ(ExecHoldingInput(dialog), QDialog::Accepted);
  EXPECT_EQ(suggested, 4);
  EXPECT_EQ(path.edit->text().toStdString(), "Pakete/Profile");
}

// The toolkit's popups are never put away: what reaches one after it closed
// goes where the window it serves takes input, and nowhere once that window
// was put away.
TEST_F(InputGateTest, AClosedPopupTakesTheInputOfTheWindowItServes) {
  // Each entry opens one kind of popup and returns a widget in it. What it creates belongs to the
  // owner window, so the popup stays valid after the function returns.
  const std::function<QWidget*(QWidget&)> popups[] = {
      [](QWidget& owner) {
        SuggestedPath path(owner);
        path.completer->complete();
        return static_cast<QWidget*>(path.completer->popup());
      },
      [](QWidget& owner) {
        auto* combo = new QComboBox(&owner);
        combo->addItems({QStringLiteral("one"), QStringLiteral("two")});
        combo->showPopup();
        return static_cast<QWidget*>(combo->view());
      },
      [](QWidget& owner) {
        auto* menu = new QMenu(&owner);
        menu->addAction(QStringLiteral("entry"));
        menu->popup(QPoint(10, 10));
        return static_cast<QWidget*>(menu);
      },
  };
  const QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  for (const auto& open : popups) {
    Counting owner;
    owner.show();
    QWidget* popup = open(owner);
    SCOPED_TRACE(popup->metaObject()->className());
    ASSERT_TRUE(popup->isVisible());
    // A combo box's view is a child inside its popup window, so the window is hidden rather than
    // the widget itself. For a menu the two are the same.
    popup->window()->hide();
    EXPECT_FALSE(InputDropped(popup, press));
    {
      const InputHold hold;
      EXPECT_TRUE(InputDropped(popup, press)) << "held as its window's input is";
    }
    owner.hide();
    EXPECT_TRUE(InputDropped(popup, press)) << "its window was put away";
  }
}

// A hold drops the user's input, not the close event that close() sends: the handler runs once and
// the window hides.
TEST_F(InputGateTest, TheProgramClosesItsOwnWindowsDuringAHold) {
  const InputHold hold;
  EXPECT_TRUE(window().close());
  EXPECT_EQ(window().closes, 1);
  EXPECT_FALSE(window().isVisible());
}

TEST_F(InputGateTest, OtherEventsPassDuringAHold) {
  int fired = 0;
  QTimer::singleShot(0, [&] { ++fired; });
  // The zero timer fires inside this call, and the hold it takes is over when it returns.
  ProcessEventsHoldingInput();
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(InputHold::held());
  QEvent paint(QEvent::UpdateRequest);
  const InputHold hold;
  EXPECT_FALSE(InputDropped(&window(), paint));
}

// A hold by itself stops nothing; it takes a living gate to act on it, so the key arrives.
TEST_F(InputGateTest, WithoutTheGateNothingIsDropped) {
  gate.reset();
  const InputHold hold;
  key(window());
  EXPECT_EQ(window().inputs, 1);
}

}  // namespace
}  // namespace tavlero::gui
