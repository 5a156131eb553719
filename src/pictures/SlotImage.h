#pragma once
// One picture slot of the reel-picture window: it shows the slot's
// thumbnail, takes a drop from the crop viewer and reports a click.

#include <QLabel>

namespace tavlero::pictures {

class SlotImage : public QLabel {
  Q_OBJECT
 public:
  SlotImage(int index, QWidget* parent);
  int index() const { return index_; }

 signals:
  void dropped(int index);
  void clicked(int index);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int index_;
};

}  // namespace tavlero::pictures
