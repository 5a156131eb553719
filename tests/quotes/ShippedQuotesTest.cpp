// The quote library the program ships (data/share/Quotes.kvx): enough
// original quotes and drawn thumbnails, kept to the library's rules, each
// thumbnail with its sound, and copied to the user's data on first use.

#include "QuoteLibraryFixture.h"
#include "app/SoundAndMusic.h"
#include "app/SoundState.h"
#include "app/ThumbnailNames.h"
#include "helpers/SharedHelpers.h"
#include "platform/ProgramPaths.h"
#include "platform/sound/RecordingAudioBackend.h"
#include "support/ScopedEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <map>

namespace tavlero::quotes::test {
namespace {

using namespace tavlero::slot;

// Checks the shipped library as data, then as the source of a user's own copy. shippedQuotes()
// reads the rows of a scratch copy, and the first tests hold texts, numbers, pictures and sounds
// to their rules. The first-run test points the share and user data directories at known places
// and lets LoadQuotesDatabase make the user's copy. A change to the library's contents must keep
// to the bounds written here.
QString shippedDirectory() {
  return QDir::cleanPath(QStringLiteral(TAVLERO_TEST_DATA_DIR) + QStringLiteral("/../../data/share"));
}

// One row as stored. An empty picture with a number of 1 or more marks a sharer, whose picture is
// held by another row.
struct StoredQuote {
  QString text;
  int thumbnail;
  QByteArray picture;
};

std::vector<StoredQuote> shippedQuotes() {
  std::vector<StoredQuote> quotes;
  // A copy: the tests run side by side, and an open takes the file for itself.
  QTemporaryDir scratch;
  const QString copy = scratch.filePath(QStringLiteral("Quotes.kvx"));
  EXPECT_TRUE(QFile::copy(shippedDirectory() + QStringLiteral("/Quotes.kvx"), copy));
  // The copy takes on the source's permissions, and the exclusive open needs a file it can write.
  QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  DatabaseConnection db;
  const AppError error = db.openExclusive(copy, databasePassword());
  EXPECT_FALSE(error.pending()) << error.description.toStdString();
  DatabaseStatement rows(db, QStringLiteral("SELECT Quotestr, Bmpindex, Bmpfile FROM Quotez ORDER BY id"));
  while (rows.step() == DatabaseStatement::Row)
    quotes.push_back({rows.value(0).toString(), rows.value(1).toInt(), rows.value(2).toByteArray()});
  return quotes;
}

TEST(ShippedQuotes, HoldEnoughUniqueQuotesEachFitForTheScreen) {
  const auto quotes = shippedQuotes();
  EXPECT_GE(quotes.size(), 300u);
  QSet<QString> texts;
  for (const StoredQuote& quote : quotes) {
    EXPECT_FALSE(texts.contains(quote.text)) << quote.text.toStdString();
    texts.insert(quote.text);
    EXPECT_FALSE(quote.text.isEmpty());
    EXPECT_LE(quote.text.size(), kQuoteTextLimit);
    EXPECT_TRUE(ValidateText(DisplayText, quote.text)) << quote.text.toStdString();
  }
  // The first start shows this quote, so the library has to contain it word for word.
  EXPECT_TRUE(texts.contains(kHelpQuote));
}

TEST(ShippedQuotes, ThumbnailsAreNumberedWithoutGapsEachWithOneOwner) {
  // users counts the quotes per number, owners only those that carry the picture bytes. Comparing
  // the two shows numbers nobody supplies a picture for.
  std::map<int, int> owners, users;
  QSet<QByteArray> pictures;
  for (const StoredQuote& quote : shippedQuotes()) {
    if (quote.thumbnail < 1) {
      // Picture bytes without a number could not be reached by any quote.
      EXPECT_TRUE(quote.picture.isEmpty());
      continue;
    }
    ++users[quote.thumbnail];
    if (quote.picture.isEmpty()) continue;
    ++owners[quote.thumbnail];
    const QImage image = QImage::fromData(quote.picture, "BMP");
    EXPECT_FALSE(image.isNull()) << quote.thumbnail;
    EXPECT_LE(quote.picture.size(), 64 * 1024);
    pictures.insert(quote.picture);
  }
  ASSERT_GE(owners.size(), 60u);
  EXPECT_EQ(owners.begin()->first, 1);
  // The keys are sorted and start at 1, so the highest equals their count only without gaps: 1, 2,
  // 4 would give 4 against 3.
  EXPECT_EQ(owners.rbegin()->first, static_cast<int>(owners.size()));
  for (const auto& [thumbnail, count] : owners) EXPECT_EQ(count, 1) << thumbnail;
  EXPECT_EQ(users.size(), owners.size()) << "every number in use has its picture";
  // The set drops equal byte arrays, so a picture stored under two numbers makes it smaller than
  // owners.
  EXPECT_EQ(pictures.size(), owners.size()) << "every thumbnail is a picture of its own";
  EXPECT_LT(QFileInfo(shippedDirectory() + QStringLiteral("/Quotes.kvx")).size(), 2 * 1024 * 1024);
}

TEST(ShippedQuotes, EveryThumbnailHasItsQuoteSound) {
  ScopedRecordingAudio audio;
  FillThumbnailNames(thumbnailNames());
  SoundState& sound = soundState();
  sound.programDirectory = shippedDirectory();
  // The sound code gets the thumbnail's name through this hook, so the names must be filled in
  // beforehand.
  sound.thumbnailName = [](int n) { return thumbnailNames()[static_cast<std::size_t>(n)]; };
  sound.waveDevicePresent = kTrue;
  game().gameSettings[soundFlags] = 3;
  int highest = 0;
  for (const StoredQuote& quote : shippedQuotes()) highest = std::max(highest, quote.thumbnail);
  for (int n = 1; n <= highest; ++n) {
    // The token is the same for each thumbnail; this index is what selects the sound.
    play().thumbActionIndex = n;
    // Cleared each round, or a thumbnail without a sound would pass on the call of the one before.
    audio.calls.clear();
    PlaySoundEffect(kQuoteSoundToken, false);
    ASSERT_FALSE(audio.calls.isEmpty()) << n;
    // A recorded call is a word, a space and the path. Taking everything after the first space
    // keeps a path that has spaces itself whole.
    const QString path = audio.calls.last().section(u' ', 1);
    EXPECT_TRUE(QFileInfo(path).isFile()) << n << " " << path.toStdString();
  }
  // The sound state outlives the test, so the directory and the name hook are put back to their
  // defaults.
  sound = SoundState{};
}

class ShippedQuotesFirstRun : public QuoteLibraryFixture {
 protected:
  void SetUp() override {
    QuoteLibraryFixture::SetUp();
    environment.set("TAVLERO_SHARE_DIR", shippedDirectory().toLocal8Bit());
    // Placed under the test's profile directory, so the library is copied there and not among the
    // real user's files.
    environment.set("XDG_DATA_HOME", (profile.path() + QStringLiteral("/data")).toLocal8Bit());
  }
  tavlero::test::ScopedEnvironment environment;
};

TEST_F(ShippedQuotesFirstRun, MasterLibraryIsCopiedOnFirstUseAndStartsWithTheHelpQuote) {
  const QString master = userDataDirectory() + QStringLiteral("/Quotes.kvx");
  // The copy is made only when there is none, so a file already here would leave the first use
  // untested.
  ASSERT_FALSE(QFile::exists(master));
  game().gameStrings[quotesDirectory] = userDataDirectory() + u'/';
  setting(baseDataFlag) = 1;
  // While starting up the load shows the help quote, which makes the text checked below
  // predictable; after kFalse the quotes are drawn at random.
  play().startingUp = kTrue;
  storeState().databasePath = master;
  int index = 0;
  ASSERT_TRUE(LoadQuotesDatabase(QStringLiteral("dummy.txt"), false, index, false));
  EXPECT_TRUE(QFile::exists(master));
  EXPECT_EQ(line(2), QStringLiteral("the text: <Enter>, General, Text Tab next,"));
  EXPECT_GE(setting(quoteCount), 300);
  // The shipped file must be copied, not moved, as the next user needs it too.
  EXPECT_TRUE(QFile::exists(shippedDirectory() + QStringLiteral("/Quotes.kvx")));
  // Later spins on the first run draw random quotes, most with a picture.
  play().startingUp = kFalse;
  int pictures = 0;
  for (int i = 0; i < 40; ++i) {
    storeState().databasePath = master;
    ASSERT_TRUE(LoadQuotesDatabase(QStringLiteral("dummy.txt"), false, index, false));
    if (quoteState().picture.shown) ++pictures;
  }
  // The draws are random and some quotes have no thumbnail, so the bound sits far below the 40
  // loads.
  EXPECT_GT(pictures, 5);
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace tavlero::quotes::test
