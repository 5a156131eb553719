// The game screen loading the profile that ships with the program, the way
// start-up does: from the current directory, reading Slotdata.kvx.
#include "DeskFixture.h"

#include "platform/ProgramPaths.h"
#include "support/ScopedEnvironment.h"

#include <QDirIterator>
#include <QFile>

namespace tavlero::screen::test {
namespace {

// The source tree's copy of the shipped data (tests/data lies two levels below the tree).
const QString kShipped = QDir::cleanPath(QStringLiteral(TAVLERO_TEST_DATA_DIR "/../../data/share"));

// Puts the shipped Default profile in place of the fixture's own before anything is loaded, so
// load() meets the real data files. The data and configuration directories lead into a temporary
// home, which keeps the player's own files out of the test.
class DeskProfileLoad : public DeskFixture {
 protected:
  void SetUp() override {
    DeskFixture::SetUp();
    ASSERT_TRUE(home.isValid());
    environment.set("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    environment.set("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    environment.set("TAVLERO_SHARE_DIR", kShipped.toUtf8());
    QDirIterator files(kShipped + QStringLiteral("/Default"), QDir::Files);
    while (files.hasNext()) {
      const QString from = files.next();
      // QFile::copy() refuses to overwrite, so a file of the same name has to go first.
      QFile::remove(profile.filePath(files.fileName()));
      ASSERT_TRUE(QFile::copy(from, profile.filePath(files.fileName())));
      // The copy takes over the permissions of its source. From a read-only source tree the game
      // would get a profile it cannot write.
      QFile::setPermissions(profile.filePath(files.fileName()), QFile::ReadOwner | QFile::WriteOwner);
    }
    game().gameSettings[slot::screenFlowState] = 0;
  }
  // Declared before environment and therefore destroyed after it, so the directory outlasts the
  // object that holds the variables naming it.
  QTemporaryDir home;
  tavlero::test::ScopedEnvironment environment;
};

TEST_F(DeskProfileLoad, ShippedProfileStandsWithoutAnyQuestion) {
  if (!QFile::exists(kShipped + QStringLiteral("/Default/Slotdata.kvx"))) GTEST_SKIP() << "no shipped profile";
  load();
  ASSERT_EQ(play().handlersEnabled, kTrue);
  EXPECT_TRUE(dialogBoxes.openRequests.empty());
  // Turns each unexpected box into a failure that carries its text, which a mere count would not
  // show.
  for (const auto& box : messageBoxes.shown) ADD_FAILURE() << box.text.toStdString();
  EXPECT_EQ(storeState().dataDirPrefix, profile.path() + QLatin1Char('/'));
  EXPECT_GE(game().pictureCount, 3);
  EXPECT_EQ(desk->v.cash, game().gameSettings[slot::savedCash]);
  GameTimer::setPace(0);
  ASSERT_TRUE(RunUntil([&] { return play().spinStage == 0 && desk->v.keyPreview; }));
  QDir().mkpath(QCoreApplication::applicationDirPath() + QStringLiteral("/../artifacts/screen"));
  desk->grab().save(QCoreApplication::applicationDirPath() +
                    QStringLiteral("/../artifacts/screen/playdesk-shipped-1024x768.png"));
}

}  // namespace
}  // namespace tavlero::screen::test
