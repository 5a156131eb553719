// The Hall of Fame grid through the shared fit check: a played game's row
// shows every cell's text inside the cell's lines at each horizontal
// position, the date's cell included.
#include "StatsTestSupport.h"
#include "platform/DatabaseConnection.h"
#include "platform/DatabasePassword.h"
#include "platform/MessageService.h"
#include "stats/HallOfFameView.h"
#include "stats/InformationViews.h"
#include "stats/Zhidden.h"
#include "store/DatabaseAccess.h"
#include "store/GameRecords.h"
#include "store/HallOfFame.h"
#include "store/SettingSlots.h"
#include "support/LabelFit.h"

#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavlero {
namespace {

class HallOfFameFit : public ::testing::Test {
 protected:
  void SetUp() override {
    stats::test::statsApplication();
    // A window left from an earlier test is unloaded before the shared state it may use is reset.
    unloadZhidden();
    game() = GameDefinition{};
    storeState() = StoreState{};
    play().hiddenFormMode = 0;
    storeState().dataDirPrefix = profile.path() + QLatin1Char('/');
    game().gameStrings[slot::hallOfFameDirectory] = storeState().dataDirPrefix;
  }
  void TearDown() override {
    unloadZhidden();
    // The window is deleted later through an event, and no event loop runs between tests, so the
    // deletion is carried out here before the session is released.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    releaseDatabaseSession();
  }

  QTemporaryDir profile;
  // Takes over the message boxes for the whole test, so none waits for a user.
  ScopedScriptedMessages boxes;
};

TEST_F(HallOfFameFit, APlayedGamesRowShowsInsideItsCellsAtEveryPosition) {
  const QString hall = profile.filePath(QStringLiteral("Hallfame.kvx"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(TAVLERO_SHARE_DIR "/Hallfame.kvx"), hall));
  QFile(hall).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  {
    DatabaseConnection db;
    ASSERT_FALSE(db.openExclusive(hall, databasePassword()).pending());
    HallRow row;
    row.player = QStringLiteral("Ann");
    row.game = QStringLiteral("Lucky");
    row.startCash = 250;
    // The figures are chosen to be wide: nine digits of end cash, and below an SVOG of 1200 / 31,
    // which runs to fifteen significant digits.
    row.endCash = 100000000;
    row.date = QDate(2026, 12, 28);  // two-digit day and month
    row.spinTotal = 1234567;
    row.svog = 1200.0 / 31.0;
    row.vog = 95.158f;
    row.monteCarlo = 5000000;
    ASSERT_FALSE(AppendHallRow(db, row).pending());
  }
  ASSERT_TRUE(stats::OpenInformationView(stats::InformationView::HallOfFame));
  Zhidden& window = *zhiddenForm();
  HallOfFameView& view = *window.hallOfFame();
  ASSERT_EQ(view.heading(), "Hall_Of_Fame");
  for (int position = 0; position <= 7; ++position) {
    // Moving the bar makes the view fill its cells again, so each pass checks new texts and column
    // widths. The label names the position that failed.
    view.horizontalBar()->setValue(position);
    tavlero::test::ExpectLabelsFit(window, "position " + std::to_string(position));
  }
}

}  // namespace
}  // namespace tavlero
