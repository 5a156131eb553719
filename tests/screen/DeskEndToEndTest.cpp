// The program started on a copy of the shipped default profile, as a player
// would use it: spins, quitting, starting again.
#include "EndToEndFixture.h"

#include "platform/DatabaseTestFiles.h"
#include "screen/DeskLoader.h"
#include "support/FolderListing.h"

#include <QScopeGuard>

namespace tavlero::screen::test {
namespace {

using Statistics = std::array<int, 152 - slot::statisticsBlock>;

Statistics statistics() {
  Statistics s{};
  for (int i = slot::statisticsBlock; i <= 151; ++i) s[i - slot::statisticsBlock] = game().gameSettings[i];
  return s;
}

TEST_F(DeskEndToEnd, QuittingAndStartingAgainKeepsTheGame) {
  Playdesk* desk = &start();
  const auto startStops = rulesContext().reelStops;
  const int startCash = desk->v.cash;
  int spins = 0;
  while (desk->v.cash == startCash - spins * desk->v.totalBet && spins < 200) {
    spin(*desk);
    ++spins;
  }
  ASSERT_LT(spins, 200) << "no spin won anything";
  spin(*desk);  // one more, so the cash is not a fresh win on the meter
  const int cash = desk->v.cash;
  Statistics played = statistics();
  EXPECT_GT(played[slot::paidSpinsPlayed - slot::statisticsBlock], 0);
  // The seed is renewed yearly from now on, so the next start keeps it.
  game().gameSettings[slot::reseedPeriod] = 5;
  game().gameSettings[slot::lastReseedYear] = kNow.date().year();
  // The first start showed the help quote, which draws no random number; a
  // random quote would take one from the game's source before the reels.
  game().gameSettings[slot::randomQuoteOrder] = 0;
  quit(*desk);

  desk = &start();
  EXPECT_EQ(desk->v.cash, cash);
  EXPECT_EQ(game().gameSettings[slot::savedCash], cash);
  // A start with the same seed is counted as such; every other figure is kept.
  ++played[slot::sameSeedRestarts - slot::statisticsBlock];
  EXPECT_EQ(statistics(), played);
  EXPECT_EQ(rulesContext().reelStops, startStops);  // the same seed starts the reels alike
  EXPECT_EQ(desk->ui.lblprizemeter[0]->text().toInt(), cash);
}

TEST_F(DeskEndToEnd, GameEndsAtItsLimitAndStaysEnded) {
  Playdesk* desk = &start();
  game().gameSettings[slot::gameLimit] = 3;
  for (int i = 0; i < 5 && game().gameSettings[slot::gameOver] != 1; ++i) spin(*desk);
  ASSERT_EQ(game().gameSettings[slot::gameOver], 1);
  ASSERT_FALSE(boxes.shown.empty());
  EXPECT_TRUE(boxes.shown.back().text.startsWith(QStringLiteral("Congratulations, you have successfully completed")));
  const int cash = desk->v.cash;
  EXPECT_EQ(game().gameSettings[slot::savedCash], std::min(cash, 3));
  quit(*desk);

  desk = &start();
  EXPECT_EQ(game().gameSettings[slot::gameOver], 1);
  const int paid = game().gameSettings[slot::paidSpinsPlayed];
  const int before = desk->v.cash;
  desk->commands().SpinButton();
  EXPECT_EQ(game().gameSettings[slot::paidSpinsPlayed], paid);
  EXPECT_EQ(desk->v.cash, before);
  EXPECT_EQ(desk->ui.lblmisc[4]->text(), QStringLiteral("End_of_Game"));
}

}  // namespace
}  // namespace tavlero::screen::test

namespace tavlero::screen::test {
namespace {

TEST_F(DeskEndToEnd, CancelledChangeOfDirectoryReturnsToTheProfile) {
  Playdesk* desk = &start();
  const QString profile = storeState().dataDirPrefix;
  desk->v.cash = 4321;
  desk->Changedir();  // the scripted open dialog answers Cancel
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_NE(playdeskForm(), nullptr);
  EXPECT_EQ(play().handlersEnabled, kTrue);
  EXPECT_EQ(storeState().dataDirPrefix, profile);
  EXPECT_EQ(playdeskForm()->v.cash, 4321);  // saved, then read back
  ASSERT_FALSE(boxes.shown.empty());
  EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Request to open Slotdata.kvx cancelled!"));
}

// D's change of profile to a machine in a folder that cannot be written: the
// folder is named, no retry is offered, the machine there is left as it was
// and the game goes on in its own profile. The folder is refused by its
// permission bits, which hold for the superuser too.
TEST_F(DeskEndToEnd, ChangeOfDirectoryToAFolderThatCannotBeWrittenSaysSoAndReturnsToTheProfile) {
  Playdesk* desk = &start();
  const QString profile = storeState().dataDirPrefix;
  const QString shared = home.filePath(QStringLiteral("shared machine"));
  ASSERT_TRUE(QDir().mkpath(shared));
  for (const QString& name : QDir(profile).entryList(QDir::Files))
    ASSERT_TRUE(QFile::copy(profile + name, shared + QLatin1Char('/') + name)) << name.toStdString();
  const auto writable = qScopeGuard(
      [&] { QFile::setPermissions(shared, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
  ASSERT_TRUE(QFile::setPermissions(shared, QFile::ReadOwner | QFile::ExeOwner));
  const QByteArray before = tavlero::test::fileBytes(shared + QStringLiteral("/Slotdata.kvx"));
  const QStringList files = QDir(shared).entryList(QDir::Files);
  fileDialogs.files.push_back(shared + QStringLiteral("/Slotdata.kvx"));
  desk->v.cash = 4321;
  boxes.shown.clear();

  desk->Changedir();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, ReadOnlyProfileText(QDir(shared).canonicalPath()));
  ASSERT_NE(playdeskForm(), nullptr);
  EXPECT_EQ(play().handlersEnabled, kTrue);
  EXPECT_EQ(storeState().dataDirPrefix, profile);
  EXPECT_EQ(playdeskForm()->v.cash, 4321);
  EXPECT_EQ(tavlero::test::fileBytes(shared + QStringLiteral("/Slotdata.kvx")), before);
  EXPECT_EQ(QDir(shared).entryList(QDir::Files), files);
}

// D's change of profile to the program's own machine, in data the user can
// write (an install of the user's own): it is refused with the ways to play
// it, not a byte of the data changes, and the game goes on in its own profile.
TEST_F(DeskEndToEnd, ChangeOfDirectoryToTheProgramsOwnMachineSaysSoAndReturnsToTheProfile) {
  const QString data = home.filePath(QStringLiteral("my games/share/tavlero"));
  ASSERT_TRUE(copyMissingFiles(kShipped, data));
  environment.set("TAVLERO_SHARE_DIR", data.toUtf8());
  ASSERT_TRUE(QFile::link(data, home.filePath(QStringLiteral("link to the data"))));
  const QString asShipped = tavlero::test::filesAndBytesUnder(data);
  start();
  const QString profile = storeState().dataDirPrefix;
  for (const QString& chosen : {data + QStringLiteral("/Default/Slotdata.kvx"),
                                home.filePath(QStringLiteral("link to the data/Default/Slotdata.kvx"))}) {
    SCOPED_TRACE(chosen.toStdString());
    fileDialogs.files.push_back(chosen);
    playdeskForm()->v.cash = 4321;
    boxes.shown.clear();
    playdeskForm()->Changedir();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, ProgramDataProfileText(QDir(data + QStringLiteral("/Default")).canonicalPath()));
    ASSERT_NE(playdeskForm(), nullptr);
    EXPECT_EQ(play().handlersEnabled, kTrue);
    EXPECT_EQ(storeState().dataDirPrefix, profile);
    EXPECT_EQ(playdeskForm()->v.cash, 4321);
    EXPECT_EQ(tavlero::test::filesAndBytesUnder(data).toStdString(), asShipped.toStdString());
  }
}

}  // namespace
}  // namespace tavlero::screen::test
