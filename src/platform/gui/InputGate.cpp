#include "platform/gui/InputGate.h"

#include "platform/gui/CommandTurn.h"
#include "platform/gui/KeyRepeats.h"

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

// A popup of the toolkit's (name suggestions, a menu, a combo box's list)
// that has closed hands the keys still queued for it on to the widget it
// serves (suggestions to their line edit): they are that widget's window's.
QWidget* servedWindow(QWidget* window) {
  while (window->windowType() == Qt::Popup && window->isHidden()) {
    const QWidget* served = window->focusProxy() ? window->focusProxy() : window->parentWidget();
    if (!served || served->window() == window) break;
    window = served->window();
  }
  return window;
}

// The window a key or click goes to: a widget's own, or that of the widget
// a shortcut or action belongs to. Nothing for the toolkit's window objects,
// which hand the event on to a widget, where it is looked at.
QWidget* windowOf(QObject* receiver, const QEvent& event) {
  if (receiver->isWidgetType()) return servedWindow(static_cast<QWidget*>(receiver)->window());
  if (event.type() != QEvent::Shortcut) return nullptr;
  for (QObject* owner = receiver->parent(); owner; owner = owner->parent())
    if (owner->isWidgetType()) return static_cast<QWidget*>(owner)->window();
  return nullptr;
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
  if (event->type() == QEvent::DeferredDelete) return DeletionPutOff(receiver);
  const bool dropped = KeyRepeatDropped(receiver, *event) || InputDropped(receiver, *event);
  NoteKeyPress(receiver, *event, dropped);
  if (!dropped) return false;
  // An ignored close request leaves the window standing; a key or click
  // taken here goes on to no other widget.
  if (event->type() == QEvent::Close)
    event->ignore();
  else
    event->accept();
  return true;
}

InputHold::InputHold() : outer_(innermostHold()) {
  if (widgetsRun()) {
    modalBefore_ = QApplication::activeModalWidget();
    popupBefore_ = QApplication::activePopupWidget();
  }
  innermostHold() = this;
}

InputHold::InputHold(Command) : InputHold() { command_ = true; }

InputHold::~InputHold() { innermostHold() = outer_; }

bool InputHold::held() { return innermostHold() != nullptr; }

const InputHold* InputHold::innermost() { return innermostHold(); }

bool InputHold::openedSince(const QWidget* window) const {
  if (!window || !widgetsRun()) return false;
  const QWidget* modal = QApplication::activeModalWidget();
  const QWidget* popup = QApplication::activePopupWidget();
  return (window == popup && popup != popupBefore_) || (window == modal && modal != modalBefore_);
}

bool PutAway(const QWidget& window) {
  // The program opens no popups: a closed one is the toolkit's and still works.
  return window.windowType() != Qt::Popup && window.isHidden() &&
         window.testAttribute(Qt::WA_WState_ExplicitShowHide);
}

bool InputDropped(QObject* receiver, const QEvent& event) {
  const bool closeRequest = event.type() == QEvent::Close && event.spontaneous();
  if (!receiver || (!closeRequest && !isInput(event))) return false;
  QWidget* window = windowOf(receiver, event);
  if (!window && event.type() != QEvent::Shortcut) return false;
  if (window && !closeRequest && PutAway(*window)) return true;
  const InputHold* hold = innermostHold();
  if (!hold) return false;
  // A question the command asks, or a menu it opens, is answered as usual.
  return !hold->openedSince(window);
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
