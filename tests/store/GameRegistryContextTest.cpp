/*
 * Checks that cRegistry takes its thumbnail count, data folder and error box from the game once
 * gameRegistryContext is installed. The game and store records outlive a single test, so the
 * fixture saves the two values that tests overwrite and puts them back.
 */
#include "store/GameRegistryContext.h"

#include "platform/CRegistry.h"
#include "platform/MessageService.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlero;

namespace {

// Installs the game's context and restores what the test changes.
class GameRegistryContextTest : public ::testing::Test {
 protected:
  GameRegistryContextTest()
      : savedCount(game().gameSettings[slot::quoteThumbnailCount]), savedPrefix(storeState().dataDirPrefix) {
    setRegistryContext(&gameRegistryContext());
  }
  ~GameRegistryContextTest() override {
    setRegistryContext(nullptr);
    game().gameSettings[slot::quoteThumbnailCount] = savedCount;
    storeState().dataDirPrefix = savedPrefix;
  }

  // Both saved values are filled in the constructor's initialiser list, before a test body can
  // change the originals.
  const int savedCount;
  const QString savedPrefix;
  QTemporaryDir profile;
  ScopedScriptedMessages boxes;
  cRegistry reg;
};

TEST_F(GameRegistryContextTest, TheThumbnailSortStopsAtTheGamesThumbnailCount) {
  game().gameSettings[slot::quoteThumbnailCount] = 2;
  // With a count of 2 only indexes 1 and 2 are sorted: "c", "b" becomes "b", "c", while "a" at
  // index 3 stays last. Index 0 is an unused place.
  std::vector<QString> names{QString(), QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")};
  reg.InsertSortStringsStart(names, true, false);
  EXPECT_EQ(names, (std::vector<QString>{QString(), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")}));
}

TEST_F(GameRegistryContextTest, TheTooltipCountsTheProfilesQuotesDatabase) {
  QFile quotes(profile.path() + QStringLiteral("/Quotes.kvx"));
  ASSERT_TRUE(quotes.open(QIODevice::WriteOnly));
  // 2560 bytes are 2.5 times 1024, which the tooltip shows as 2.5k. The file is closed before the
  // call so that its full size is on disk.
  quotes.write(QByteArray(2560, 'q'));
  quotes.close();
  storeState().dataDirPrefix = profile.path() + QLatin1Char('/');
  int pictures = 14;
  QString drive = profile.path();
  const QString text = reg.infofortt(pictures, drive);
  EXPECT_TRUE(text.startsWith(
      QStringLiteral("14 X 43k for pics, 56k for Slotdata, 2.5k to copy quotes. Free space : ")))
      << text.toStdString();
}

TEST_F(GameRegistryContextTest, AssociationErrorsUseTheStandardErrorBox) {
  EXPECT_FALSE(reg.CreateEXEAssociation(QStringLiteral("/opt/t/tavlero"), QStringLiteral("Tavlero"),
                                        QStringLiteral("Tavlero"), QStringLiteral("k*x"), QString(), false, QString(),
                                        false, QString(), false, QString(), 0));
  ASSERT_EQ(boxes.shown.size(), 1u);
  // Only the start and the end of the message are fixed here, so the description between them may
  // change.
  EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("The following Error occurred:\r\n\r\n")));
  EXPECT_TRUE(boxes.shown[0].text.endsWith(QStringLiteral("\r\nNumber: -2147194455")));
}

}  // namespace
