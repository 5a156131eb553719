#pragma once
// Closes every box or dialog that comes up while the object lives, and counts
// them: a test that expects none fails instead of hanging on one.

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace tavlero::test {

class DialogCloser {
 public:
  DialogCloser() {
    QObject::connect(&look_, &QTimer::timeout, [this] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        ++closed;
        dialog->reject();
      }
    });
    look_.start(10);
  }

  int closed = 0;

 private:
  QTimer look_;
};

}  // namespace tavlero::test
