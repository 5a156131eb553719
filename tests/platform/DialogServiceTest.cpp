#include "platform/DialogService.h"
#include "platform/gui/WidgetDialogService.h"
#include "support/DialogCloser.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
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
  test::DialogCloser onScreen;
  WidgetDialogService service;
  service.setUnattended(true);
  OpenFileRequest request;
  request.filter = QStringLiteral("Tavlero (Slotdata.kvx)|Slotdata.kvx|All Files (*.*)|*.*");
  EXPECT_EQ(service.openFile(request), std::nullopt);
  EXPECT_EQ(service.saveFile(request), std::nullopt);
  EXPECT_EQ(service.chooseFolder(QStringLiteral("Folder"), QString()), std::nullopt);
  EXPECT_EQ(service.chooseColour(0x00FF00), std::nullopt);
  EXPECT_EQ(service.chooseFont(FontChoice{QStringLiteral("Arial"), 10.0, false, false}), std::nullopt);
  EXPECT_EQ(onScreen.closed, 0);
}

// The Open dialog the game shows (another profile, pictures, sounds, the Hall
// of Fame, quotes) only opens: the player's Delete on a file, with any
// question answered Yes, deletes nothing; the New Folder button does nothing
// and the file's context menu has Rename, Delete and New Folder off. The
// folder and its file are as they were.
TEST(WidgetDialogService, TheOpenDialogRenamesDeletesAndMakesNothing) {
  int argc = 0;
  std::unique_ptr<QApplication> app;
  if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, nullptr);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The toolkit's file dialog keeps its state in the user's settings: here a
  // scratch folder, never the desktop session's.
  QTemporaryDir settings;
  ASSERT_TRUE(settings.isValid());
  const QString userSettings = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  const auto giveBackSettings = qScopeGuard(
      [&] { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userSettings); });
  const QString game = folder.filePath(QStringLiteral("Slotdata.kvx"));
  {
    QFile file(game);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("a game");
  }

  struct Seen {
    bool dialog = false;
    bool menu = false;
    QStringList menuEntriesOn;
    int questions = 0;
  } seen;
  const QStringList changes{QStringLiteral("qt_rename_action"), QStringLiteral("qt_delete_action"),
                            QStringLiteral("qt_new_folder_action")};
  // The player: selects the file, presses Delete (answering any question
  // Yes), clicks New Folder, opens the file's context menu and reads it, then
  // cancels the dialog.
  QTimer player;
  QObject::connect(&player, &QTimer::timeout, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      seen.menu = true;
      for (const QAction* entry : menu->actions())
        if (changes.contains(entry->objectName()) && entry->isVisible() && entry->isEnabled())
          seen.menuEntriesOn << entry->objectName();
      menu->close();
      return;
    }
    if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ++seen.questions;
      question->button(QMessageBox::Yes) ? question->button(QMessageBox::Yes)->click() : question->accept();
      return;
    }
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    if (seen.menu) return dialog->reject();
    if (seen.dialog) return;
    seen.dialog = true;
    dialog->selectFile(game);
    // Each step on its own turn of the event loop, so that a question it
    // asks is answered by the next tick.
    for (QShortcut* key : dialog->findChildren<QShortcut*>())
      if (key->key() == QKeySequence(QKeySequence::Delete))
        QMetaObject::invokeMethod(key, "activated", Qt::QueuedConnection);
    if (auto* newFolder = dialog->findChild<QToolButton*>(QStringLiteral("newFolderButton")))
      QMetaObject::invokeMethod(newFolder, &QToolButton::click, Qt::QueuedConnection);
    if (auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"))) {
      QTimer::singleShot(0, list, [list, game] {
        // A right click on the game file.
        const auto* files = qobject_cast<QFileSystemModel*>(list->model());
        const QPoint at = files ? list->visualRect(files->index(game)).center() : QPoint(1, 1);
        QCoreApplication::postEvent(list->viewport(), new QContextMenuEvent(QContextMenuEvent::Mouse, at,
                                                                            list->viewport()->mapToGlobal(at)));
      });
    }
  });
  player.start(10);

  WidgetDialogService service;
  OpenFileRequest request;
  request.title = QStringLiteral("Open");
  request.initialDirectory = folder.path();
  request.filter = QStringLiteral("Tavlero (Slotdata.kvx)|Slotdata.kvx|All Files (*.*)|*.*");
  EXPECT_EQ(service.openFile(request), std::nullopt);
  player.stop();

  ASSERT_TRUE(seen.dialog) << "no dialog was shown";
  EXPECT_TRUE(seen.menu) << "no context menu was shown";
  EXPECT_EQ(seen.menuEntriesOn.join(' ').toStdString(), "");
  EXPECT_EQ(seen.questions, 0) << "the dialog asked to delete";
  EXPECT_TRUE(QFile::exists(game)) << "the file was deleted";
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QStringLiteral("Slotdata.kvx")});
}

}  // namespace
}  // namespace tavlero
