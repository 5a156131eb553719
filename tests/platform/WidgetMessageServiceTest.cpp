// Message boxes on screen: a message naming a file shows the name as it is,
// never read as markup.
#include "platform/gui/WidgetMessageService.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
}  // namespace tavlero
