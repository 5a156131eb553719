#include "platform/DialogService.h"
#include "platform/gui/WidgetDialogService.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace tavlero {
namespace {

TEST(DialogService, ScriptedAnswersComeInOrderAndCancelWhenEmpty) {
  ScopedScriptedDialogs scripted;
  scripted.files.push_back(QStringLiteral("/p/Slotdata.kvx"));
  scripted.files.push_back(std::nullopt);
  OpenFileRequest request;
  request.initialDirectory = QStringLiteral("/start");
  EXPECT_EQ(dialogs().openFile(request), QStringLiteral("/p/Slotdata.kvx"));
  EXPECT_EQ(dialogs().openFile(request), std::nullopt);
  EXPECT_EQ(dialogs().openFile(request), std::nullopt);
  ASSERT_EQ(scripted.openRequests.size(), 3u);
  EXPECT_EQ(scripted.openRequests[0].initialDirectory, QStringLiteral("/start"));
  scripted.colours.push_back(0x0000FF);
  EXPECT_EQ(dialogs().chooseColour(0), 0x0000FF);
  EXPECT_EQ(dialogs().chooseColour(0), std::nullopt);
}

TEST(DialogService, RemovingTheScriptReturnsToTheDefault) {
  ScriptedDialogs* inner = nullptr;
  {
    ScopedScriptedDialogs scripted;
    inner = &scripted;
    EXPECT_EQ(&dialogs(), inner);
  }
  EXPECT_NE(&dialogs(), inner);
}

TEST(DialogFilters, WindowsFilterBecomesQtNameFilters) {
  const QStringList filters =
      qtNameFilters(QStringLiteral("Tavlero (Slotdata.kvx)|Slotdata.kvx|All Files (*.*)|*.*"));
  EXPECT_EQ(filters, (QStringList{QStringLiteral("Tavlero (Slotdata.kvx)"),
                                  QStringLiteral("All Files (*)")}));
  EXPECT_EQ(qtNameFilters(QStringLiteral("Pictures|*.bmp;*.jpg")),
            QStringList{QStringLiteral("Pictures (*.bmp *.jpg)")});
  EXPECT_TRUE(qtNameFilters(QString()).isEmpty());
}

// Unattended (a script's check of an installed copy) no dialog waits: each
// is taken as cancelled.
TEST(WidgetDialogService, UnattendedEveryDialogIsCancelledWithoutShowing) {
  int argc = 0;
  std::unique_ptr<QApplication> app;
  if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, nullptr);
  int dialogsOnScreen = 0;
  // Were a dialog shown, this closes it, so the test fails instead of hanging.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      ++dialogsOnScreen;
      dialog->reject();
    }
  });
  closer.start(10);
  WidgetDialogService service;
  service.setUnattended(true);
  OpenFileRequest request;
  request.filter = QStringLiteral("Tavlero (Slotdata.kvx)|Slotdata.kvx|All Files (*.*)|*.*");
  EXPECT_EQ(service.openFile(request), std::nullopt);
  EXPECT_EQ(service.saveFile(request), std::nullopt);
  EXPECT_EQ(service.chooseFolder(QStringLiteral("Folder"), QString()), std::nullopt);
  EXPECT_EQ(service.chooseColour(0x00FF00), std::nullopt);
  EXPECT_EQ(service.chooseFont(FontChoice{QStringLiteral("Arial"), 10.0, false, false}), std::nullopt);
  EXPECT_EQ(dialogsOnScreen, 0);
}

}  // namespace
}  // namespace tavlero
