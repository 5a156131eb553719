// Quotes on the game screen: the quote chosen at load and before every spin,
// its lines and its picture, and a broken library turning quotes off while
// the game plays on.

#include "DeskFixture.h"

#include "pictures/PictureFixtures.h"
#include "platform/DatabaseTestFiles.h"
#include "quotes/QuoteLibraryFixture.h"
#include "screen/ClickableImage.h"
#include "screen/DeskCommands.h"
#include "screen/DeskLeaving.h"

#include <QDir>
#include <QLabel>

namespace tavlero::screen::test {
namespace {

using quotes::test::SeedQuote;

// The same number given to designPicture() later yields the picture to compare with.
QByteArray bitmap(int n) { return pictures::test::encoded(designPicture(n), "BMP"); }

// Keeps the quote library inside the temporary profile. A test calls quotesOn() first, then loads
// the screen, which shows the first quote, and then calls spinOnce() for each further one. The
// jackpot is off in all these tests.
class DeskQuotes : public DeskFixture {
 protected:
  void SetUp() override {
    DeskFixture::SetUp();
    library = profile.filePath(QStringLiteral("Quotes.kvx"));
    game().gameSettings[slot::jackpotEnabled] = 0;
  }

  // Builds the library and points the settings at it. It must run before the load, because the
  // load already chooses a quote.
  void quotesOn(const std::vector<SeedQuote>& quotes) {
    quotes::test::makeLibrary(library, quotes);
    game().gameStrings[slot::quotesDirectory] = profile.path() + u'/';
    game().gameSettings[slot::quoteCount] = static_cast<int>(quotes.size());
    // Stands before the first quote, so the load moves on to index 0. With random order off, the
    // spins then follow the library: 1, 2 and back to 0 after the last.
    game().gameSettings[slot::lastQuoteIndex] = -1;
    game().gameSettings[slot::randomQuoteOrder] = 0;
  }

  // Line k of the quote is the label numbered 10 + k, so the four lines are lblmisc_10 to
  // lblmisc_13.
  QLabel* quoteLabel(int k) { return control<QLabel>(QStringLiteral("lblmisc_%1").arg(10 + k)); }
  ClickableImage* picture() { return control<ClickableImage>(QStringLiteral("Quotez")); }

  // Presses the spin button and runs the event loop until the desk is idle again. False means that
  // the spin did not settle, so callers assert on it.
  bool spinOnce() {
    desk->commands().SpinButton();
    return RunUntil([&] { return DeskIdle(*desk); });
  }

  QString library;
};

TEST_F(DeskQuotes, LoadAndEverySpinShowTheNextQuoteWithItsPicture) {
  // The second field is the picture's number, with 0 for none, and the third its bytes. The third
  // quote names picture 1 without bytes and so depends on the one stored with the first.
  quotesOn({{QStringLiteral("A quote with a picture"), 1, bitmap(1)},
            {QStringLiteral("B quote without one"), 0, {}},
            {QStringLiteral("C shares the first picture"), 1, {}}});
  loadIdle(true);
  EXPECT_EQ(quoteLabel(0)->text(), QStringLiteral("A quote with a picture"));
  EXPECT_TRUE(quoteLabel(0)->isVisible());
  EXPECT_FALSE(quoteLabel(1)->isVisible());
  ASSERT_TRUE(picture()->hasPicture());
  EXPECT_TRUE(picture()->isVisible());
  // Goes with the picture: 1 while one is shown, 0 after the next spin brings a quote without one.
  EXPECT_EQ(play().thumbActionIndex, 1);

  ASSERT_TRUE(spinOnce());
  EXPECT_EQ(quoteLabel(0)->text(), QStringLiteral("B quote without one"));
  EXPECT_FALSE(picture()->hasPicture());
  EXPECT_FALSE(picture()->isVisible());
  EXPECT_EQ(play().thumbActionIndex, 0);

  ASSERT_TRUE(spinOnce());
  EXPECT_EQ(quoteLabel(0)->text(), QStringLiteral("C shares the first picture"));
  EXPECT_TRUE(picture()->hasPicture());
  // hasPicture() alone would accept any picture; the pixel ties it to picture 1, shared with the
  // first quote.
  EXPECT_EQ(picture()->picture().toImage().pixelColor(32, 5), designPicture(1).pixelColor(32, 5));
  EXPECT_TRUE(messageBoxes.shown.empty());
}

TEST_F(DeskQuotes, QuoteTextIsShownAsPlainTextWithOneAmpersand) {
  quotesOn({{QStringLiteral("<b>Salt</b> & pepper, <Enter> and all")}});
  loadIdle();
  EXPECT_EQ(quoteLabel(0)->text(), QStringLiteral("<b>Salt</b> & pepper, <Enter> and all"));
  // With its default format QLabel may take text with tags for rich text, and would then swallow
  // the <b> instead of showing it.
  EXPECT_EQ(quoteLabel(0)->textFormat(), Qt::PlainText);
}

TEST_F(DeskQuotes, LongQuoteFillsFourLines) {
  quotesOn({{QStringLiteral("One two three four five six seven eight nine ten eleven twelve thirteen fourteen "
                            "fifteen sixteen seventeen eighteen nineteen twenty twenty-one twenty-two "
                            "twenty-three twenty-four")}});
  loadIdle();
  // The quote has 178 characters and three lines of 43 hold at most 129, so the fourth label is
  // needed as well.
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(quoteLabel(k)->isVisible()) << k;
    EXPECT_LE(quoteLabel(k)->text().size(), 43) << k;
  }
}

// The ways in which a library can be unusable. All of them must lead to the same message and the
// same quiet play afterwards.
enum class Broken { Missing, NotADatabase, OtherPassword, DamagedPage, DamagedPassword };

class DeskBrokenQuotes : public DeskQuotes, public ::testing::WithParamInterface<Broken> {
 protected:
  // Overwrites the end of the library's page that holds `table`, as a bad
  // sector would: the rows there, or the password check, no longer read.
  void damageEndOfPage(const char* table, int bytes) {
    const qint64 pageSize = tavlero::test::rawQuery(library, "PRAGMA page_size")[0][0].toLongLong();
    // SQLite numbers its pages from 1, so page n ends at n * pageSize: with pages of 4096 bytes,
    // page 3 ends at offset 12288.
    const qint64 end = tavlero::test::rootPage(library, table) * pageSize;
    QByteArray file = quotes::test::fileBytes(library);
    ASSERT_GE(end, bytes);
    // SQLite fills a page with row content from its end backwards, so these bytes hit stored rows
    // before free space. XOR with a value other than zero changes each byte and keeps the file's
    // length.
    for (qint64 i = end - bytes; i < end; ++i) file[i] = static_cast<char>(file[i] ^ 0x5A);
    quotes::test::writeFile(library, file);
  }
};

TEST_P(DeskBrokenQuotes, TurnQuotesOffForTheSessionWithOneMessageAndTheGamePlaysOn) {
  quotesOn({{QStringLiteral("Never shown")}});
  // quotesOn() has just made a usable library, and each case spoils it in one way. The settings
  // stay as they were, so the load still tries to open it.
  switch (GetParam()) {
    case Broken::Missing: QFile::remove(library); break;
    case Broken::NotADatabase: quotes::test::writeFile(library, "this is no database"); break;
    case Broken::OtherPassword:
      quotes::test::makeLibrary(library, {{QStringLiteral("Locked away")}}, QStringLiteral("not ours"));
      break;
    case Broken::DamagedPage: damageEndOfPage("Quotez", 2000); break;
    case Broken::DamagedPassword: damageEndOfPage("TavleroAccess", 8); break;
  }
  // Taken after the damage and before the load, so the comparison at the end shows whether opening
  // the library wrote to it.
  const QByteArray before = quotes::test::fileBytes(library);
  const QString directory = game().gameStrings[slot::quotesDirectory];
  const int count = game().gameSettings[slot::quoteCount];
  // Must be queued before the load, since the question comes up while loadIdle() is still running.
  messageBoxes.queue(MessageAnswer::No);  // a damaged library is not repaired
  loadIdle(true);
  ASSERT_FALSE(messageBoxes.shown.empty());
  // Looks at the last box because a question about repair may have been shown before it.
  EXPECT_EQ(messageBoxes.shown.back().text,
            QStringLiteral("Quotes.kvx corrupt or missing or not configured correctly, please reconfigure ..."));
  EXPECT_FALSE(quoteLabel(0)->isVisible());
  EXPECT_FALSE(picture()->isVisible());
  const int paid = game().gameSettings[slot::paidSpinsPlayed];
  const std::size_t boxes = messageBoxes.shown.size();
  // Each spin would normally choose a quote, so each is a new chance for the message to return.
  // The game must still count all five as paid.
  for (int spin = 0; spin < 5; ++spin) ASSERT_TRUE(spinOnce());
  EXPECT_EQ(game().gameSettings[slot::paidSpinsPlayed], paid + 5);
  EXPECT_EQ(messageBoxes.shown.size(), boxes) << "said once; quotes stay off";
  EXPECT_FALSE(quoteLabel(0)->isVisible());
  // Off for this session only: the saved settings still name the library.
  EXPECT_EQ(game().gameStrings[slot::quotesDirectory], directory);
  EXPECT_EQ(game().gameSettings[slot::quoteCount], count);
  EXPECT_EQ(quotes::test::fileBytes(library), before) << "the file is left as it was";
  EXPECT_EQ(QFile::exists(library), GetParam() != Broken::Missing) << "an open never creates the library";
}

INSTANTIATE_TEST_SUITE_P(Kinds, DeskBrokenQuotes,
                         ::testing::Values(Broken::Missing, Broken::NotADatabase, Broken::OtherPassword,
                                           Broken::DamagedPage, Broken::DamagedPassword),
                         [](const ::testing::TestParamInfo<Broken>& info) {
                           switch (info.param) {
                             case Broken::Missing: return std::string("Missing");
                             case Broken::NotADatabase: return std::string("NotADatabase");
                             case Broken::OtherPassword: return std::string("OtherPassword");
                             case Broken::DamagedPage: return std::string("DamagedPage");
                             // A further kind needs a case of its own: it would otherwise get this
                             // name too, and GoogleTest refuses two equal names in one suite.
                             default: return std::string("DamagedPassword");
                           }
                         });

TEST_F(DeskQuotes, MissingPictureShowsTheQuoteAndQuotesStayOn) {
  // Picture 4 is named but stored nowhere in the library, so the reference leads to nothing.
  quotesOn({{QStringLiteral("Lost its picture"), 4, {}}, {QStringLiteral("Plain")}});
  loadIdle(true);
  EXPECT_EQ(quoteLabel(0)->text(), QStringLiteral("Lost its picture"));
  EXPECT_FALSE(picture()->isVisible());
  ASSERT_TRUE(spinOnce());
  // With two quotes the second spin comes round to index 0 again. The missing picture is thus met
  // twice, yet one box is expected.
  ASSERT_TRUE(spinOnce());
  EXPECT_EQ(quoteLabel(0)->text(), QStringLiteral("Lost its picture"));
  EXPECT_FALSE(game().gameStrings[slot::quotesDirectory].isEmpty());
  ASSERT_EQ(messageBoxes.shown.size(), 1u);
  EXPECT_EQ(messageBoxes.shown[0].text, QStringLiteral("Quote Thumbnail not found!"));
}

TEST_F(DeskQuotes, LeavingRemovesTheQuotePicture) {
  quotesOn({{QStringLiteral("Pictured"), 1, bitmap(2)}});
  loadIdle();
  // The shown picture lies in the profile as q0.bmp. This check makes sure the file existed, or
  // its absence after leaving would prove nothing.
  ASSERT_TRUE(QFile::exists(profile.filePath(QStringLiteral("q0.bmp"))));
  desk->leaving().StopTimersAndKeepCash();
  EXPECT_FALSE(QFile::exists(profile.filePath(QStringLiteral("q0.bmp"))));
}

TEST_F(DeskQuotes, SavedCountOfNoneStillShowsTheLibrarysQuotes) {
  quotesOn({{QStringLiteral("Counted afresh"), 1, bitmap(3)}});
  game().gameSettings[slot::quoteCount] = 0;  // saved by another profile sharing the library
  loadIdle();
  EXPECT_EQ(quoteLabel(0)->text(), QStringLiteral("Counted afresh"));
  EXPECT_TRUE(picture()->isVisible());
  // The load replaces the saved 0 with the number found in the library.
  EXPECT_EQ(game().gameSettings[slot::quoteCount], 1);
}

// Pictures of a screen with a quote, kept with the build for a reviewer.
TEST_F(DeskQuotes, ScreenWithAQuoteStandsAtEachSize) {
  const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../artifacts/screen");
  QDir().mkpath(dir);
  for (const QSize size : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)}) {
    // Has to precede the load, which lays the screen out for the work area.
    SetWorkAreaForTesting(QRect(QPoint(0, 0), size));
    game().gameSettings[slot::screenFlowState] = 2;
    quotesOn({{QStringLiteral("The reels spun all night and the player slept soundly, which is how the two of "
                              "them stayed friends & more for so many years."),
               1, bitmap(5)}});
    loadIdle();
    const QRect quote = picture()->geometry();
    // The text has 124 characters and two lines of 43 hold 86, so at least three lines are in use.
    // None of them may run into the picture.
    for (int k = 0; k < 3; ++k) {
      ASSERT_TRUE(quoteLabel(k)->isVisible()) << k;
      EXPECT_FALSE(quoteLabel(k)->geometry().intersects(quote)) << "line " << k << " at " << size.width();
    }
    ASSERT_TRUE(desk->grab().save(QStringLiteral("%1/playdesk-quote-%2x%3.png").arg(dir).arg(size.width()).arg(size.height())));
    // The screen must be gone before the next pass loads another. The pointer is cleared so that
    // nothing uses the old screen, and the posted DeferredDelete events are sent by hand because
    // objects given to deleteLater() would otherwise linger.
    UnloadPlaydesk();
    desk = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace tavlero::screen::test
