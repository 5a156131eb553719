#include "platform/gui/WidgetMessageService.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tavlero"));
  tavlero::WidgetMessageService messageService;
  tavlero::setMessageService(&messageService);

  // Until the game screen stands, show which profile would be played.
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Tavlero"));
  auto* label = new QLabel(QStringLiteral("Profile: %1").arg(QDir::currentPath()), &window);
  label->setAlignment(Qt::AlignCenter);
  window.setCentralWidget(label);
  window.resize(800, 600);
  window.show();
  const int result = QApplication::exec();
  tavlero::setMessageService(nullptr);
  return result;
}
