// The box that says the game could not make itself the game files' default
// program, as the screen shows it: the line it asks the user to copy stands
// whole on one line of the box, whatever the length of the list's path
// before it.

#include "platform/DesktopAssociation.h"
#include "platform/MessageService.h"
#include "platform/RegistryTestSupport.h"
#include "platform/gui/WidgetMessageService.h"
#include "store/GameLoadSteps.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QScopeGuard>
#include <QTimer>

#include <memory>

namespace tavlero {
namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Where the label of the box lays out the characters [from, from + length)
// of its text: the numbers of the first and the last line they fall on, or
// {-1, -1} when the text does not hold them.
std::pair<int, int> linesOf(const QLabel& label, qsizetype from, qsizetype length) {
  if (from < 0) return {-1, -1};
  // The label lays out plain text in a document of its own, with no margin,
  // at the width of its contents.
  QTextDocument document;
  document.setDefaultFont(label.font());
  document.setDocumentMargin(0);
  document.setPlainText(label.text());
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
  document.setDefaultTextOption(option);
  document.setTextWidth(label.contentsRect().width());
  document.documentLayout();  // lays the text out
  const auto lineAt = [&](qsizetype position) {
    const QTextBlock block = document.findBlock(static_cast<int>(position));
    const QTextLine line = block.layout()->lineForTextPosition(static_cast<int>(position - block.position()));
    return block.firstLineNumber() + line.lineNumber();
  };
  return {lineAt(from), lineAt(from + length - 1)};
}

TEST(GameFileNoticeBox, TheLineToCopyStandsOnOneLine) {
  int argc = 0;
  std::unique_ptr<QApplication> app;
  if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, nullptr);
  test::XdgSandbox sandbox;
  sandbox.isolateSystemFolders();
  test::RecordingProcesses processes;
  test::standInCacheTools(processes);
  test::FakeRegistryContext context;
  // Another program the system makes the default, which the user's
  // read-only list does not overrule.
  ASSERT_TRUE(writeFile(sandbox.path(QStringLiteral("system data/applications/other.desktop")),
                        "[Desktop Entry]\nType=Application\nName=Other\nExec=true %f\n"));
  ASSERT_TRUE(writeFile(sandbox.path(QStringLiteral("system config/mimeapps.list")),
                        "[Default Applications]\napplication/x-tavlero=other.desktop\n"));
  WidgetMessageService service;
  setMessageService(&service);
  const auto giveBack = qScopeGuard([] { setMessageService(nullptr); });
  test::ScopedEnvironment configHome;

  const QString line = QStringLiteral("application/x-tavlero=tavlero-kvx.desktop");
  // Paths of every length across a line of the box move the line to copy
  // along the lines of the text around it.
  for (int extra = 0; extra < 48; extra += 3) {
    const QString config = sandbox.path(QStringLiteral("config") + QString(extra, u'x'));
    SCOPED_TRACE(config.toStdString());
    ASSERT_TRUE(writeFile(config + QStringLiteral("/mimeapps.list"), "[Default Applications]\n"));
    ASSERT_TRUE(QFile::setPermissions(config + QStringLiteral("/mimeapps.list"), QFile::ReadOwner));
    configHome.set("XDG_CONFIG_HOME", QFile::encodeName(config));

    QString shown;
    std::pair<int, int> lines{-2, -2};
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        shown = label->text();
        lines = linesOf(*label, shown.indexOf(line), line.size());
      }
      box->accept();
    });
    RegisterGameFiles();
    ASSERT_TRUE(shown.contains(QStringLiteral("could not make itself the program"))) << shown.toStdString();
    EXPECT_GE(lines.first, 0) << shown.toStdString();
    EXPECT_EQ(lines.first, lines.second) << "the line to copy is broken in the box:\n" << shown.toStdString();
  }
}

}  // namespace
}  // namespace tavlero
