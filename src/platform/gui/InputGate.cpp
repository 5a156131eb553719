#include "platform/gui/InputGate.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

namespace tavlero::gui {
namespace {

InputHold*& innermostHold() {
  static InputHold* hold = nullptr;
  return hold;
}

bool isInput(const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
      return true;
    default:
      return false;
  }
}

// The window a key or click goes to: a widget's own, or that of the widget
// a shortcut or action belongs to. Nothing for the toolkit's window objects,
// which hand the event on to a widget, where it is looked at.
QWidget* windowOf(QObject* receiver, const QEvent& event) {
  if (receiver->isWidgetType()) return static_cast<QWidget*>(receiver)->window();
  if (event.type() != QEvent::Shortcut) return nullptr;
  for (QObject* owner = receiver->parent(); owner; owner = owner->parent())
    if (owner->isWidgetType()) return static_cast<QWidget*>(owner)->window();
  return nullptr;
}

// Hidden by the program (not merely never shown yet, as a window a test drives).
bool putAway(const QWidget& window) {
  return window.isHidden() && window.testAttribute(Qt::WA_WState_ExplicitShowHide);
}

bool widgetsRun() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

InputGate::InputGate() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

InputGate::~InputGate() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

bool InputGate::eventFilter(QObject* receiver, QEvent* event) {
  if (!InputDropped(receiver, *event)) return false;
  // An ignored close request leaves the window standing.
  event->ignore();
  return true;
}

InputHold::InputHold() : outer_(innermostHold()) {
  if (widgetsRun()) {
    modalBefore_ = QApplication::activeModalWidget();
    popupBefore_ = QApplication::activePopupWidget();
  }
  innermostHold() = this;
}

InputHold::~InputHold() { innermostHold() = outer_; }

bool InputHold::held() { return innermostHold() != nullptr; }

bool InputDropped(QObject* receiver, const QEvent& event) {
  const bool closeRequest = event.type() == QEvent::Close && event.spontaneous();
  if (!receiver || (!closeRequest && !isInput(event))) return false;
  QWidget* window = windowOf(receiver, event);
  if (!window && event.type() != QEvent::Shortcut) return false;
  if (window && !closeRequest && putAway(*window)) return true;
  const InputHold* hold = innermostHold();
  if (!hold) return false;
  // A question the command asks, or a menu it opens, is answered as usual.
  if (window && widgetsRun()) {
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* popup = QApplication::activePopupWidget();
    if (window == popup && popup != hold->popupBefore_) return false;
    if (window == modal && modal != hold->modalBefore_) return false;
  }
  return true;
}

void ProcessEventsHoldingInput(int maxMilliseconds) {
  const InputHold hold;
  if (maxMilliseconds > 0)
    QCoreApplication::processEvents(QEventLoop::AllEvents, maxMilliseconds);
  else
    QCoreApplication::processEvents();
}

int ExecHoldingInput(QDialog& dialog) {
  const InputHold hold;
  return dialog.exec();
}

}  // namespace tavlero::gui
