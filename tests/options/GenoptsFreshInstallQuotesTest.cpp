// The quote switches and the quote import of the options window on a fresh
// installation: the default profile seeded into an empty user data directory
// from the program's data and loaded as the launcher starts it.

#include "options/GenoptsFixture.h"
#include "platform/ProcessLauncher.h"
#include "platform/ProgramPaths.h"
#include "quotes/LoadQuotesDatabase.h"
#include "quotes/QuoteLibraryFixture.h"
#include "store/DatabaseAccess.h"
#include "store/GameDatabase.h"

#include <QDir>

namespace tavlero::options::test {
namespace {

// The first load registers the file type; nothing of it runs here.
class NoProcesses : public ProcessLauncher {
 public:
  QString findProgram(const QString&) override { return {}; }
  bool run(const QString&, const QStringList&) override { return false; }
  bool startDetached(const QString&, const QStringList&) override { return false; }
};

class GenoptsFreshInstall : public GenoptsFixture {
 protected:
  void SetUp() override {
    GenoptsFixture::SetUp();
    environment.set("TAVLERO_SHARE_DIR", QByteArray(TAVLERO_SHARE_DIR));
    environment.set("XDG_CONFIG_HOME", QFile::encodeName(profile.filePath("config")));
    setProcessLauncher(&noProcesses);
    ASSERT_TRUE(QFileInfo(programDirectory() + "/Quotes.kvx").isFile());
    ASSERT_TRUE(seedDefaultProfile());
    home = defaultProfileDirectory() + QLatin1Char('/');
    storeState().dataDirPrefix = home;
    game() = GameDefinition{};
    ASSERT_TRUE(LoadGameInputs());
  }
  void TearDown() override {
    GenoptsFixture::TearDown();
    releaseDatabaseSession();
    storeState().databasePath.clear();
    setProcessLauncher(nullptr);
  }
  int quotesIn(const QString& library) {
    storeState().databasePath = library;
    int index = 0;
    EXPECT_TRUE(quotes::LoadQuotesDatabase(quotes::kCountOnlyFile, true, index, false));
    return game().gameSettings[slot::quoteCount];
  }
  QStringList shownTexts() const {
    QStringList texts;
    for (const auto& box : boxes.shown) texts << box.text;
    return texts;
  }

  NoProcesses noProcesses;
  QString home;  // the default profile, with its "/"
};

TEST_F(GenoptsFreshInstall, BothQuoteSwitchesAndTheImportWorkOnTheDefaultProfile) {
  const QString base = userDataDirectory() + QLatin1Char('/');
  openOptions();
  ASSERT_TRUE(box(6)->isChecked());
  ASSERT_TRUE(box(10)->isChecked());  // the base library, as shipped
  EXPECT_FALSE(button(35)->isEnabled());

  box(10)->click();  // "Use Base Dir." off: the profile's own library
  EXPECT_FALSE(box(10)->isChecked());
  EXPECT_EQ(game().gameStrings[slot::quotesDirectory], home);
  EXPECT_EQ(game().gameSettings[slot::quotesInBaseDir], 0);
  EXPECT_TRUE(button(35)->isEnabled());

  box(6)->click();  // "Show Quotes" off, then on with OK: the profile's library
  EXPECT_TRUE(game().gameStrings[slot::quotesDirectory].isEmpty());
  boxes.queue(MessageAnswer::Ok);
  box(6)->click();
  ASSERT_FALSE(boxes.shown.empty());
  EXPECT_EQ(boxes.shown.back().text,
            "Please click OK to use quote.kvx in current directory or Cancel to Use Base Dir.");
  EXPECT_EQ(boxes.shown.back().buttons, MessageButtons::OkCancel);
  EXPECT_TRUE(box(6)->isChecked());
  EXPECT_FALSE(box(10)->isChecked());
  EXPECT_EQ(game().gameStrings[slot::quotesDirectory], home);
  EXPECT_TRUE(button(35)->isEnabled());
  EXPECT_TRUE(button(35)->toolTip().startsWith("Space required :"));
  for (int i : {7, 10}) EXPECT_TRUE(box(i)->isEnabled()) << i;
  EXPECT_TRUE(button(5)->isEnabled());

  // The import fills the profile's library; the base library keeps its quotes.
  const int shipped = quotesIn(base + "Quotes.kvx");
  ASSERT_GT(shipped, 3);
  const QString text = profile.filePath("mine.txt");
  quotes::test::writeFile(text, "First quote\nSecond quote\n\nThird quote\n");
  dialogs.files.push_back(text);
  button(35)->click();
  EXPECT_EQ(quotesIn(home + "Quotes.kvx"), 3);
  EXPECT_EQ(quotesIn(base + "Quotes.kvx"), shipped);

  box(6)->click();  // off, then on with Cancel: the base library
  boxes.queue(MessageAnswer::Cancel);
  box(6)->click();
  EXPECT_TRUE(box(6)->isChecked());
  EXPECT_TRUE(box(10)->isChecked());
  EXPECT_EQ(game().gameStrings[slot::quotesDirectory], base);
  EXPECT_EQ(game().gameSettings[slot::quotesInBaseDir], 1);
  EXPECT_FALSE(button(35)->isEnabled());
  EXPECT_TRUE(button(35)->toolTip().isEmpty());
}

TEST_F(GenoptsFreshInstall, ASwitchToAFolderWithoutALibrarySaysWhichFolder) {
  ASSERT_TRUE(QFile::remove(home + "Quotes.kvx"));
  const QString noLibrary = home + " holds no quotes library (Quotes.kvx).";
  openOptions();
  ASSERT_TRUE(box(10)->isChecked());
  box(10)->click();
  EXPECT_TRUE(box(10)->isChecked());
  EXPECT_EQ(game().gameSettings[slot::quotesInBaseDir], 1);
  EXPECT_EQ(shownTexts(), QStringList{noLibrary});

  boxes.shown.clear();
  box(6)->click();  // off, then on with OK
  boxes.queue(MessageAnswer::Ok);
  box(6)->click();
  EXPECT_FALSE(box(6)->isChecked());
  EXPECT_TRUE(game().gameStrings[slot::quotesDirectory].isEmpty());
  ASSERT_EQ(boxes.shown.size(), 2u);  // the question, then the one message
  EXPECT_EQ(boxes.shown.back().text, noLibrary);
}

}  // namespace
}  // namespace tavlero::options::test
