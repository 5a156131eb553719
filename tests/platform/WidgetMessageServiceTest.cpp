// Message boxes on screen: a message naming a file shows the name as it is,
// never read as markup.
#include "platform/gui/WidgetMessageService.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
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
  int boxesOnScreen = 0;
  // Were a box shown, this closes it, so the test fails instead of hanging.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ++boxesOnScreen;
      box->reject();
    }
  });
  closer.start(10);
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
  EXPECT_EQ(boxesOnScreen, 0);
}

}  // namespace
}  // namespace tavlero
