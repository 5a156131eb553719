#pragma once
// The player in front of the program, as its own event loop runs: the real
// boxes and dialogs show as top-level windows, and each is answered by a key
// sent to it, as the player answers it. Every request to end the program
// that reaches the loop (the toolkit's, when a last window closes, or the
// program's own) is counted and held back, so the test can look at what
// stands afterwards.

#include "ScreenRoutes.h"

#include "app/ProgramEnd.h"

#include <QDialog>
#include <QFileInfo>
#include <QPointer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <deque>
#include <functional>

namespace tavlero::screen::test {

class EndRequests : public QObject {
 public:
  EndRequests() {
    TakeEndStatus();  // what an earlier test asked for is not this test's
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~EndRequests() override {
    QCoreApplication::instance()->removeEventFilter(this);
    TakeEndStatus();
  }
  EndRequests(const EndRequests&) = delete;
  EndRequests& operator=(const EndRequests&) = delete;

  int count() const { return count_; }
  // The status the ends asked for give the program (see ProgramEnd.h).
  static int status() { return TakeEndStatus(); }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (receiver != QCoreApplication::instance() || event->type() != QEvent::Quit) return false;
    ++count_;
    return true;
  }

 private:
  int count_ = 0;
};

// One answer of the player's, in the order the dialogs come.
struct Answer {
  enum Kind { OpenDialog, Box };
  Kind kind;
  // The Open dialog: the path typed into its file name before Enter; none:
  // Escape. A box: the key pressed in it.
  QString path;
  int key = Qt::Key_Return;
};

inline Answer typedPath(const QString& path) { return {Answer::OpenDialog, path}; }
inline Answer openCancelled() { return {Answer::OpenDialog, QString(), Qt::Key_Escape}; }
inline Answer boxAnswered(int key = Qt::Key_Return) { return {Answer::Box, QString(), key}; }

class Player : public QObject {
 public:
  Player() {
    QObject::connect(&look_, &QTimer::timeout, this, [this] { answerWhatStands(); });
    look_.start(5);
  }

  void expect(std::initializer_list<Answer> answers) { answers_.insert(answers_.end(), answers); }
  bool done() const { return answers_.empty(); }

  // The texts of the boxes answered, in order.
  QStringList boxes;
  // What came that the player did not expect (it was closed with Escape).
  QStringList unexpected;

 private:
  void answerWhatStands() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    auto* box = qobject_cast<QMessageBox*>(dialog);
    auto* open = qobject_cast<QFileDialog*>(dialog);
    const bool expected = !answers_.empty() && ((answers_.front().kind == Answer::Box && box) ||
                                                (answers_.front().kind == Answer::OpenDialog && open));
    if (!expected) {
      unexpected << (box ? box->text() : dialog->metaObject()->className());
      QTest::keyClick(dialog, Qt::Key_Escape);
      return;
    }
    const Answer answer = answers_.front();
    answers_.pop_front();
    if (box) {
      boxes << box->text();
      QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, static_cast<Qt::Key>(answer.key));
      return;
    }
    auto* name = open->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (answer.path.isEmpty() || !name) {
      QTest::keyClick(open, Qt::Key_Escape);
      return;
    }
    // A name the dialog's own filter hides is chosen under "All Files".
    if (!QDir::match(open->selectedNameFilter().section(QLatin1Char('('), 1).chopped(1), QFileInfo(answer.path).fileName()))
      open->selectNameFilter(open->nameFilters().constLast());
    name->setFocus();
    name->setText(answer.path);
    QTest::keyClick(name, Qt::Key_Return);
  }

  std::deque<Answer> answers_;
  QTimer look_;
};

constexpr int kSettled = 7;
constexpr int kNeverSettled = 3;

// Runs the program's event loop: `command` first, as the player's key or
// click starts it, until `settled` holds with every answer given and no box
// or dialog standing. kSettled then; kNeverSettled when a guard, never
// reached when all is well, ends a test that would otherwise hang.
inline int runAsProgram(const Player& player, const std::function<void()>& command,
                        const std::function<bool()>& settled) {
  QTimer::singleShot(0, QCoreApplication::instance(), command);
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (player.done() && !QApplication::activeModalWidget() && settled()) QCoreApplication::exit(kSettled);
  });
  look.start(10);
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(kNeverSettled); });
  guard.start(120000);
  return QApplication::exec();
}

// A key as the player types it in `window`, posted to what has the focus; a
// key held down repeats with `repeat` and no release.
inline void postKey(QWidget& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false) {
  QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
  const QString text = key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key - Qt::Key_A + 'a')) : QString();
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, modifiers, text, repeat));
  if (!repeat) QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

// A click of the mouse on `button`, posted.
inline void postClick(QWidget& button) {
  const QPointF centre = QRectF(button.rect()).center();
  const QPointF global = button.mapToGlobal(centre);
  QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                                                       Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                                                       Qt::NoButton, Qt::NoModifier));
}

inline bool standsAlone(const QWidget* window) {
  const std::vector<QWidget*> windows = standing();
  return window && windows.size() == 1 && windows.front() == window;
}

}  // namespace tavlero::screen::test
