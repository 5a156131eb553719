#include "platform/gui/CommandTurn.h"

#include <QCoreApplication>
#include <QList>
#include <QWidget>

namespace tavlero::gui {
namespace {

// A window for every keep that stands (a window kept twice is here twice).
QList<const QWidget*>& keptWindows() {
  static QList<const QWidget*> windows;
  return windows;
}

QList<QPointer<QWidget>>& putOffDeletions() {
  static QList<QPointer<QWidget>> windows;
  return windows;
}

}  // namespace

WindowKeep::WindowKeep(QWidget* window) : kept_(window ? window->window() : nullptr), window_(kept_ ? window->window() : nullptr) {
  if (kept_) keptWindows().append(kept_);
}

WindowKeep::~WindowKeep() {
  if (!kept_) return;
  keptWindows().removeOne(kept_);
  if (!window_ || WindowInUse(window_)) return;
  if (putOffDeletions().removeAll(window_) == 0) return;
  // A second deleteLater is dropped while the window has other events
  // waiting (its first was taken): a window on its way out needs none of them.
  QCoreApplication::removePostedEvents(window_);
  window_->deleteLater();
}

bool CommandMayStart(const QWidget* window) {
  const InputHold* hold = InputHold::innermost();
  // The command on its way runs this one itself.
  if (hold && hold->isCommand()) return true;
  // A window put away (unloaded) starts nothing: a button's click that comes
  // late, after its window was left, is not the next screen's command.
  if (window && PutAway(*window->window())) return false;
  if (!hold) return true;
  // A loop runs under a command or a screen change: only the dialog it opened acts.
  return window && hold->openedSince(window->window());
}

bool WindowInUse(const QWidget* window) { return window && keptWindows().contains(window); }

CommandTurn::CommandTurn(QWidget* window) {
  if (!CommandMayStart(window)) return;
  keep_.emplace(window);
  hold_.emplace();
}

CommandTurn::~CommandTurn() {
  hold_.reset();
  keep_.reset();
}

bool DeletionPutOff(QObject* object) {
  if (!object || !object->isWidgetType()) return false;
  auto* window = static_cast<QWidget*>(object);
  if (!window->isWindow() || !WindowInUse(window)) return false;
  QList<QPointer<QWidget>>& windows = putOffDeletions();
  windows.removeIf([](const QPointer<QWidget>& gone) { return gone.isNull(); });
  if (!windows.contains(window)) windows.append(window);
  return true;
}

}  // namespace tavlero::gui
