#pragma once
// The program's watches (of the turn, the activations, the window manager,
// the desktop's showing) are objects the application owns, one of a name,
// made the first time they are needed.

#include <QCoreApplication>
#include <QObject>

namespace tavlero::gui {

// The application's watch named `name`; nullptr before it is made, or with no
// application.
template <typename Watch>
Watch* ApplicationWatch(const char* name) {
  QCoreApplication* application = QCoreApplication::instance();
  return application ? application->findChild<Watch*>(QLatin1String(name), Qt::FindDirectChildrenOnly) : nullptr;
}

}  // namespace tavlero::gui
