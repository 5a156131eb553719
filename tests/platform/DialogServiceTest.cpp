#include "platform/DialogService.h"
#include "platform/gui/WidgetDialogService.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tavlero
