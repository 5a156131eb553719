#include "platform/gui/windowrules/WindowSystem.h"

#include "platform/gui/windowrules/WindowTies.h"
#include "platform/gui/windowrules/X11Listener.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace tavlero::gui {
namespace {

// The toolkit waits a tenth of a second for the window manager to name the
// next active window before it lets the activation of a closed window go;
// a close is told once that wait is over, so that what the toolkit does then
// cannot undo what the program does.
constexpr int kAfterTheToolkitsWaitMs = 250;

bool playersPress(const QEvent& event) {
  if (!event.spontaneous()) return false;
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
      return true;
    default:
      return false;
  }
}

bool managedWindow(const QObject& object) {
  if (!object.isWidgetType()) return false;
  const auto& widget = static_cast<const QWidget&>(object);
  const Qt::WindowType type = widget.windowType();
  return widget.isWindow() && type != Qt::Popup && type != Qt::ToolTip;
}

QWidget* windowOf(quint64 id) {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->internalWinId() == id) return window;
  return nullptr;
}

}  // namespace

WindowSystem::WindowSystem(WindowSystemListener& listener, QObject& owner) : QObject(&owner), listener_(listener) {
  auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  application->installEventFilter(this);
  connect(application, &QGuiApplication::focusWindowChanged, this, &WindowSystem::focusMoved);
  x11_ = X11Listener::Make(*this, {[this](bool shown) { listener_.showing(shown); },
                                   [this](bool programs) {
                                     listener_.activeWindowIs(programs ? WindowSystemListener::Active::Programs
                                                                       : WindowSystemListener::Active::AnotherPrograms);
                                   },
                                   [this](quint64 id) {
                                     if (QWidget* window = windowOf(id)) listener_.stateChanging(*window);
                                   },
                                   [this](quint64 id) {
                                     if (QWidget* window = windowOf(id)) listener_.activated(*window);
                                   }});
  if (x11_ && x11_->desktopShown()) listener_.showing(true);
}

void WindowSystem::afterTheWindowManager(QObject& context, std::function<void()> then) {
  if (x11_) return x11_->afterTheWindowManager(context, std::move(then));
  QTimer::singleShot(0, &context, std::move(then));
}

bool WindowSystem::eventFilter(QObject* receiver, QEvent* event) {
  if (playersPress(*event)) listener_.playersInput();
  // The toolkit names its window active before it tells the widgets: inside
  // their activation the program has the turn. On X11 the X server's word
  // came first.
  if (event->type() == QEvent::FocusIn && event->spontaneous() && receiver->isWindowType() && !x11_)
    if (WindowWidget(static_cast<QWindow*>(receiver))) listener_.activeWindowIs(WindowSystemListener::Active::Programs);
  // Only the window system's word: the program's own changes are its deeds.
  if (event->type() == QEvent::WindowStateChange && event->spontaneous() && managedWindow(*receiver)) {
    auto& window = static_cast<QWidget&>(*receiver);
    const bool was = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
    if (window.isMinimized() && !was) {
      // Off X11 the toolkit's word is the window system's, in its order.
      if (!x11_) listener_.stateChanging(window);
      listener_.minimised(window);
    }
    if (!window.isMinimized() && was) listener_.backInSight(window);
  }
  return false;
}

void WindowSystem::focusMoved(QWindow* window) {
  QWidget* widget = WindowWidget(window);
  // The window system's word moves the turn to the program (the filter
  // above, or the X server); the toolkit says when no window of the program
  // is active any more.
  if (!widget) listener_.activeWindowIs(WindowSystemListener::Active::NoneOfThePrograms);
  if (!widget || !managedWindow(*widget)) return;
  listener_.activated(*widget);
  // A window standing over another that closes while active (a menu or a
  // list hands the keys back to its window itself).
  if (window->transientParent())
    connect(window, &QWindow::visibleChanged, this, &WindowSystem::shownOrHidden, Qt::UniqueConnection);
}

void WindowSystem::shownOrHidden(bool shown) {
  auto* closed = qobject_cast<QWindow*>(sender());
  if (shown || !closed || QGuiApplication::focusWindow() != closed) return;
  QTimer::singleShot(kAfterTheToolkitsWaitMs, this, [this, under = QPointer<QWindow>(closed->transientParent())] {
    // A window of the program that has taken the activation meanwhile keeps it.
    const QWindow* active = QGuiApplication::focusWindow();
    if (active && active->isVisible()) return;
    if (QWidget* below = WindowWidget(under)) listener_.closedWhileActive(*below);
  });
}

}  // namespace tavlero::gui
