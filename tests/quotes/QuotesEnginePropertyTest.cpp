// Long seeded random sequences of the editor's operations on a copy of the
// shipped library. After every step the library keeps its rules (unique
// texts, numbers 1..N without gaps, one owner each), the count is the
// table's, a refusal changed nothing and an operation did what it said.

#include "QuotesEngineFixture.h"

#include <QDir>
#include <random>

namespace tavlero::quotes::test {
namespace {

using namespace tavlero::slot;

// Sends the engine through 260 random steps per seed: a draw of ten picks assign, remove, append,
// purge, row fill or list reload. SetUp copies the library first, so the steps write to the copy
// alone. The `all` read back after one step is the baseline of the next, and it also supplies the
// texts and size that the next choices draw on. One generator makes all the choices, so the seed
// and step in the trace lead back to a failure.
QString shippedLibrary() {
  return QDir::cleanPath(QStringLiteral(TAVLERO_TEST_DATA_DIR) + QStringLiteral("/../../data/share/Quotes.kvx"));
}

// What a refused step must leave alone: each quote's text and number in order, and the picture
// bytes, so a picture swapped under an unchanged number also shows.
struct Snapshot {
  std::vector<std::pair<QString, int>> numbers;
  std::vector<QByteArray> pictures;
  bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const std::vector<StoredQuote>& all) {
  Snapshot s;
  s.numbers = numbering(all);
  for (const StoredQuote& q : all) s.pictures.push_back(q.picture);
  return s;
}

class QuotesEngineProperty : public QuotesEngineFixture, public ::testing::WithParamInterface<unsigned> {
 protected:
  void SetUp() override {
    QuotesEngineFixture::SetUp();
    ASSERT_TRUE(QFile::copy(shippedLibrary(), library));
    // QFile::copy carries the source's permissions over, so a read-only shipped file would give a
    // copy the engine cannot write.
    QFile(library).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  }
  // A draw from 0 to n - 1. An n of zero or less gives 0, because a distribution with its upper
  // bound below its lower is undefined.
  int pick(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random); }
  bool coin(int percent = 50) { return pick(100) < percent; }

  std::mt19937 random;
};

TEST_P(QuotesEngineProperty, EveryOperationKeepsTheLibrarysRules) {
  random.seed(GetParam());
  auto all = stored();
  ASSERT_GT(all.size(), 100u);
  ASSERT_TRUE(invariantBreach(all).isEmpty()) << invariantBreach(all).toStdString();
  setting(randomQuoteOrder) = 0;
  int doneAssigns = 0, refusals = 0, deletes = 0, appends = 0;
  for (int step = 0; step < 260; ++step) {
    SCOPED_TRACE(::testing::Message() << "seed " << GetParam() << " step " << step);
    const Snapshot before = snapshot(all);
    const int size = static_cast<int>(all.size());
    // Set afresh each step, so an answer left unused does not reach a later question. A No may
    // turn an assign or a remove into a refusal.
    questions.answers = {coin(), coin()};
    questions.told.clear();
    EngineOutcome outcome = EngineOutcome::Done;
    int expectedSize = size;
    const int operation = pick(10);
    if (operation <= 3) {
      // Assign: a new text, the same, another quote's, or none; and a candidate.
      state.currentQuote = pick(size);
      const QString own = all[static_cast<std::size_t>(state.currentQuote)].text;
      // Out of ten: 0 to 4 a text made unique by the step number, 5 to 7 the quote's own, 8 some
      // quote's, 9 none.
      const int textKind = pick(10);
      const QString text = textKind < 5   ? QStringLiteral("Property quote %1-%2").arg(GetParam()).arg(step)
                           : textKind < 8 ? own
                           : textKind < 9 ? all[static_cast<std::size_t>(pick(size))].text
                                          : QString();
      state.thumbnailChanged = coin(80);
      const int candidate = pick(3);
      QByteArray crop;
      if (candidate == 0) {
        state.noThumbnail = true;
        state.thumbIndex = 0;
      } else if (candidate == 1) {
        state.noThumbnail = false;
        state.thumbIndex = 0;
        crop = pictureBytes(step, 60 + pick(400));
      } else {
        state.selectedRow = pick(size);
        ASSERT_EQ(engine().rowThumbnail(state), EngineOutcome::Done);
      }
      // assign writes back into state: currentQuote follows the moved record and thumbIndex may
      // come back renumbered. The checks need the request as it was.
      const QuoteBrowseState asked = state;
      outcome = engine().assign(state, view, text, crop);
      if (outcome == EngineOutcome::Done) {
        ++doneAssigns;
        all = stored();
        const StoredQuote& now = all[static_cast<std::size_t>(state.currentQuote)];
        EXPECT_EQ(now.text, text.left(kQuoteTextLimit));
        if (asked.thumbnailChanged && asked.noThumbnail) {
          EXPECT_EQ(now.thumbnail, 0);
        }
        if (asked.thumbnailChanged && !asked.noThumbnail) {
          EXPECT_GE(now.thumbnail, 1);
        }
        if (asked.thumbnailChanged && !crop.isEmpty() && now.thumbnail >= 1) {
          EXPECT_EQ(now.picture, crop);
        }
      }
    } else if (operation <= 5) {
      state.currentQuote = pick(size);
      outcome = engine().remove(state);
      // Removing the sole quote reports Done yet keeps it, so the size drops only when there were
      // at least two.
      if (outcome == EngineOutcome::Done && size > 1) {
        expectedSize = size - 1;
        ++deletes;
      }
    } else if (operation == 6) {
      outcome = engine().append(state, view);
      if (outcome == EngineOutcome::Done) {
        expectedSize = size + 1;
        ++appends;
      }
    } else if (operation == 7) {
      outcome = engine().purgeAndExport();
    } else if (operation == 8) {
      state.topRow = pick(size);
      outcome = engine().fillRows(state, view, 1.0);
      // Row i shows quote topRow + i: with 300 quotes and topRow 297, rows 0 to 2 are shown and
      // the rest hidden.
      for (int i = 0; i < kQuoteRows; ++i) EXPECT_EQ(view.rows[i].shown, state.topRow + i < size);
    } else {
      state.currentQuote = pick(size);
      outcome = engine().reloadLists(state, view, true);
      EXPECT_EQ(view.texts.size(), size);
    }
    ASSERT_NE(outcome, EngineOutcome::Failed);
    all = stored();
    const QString breach = invariantBreach(all);
    ASSERT_TRUE(breach.isEmpty()) << breach.toStdString();
    if (outcome == EngineOutcome::Refused) {
      ++refusals;
      EXPECT_TRUE(snapshot(all) == before);
    }
    // A purge may drop quotes with an empty text, so its resulting size is not predicted here.
    if (operation != 7) {
      EXPECT_EQ(static_cast<int>(all.size()), expectedSize);
    }
    EXPECT_EQ(setting(quoteCount), static_cast<int>(all.size()));
  }
  // The run went through every kind of outcome.
  EXPECT_GT(doneAssigns, 10);
  EXPECT_GT(refusals, 5);
  EXPECT_GT(deletes, 5);
  // The bound is low because an append is refused while an earlier "New" still waits for its text.
  EXPECT_GT(appends, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, QuotesEngineProperty, ::testing::Values(1u, 20261214u, 777u));

}  // namespace
}  // namespace tavlero::quotes::test
