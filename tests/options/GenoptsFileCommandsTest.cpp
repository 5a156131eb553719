// The options window's commands that read a file or open the quote library,
// through its buttons: the quote import, the Hall of Fame folder and the
// banner shown while the quote editor loads.

#include "app/frmSplsh.h"
#include "options/GenoptsFixture.h"
#include "platform/ProgramPaths.h"
#include "quotes/HostileImportFiles.h"
#include "quotes/HostileQuoteFiles.h"
#include "quotes/QuotesEngineFixture.h"
#include "support/HangWatch.h"

#include <QDir>
#include <QLabel>

namespace tavlero::options::test {
namespace {

using quotes::test::readLibrary;

// The full text names "quotes.txt", which is the default file name of importFile; changing one
// means changing the other.
const QString kNoQuoteInTheFile = QStringLiteral(
    "Generation of quotes failed: \"quotes.txt\" holds no line that can be a quote. "
    "The quotes database was not changed and \"Show Quotes\" stays on.");
const QString kGenerationFailed =
    QStringLiteral("Generation of quotes failed. The quotes database was not changed and \"Show Quotes\" stays on.");

// Every test starts with the window open on a library of five quotes and with quotes shown. An
// import then runs as write the file, queue its path, click; afterwards the library is read back
// from disk and compared, so the checks do not depend on what the window believes.
class GenoptsImport : public GenoptsFixture {
 protected:
  void SetUp() override {
    GenoptsFixture::SetUp();
    openOnProfile(storeState().dataDirPrefix);
  }
  // The window open on a profile in `directory` that shows its own library's quotes.
  void openOnProfile(const QString& directory) {
    // The directory must end in a slash, because the library's name is simply appended to it. The
    // prefix, the library and the settings have to be ready before openOptions, as the two
    // assertions need the window to come up with quotes on and import enabled.
    storeState().dataDirPrefix = directory;
    library = directory + "Quotes.kvx";
    quotes::test::makeLibrary(library, quotes::test::illustratedLibrary());
    game().gameStrings[slot::quotesDirectory] = directory;
    game().gameSettings[slot::quoteCount] = 5;
    openOptions();
    ASSERT_TRUE(box(6)->isChecked());
    ASSERT_TRUE(button(35)->isEnabled());
  }
  void TearDown() override {
    GenoptsFixture::TearDown();
    storeState().databasePath.clear();
  }
  // The user picks the file of these bytes in the import's dialog.
  void importFile(const QByteArray& bytes, const QString& name = QStringLiteral("quotes.txt")) {
    // The path is queued before the click because the dialog takes it during the click, as do the
    // questions that follow. Any answers to those must therefore be queued by the caller before
    // this is called.
    const QString path = profile.filePath(name);
    quotes::test::writeFile(path, bytes);
    dialogs.files.push_back(path);
    button(35)->click();
  }
  QStringList libraryTexts() {
    QStringList texts;
    for (const auto& quote : readLibrary(library)) texts << quote.text;
    return texts;
  }
  // The one check for every import that must change nothing: the quotes themselves, their
  // directory, their count and the switch. Together they catch a library that was kept while the
  // profile lost track of it, and the reverse.
  void expectLibraryKeptAndQuotesOn() {
    EXPECT_EQ(libraryTexts(), (QStringList{"Alpha", "Beta", "Delta", "Epsilon", "Gamma"}));
    EXPECT_EQ(game().gameStrings[slot::quotesDirectory], storeState().dataDirPrefix);
    EXPECT_EQ(game().gameSettings[slot::quoteCount], 5);
    EXPECT_TRUE(box(6)->isChecked());
  }
  QString library;
};

// The profile is the base directory, whose library every profile may share.
class GenoptsImportInBaseDirectory : public GenoptsImport {
 protected:
  // Calls the base fixture's SetUp directly, since GenoptsImport's would already open the window
  // on the ordinary profile. The directory has to be created here because the data home lies in a
  // fresh temporary folder, and only after the base SetUp has pointed the environment there.
  void SetUp() override {
    GenoptsFixture::SetUp();
    ASSERT_TRUE(QDir().mkpath(userDataDirectory()));
    openOnProfile(userDataDirectory() + "/");
  }
};

// Exactly one box for each file means the failure is found before the user is asked to give up the
// old library. The list of boxes is cleared on each pass so that the count belongs to one file.
TEST_F(GenoptsImport, AFileWithoutAQuoteGivesTheFailureBoxAndKeepsTheLibraryAndTheQuotes) {
  const struct {
    const char* name;
    QByteArray bytes;
  } files[] = {
      {"empty", QByteArray()},
      {"NUL bytes", QByteArray(4096, '\0')},
      {"200 KB of random bytes", quotes::test::randomBytes(200 * 1024)},
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.name);
    boxes.shown.clear();
    importFile(file.bytes);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, kNoQuoteInTheFile);
    expectLibraryKeptAndQuotesOn();
  }
}

// Covers byte order mark, accents, curly quotes and CRLF line ends in one file. The two lines
// become two quotes, and the numbers in the question, the report and the stored count must agree
// with that.
TEST_F(GenoptsImport, AUnicodeFileReplacesTheLibraryAfterOneQuestionAndOneReport) {
  boxes.queue(MessageAnswer::Yes);
  importFile(quotes::test::utf16WithMark(QStringLiteral("Caf\u00e9 society\r\n\u201cQuoted\u201d words\r\n")));
  ASSERT_EQ(dialogs.openRequests.size(), 1u);
  EXPECT_EQ(dialogs.openRequests[0].title, " Open Text File");
  EXPECT_EQ(dialogs.openRequests[0].initialDirectory, storeState().dataDirPrefix);
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNo);
  EXPECT_TRUE(boxes.shown[0].text.contains("Going: 5 quotes and 2 thumbnails.\nComing: 2 quotes"));
  EXPECT_TRUE(boxes.shown[1].text.startsWith("2 quotes imported from \"quotes.txt\"."));
  EXPECT_EQ(libraryTexts(), (QStringList{QStringLiteral("Caf\u00e9 society"), QStringLiteral("\u201cQuoted\u201d words")}));
  EXPECT_EQ(game().gameSettings[slot::quoteCount], 2);
  EXPECT_TRUE(box(6)->isChecked());
}

TEST_F(GenoptsImport, NoToTheQuestionKeepsTheLibrary) {
  boxes.queue(MessageAnswer::No);
  importFile("A new quote\nAnother one\n");
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNo);
  expectLibraryKeptAndQuotesOn();
}

TEST_F(GenoptsImport, APathTooLongToStoreChangesNothing) {
  // The whole path is 106 characters.
  const QString name = QString(101 - profile.path().size(), 'q') + ".txt";
  importFile("A quote\n", name);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.startsWith("The directory or file name is too long for this version"));
  expectLibraryKeptAndQuotesOn();
}

// In the base directory two questions come before the import. A No to the first ends it at once,
// so only one box is seen; with two Yes answers there are three, the last being the report.
TEST_F(GenoptsImportInBaseDirectory, TheSharedLibraryIsReplacedOnlyAfterTheUserSaysYes) {
  const QString question = QStringLiteral(
      "This action will erase all thumbnails from the quotes database in the Tavlero base directory. "
      "Do you wish to continue?");
  boxes.queue(MessageAnswer::No);
  importFile("A new quote\n");
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, question);
  EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNo);
  expectLibraryKeptAndQuotesOn();

  boxes.shown.clear();
  boxes.queue(MessageAnswer::Yes);  // the base directory's question
  boxes.queue(MessageAnswer::Yes);  // the library's own: its quotes go
  importFile("A new quote\n");
  ASSERT_EQ(boxes.shown.size(), 3u);
  EXPECT_EQ(boxes.shown[0].text, question);
  EXPECT_TRUE(boxes.shown[1].text.startsWith("Replace the quotes library"));
  EXPECT_EQ(libraryTexts(), QStringList{"A new quote"});
}

TEST_F(GenoptsImport, AFileCutAtTheLimitSaysSo) {
  boxes.queue(MessageAnswer::Yes);
  importFile(quotes::test::numberedLines(100000));
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_TRUE(boxes.shown[1].text.contains("The file was cut at 32,767 quotes"));
  EXPECT_EQ(game().gameSettings[slot::quoteCount], 32767);
  EXPECT_EQ(readLibrary(library).size(), 32767u);
}

// The refusal comes before any question about replacing the library, hence the single box. The
// lower-case name passes, which shows that the comparison heeds case.
TEST_F(GenoptsImport, OnlyTheCountingNameItselfIsRefusedWithABox) {
  importFile("Only line\n", QStringLiteral("Dummy.txt"));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "Please choose a filename other than \"Dummy.txt\"");
  expectLibraryKeptAndQuotesOn();
  // Another file in this case-sensitive file system.
  boxes.shown.clear();
  boxes.queue(MessageAnswer::Yes);
  importFile("Only line\n", QStringLiteral("dummy.txt"));
  EXPECT_EQ(libraryTexts(), QStringList{"Only line"});
}

TEST_F(GenoptsImport, APipeADeviceOrAFileTooLargeIsRefusedByNameAndKeepsTheLibraryAndTheQuotes) {
  // A read that waits on a pipe cannot be stopped from inside.
  tavlero::test::HangWatch watch(std::chrono::seconds(60));
  for (const auto& file : quotes::test::hostileImportFiles()) {
    // The shared list also holds files with other outcomes; only those expected to fail belong
    // here.
    if (file.outcome != quotes::QuoteImportOutcome::Failed) continue;
    SCOPED_TRACE(file.name);
    boxes.shown.clear();
    const QString path = profile.filePath(QString::fromLatin1(file.name));
    ASSERT_TRUE(file.make(path));
    dialogs.files.push_back(path);
    // The watch covers just the click, so the time spent making the file does not count and each
    // file gets its full minute.
    watch.start(file.name);
    button(35)->click();
    watch.stop();
    ASSERT_EQ(boxes.shown.size(), 2u);
    // Two boxes are expected, the first with the reason and the second with the general failure.
    // Both arguments go into one arg call, so a percent sign in the path is not taken for a
    // placeholder.
    EXPECT_TRUE(boxes.shown[0].text.contains(
        QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), QLatin1String(file.refusal))))
        << boxes.shown[0].text.toStdString();
    EXPECT_EQ(boxes.shown[1].text, kGenerationFailed);
    expectLibraryKeptAndQuotesOn();
  }
}

using GenoptsHallOfFame = GenoptsFixture;

// The current directory is first moved away, so that finding it back at the profile proves the
// command set it. The refused folder has 103 characters with its slashes; the accepted one has 1 +
// 98 + 1 = 100, right at the limit.
TEST_F(GenoptsHallOfFame, AFolderTooLongSendsTheHallOfFameBackToTheProfile) {
  game().gameStrings[slot::hallOfFameDirectory] = "/games/old hall/";
  openOptions();
  const QString startedIn = QDir::currentPath();
  QDir::setCurrent(QDir::tempPath());  // a file dialog moved it elsewhere
  dialogs.files.push_back("/" + QString(101, 'h') + "/Hallfame.kvx");
  button(4)->click();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.startsWith("The directory or file name is too long for this version"));
  EXPECT_EQ(game().gameStrings[slot::hallOfFameDirectory], "");
  EXPECT_EQ(QDir::current(), QDir(storeState().dataDirPrefix));
  // One of 100 characters with its slash is kept.
  const QString longest = "/" + QString(98, 'h') + "/";
  dialogs.files.push_back(longest + "Hallfame.kvx");
  button(4)->click();
  EXPECT_EQ(game().gameStrings[slot::hallOfFameDirectory], longest);
  // The current directory belongs to the whole process, so it is put back for the tests that
  // follow.
  QDir::setCurrent(startedIn);
}

TEST_F(GenoptsImport, TheQuoteEditorLoadsBehindTheThumbnailBanner) {
  bool bannerShown = false;
  QString caption;
  // Replaces the editor's opener with a probe, because the banner exists only while the editor is
  // being opened and is gone when the click returns. The splash pointer is tested for null so that
  // a missing banner fails an expectation instead of crashing.
  setWindowOpener(FlowWindow::QuoteEditor, [&](int) {
    const frmSplsh* splash = splashForm();
    bannerShown = splash && splash->isVisible() && splash->lblconfigload()->isVisible();
    if (splash) caption = splash->lblconfigload()->text();
  });
  ASSERT_TRUE(button(5)->isEnabled());
  button(5)->click();
  EXPECT_TRUE(bannerShown);
  EXPECT_EQ(caption, "Loading Thumbnail DB ......");
  EXPECT_EQ(splashForm(), nullptr) << "the banner goes once the editor stands";
}

}  // namespace
}  // namespace tavlero::options::test
