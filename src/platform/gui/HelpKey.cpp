/*
 * Ties F1 to a window through a QShortcut the window owns and deletes with itself.
 */
#include "platform/gui/HelpKey.h"

#include "platform/HelpTopics.h"

#include <QShortcut>
#include <QWidget>

namespace tavlero::gui {

void addHelpKey(QWidget& window, std::function<int()> topic) {
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &window);
  help->setObjectName(QStringLiteral("helpKey"));
  QObject::connect(help, &QShortcut::activated, &window, [topic = std::move(topic)] {
    // Runs at each press, so whatever topic captured must live as long as the window.
    if (const int context = topic(); context > 0) OpenHelpTopic(context);
  });
}

}  // namespace tavlero::gui
