/*
 * Tests the strip generator in two ways: random designs run over many seeds and judged by general
 * properties, and scripted draws that settle every stop, so whole reels can be compared. A design
 * carries the counts and a game definition; GenerateReelStrips fills the strips from the counts
 * and enters the scatters it found in the definition. The scripts depend on the order of draws:
 * for each reel, batches of 100 that arrange the plain stops, then the gaps of the first scatter,
 * then the steps of the second. A changed order or number of draws in the generator therefore
 * breaks the scripted tests first.
 */
#include "reels/ReelStripGenerator.h"

#include "ReelDesigns.h"
#include "ScatterPlaces.h"
#include "ScriptedDraws.h"
#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace tavlero::reels {
namespace {

// Every reel shows each picture exactly its count, fills every stop, and
// puts its scatters where the pattern allows.
void ExpectSoundStrips(const ReelDesign& d, const ReelConfiguration::Strips& strips, const std::string& what) {
  const GameDefinition& def = d.def;
  for (int i = 0; i < kReels; ++i) {
    // Strips number the reels from 0 and counts from 1, hence i here and i + 1 in the comparison
    // below.
    const ReelRow reel = ReelOf(strips, i);
    std::map<int, int> shown;
    for (int s = 1; s <= kStops; ++s) ++shown[reel[s]];
    // Looking up a picture that is not on the reel inserts a zero, which is what a count of 0
    // expects.
    for (int p = 1; p <= d.n; ++p)
      ASSERT_EQ(shown[p], d.counts[p][i + 1]) << what << " picture " << p << " reel " << i + 1 << ": "
                                              << Describe(reel);
    // count() looks without inserting; shown[0] would add the very key being tested for.
    ASSERT_EQ(shown.count(0), 0u) << what << " empty stop: " << Describe(reel);
    if (def.scatterCount == 0) continue;
    const std::string fault = ScatterPlaceFault(reel, def.scatterList[1][2], def.scatterList[1][1],
                                                def.scatterList[2][2], def.scatterList[2][1]);
    ASSERT_EQ(fault, "") << what << " reel " << i + 1 << ": " << Describe(reel);
  }
}

TEST(ReelStripGenerator, EveryPatternGivesSoundStripsOverManySeeds) {
  // One design generator runs on through all patterns and seeds, so the design of a failing case
  // depends on those drawn before it. To see it again, run the loops from their start rather than
  // with that seed alone.
  std::mt19937 designs(2026);
  RandomSource random;
  for (const ScatterPattern& pattern : AllScatterPatterns()) {
    std::map<int, int> firstStarts;
    for (int seed = 1; seed <= 300; ++seed) {
      ReelDesign d = RandomDesign(designs, pattern);
      random.restart();
      random.reseed(seed);
      ReelConfiguration::Strips strips{};
      const ReelGeneration result = GenerateReelStrips(d.n, d.counts, strips, d.def, random);
      const std::string what = "pattern " + std::to_string(pattern.first) + "," + std::to_string(pattern.second) +
                               " seed " + std::to_string(seed);
      ASSERT_TRUE(result.ok()) << what << ": " << result.reason().toStdString();
      ASSERT_EQ(d.def.scatterCount, static_cast<int>(d.scatters.size())) << what;
      // RandomDesign shuffles the pictures, so the scatter with more stops can have the higher
      // number: the order expected here is by stops, not by picture. With one scatter or none the
      // unused entries must read 0.
      ASSERT_EQ(d.def.scatterList[1][1], pattern.first) << what;  // the larger scatter first
      ASSERT_EQ(d.def.scatterList[2][1], pattern.second) << what;
      ASSERT_EQ(d.def.scatterStopsPerReel, pattern.first + pattern.second) << what;
      // A fatal assertion inside the helper leaves just the helper; this wrapper ends the test as
      // well, before the next line relies on the strips.
      ASSERT_NO_FATAL_FAILURE(ExpectSoundStrips(d, strips, what));
      // Reel 1 is known to hold the first scatter by now, so its list of stops has a first
      // element.
      if (pattern.first > 0) ++firstStarts[StopsShowing(ReelOf(strips, 0), d.def.scatterList[1][2])[0]];
    }
    // The gaps are random: every allowed start turns up.
    if (pattern.first > 0) {
      // The map has one key for each different first stop seen on reel 1. A lone scatter can start
      // on stop 7 or 8, so there both must occur in the 300 runs.
      EXPECT_GE(firstStarts.size(), 2u) << pattern.first << "," << pattern.second;
    }
  }
}

TEST(ReelStripGenerator, TheSameRandomStateGivesTheSameStrips) {
  std::mt19937 designs(7);
  ReelDesign d = RandomDesign(designs, {2, 1});
  RandomSource random;
  ReelConfiguration::Strips first{}, second{};
  random.reseed(99);
  // Each call writes its scatter findings into the definition it is given, so the two compared
  // runs start from separate, equal copies.
  GameDefinition def1 = d.def, def2 = d.def;
  ASSERT_TRUE(GenerateReelStrips(d.n, d.counts, first, def1, random).ok());
  // The first call has already used up draws; restarting and seeding again brings the source back
  // to where that call began.
  random.restart();
  random.reseed(99);
  ASSERT_TRUE(GenerateReelStrips(d.n, d.counts, second, def2, random).ok());
  EXPECT_EQ(first, second);
  random.reseed(100);
  ASSERT_TRUE(GenerateReelStrips(d.n, d.counts, second, def2, random).ok());
  EXPECT_NE(first, second);
}

// Draws that arrange the plain stops of a reel into `wanted` (pictures in
// stop order), given its fill: each picture's stops side by side in picture
// order from position 0.
void AddArrangement(ScriptedDraws& draws, const std::vector<int>& wanted, int n,
                    const ReelConfiguration::Counts& counts, int reel, const PrizeTable& prizes) {
  // start is the position of a picture's first stop in the ordered fill, used the number of its
  // stops already handed out.
  std::map<int, int> start, used;
  int position = 0;
  for (int p = 1; p <= n; ++p) {
    // Scatter stops are no part of the plain fill, so they take up no positions; counting them
    // would shift every later picture.
    if (prizes[p][scatterColumn] == 1) continue;
    start[p] = position;
    position += counts[p][reel];
  }
  std::vector<int> order;
  // A repeated picture takes the next position of its run. With three pictures of eight stops the
  // runs start at 0, 8 and 16, so wanted 1 2 3 1 becomes 0, 8, 16, 1.
  for (int p : wanted) order.push_back(start[p] + used[p]++);
  draws.addWhole(order, static_cast<double>(wanted.size()));
  // The generator takes its draws by the hundred even when the reel is complete sooner. A draw of
  // 0 names position 0, which is taken by then, so the padding changes nothing.
  draws.add(0.0f, 100 - static_cast<int>(wanted.size()));  // the rest of the batch
}

TEST(ReelStripGenerator, ArrangementDrawsFillStopsInTheirOrderBatchByBatch) {
  ReelDesign d;
  d.n = 3;
  // Three times eight fills all 24 stops and no scatter is marked, so the script needs no gap
  // draws.
  for (int p = 1; p <= 3; ++p) d.setEveryReel(p, 8);
  std::vector<int> wanted;
  for (int s = 0; s < kStops; ++s) wanted.push_back(s % 3 + 1);
  ScriptedDraws draws;
  // Reel 1's first batch never draws position 23, so a second is drawn.
  draws.addWhole(std::vector<int>(100, 0), 24);
  for (int r = 1; r <= kReels; ++r) AddArrangement(draws, wanted, d.n, d.counts, r, d.def.prizeTable);
  ReelConfiguration::Strips strips{};
  const ReelGeneration result = GenerateReelStrips(d.n, d.counts, strips, d.def, draws);
  ASSERT_TRUE(result.ok());
  for (int i = 0; i < kReels; ++i) EXPECT_EQ(Describe(ReelOf(strips, i)), "1 2 3 1 2 3 1 2 3 1 2 3 1 2 3 1 2 3 1 2 3 1 2 3");
  // No repeats to break: six whole batches and nothing more.
  EXPECT_EQ(draws.taken(), 600);
  EXPECT_EQ(draws.left(), 0u);
}

// Fourteen pictures, picture 14 a scatter with four stops on every reel.
ReelDesign FourStopScatterDesign() {
  // Seven pictures with two stops and six with one make 20 plain stops; the scatter's four bring
  // the reel to 24.
  ReelDesign d;
  d.n = 14;
  for (int p = 1; p <= 7; ++p) d.setEveryReel(p, 2);
  for (int p = 8; p <= 13; ++p) d.setEveryReel(p, 1);
  d.setEveryReel(14, 4);
  d.markScatter(14);
  return d;
}
// The plain pictures fill stops 1 to 20. The scatter then displaces 4 from stop 4, 1 from stop 8,
// 5 from stop 12 and 9 from stop 16, and these follow in that order at the end of the reel.
const std::vector<int> kPlainOrder = {1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
// Gaps of 4 put the scatter on 4, 8, 12 and 16, whose pictures go to 21..24.
const char* const kPlacedReel = "1 2 3 14 5 6 7 14 2 3 4 14 6 7 8 14 10 11 12 13 4 1 5 9";

TEST(ReelStripGenerator, AFailedScatterPlacementIsDrawnAgainBeforeItFails) {
  ReelDesign d = FourStopScatterDesign();
  ScriptedDraws draws;
  for (int r = 1; r <= kReels; ++r) {
    AddArrangement(draws, kPlainOrder, d.n, d.counts, r, d.def.prizeTable);
    // Three outcomes counted from 4 are the possible gaps 4, 5 and 6. Four gaps of 6 lead to stops
    // 6, 12, 18 and 24.
    if (r == 1) draws.addWhole({6, 6, 6, 6}, 3, 4);  // the last target is stop 24: left empty
    draws.addWhole({4, 4, 4, 4}, 3, 4);
  }
  ReelConfiguration::Strips strips{};
  const ReelGeneration result = GenerateReelStrips(d.n, d.counts, strips, d.def, draws);
  ASSERT_TRUE(result.ok()) << result.reason().toStdString();
  for (int i = 0; i < kReels; ++i) EXPECT_EQ(Describe(ReelOf(strips, i)), kPlacedReel);
  EXPECT_EQ(draws.left(), 0u);
  // Each reel takes one batch of 100 and four gaps; the second attempt on reel 1 adds four. A
  // retry thus draws new gaps but keeps the arrangement.
  EXPECT_EQ(draws.taken(), 5 * 104 + 4);
}

TEST(ReelStripGenerator, AReelThatCannotBePlacedIsReportedWithEarlierReelsWrittenAndLaterUntouched) {
  ReelDesign d = FourStopScatterDesign();
  // A value to look for afterwards: the failed call must leave the prizes as they were.
  d.def.prizeTable[3][fiveOfAKindColumn] = 500;
  ScriptedDraws draws(0.9f);  // after the script every gap is 6
  for (int r = 1; r <= 3; ++r) {
    AddArrangement(draws, kPlainOrder, d.n, d.counts, r, d.def.prizeTable);
    // Reel 3 gets its arrangement but no gaps, so its attempts run on the default draw of 0.9 and
    // all fail alike.
    if (r < 3) draws.addWhole({4, 4, 4, 4}, 3, 4);
  }
  ReelConfiguration::Strips strips = StripsFilledWith(-7);
  const ReelGeneration result = GenerateReelStrips(d.n, d.counts, strips, d.def, draws);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.failure, GenerationFailure::scatterPlacement);
  // The reported reel counts from 1, so this is strips index 2 below.
  EXPECT_EQ(result.reel, 3);
  EXPECT_FALSE(result.refusedInputs());
  EXPECT_EQ(result.reason().toStdString(), "The scatter stops of reel 3 could not be placed.");
  // Three arrangements, four gaps each for reels 1 and 2, then 1000 attempts of four gaps on reel
  // 3 before the generator gives up.
  EXPECT_EQ(draws.taken(), 3 * 100 + 2 * 4 + 4L * 1000);
  EXPECT_EQ(Describe(ReelOf(strips, 0)), kPlacedReel);
  EXPECT_EQ(Describe(ReelOf(strips, 1)), kPlacedReel);
  // The last attempt put the scatter on 6, 12, 18 and 24, leaving stop 24 empty.
  EXPECT_EQ(Describe(ReelOf(strips, 2)), "1 2 3 4 5 14 7 1 2 3 4 14 6 7 8 9 10 14 12 13 6 5 11 0");
  for (int i = 3; i < kReels; ++i) EXPECT_EQ(ReelOf(strips, i), ReelOf(StripsFilledWith(-7), 0));
  // The classification and register of the call stay.
  EXPECT_EQ(d.def.scatterCount, 1);
  EXPECT_EQ(d.def.scatterList[1][2], 14);
  EXPECT_EQ(d.def.prizeTable[3][fiveOfAKindColumn], 500);
}

TEST(ReelStripGenerator, TheFourTwoPatternKeepsItsSpacing) {
  // Gaps 4, 4, 5, 4 once moved the second scatter onto the first's third stop.
  ReelDesign d;
  d.n = 8;
  for (int p = 1; p <= 6; ++p) d.setEveryReel(p, 3);
  d.setEveryReel(7, 4);
  d.setEveryReel(8, 2);
  d.markScatter(7);
  d.markScatter(8);
  ScriptedDraws draws;
  const std::vector<int> plain = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6};
  for (int r = 1; r <= kReels; ++r) {
    AddArrangement(draws, plain, d.n, d.counts, r, d.def.prizeTable);
    // The running sums 4, 8, 13 and 17 are the first scatter's stops.
    draws.addWhole({4, 4, 5, 4}, 2, 4);
    // Each step counts from a stop of the first scatter, the second and the fourth: 8 + 1 = 9 and
    // 17 + 1 = 18.
    draws.addWhole({1, 1}, 2, 1);
  }
  ReelConfiguration::Strips strips{};
  ASSERT_TRUE(GenerateReelStrips(d.n, d.counts, strips, d.def, draws).ok());
  for (int i = 0; i < kReels; ++i) {
    const ReelRow reel = ReelOf(strips, i);
    EXPECT_EQ(StopsShowing(reel, 7), (std::vector<int>{4, 8, 13, 17})) << Describe(reel);
    EXPECT_EQ(StopsShowing(reel, 8), (std::vector<int>{9, 18})) << Describe(reel);
  }
}

TEST(ReelStripGenerator, RefusedInputsChangeNothing) {
  struct Case {
    const char* name;
    // Changes the sound base design so that it breaks the rule under test.
    std::function<void(ReelDesign&)> spoil;
    GenerationFailure failure;
    int reel, picture, value;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"two pictures", [](ReelDesign& d) { d.n = 2; }, GenerationFailure::pictureCount, 0, 0, 2,
       "A game needs 3 to 14 pictures, not 2."},
      {"fifteen pictures", [](ReelDesign& d) { d.n = 15; }, GenerationFailure::pictureCount, 0, 0, 15, ""},
      {"a reel of 25", [](ReelDesign& d) { d.counts[2][4] += 1; }, GenerationFailure::reelSum, 4, 0, 25,
       "Reel 4 adds up to 25 stops, not 24."},
      {"a reel of 23", [](ReelDesign& d) { d.counts[1][5] -= 1; }, GenerationFailure::reelSum, 5, 0, 23, ""},
      {"a negative count",
       [](ReelDesign& d) {
         // Reel 2 now also adds up to 22 instead of 24, yet the negative count is what must be
         // reported: the range check comes before the sum check.
         d.counts[1][2] = -1;
         d.counts[2][2] += 9;
       },
       GenerationFailure::countOutOfRange, 2, 1, -1, ""},
      {"a scatter missing a reel",
       [](ReelDesign& d) {
         // Picture 1 takes over the two stops, so the reel still has 24 and the scatter rule alone
         // is broken. The next two cases balance their reels the same way.
         d.counts[4][3] = 0;
         d.counts[1][3] += 2;
       },
       GenerationFailure::scatterCounts, 0, 4, 2, "Scatter picture 4 needs 1, 2 or 4 stops on every reel."},
      {"a scatter of three",
       [](ReelDesign& d) {
         d.setEveryReel(4, 3);
         for (int r = 1; r <= kReels; ++r) d.counts[1][r] -= 1;
       },
       GenerationFailure::scatterCounts, 0, 4, 3, ""},
      {"a third scatter",
       [](ReelDesign& d) {
         d.setEveryReel(6, 1);
         for (int r = 1; r <= kReels; ++r) d.counts[1][r] -= 1;
         d.markScatter(6);
       },
       GenerationFailure::tooManyScatters, 0, 6, 3, "Only 2 scatter symbols allowed"},
  };
  for (const Case& c : cases) {
    ReelDesign d;
    d.n = 6;
    d.setEveryReel(1, 10);
    d.setEveryReel(2, 6);
    d.setEveryReel(3, 5);
    d.setEveryReel(4, 2);
    d.setEveryReel(5, 1);
    d.markScatter(4);
    d.markScatter(5);
    // Values planted where a classification would write, so a call that began its work before
    // refusing would be noticed.
    d.def.featurePictures[2] = 3;
    d.def.prizeTable[5][presenceClassColumn] = 9;
    c.spoil(d);
    // Copied after the spoiling, because a case may itself mark a scatter in the prize table.
    const GameDefinition before = d.def;
    ReelConfiguration::Strips strips = StripsFilledWith(-7);
    ScriptedDraws draws;
    const ReelGeneration result = GenerateReelStrips(d.n, d.counts, strips, d.def, draws);
    EXPECT_EQ(result.failure, c.failure) << c.name;
    EXPECT_TRUE(result.refusedInputs()) << c.name;
    EXPECT_EQ((std::array{result.reel, result.picture, result.value}), (std::array{c.reel, c.picture, c.value}))
        << c.name;
    if (*c.reason) {
      EXPECT_EQ(result.reason().toStdString(), c.reason) << c.name;
    }
    EXPECT_EQ(strips, StripsFilledWith(-7)) << c.name;
    // A refusal must come before the first draw, so it does not move the random sequence on.
    EXPECT_EQ(draws.taken(), 0) << c.name;
    EXPECT_EQ(d.def.prizeTable, before.prizeTable) << c.name;
    EXPECT_EQ(d.def.scatterCount, before.scatterCount) << c.name;
    EXPECT_EQ(d.def.featurePictures, before.featurePictures) << c.name;
  }
}

}  // namespace
}  // namespace tavlero::reels
