#pragma once
// The designer's panel, shown offscreen, with the dialogs a test stands over
// it (Picture Properties, a question asked there), each tied over the window
// it opened from as the program ties it.

#include "platform/gui/windowrules/WindowKeeper.h"
#include "support/WidgetApplication.h"
#include "support/WindowActivation.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tavlero::gui {

class PanelWithDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    WatchWindows();
    panel.setObjectName(QStringLiteral("panel"));
    panel.show();
    test::turnEventLoop();
  }

  // A dialog tied over `under`, shown.
  QDialog& standOver(QWidget& under, const char* name, Qt::WindowModality modality = Qt::NonModal) {
    auto& window = *owned.emplace_back(std::make_unique<QDialog>());
    window.setObjectName(QString::fromLatin1(name));
    window.setWindowModality(modality);
    StandOver(window, &under);
    window.show();
    test::turnEventLoop();
    return window;
  }

  // The application comes before the first window.
  QApplication& app = test::widgetApplication();
  QWidget panel;
  std::vector<std::unique_ptr<QDialog>> owned;
};

}  // namespace tavlero::gui
