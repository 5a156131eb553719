// Message boxes on screen: a message naming a file shows the name as it is,
// never read as markup.
#include "platform/gui/WidgetMessageService.h"

#include "platform/gui/SessionEnding.h"
#include "platform/gui/WidgetDialogService.h"
#include "support/CapturedStandardError.h"
#include "support/DialogCloser.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace tavlero {
namespace {

TEST(WidgetMessageService, FileNameWithMarkupShowsAsTyped) {
  int argc = 0;
  std::unique_ptr<QApplication> app;
  if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, nullptr);
  const QString text = QStringLiteral("Cannot read /home/someone/<b>Bold</b> & <i>Slanted</i>.bmp");

  QImage shown;
  QImage typed;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      QLabel plain;
      plain.setTextFormat(Qt::PlainText);
      plain.setFont(label->font());
      plain.setPalette(label->palette());
      plain.setAlignment(label->alignment());
      plain.setWordWrap(label->wordWrap());
      plain.setText(text);
      plain.resize(label->size());
      shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
      typed = plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    box->accept();
  });
  WidgetMessageService service;
  service.show(text, MessageButtons::Ok, MessageIcon::None);

  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown, typed);
}

// Unattended (a script's check of an installed copy), no box ever waits: a
// box that tells is taken as read, a question ends the run with a failure.
TEST(WidgetMessageService, UnattendedNoBoxWaitsAndAQuestionLeaves) {
  int argc = 0;
  std::unique_ptr<QApplication> app;
  if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, nullptr);
  test::DialogCloser onScreen;
  std::vector<int> leftWith;
  WidgetMessageService service;
  service.setUnattended([&](int status) { leftWith.push_back(status); });

  EXPECT_EQ(service.show(QStringLiteral("Couldn't find the fonts"), MessageButtons::Ok, MessageIcon::Warning),
            MessageAnswer::Ok);
  EXPECT_TRUE(leftWith.empty());
  for (MessageButtons question : {MessageButtons::OkCancel, MessageButtons::YesNo, MessageButtons::YesNoCancel,
                                  MessageButtons::RetryCancel, MessageButtons::AbortRetryIgnore}) {
    leftWith.clear();
    service.show(QStringLiteral("Repair the database?"), question, MessageIcon::Question);
    EXPECT_EQ(leftWith, std::vector<int>{kUnansweredBoxExitStatus});
  }
  EXPECT_NE(kUnansweredBoxExitStatus, 0);
  EXPECT_EQ(onScreen.closed, 0);
}

// As the desktop session ends nobody answers: no box or dialog is shown or
// waited on; a box is answered as its Cancel, its No or its only button, a
// dialog as cancelled, and its text is on the standard error. Once the end
// is called off, boxes show again.
TEST(WidgetMessageService, AsTheSessionEndsNoBoxOrDialogWaits) {
  int argc = 0;
  std::unique_ptr<QApplication> app;
  if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, nullptr);
  test::DialogCloser onScreen;
  WidgetMessageService boxes;
  WidgetDialogService dialogs;
  gui::SetSessionEnding(true);
  const QString saveFailed = QStringLiteral("The game could not be saved because the disk is full.");
  const tavlero::test::CapturedStandardError said;
  EXPECT_EQ(boxes.show(saveFailed, MessageButtons::Ok, MessageIcon::Warning), MessageAnswer::Ok);
  EXPECT_EQ(boxes.show(QStringLiteral("Retry?"), MessageButtons::RetryCancel, MessageIcon::Question),
            MessageAnswer::Cancel);
  EXPECT_EQ(boxes.show(QStringLiteral("Repair?"), MessageButtons::YesNo, MessageIcon::Question), MessageAnswer::No);
  EXPECT_EQ(dialogs.openFile(OpenFileRequest{}), std::nullopt);
  EXPECT_EQ(dialogs.chooseFolder(QStringLiteral("Folder"), QString()), std::nullopt);
  EXPECT_TRUE(said.text().contains(saveFailed)) << said.text().toStdString();
  EXPECT_EQ(onScreen.closed, 0);

  gui::SetSessionEnding(false);
  EXPECT_EQ(boxes.show(QStringLiteral("Shown again"), MessageButtons::OkCancel, MessageIcon::None),
            MessageAnswer::Cancel);
  EXPECT_EQ(onScreen.closed, 1);
}

// The program ends (the desktop session ending) while a box stands: the box
// closes unanswered, and is answered as its Cancel, its No or its only button
// would answer it, never as a yes it was not given. A button clicked is the
// answer as ever.
TEST(WidgetMessageService, ABoxTheProgramsEndClosesIsAnsweredAsItsCancelOrNo) {
  int argc = 0;
  std::unique_ptr<QApplication> app;
  if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, nullptr);
  const struct {
    MessageButtons buttons;
    MessageAnswer unanswered;
    QMessageBox::StandardButton clicked;
    MessageAnswer answered;
  } cases[] = {
      {MessageButtons::Ok, MessageAnswer::Ok, QMessageBox::Ok, MessageAnswer::Ok},
      {MessageButtons::OkCancel, MessageAnswer::Cancel, QMessageBox::Ok, MessageAnswer::Ok},
      {MessageButtons::YesNo, MessageAnswer::No, QMessageBox::Yes, MessageAnswer::Yes},
      {MessageButtons::YesNoCancel, MessageAnswer::Cancel, QMessageBox::No, MessageAnswer::No},
      {MessageButtons::RetryCancel, MessageAnswer::Cancel, QMessageBox::Retry, MessageAnswer::Retry},
      {MessageButtons::AbortRetryIgnore, MessageAnswer::Abort, QMessageBox::Ignore, MessageAnswer::Ignore},
  };
  WidgetMessageService service;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.buttons));
    for (const bool programEnds : {true, false}) {
      std::optional<MessageAnswer> answer;
      QTimer::singleShot(0, [&] {
        // Runs inside the box's own loop.
        QTimer::singleShot(0, [&] {
          auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
          if (programEnds || !box)
            QCoreApplication::exit(0);
          else
            box->button(c.clicked)->click();
        });
        answer = service.show(QStringLiteral("Load the game defaults?"), c.buttons, MessageIcon::Question);
        QCoreApplication::exit(0);
      });
      // The program's own loop, which its end ends with the box's.
      QApplication::exec();
      ASSERT_TRUE(answer.has_value());
      EXPECT_EQ(*answer, programEnds ? c.unanswered : c.answered) << (programEnds ? "program ends" : "clicked");
    }
  }
}

// A box belongs to no window: the window it stands over may be unloaded
// (and deleted) under it, and the box is answered all the same.
TEST(WidgetMessageService, TheWindowUnderABoxMayGoWhileItStands) {
  int argc = 0;
  std::unique_ptr<QApplication> app;
  if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, nullptr);
  auto* window = new QWidget;
  window->show();
  window->activateWindow();
  for (int i = 0; i < 50 && QApplication::activeWindow() != window; ++i) QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), window);
  bool boxStoodOverIt = false;
  QTimer::singleShot(0, [&] {
    const QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    delete window;
    boxStoodOverIt = !box.isNull();
    if (box) box->button(QMessageBox::Yes)->click();
  });
  WidgetMessageService service;
  EXPECT_EQ(service.show(QStringLiteral("Keep the pictures?"), MessageButtons::YesNo, MessageIcon::Question),
            MessageAnswer::Yes);
  EXPECT_TRUE(boxStoodOverIt) << "the box outlived the window under it";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace tavlero
