// Each mode of the quotes engine on a small library: what it stores, what it
// asks, what it refuses, and that the library's rules hold afterwards.

#include "QuotesEngineFixture.h"
#include "quotes/ThumbnailFiles.h"

#include <QFileInfo>

namespace tavlero::quotes::test {
namespace {

using namespace tavlero::slot;
using Numbering = std::vector<std::pair<QString, int>>;

// Positions 0..7 in this order. Thumbnail 2 is owned by Bravo and shared by
// Charlie and Hotel; Golf has none.
std::vector<SeedQuote> lettered() {
  // An owner has a number and picture bytes, a sharer the number alone, and 0 means no thumbnail.
  // The texts stand in the library's sort order, so an index here is also the index in stored()
  // and the value for currentQuote. Adding or renaming an entry shifts the positions and numbers
  // the tests below spell out.
  return {{"Alpha", 1, pictureBytes(1)},   {"Bravo", 2, pictureBytes(2)}, {"Charlie", 2},
          {"Delta", 3, pictureBytes(3)},   {"Echo", 4, pictureBytes(4)},  {"Foxtrot", 5, pictureBytes(5)},
          {"Golf", 0},                     {"Hotel", 2}};
}

// Each test starts from the lettered library, and one that needs another shape calls makeLibrary
// again. The engine takes its request from state and writes back to it, fills view for the screen,
// and gets its Yes or No from questions, which also records what was asked and told. Results are
// then read from the file through stored(), not taken from the engine's word.
class QuotesEngineTest : public QuotesEngineFixture {
 protected:
  void SetUp() override {
    QuotesEngineFixture::SetUp();
    makeLibrary(library, lettered());
  }
  // Assign with a changed candidate box, as the editor's Assign runs it.
  EngineOutcome assign(int current, const QString& text, int thumbIndex, bool none, const QByteArray& crop = {}) {
    // A crop that is not empty stands for a new picture and goes with thumbIndex 0; without one,
    // thumbIndex names a thumbnail of the library. Tests that change only the text call the engine
    // directly with thumbnailChanged false.
    state.currentQuote = current;
    state.thumbIndex = thumbIndex;
    state.noThumbnail = none;
    state.thumbnailChanged = true;
    return engine().assign(state, view, text, crop);
  }
};

// ---- mode 0: the rows -------------------------------------------------------

TEST_F(QuotesEngineTest, RowsShowOwnersInCyanAndSharersWithTheOwnersPlace) {
  state.topRow = 0;
  ASSERT_EQ(engine().fillRows(state, view, 1.0), EngineOutcome::Done);
  const auto& rows = view.rows;
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(rows[i].shown) << i;
  // Eight quotes fill rows 0 to 7, so the ninth row lies past the end.
  EXPECT_FALSE(rows[8].shown);
  EXPECT_EQ(rows[1].caption, "Bravo");
  EXPECT_TRUE(rows[1].owner);
  EXPECT_EQ(rows[1].tooltip, "");
  EXPECT_EQ(rows[2].number, 2);
  EXPECT_FALSE(rows[2].owner);
  EXPECT_EQ(rows[2].tooltip, "Thumbnail located at: 2");
  EXPECT_EQ(rows[7].tooltip, "Thumbnail located at: 2");
  // A sharer's row shows the owner's picture.
  EXPECT_EQ(fileBytes(rows[2].picture), pictureBytes(2));
  EXPECT_EQ(rows[2].picture, scratchPicturePath(prefix, 2));
  EXPECT_EQ(fileBytes(rows[5].picture), pictureBytes(5));
  EXPECT_EQ(rows[6].number, 0);
  EXPECT_EQ(rows[6].picture, blankPicturePath());
  // Filling the rows also brings the quoteCount setting up to date with the table.
  EXPECT_EQ(setting(quoteCount), 8);
}

TEST_F(QuotesEngineTest, RowsPastTheLastQuoteAreHidden) {
  makeLibrary(library, numberedQuotes(4));
  // Leftovers of an earlier, longer fill: hiding the row is not enough, its number must go back to
  // 0 as well.
  view.rows[6].shown = true;
  view.rows[6].number = 9;
  ASSERT_EQ(engine().fillRows(state, view, 1.0), EngineOutcome::Done);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(view.rows[i].shown, i < 4) << i;
  EXPECT_EQ(view.rows[6].number, 0);
  EXPECT_EQ(view.rows[3].caption, "Quote 03");
}

TEST_F(QuotesEngineTest, AMissingLibraryFailsWithoutTouchingAnything) {
  QFile::remove(library);
  EXPECT_EQ(engine().fillRows(state, view, 1.0), EngineOutcome::Failed);
  // Opening must not create the file, or the next call would find an empty library where it should
  // fail.
  EXPECT_FALSE(QFileInfo::exists(library));
}

TEST_F(QuotesEngineTest, ALibraryHeldElsewhereFailsAndChangesNothing) {
  DatabaseConnection holder;
  // The exclusive open keeps the engine out, which brings up the retry box; the queued Cancel ends
  // the attempt.
  ASSERT_FALSE(holder.openExclusive(library, databasePassword()).pending());
  boxes.queue(MessageAnswer::Cancel);  // "Retry File Open?"
  state.currentQuote = 1;
  EXPECT_EQ(engine().remove(state), EngineOutcome::Failed);
  EXPECT_FALSE(boxes.shown.empty());
  // Released before stored() reads the file, since the exclusive hold would shut that read out
  // too.
  holder.close();
  EXPECT_EQ(stored().size(), 8u);
  // A successful remove steps currentQuote back by one, here to 0, so 1 shows that the failure
  // came before any change to state.
  EXPECT_EQ(state.currentQuote, 1);
}

TEST_F(QuotesEngineTest, ANumberWithoutAPictureShowsTheRowWithoutOne) {
  // Damaged data: thumbnail 2 has users but no owner.
  makeLibrary(library, {{"Alpha", 1, pictureBytes(1)}, {"Bravo", 2}, {"Charlie", 2}});
  ASSERT_EQ(engine().fillRows(state, view, 1.0), EngineOutcome::Done);
  // The number is still reported as stored; only the picture falls back to the blank one, and the
  // tooltip stays empty as there is no owner to point to.
  EXPECT_EQ(view.rows[1].number, 2);
  EXPECT_EQ(view.rows[1].picture, blankPicturePath());
  EXPECT_EQ(view.rows[1].tooltip, "");
  state.currentQuote = 2;
  ASSERT_EQ(engine().showCandidate(state, view), EngineOutcome::Done);
  // With no picture to be found, the candidate becomes "no thumbnail", without a message to the
  // user.
  EXPECT_TRUE(state.noThumbnail);
  EXPECT_EQ(view.candidatePicture, blankPicturePath());
  EXPECT_TRUE(boxes.shown.empty());
}

// ---- mode 1 and -4: the candidate --------------------------------------------

TEST_F(QuotesEngineTest, CandidateOfASharerIsTheOwnersPicture) {
  state.currentQuote = 7;  // Hotel shares 2
  ASSERT_EQ(engine().showCandidate(state, view), EngineOutcome::Done);
  EXPECT_EQ(state.thumbIndex, 2);
  EXPECT_FALSE(state.noThumbnail);
  EXPECT_EQ(fileBytes(view.candidatePicture), pictureBytes(2));

  state.currentQuote = 6;  // Golf has none: the number is left as it was
  ASSERT_EQ(engine().showCandidate(state, view), EngineOutcome::Done);
  EXPECT_TRUE(state.noThumbnail);
  // The 2 is left over from Hotel. Code that reads thumbIndex must look at noThumbnail first,
  // because the number alone does not say that there is a picture.
  EXPECT_EQ(state.thumbIndex, 2);
  EXPECT_EQ(view.candidatePicture, blankPicturePath());
}

TEST_F(QuotesEngineTest, RowThumbnailBecomesTheCandidate) {
  // Row 4 is Echo, whose number is 4; row 6 is Golf, which has none and so sets only the flag
  // checked below.
  state.selectedRow = 4;
  ASSERT_EQ(engine().rowThumbnail(state), EngineOutcome::Done);
  EXPECT_EQ(state.thumbIndex, 4);
  EXPECT_FALSE(state.noThumbnail);
  state.selectedRow = 6;
  ASSERT_EQ(engine().rowThumbnail(state), EngineOutcome::Done);
  EXPECT_TRUE(state.noThumbnail);
}

// ---- mode 2: assign -----------------------------------------------------------

TEST_F(QuotesEngineTest, TextRefusals) {
  const auto before = stored();
  // Set by hand so that the check after the loop has a known value that refusals must keep.
  setting(quoteCount) = 8;
  struct Case {
    QString text;
    QString told;
  } cases[] = {
      {QString(), kPleaseTypeText},
      {QStringLiteral("Charlie"), kDuplicateQuote},
      {QStringLiteral("Tab\tinside"), QString()},  // a refused character: no message
  };
  for (const Case& c : cases) {
    questions.told.clear();
    // Quote 1 is Bravo and 2 is its own thumbnail, so the picture part of the request changes
    // nothing and the refusal comes from the text alone.
    EXPECT_EQ(assign(1, c.text, 2, false), EngineOutcome::Refused) << c.text.toStdString();
    EXPECT_EQ(questions.told, c.told.isEmpty() ? QStringList() : QStringList{c.told});
    EXPECT_EQ(numbering(stored()), numbering(before));
  }
  EXPECT_EQ(setting(quoteCount), 8);
}

TEST_F(QuotesEngineTest, TheQuotesOwnTextAndALongTextAreStored) {
  // With the candidate box unchanged only the text is stored, and the quote keeps its number
  // whatever thumbIndex holds.
  state.thumbnailChanged = false;
  state.currentQuote = 1;
  // A quote's own text does not count as a duplicate of itself, otherwise a change of picture
  // alone could never be stored.
  EXPECT_EQ(engine().assign(state, view, QStringLiteral("Bravo"), {}), EngineOutcome::Done);
  const QString longText(200, u'b');
  EXPECT_EQ(engine().assign(state, view, longText, {}), EngineOutcome::Done);
  // The 200 characters are cut to 172 rather than refused, and view hands back the text as it was
  // stored.
  EXPECT_EQ(view.assignedText.size(), 172);
  const auto all = stored();
  ASSERT_TRUE(find(all, longText.left(172)));
  EXPECT_EQ(find(all, longText.left(172))->thumbnail, 2);
  // The record moved with its text; the current quote follows it.
  EXPECT_EQ(state.currentQuote, 1);
  EXPECT_EQ(view.movedFrom, 1);
  EXPECT_EQ(view.movedTo, 1);
  EXPECT_EQ(engine().assign(state, view, QStringLiteral("zulu"), {}), EngineOutcome::Done);
  // With the record gone from index 1, Charlie to Hotel each move down one, Hotel to 6, and "zulu"
  // takes the last place, 7.
  EXPECT_EQ(state.currentQuote, 7);
  EXPECT_EQ(view.movedTo, 7);
  expectInvariants();
}

TEST_F(QuotesEngineTest, ThumbnailAssignments) {
  // One assignment on a fresh lettered library. An empty answers queue goes with questionsAsked 0,
  // and expected lists each quote's number after gaps have been closed.
  struct Case {
    const char* what;
    int current;
    int thumbIndex;
    bool none;
    bool crop;
    std::deque<bool> answers;
    int questionsAsked;
    // Numbers must run from 1 without gaps, so a number that loses its last user pulls the higher
    // ones down. When Bravo takes 5, its sharers go to 5 with it, 2 falls free, 3 and 4 become 2
    // and 3, and 5 becomes 4: Bravo, Charlie, Foxtrot and Hotel all end on 4.
    Numbering expected;
  };
  const QByteArray crop = pictureBytes(77, 500);
  // What happens depends on whether the quote owns its thumbnail and whether others share it. An
  // owner with sharers brings a question, as its change reaches them too. A sharer can leave
  // freely: its new crop gets the highest number plus one, 5 + 1 = 6, while an owner's new crop
  // goes in under the old number. Taking the picture from Delta, the sole user of 3, moves 4 and 5
  // down to 3 and 4.
  const Case cases[] = {
      {"library thumbnail 5 for the owner of 2: its sharers follow to 4", 1, 5, false, false, {true}, 1,
       {{"Alpha", 1}, {"Bravo", 4}, {"Charlie", 4}, {"Delta", 2}, {"Echo", 3}, {"Foxtrot", 4}, {"Golf", 0},
        {"Hotel", 4}}},
      {"library thumbnail 1 for the owner of 2", 1, 1, false, false, {true}, 1,
       {{"Alpha", 1}, {"Bravo", 1}, {"Charlie", 1}, {"Delta", 2}, {"Echo", 3}, {"Foxtrot", 4}, {"Golf", 0},
        {"Hotel", 1}}},
      {"a new crop with the highest at 5 becomes 6", 6, 0, false, true, {}, 0,
       {{"Alpha", 1}, {"Bravo", 2}, {"Charlie", 2}, {"Delta", 3}, {"Echo", 4}, {"Foxtrot", 5}, {"Golf", 6},
        {"Hotel", 2}}},
      {"a new crop for a sharer leaves the others sharing", 2, 0, false, true, {}, 0,
       {{"Alpha", 1}, {"Bravo", 2}, {"Charlie", 6}, {"Delta", 3}, {"Echo", 4}, {"Foxtrot", 5}, {"Golf", 0},
        {"Hotel", 2}}},
      {"a new crop for the owner keeps its number for the sharers", 1, 0, false, true, {true}, 1,
       {{"Alpha", 1}, {"Bravo", 2}, {"Charlie", 2}, {"Delta", 3}, {"Echo", 4}, {"Foxtrot", 5}, {"Golf", 0},
        {"Hotel", 2}}},
      {"no picture for the owner of 2 erases its sharers", 1, 0, true, false, {true}, 1,
       {{"Alpha", 1}, {"Bravo", 0}, {"Charlie", 0}, {"Delta", 2}, {"Echo", 3}, {"Foxtrot", 4}, {"Golf", 0},
        {"Hotel", 0}}},
      {"no picture for the sole owner of 3", 3, 0, true, false, {}, 0,
       {{"Alpha", 1}, {"Bravo", 2}, {"Charlie", 2}, {"Delta", 0}, {"Echo", 3}, {"Foxtrot", 4}, {"Golf", 0},
        {"Hotel", 2}}},
      {"no picture for a sharer asks nothing", 2, 0, true, false, {}, 0,
       {{"Alpha", 1}, {"Bravo", 2}, {"Charlie", 0}, {"Delta", 3}, {"Echo", 4}, {"Foxtrot", 5}, {"Golf", 0},
        {"Hotel", 2}}},
      {"a library thumbnail for a quote without one", 6, 3, false, false, {}, 0,
       {{"Alpha", 1}, {"Bravo", 2}, {"Charlie", 2}, {"Delta", 3}, {"Echo", 4}, {"Foxtrot", 5}, {"Golf", 3},
        {"Hotel", 2}}},
      {"the owner's own thumbnail again changes nothing", 3, 3, false, false, {}, 0,
       {{"Alpha", 1}, {"Bravo", 2}, {"Charlie", 2}, {"Delta", 3}, {"Echo", 4}, {"Foxtrot", 5}, {"Golf", 0},
        {"Hotel", 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    makeLibrary(library, lettered());
    questions.asked.clear();
    questions.answers = c.answers;
    // The quote's own text is passed back, so only the thumbnail changes and the record keeps its
    // position. That is why the index is still good for the picture check below.
    const QString text = stored()[static_cast<std::size_t>(c.current)].text;
    EXPECT_EQ(assign(c.current, text, c.thumbIndex, c.none, c.crop ? crop : QByteArray()), EngineOutcome::Done);
    EXPECT_EQ(questions.asked.size(), c.questionsAsked);
    const auto all = stored();
    EXPECT_EQ(numbering(all), c.expected);
    if (c.crop) {
      EXPECT_EQ(all[static_cast<std::size_t>(c.current)].picture, crop);
    }
    EXPECT_TRUE(invariantBreach(all).isEmpty()) << invariantBreach(all).toStdString();
  }
}

TEST_F(QuotesEngineTest, MergedThumbnailNumberComesBackInThumbIndex) {
  questions.answers = {true};
  ASSERT_EQ(assign(1, QStringLiteral("Bravo"), 5, false), EngineOutcome::Done);
  // The request said 5, but 2 was closed up in the same assign, so the picture now goes by 4. A
  // caller that kept using 5 would name a number no quote has.
  EXPECT_EQ(state.thumbIndex, 4);
  // The former owner holds no picture now; the sharers show Foxtrot's.
  const auto all = stored();
  // One picture has one owner: Foxtrot stays the owner, and Bravo becomes a sharer and gives up
  // its own bytes.
  EXPECT_TRUE(find(all, "Bravo")->picture.isEmpty());
  EXPECT_EQ(find(all, "Foxtrot")->picture, pictureBytes(5));
}

TEST_F(QuotesEngineTest, ANoToAThumbnailQuestionChangesNothingAtAll) {
  const auto before = stored();
  // Bravo owns 2, which Charlie and Hotel share, so both taking the picture away and pointing to
  // another one need consent. Each has a question of its own.
  struct Case {
    int thumbIndex;
    bool none;
    QString question;
  } cases[] = {{0, true, kEraseSharersQuestion}, {5, false, kRepointSharersQuestion}};
  for (const Case& c : cases) {
    questions.asked.clear();
    questions.answers = {false};
    EXPECT_EQ(assign(1, QStringLiteral("Bravo, renamed"), c.thumbIndex, c.none), EngineOutcome::Refused);
    EXPECT_EQ(questions.asked, QStringList{c.question});
    // The question comes first: the text is not stored either.
    const auto after = stored();
    EXPECT_EQ(numbering(after), numbering(before));
    EXPECT_EQ(find(after, "Bravo")->picture, pictureBytes(2));
  }
}

TEST_F(QuotesEngineTest, NoNewThumbnailPastFiveHundred) {
  std::vector<SeedQuote> full;
  // Three digits with leading zeros make the text order follow the numbers; without them "Quote
  // 10" would sort before "Quote 2" and the positions would not match.
  for (int n = 1; n <= kThumbnailNumberLimit; ++n)
    full.push_back({QStringLiteral("Quote %1").arg(n, 3, 10, QLatin1Char('0')), n, pictureBytes(n, 40)});
  full.push_back({QStringLiteral("Zero"), 0});
  makeLibrary(library, full);
  // The numbered quotes take positions 0 to limit - 1 and "Zero" sorts after them, so its position
  // equals the limit.
  const int zero = kThumbnailNumberLimit;
  // A crop for a quote without a thumbnail needs the highest number plus one, which is past the
  // limit. The refusal comes with a message and leaves the quote at 0.
  EXPECT_EQ(assign(zero, QStringLiteral("Zero"), 0, false, pictureBytes(900)), EngineOutcome::Refused);
  EXPECT_EQ(questions.told, QStringList{kThumbnailsFull});
  EXPECT_EQ(stored()[zero].thumbnail, 0);
  // One of the library's thumbnails is still welcome.
  EXPECT_EQ(assign(zero, QStringLiteral("Zero"), 17, false), EngineOutcome::Done);
  EXPECT_EQ(stored()[zero].thumbnail, 17);
  expectInvariants();
}

// ---- mode 3: append ------------------------------------------------------------

TEST_F(QuotesEngineTest, AppendPlacesNewByItsTextAndMovesTheLastShownQuote) {
  setting(randomQuoteOrder) = 0;
  // "New" lands at 8, after the last shown place, so the 5 must stay.
  setting(lastQuoteIndex) = 5;
  ASSERT_EQ(engine().append(state, view), EngineOutcome::Done);
  EXPECT_EQ(state.currentQuote, positionOf("New"));
  EXPECT_EQ(state.currentQuote, 8);  // after Hotel
  EXPECT_TRUE(state.noThumbnail);
  EXPECT_EQ(state.thumbIndex, 0);
  EXPECT_EQ(setting(quoteCount), 9);
  EXPECT_EQ(setting(lastQuoteIndex), 5);
  EXPECT_EQ(view.candidatePicture, blankPicturePath());

  // A second append is refused and shows the quote waiting for its text.
  state.currentQuote = 0;
  EXPECT_EQ(engine().append(state, view), EngineOutcome::Refused);
  EXPECT_EQ(questions.told, QStringList{kDuplicateQuote});
  EXPECT_EQ(state.currentQuote, 8);
  EXPECT_EQ(stored().size(), 9u);
}

TEST_F(QuotesEngineTest, AppendAtOrBeforeTheLastShownQuoteMovesIt) {
  // In the lettered library "New" always goes in at index 8. In fixed order a last shown place at
  // or past 8 moves up by one to stay on the same quote: 8 to 9, and 12 to 13 although it lies
  // past the end. A place before it, 7, stays, and with random order on nothing is moved.
  struct Case {
    int random;
    int last;
    int expected;
  } cases[] = {{0, 8, 9}, {0, 12, 13}, {0, 7, 7}, {1, 8, 8}};
  for (const Case& c : cases) {
    makeLibrary(library, lettered());
    setting(randomQuoteOrder) = c.random;
    setting(lastQuoteIndex) = c.last;
    ASSERT_EQ(engine().append(state, view), EngineOutcome::Done);
    EXPECT_EQ(setting(lastQuoteIndex), c.expected) << c.last;
  }
}

TEST_F(QuotesEngineTest, AppendFindsItsRecordWhateverOtherQuotesAreCalled) {
  // "new" sorts with "New"; the appended record is found by its own id.
  makeLibrary(library, {{"new"}, {"NEW"}, {"news"}});
  ASSERT_EQ(engine().append(state, view), EngineOutcome::Done);
  EXPECT_EQ(stored()[static_cast<std::size_t>(state.currentQuote)].text, "New");
}

// ---- mode -1: delete -------------------------------------------------------------

TEST_F(QuotesEngineTest, DeleteRenumbersWhatItLeavesBehind) {
  // Removing a number's last user closes the gap: without Delta's 3, Echo goes from 4 to 3 and
  // Foxtrot from 5 to 4. Removing an owner with sharers needs a Yes, and then the sharers drop to
  // 0 instead of inheriting the picture.
  struct Case {
    const char* what;
    int current;
    std::deque<bool> answers;
    bool deleted;
    Numbering expected;
  } cases[] = {
      {"the sole user of 3: 4 and 5 move down", 3, {}, true,
       {{"Alpha", 1}, {"Bravo", 2}, {"Charlie", 2}, {"Echo", 3}, {"Foxtrot", 4}, {"Golf", 0}, {"Hotel", 2}}},
      {"a sharer goes without a question", 2, {}, true,
       {{"Alpha", 1}, {"Bravo", 2}, {"Delta", 3}, {"Echo", 4}, {"Foxtrot", 5}, {"Golf", 0}, {"Hotel", 2}}},
      {"the owner of a shared thumbnail, Yes", 1, {true}, true,
       {{"Alpha", 1}, {"Charlie", 0}, {"Delta", 2}, {"Echo", 3}, {"Foxtrot", 4}, {"Golf", 0}, {"Hotel", 0}}},
      {"the owner of a shared thumbnail, No", 1, {false}, false,
       {{"Alpha", 1}, {"Bravo", 2}, {"Charlie", 2}, {"Delta", 3}, {"Echo", 4}, {"Foxtrot", 5}, {"Golf", 0},
        {"Hotel", 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    makeLibrary(library, lettered());
    questions.answers = c.answers;
    state.currentQuote = c.current;
    EXPECT_EQ(engine().remove(state), c.deleted ? EngineOutcome::Done : EngineOutcome::Refused);
    EXPECT_EQ(numbering(stored()), c.expected);
    EXPECT_EQ(setting(quoteCount), c.deleted ? 7 : 8);
    // After a delete the quote before the removed one becomes current, 3 to 2; a refusal leaves
    // the position alone.
    EXPECT_EQ(state.currentQuote, c.deleted ? c.current - 1 : c.current);
    expectInvariants();
  }
}

TEST_F(QuotesEngineTest, DeleteKeepsTheLastQuoteAndTheLastShownPlace) {
  setting(randomQuoteOrder) = 0;
  setting(lastQuoteIndex) = 4;
  state.currentQuote = 0;
  ASSERT_EQ(engine().remove(state), EngineOutcome::Done);
  // There is no quote before the first, so the position stays at 0 instead of going to -1.
  EXPECT_EQ(state.currentQuote, 0);
  // The removed quote stood before the last shown one, so the place goes from 4 to 3 to stay on
  // the same quote.
  EXPECT_EQ(setting(lastQuoteIndex), 3);
  state.currentQuote = 3;
  ASSERT_EQ(engine().remove(state), EngineOutcome::Done);
  // Deleting the last shown quote itself steps the place back as well, from 3 to 2.
  EXPECT_EQ(setting(lastQuoteIndex), 2);

  makeLibrary(library, {{"Only", 1, pictureBytes(1)}});
  state.currentQuote = 0;
  // The sole quote is not removed, yet the outcome is Done, not Refused. Callers cannot read from
  // Done that the count went down.
  EXPECT_EQ(engine().remove(state), EngineOutcome::Done);
  EXPECT_EQ(stored().size(), 1u);
}

// ---- modes -2, -3, -5 ----------------------------------------------------------------

TEST_F(QuotesEngineTest, ReloadGivesEveryTextAndTheHighestNumber) {
  // Far past the end, so that the reload has to bring it back to the last index, 7.
  state.currentQuote = 40;
  ASSERT_EQ(engine().reloadLists(state, view, true), EngineOutcome::Done);
  EXPECT_EQ(view.texts, QStringList({"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf", "Hotel"}));
  // Five thumbnails for eight quotes: the setting holds the highest number in use, not the number
  // of quotes that have one.
  EXPECT_EQ(setting(quoteThumbnailCount), 5);
  EXPECT_EQ(state.currentQuote, 7);
  EXPECT_TRUE(questions.told.isEmpty());  // a small library is not checked
}

TEST_F(QuotesEngineTest, ALargeLibraryNamesItsFirstQuoteWithoutAThumbnail) {
  std::vector<SeedQuote> large;
  // All share the picture of the first quote except the one at index 10. Five digits keep the text
  // order equal to the loop order, so that index holds in the library too.
  for (int i = 0; i < 25501; ++i)
    large.push_back({QStringLiteral("Q%1").arg(i, 5, 10, QLatin1Char('0')), i == 10 ? 0 : 1,
                     i == 0 ? pictureBytes(1) : QByteArray()});
  makeLibrary(library, large);
  // The last argument switches the check on: false loads the same library without a message.
  ASSERT_EQ(engine().reloadLists(state, view, false), EngineOutcome::Done);
  EXPECT_TRUE(questions.told.isEmpty());
  ASSERT_EQ(engine().reloadLists(state, view, true), EngineOutcome::Done);
  // The message counts items from 1, so index 10 is item 11.
  EXPECT_EQ(questions.told, QStringList{"Missing thumbnail assignment for item 11. Is this large D/B generic?"});
  EXPECT_EQ(view.texts.size(), 25501);
}

TEST_F(QuotesEngineTest, APickBecomesThePositionOfItsFirstQuote) {
  // Bravo, Charlie and Hotel all use 2, and the first in order gives the position, 1.
  EXPECT_EQ(engine().pickPosition(2), 1);
  EXPECT_EQ(engine().pickPosition(5), 5);
  // A thumbnail no quote uses gives no position at all.
  EXPECT_EQ(engine().pickPosition(9), std::nullopt);
}

// ---- mode 4: purge and export ------------------------------------------------------

TEST_F(QuotesEngineTest, PurgeRemovesEmptyQuotesAndKeepsTheNumbering) {
  // The quote with the empty text owns 2 and Baker shares it. The purge hands the picture on, so 2
  // stays in use and nothing is renumbered; a plain delete of an owner would erase its sharers.
  makeLibrary(library, {{"", 2, pictureBytes(2)}, {"Able", 1, pictureBytes(1)}, {"Baker", 2}, {"Cast", 3,
                        pictureBytes(3)}});
  // A second empty text cannot exist (texts are unique); its thumbnail alone.
  ASSERT_EQ(engine().purgeAndExport(), EngineOutcome::Done);
  const auto all = stored();
  EXPECT_EQ(numbering(all), Numbering({{"Able", 1}, {"Baker", 2}, {"Cast", 3}}));
  // The removed owner's picture passed to the quote that shared it.
  EXPECT_EQ(find(all, "Baker")->picture, pictureBytes(2));
  EXPECT_EQ(setting(quoteCount), 3);
  EXPECT_TRUE(questions.suggested.isEmpty());  // writeQuotesToText is 0

  // Here nobody shares the purged quote's thumbnail, so number 1 goes with it and Able moves from
  // 2 to 1.
  makeLibrary(library, {{"", 1, pictureBytes(1)}, {"Able", 2, pictureBytes(2)}, {"Baker"}});
  ASSERT_EQ(engine().purgeAndExport(), EngineOutcome::Done);
  EXPECT_EQ(numbering(stored()), Numbering({{"Able", 1}, {"Baker", 0}}));
  expectInvariants();

  makeLibrary(library, {{""}, {"Able"}});
  ASSERT_EQ(engine().purgeAndExport(), EngineOutcome::Done);
  EXPECT_EQ(stored().size(), 2u);  // two quotes: nothing purged
}

TEST_F(QuotesEngineTest, ExportWritesEveryQuoteThroughASaveDialog) {
  // Seeded out of order to show that the file follows the library's order. The last character lies
  // outside ASCII and checks that the text is written as UTF-8.
  makeLibrary(library, {{"B"}, {"A"}, {QStringLiteral("C \u2026")}});
  setting(writeQuotesToText) = 1;
  questions.exportPath = prefix + QStringLiteral("mine.txt");
  ASSERT_EQ(engine().purgeAndExport(), EngineOutcome::Done);
  EXPECT_EQ(questions.suggested, QStringList{"Favrites"});
  EXPECT_EQ(questions.directories, QStringList{QFileInfo(library).absolutePath()});
  // Line ends stand between the quotes and not after the last one, and no byte order mark comes
  // first.
  EXPECT_EQ(fileBytes(prefix + QStringLiteral("mine.txt")), QStringLiteral("A\r\nB\r\nC \u2026").toUtf8());
}

// The file is the one the user named, created or emptied, with no extension
// added and no question past the dialog's own.
TEST_F(QuotesEngineTest, ExportWritesTheNameGivenAsItIs) {
  makeLibrary(library, {{"A"}, {"B"}});
  setting(writeQuotesToText) = 1;
  // A neighbour that would be overwritten if ".txt" were added to the name "kept".
  writeFile(prefix + QStringLiteral("kept.txt"), "precious");
  struct Case {
    const char* name;
    QByteArray before;  // empty: no such file yet
  };
  // The second case starts from a text longer than the four bytes of the export, so a file not
  // emptied first would show its old tail. "notes." must keep its trailing dot.
  for (const Case& c : {Case{"kept", {}}, Case{"kept", "a longer text that was there before"},
                        Case{"notes.", "old"}, Case{"Favrites", {}}}) {
    SCOPED_TRACE(c.name);
    const QString path = prefix + QString::fromLatin1(c.name);
    if (!c.before.isEmpty()) writeFile(path, c.before);
    questions.exportPath = path;
    questions.asked.clear();
    EXPECT_EQ(engine().purgeAndExport(), EngineOutcome::Done);
    EXPECT_EQ(fileBytes(path), QByteArray("A\r\nB"));
    EXPECT_TRUE(questions.asked.isEmpty());
  }
  EXPECT_EQ(fileBytes(prefix + QStringLiteral("kept.txt")), QByteArray("precious"));
  EXPECT_FALSE(QFileInfo::exists(prefix + QStringLiteral("Favrites.txt")));
  // A cancelled dialog writes nothing.
  const QStringList before = QDir(prefix).entryList(QDir::Files);
  questions.exportPath.clear();
  EXPECT_EQ(engine().purgeAndExport(), EngineOutcome::Done);
  EXPECT_EQ(QDir(prefix).entryList(QDir::Files), before);
}

TEST_F(QuotesEngineTest, OneThumbnailsExportEndsItsLastLineUnlessItHoldsTheLastQuote) {
  questions.exportPath = prefix + QStringLiteral("two.txt");
  // A label and a thumbnail number export that thumbnail's quotes alone, and do so without
  // writeQuotesToText being set. The label goes into the suggested file name.
  ASSERT_EQ(engine().purgeAndExport(QStringLiteral("2lear"), 2), EngineOutcome::Done);
  EXPECT_EQ(questions.suggested, QStringList{"QuotesFor_2lear_"});
  // Hotel, the library's last quote, shares 2.
  EXPECT_EQ(fileBytes(prefix + QStringLiteral("two.txt")), QByteArray("Bravo\r\nCharlie\r\nHotel"));
  questions.exportPath = prefix + QStringLiteral("four.txt");
  ASSERT_EQ(engine().purgeAndExport(QStringLiteral("4x"), 4), EngineOutcome::Done);
  // Echo is the only quote with 4 but not the library's last, so its line is ended. The line end
  // depends on the quote's place in the library, not in the export.
  EXPECT_EQ(fileBytes(prefix + QStringLiteral("four.txt")), QByteArray("Echo\r\n"));
  // The finder's export never purges.
  EXPECT_EQ(stored().size(), 8u);
}

}  // namespace
}  // namespace tavlero::quotes::test
