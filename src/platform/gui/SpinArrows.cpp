#include "platform/gui/SpinArrows.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace tavlero::gui {

SpinArrows::SpinArrows(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // A pair of arrows keeps its own size in a layout; the value beside it takes
  // any spare width.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  for (QToolButton* arrow : {up_, down_}) {
    arrow->setAutoRepeat(true);
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(arrow);
  }
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  connect(up_, &QToolButton::clicked, this, &SpinArrows::up);
  connect(down_, &QToolButton::clicked, this, &SpinArrows::down);
}

}  // namespace tavlero::gui
