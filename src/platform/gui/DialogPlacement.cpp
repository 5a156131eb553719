#include "platform/gui/DialogPlacement.h"

#include "platform/gui/windowrules/WindowKeeper.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace tavlero::gui {
namespace {

bool standsAlone(const QWidget& window) {
  const Qt::WindowType type = window.windowType();
  return window.isVisible() && !window.parentWidget() && type != Qt::Popup && type != Qt::ToolTip;
}

// Between two screens no window is active, and one that stands (the loading
// banner) would otherwise cover the box.
const QWidget* standingWindow(const QDialog& dialog) {
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window != &dialog && standsAlone(*window)) return window;
  return nullptr;
}

// Keeps the dialog centred on the window it stands over until it is first
// painted. The toolkit centres a dialog on its transient parent's platform
// window, whose place is not known yet just after that window showed or
// moved (the loading banner centres itself as it shows), which put the box in
// a corner of the screen; the widget knows its place at once.
class CentredUntilShown : public QObject {
 public:
  CentredUntilShown(QDialog& dialog, const QWidget& window) : QObject(&dialog), window_(&window) {
    dialog.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint) {
      dialog->removeEventFilter(this);
      deleteLater();
    } else if ((event->type() == QEvent::Show || event->type() == QEvent::Resize) && window_) {
      centre(*dialog);
    }
    return false;
  }

 private:
  void centre(QWidget& dialog) const {
    QPoint place = window_->geometry().center() - QPoint(dialog.width() / 2, dialog.height() / 2);
    if (const QScreen* screen = window_->screen()) {
      const QRect room = screen->availableGeometry();
      place.setX(std::clamp(place.x(), room.left(), std::max(room.left(), room.right() - dialog.width())));
      place.setY(std::clamp(place.y(), room.top(), std::max(room.top(), room.bottom() - dialog.height())));
    }
    dialog.move(place);
  }

  QPointer<const QWidget> window_;
};

}  // namespace

void PlaceOverWindow(QDialog& dialog, const QWidget* window) {
  if (!window) window = QApplication::activeWindow();
  if (!window || window == &dialog) window = standingWindow(dialog);
  if (!window || !window->windowHandle()) return;
  StandOver(dialog, window);
  new CentredUntilShown(dialog, *window);
}

}  // namespace tavlero::gui
