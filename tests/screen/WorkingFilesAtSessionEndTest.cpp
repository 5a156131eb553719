// The desktop session ends (a logout sends SIGTERM) while the quote editor
// works on the machine's quote pictures, or while the Open dialog of another
// profile stands (taken as cancelled, it loads the machine played again,
// which writes its quote picture): the program ends leaving the machine's
// folder as a Quit would, with none of the working pictures q0.bmp .. q8.bmp
// that this run wrote, and a picture of that name that the user keeps there
// untouched.
#include "PlayerAtTheScreen.h"

#include "app/ProgramEnd.h"
#include "app/SessionEnd.h"
#include "platform/gui/WidgetDialogService.h"

#include <QFileDialog>
#include <csignal>

namespace tavlero::screen::test {
namespace {

QStringList workingPictures(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral("q?.bmp")}, QDir::Files, QDir::Name);
}

enum class Standing { QuoteEditor, OpenDialogOfAnotherProfile };

struct SessionEndOver {
  const char* name;
  Standing standing;
};

class WorkingFilesAtSessionEndTest : public WindowsEndToEnd, public ::testing::WithParamInterface<SessionEndOver> {
 protected:
  void TearDown() override {
    setDialogService(&fileDialogs);
    WindowsEndToEnd::TearDown();
  }

  // The quote editor, opened from General Options as the player opens it;
  // its rows' pictures are written once it has loaded.
  void openQuoteEditor(Playdesk& desk, const QString& profile) {
    reach(Screen::Options, desk);
    options::Genopts* options = options::Genopts::instance();
    ASSERT_NE(options, nullptr);
    auto* configure = options->findChild<QPushButton*>(QStringLiteral("cmdgenopts_5"));
    ASSERT_NE(configure, nullptr);
    configure->click();
    settle();
    ASSERT_NE(quotes::quotebrsForm(), nullptr);
    waitUntil([&] { return workingPictures(profile).size() > 1; });
    ASSERT_GT(workingPictures(profile).size(), 1) << "the editor wrote its pictures";
  }

  WidgetDialogService onScreenDialogs;
};

TEST_P(WorkingFilesAtSessionEndTest, TheProgramEndsWithNoWorkingPictureItWrote) {
  const QString profile = QDir::currentPath();
  Playdesk& desk = start();
  // The machine, past its first run, shows its quotes in order; it is played
  // until a quote with a picture shows.
  game().gameSettings[slot::baseDataFlag] = 0;
  game().gameSettings[slot::randomQuoteOrder] = 0;
  for (int spins = 0; spins < 50 && workingPictures(profile).isEmpty(); ++spins) spin(desk);
  ASSERT_EQ(workingPictures(profile), QStringList{QStringLiteral("q0.bmp")}) << "the quote shown has its picture";

  SessionEnd sessionEnd(port);
  QString usersOwn;
  QTimer endOnceTheDialogStands;
  if (GetParam().standing == Standing::QuoteEditor) {
    openQuoteEditor(desk, profile);
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
  } else {
    // A picture of the user's that only has the name of a working one.
    usersOwn = profile + QStringLiteral("/q5.bmp");
    ASSERT_TRUE(QFile::copy(profile + QStringLiteral("/1.bmp"), usersOwn));
    // The quote shown is the next: the machine loaded again shows it again.
    game().gameSettings[slot::lastQuoteIndex] -= 1;
    setDialogService(&onScreenDialogs);
    makeActive(desk);
    QObject::connect(&endOnceTheDialogStands, &QTimer::timeout, [&] {
      if (!qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) return;
      endOnceTheDialogStands.stop();
      std::raise(SIGTERM);
    });
    endOnceTheDialogStands.start(5);
    postKey(desk, Qt::Key_D);
  }
  // A guard, never reached when all is well; it goes with the loop.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(3); });
  guard.start(60000);
  EXPECT_EQ(QApplication::exec(), 0);
  FinishProgram();

  const QStringList left = workingPictures(profile);
  if (usersOwn.isEmpty()) {
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
  } else {
    EXPECT_EQ(left, QStringList{QStringLiteral("q5.bmp")}) << "the user's own picture stays, nothing else";
  }
  expectGameFileWhole();
}

INSTANTIATE_TEST_SUITE_P(Windows, WorkingFilesAtSessionEndTest,
                         ::testing::Values(SessionEndOver{"QuoteEditor", Standing::QuoteEditor},
                                           SessionEndOver{"OpenDialogOfAnotherProfile",
                                                          Standing::OpenDialogOfAnotherProfile}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavlero::screen::test
