// The on-screen prompt: a long prompt (the save directory's, naming a folder
// twice) stays within the screen with its buttons in reach, and shows a path
// exactly as typed.
#include "app/AppTestSupport.h"
#include "pictures/TextPrompt.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

namespace tavlero::pictures {
namespace {

QString longPrompt() {
  const QString folder = QStringLiteral("/home/someone/.local/share/tavlero/A & <b>Very</b> Long Machine Name/");
  return QStringLiteral("Please type in the name of New Directory under: ") + folder +
         QStringLiteral(" & click OK, or click Cancel to choose: ") + folder;
}

TEST(TextPrompt, LongPromptFitsTheScreenWithItsButtons) {
  test::guiApplication();
  const std::unique_ptr<QInputDialog> dialog =
      promptDialog(nullptr, QStringLiteral("New Directory Name"), longPrompt(), QStringLiteral("Newdir"));
  dialog->show();
  QCoreApplication::processEvents();

  const QRect screen = dialog->screen()->availableGeometry();
  EXPECT_LE(dialog->frameGeometry().width(), screen.width());
  EXPECT_LE(dialog->frameGeometry().height(), screen.height());
  const QList<QPushButton*> buttons = dialog->findChild<QDialogButtonBox*>()->findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 2);
  for (const QPushButton* button : buttons) {
    const QRect inDialog(button->mapTo(dialog.get(), QPoint(0, 0)), button->size());
    EXPECT_TRUE(dialog->rect().contains(inDialog)) << button->text().toStdString();
  }
  EXPECT_EQ(dialog->textValue(), QStringLiteral("Newdir"));
}

TEST(TextPrompt, PathShowsAsTyped) {
  test::guiApplication();
  const std::unique_ptr<QInputDialog> dialog =
      promptDialog(nullptr, QStringLiteral("New Directory Name"), longPrompt(), QString());
  dialog->show();
  QCoreApplication::processEvents();
  QLabel* label = dialog->findChild<QLabel*>();
  ASSERT_NE(label, nullptr);

  // What the user reads is what a plain label without a mnemonic shows.
  QLabel typed;
  typed.setTextFormat(Qt::PlainText);
  typed.setWordWrap(true);
  typed.setFont(label->font());
  typed.setPalette(label->palette());
  typed.setAlignment(label->alignment());
  typed.setText(longPrompt());
  typed.resize(label->size());
  const auto pixels = [](QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); };
  EXPECT_EQ(pixels(*label), pixels(typed));
}

}  // namespace
}  // namespace tavlero::pictures
