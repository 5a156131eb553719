#include "platform/gui/KeyRepeats.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace tavlero::gui {
namespace {

// The press a held key repeats.
struct FirstPress {
  int key = 0;
  QPointer<QWidget> window;
  bool taken = false;
};

FirstPress& firstPress() {
  static FirstPress press;
  return press;
}

// The last release: a repeat the window system sends as a release and a
// press at one moment is known by it.
struct Release {
  int key = 0;
  quint64 time = 0;
};

Release& lastRelease() {
  static Release release;
  return release;
}

// Whether the key now being delivered is a repeat: a shortcut it triggers
// comes as an event of its own, after the key's shortcut-override event.
bool& keyRepeating() {
  static bool repeating = false;
  return repeating;
}

bool isPress(const QEvent& event) {
  return event.type() == QEvent::KeyPress || event.type() == QEvent::ShortcutOverride;
}

bool pressesButton(QObject* receiver, int key) {
  if (!qobject_cast<QAbstractButton*>(receiver)) return false;
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Select;
}

}  // namespace

bool IsKeyRepeat(const QKeyEvent& key) {
  if (key.isAutoRepeat()) return true;
  // The toolkit does not always see a repeat's release and press as one.
  const Release& release = lastRelease();
  return key.timestamp() != 0 && release.key == key.key() && release.time == key.timestamp();
}

bool KeyRepeatDropped(QObject* receiver, const QEvent& event) {
  if (event.type() == QEvent::Shortcut) return keyRepeating();
  // The shortcut-override event only asks whether a shortcut may take the
  // key: the shortcut itself, or the key press, is looked at when it comes.
  if (event.type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(event);
  // The toolkit's window objects hand the key on to a widget, where it is looked at.
  if (!IsKeyRepeat(key) || !receiver || !receiver->isWidgetType()) return false;
  if (key.key() == Qt::Key_Escape || pressesButton(receiver, key.key())) return true;
  const FirstPress& press = firstPress();
  return !press.taken || press.key != key.key() || press.window != static_cast<QWidget*>(receiver)->window();
}

void NoteKeyPress(QObject* receiver, const QEvent& event, bool dropped) {
  if (event.type() == QEvent::KeyRelease) {
    const auto& key = static_cast<const QKeyEvent&>(event);
    lastRelease() = {key.key(), key.timestamp()};
    if (!key.isAutoRepeat()) keyRepeating() = false;
    return;
  }
  if (!isPress(event)) return;
  const auto& key = static_cast<const QKeyEvent&>(event);
  const bool repeat = IsKeyRepeat(key);
  keyRepeating() = repeat;
  if (repeat || !receiver || !receiver->isWidgetType()) return;
  firstPress() = {key.key(), static_cast<QWidget*>(receiver)->window(), !dropped};
}

}  // namespace tavlero::gui
