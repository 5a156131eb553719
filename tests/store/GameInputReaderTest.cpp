/*
 * Packs game definitions into the three stored columns, reads them back, and checks what a damaged
 * value leads to. The tests start from distinctDefinition, change a few fields or packed rows, and
 * run a GameInputReader over the result, usually through readRows. Values may be mended quietly,
 * replaced after a message box, or kept after one, while other damage ends the read as Refused,
 * Cancelled or Unreadable. ScopedScriptedMessages is set up before the read, because the boxes it
 * records are part of what is compared.
 */
#include "platform/MessageService.h"
#include "store/DistinctDefinition.h"
#include "store/GameInputReader.h"
#include "store/SettingRules.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tavlero;

namespace {

// Holds its own copy of the definition, so a test can go on comparing after the reader and the
// local it filled are gone.
struct ReadResult {
  GameInputReader::Outcome outcome;
  GameDefinition def;
  bool returnAltered;
};

// The outcome is taken first, because def and returnMarkedAltered() mean something only once
// read() has gone through the rows.
ReadResult readRows(const InpootColumns& rows) {
  GameDefinition def;
  GameInputReader reader(rows, def);
  const auto outcome = reader.read();
  return {outcome, def, reader.returnMarkedAltered()};
}

// Boxes are compared by their full text, so the blank before the full stop matters: code 7 must
// give "error code 7 . Click OK".
QString boxText(int code) {
  return QStringLiteral("The game input values have been corrupted - error code %1 . Click OK to continue "
                        "attempting to load the game, max default values assumed.")
      .arg(code);
}

std::vector<QString> texts(const ScriptedMessages& boxes) {
  std::vector<QString> out;
  for (const auto& s : boxes.shown) out.push_back(s.text);
  return out;
}

// Setting 1 lies at index 345, which is row 346 when rows are counted from one, and setting 200
// lies at index 544.
constexpr int settingRow(int n) { return 345 + n - 1; }  // index into lorng

}  // namespace

TEST(GameInputReader, EveryRecordSurvivesPackAndRead) {
  ScopedScriptedMessages boxes;
  const GameDefinition original = distinctDefinition();
  const ReadResult r = readRows(PackGameInputs(original, original.gameSettings[slot::returnWhole]));
  ASSERT_EQ(r.outcome, GameInputReader::Outcome::Loaded);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();
  EXPECT_EQ(r.def.pictureCount, original.pictureCount);
  EXPECT_EQ(r.def.featureSlotBClaimed, original.featureSlotBClaimed);
  EXPECT_EQ(r.def.substitutesFor, original.substitutesFor);
  EXPECT_EQ(r.def.substituteReels, original.substituteReels);
  EXPECT_EQ(r.def.reelStrips, original.reelStrips);
  EXPECT_EQ(r.def.reelPictureCounts, original.reelPictureCounts);
  // Prize rows and settings are read into separate loaded fields, so this check and the next
  // compare a loaded field with the working field it was packed from.
  EXPECT_EQ(r.def.loadedPrizeTable, original.prizeTable);
  for (int n = 1; n <= kSettingCount; ++n) EXPECT_EQ(r.def.loadedGameSettings[n], original.gameSettings[n]) << n;
  EXPECT_EQ(r.def.freeGamesParams, original.freeGamesParams);
  EXPECT_EQ(r.def.freeSpinsParams, original.freeSpinsParams);
  EXPECT_EQ(r.def.featurePictures, original.featurePictures);
  EXPECT_EQ(r.def.featurePictureOrder, original.featurePictureOrder);
  EXPECT_EQ(r.def.savedDefaultSettings, original.savedDefaultSettings);
  EXPECT_EQ(r.def.gameStrings, original.gameStrings);
  EXPECT_EQ(r.def.savedDefaultStrings, original.savedDefaultStrings);
}

// The editor clears right to left and middle threes when any position is
// chosen; a stored file holding them together is read as the editor keeps it.
TEST(GameInputReader, AnyPositionClearsTheOtherPayRules) {
  // The last two cases leave any position off and must keep the other flags. They would fail if
  // the reader cleared both flags regardless.
  const struct {
    int rightToLeft, middleThrees, anyPosition;
    int readRightToLeft, readMiddleThrees;
  } cases[] = {{1, 1, 1, 0, 0}, {1, 0, 1, 0, 0}, {0, 1, 1, 0, 0}, {1, 1, 0, 1, 1}, {0, 1, 0, 0, 1}};
  for (const auto& c : cases) {
    ScopedScriptedMessages boxes;
    GameDefinition def = distinctDefinition();
    auto& row = def.prizeTable[2];
    row[paysRightToLeftColumn] = c.rightToLeft;
    row[paysMiddleThreesColumn] = c.middleThrees;
    row[paysAnyPositionColumn] = c.anyPosition;
    const ReadResult r = readRows(PackGameInputs(def, def.gameSettings[slot::returnWhole]));
    ASSERT_EQ(r.outcome, GameInputReader::Outcome::Loaded);
    EXPECT_TRUE(boxes.shown.empty()) << "a quiet mend, not a damaged value";
    const auto& read = r.def.loadedPrizeTable[2];
    EXPECT_EQ(read[paysRightToLeftColumn], c.readRightToLeft) << c.rightToLeft << c.middleThrees << c.anyPosition;
    EXPECT_EQ(read[paysMiddleThreesColumn], c.readMiddleThrees) << c.rightToLeft << c.middleThrees << c.anyPosition;
    EXPECT_EQ(read[paysAnyPositionColumn], c.anyPosition);
    // Left to right is not among the rules that any position clears, so it has to come back as
    // packed.
    EXPECT_EQ(read[paysLeftToRightColumn], row[paysLeftToRightColumn]);
  }
}

// A round trip would still pass if packing and reading shared the same wrong order, so this test
// ties single fields to fixed row numbers. Rows count from one and the vectors from zero, hence
// the "- 1" in each index.
TEST(GameInputReader, RowsFollowTheDatabaseLayout) {
  GameDefinition def = distinctDefinition();
  const InpootColumns rows = PackGameInputs(def, 1);
  ASSERT_EQ(rows.bullean.size(), 282u);
  ASSERT_EQ(rows.lorng.size(), 666u);
  ASSERT_EQ(rows.streeng.size(), 200u);
  // Two claimed flags come first, then 20 flags for each picture (14 substitutes and 6 reels).
  // Picture 2 therefore starts at row 2 + 20 + 1 = 23.
  EXPECT_EQ(rows.bullean[23 - 1], def.substitutesFor[2][1] != 0);
  EXPECT_EQ(rows.bullean[282 - 1], def.substituteReels[14][5] != 0);
  EXPECT_EQ(rows.lorng[121 - 1], def.reelStrips[4][24]);
  EXPECT_EQ(rows.lorng[191 - 1], def.reelPictureCounts[5][14]);
  EXPECT_EQ(rows.lorng[345 - 1], def.prizeTable[14][10]);
  // Settings follow row 345, so row 380 is setting 35 and row 537 is setting 192.
  EXPECT_EQ(rows.lorng[380 - 1], def.gameSettings[slot::randomSeed]);
  EXPECT_EQ(rows.lorng[537 - 1], def.gameSettings[slot::dataFormatVersion]);
  EXPECT_EQ(rows.lorng[593 - 1], def.freeSpinsParams[1][15]);
  EXPECT_EQ(rows.lorng[600 - 1], def.featurePictures[3]);
  EXPECT_EQ(rows.lorng[601 - 1], def.featurePictureOrder[3]);
  EXPECT_EQ(rows.lorng[666 - 1], def.savedDefaultSettings[65]);
  EXPECT_EQ(rows.streeng[150 - 1], def.savedDefaultStrings[50]);
}

// Each case stores one value and names the box and the value that must result. Pairs of cases mark
// a boundary: for backgroundMidiOrder, -8 is kept, while -9 brings box 11 and becomes 7. A
// negative returnWhole only loses its sign, so -9512 loads as 9512 with no box.
TEST(GameInputReader, OutOfRangeValuesAskAndReplace) {
  const struct {
    int slot;
    int stored;
    int expectedCode;  // 0 = no box
    int loaded;
  } cases[] = {
      {slot::returnWhole, -9512, 0, 9512},
      {slot::lastQuoteIndex, -1, 0, 0},
      {slot::backgroundMidiOrder, -9, 11, 7},
      {slot::backgroundMidiOrder, -8, 0, -8},
      {slot::lastReseedDay, 40, 26, 28},
      {slot::lastReseedSecond, 73, 24, 59},
      {slot::reseedPeriod, 6, 0, 6},
      {slot::savedCash, -5, 8, 0},
      {slot::bigPictures, 12345, 0, 12345},
      {slot::wallpaperColour, -77, 0, -77},
      {slot::betMultiplierIndex, 7, 17, 1},
      {slot::betMultiplierIndex, 0, 17, 1},
      {slot::quoteCount, 40000, 0, 40000},  // clamped by the load afterwards, without a box
      // The most negative number has no positive counterpart: it reads as the largest one.
      {slot::returnWhole, std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max()},
      {slot::backgroundMidiOrder, std::numeric_limits<int>::min(), 11, 7},
  };
  for (const auto& c : cases) {
    // A new recorder for each case keeps the boxes of earlier cases out of the comparison.
    ScopedScriptedMessages boxes;
    GameDefinition def = distinctDefinition();
    def.gameSettings[c.slot] = c.stored;
    const ReadResult r = readRows(PackGameInputs(def, def.gameSettings[slot::returnWhole]));
    EXPECT_EQ(r.outcome, GameInputReader::Outcome::Loaded) << c.slot;
    // Comparing the whole list also catches a second box raised for the same value.
    if (c.expectedCode)
      EXPECT_EQ(texts(boxes), std::vector<QString>{boxText(c.expectedCode)}) << c.slot;
    else
      EXPECT_TRUE(boxes.shown.empty()) << c.slot;
    EXPECT_EQ(r.def.loadedGameSettings[c.slot], c.loaded) << c.slot;
    // Both returnWhole cases change the stored number and must set the mark. Mending another
    // setting must leave it clear.
    EXPECT_EQ(r.returnAltered, c.slot == slot::returnWhole) << c.slot;
  }
}

// Five changed values give six boxes, because code 33 appears three times. The list is compared in
// order, so moving a check within the reader shows up here. No answer is queued, and the load
// still has to finish.
TEST(GameInputReader, ReportOnlyChecksKeepTheValueAndGoOn) {
  ScopedScriptedMessages boxes;
  GameDefinition def = distinctDefinition();
  def.prizeTable[3][fourOfAKindColumn] = -4;
  def.freeGamesParams[0][1] = 1;
  def.freeGamesParams[0][6] = 0;
  def.savedDefaultStrings[slot::welcomeMessage] = QString(31, 'x');
  def.gameStrings[slot::gameTitle] = "a|b";
  const ReadResult r = readRows(PackGameInputs(def, 0));
  EXPECT_EQ(r.outcome, GameInputReader::Outcome::Loaded);
  EXPECT_EQ(texts(boxes), (std::vector<QString>{boxText(7), boxText(33), boxText(33), boxText(33), boxText(45),
                                                boxText(55)}));
  EXPECT_EQ(r.def.loadedPrizeTable[3][fourOfAKindColumn], -4);
}

// Two bad stops must give two boxes, so the reader goes on past the first one and refuses the file
// all the same. The value 10 is refused too, although the layout has room for 14 pictures.
TEST(GameInputReader, StopsOutsideThePicturesRefuseTheFile) {
  for (int bad : {0, 25, 10}) {
    ScopedScriptedMessages boxes;
    GameDefinition def = distinctDefinition();
    def.reelStrips[2][5] = bad;
    def.reelStrips[4][24] = bad;
    const ReadResult r = readRows(PackGameInputs(def, 0));
    EXPECT_EQ(r.outcome, GameInputReader::Outcome::Refused) << bad;
    EXPECT_EQ(texts(boxes), (std::vector<QString>{boxText(1), boxText(1)})) << "one box per stop";
  }
}

// Two settings are changed but only one box may appear: after Cancel the read must end without
// asking about anything else.
TEST(GameInputReader, CancelStopsTheLoad) {
  ScopedScriptedMessages boxes;
  boxes.queue(MessageAnswer::Cancel);
  GameDefinition def = distinctDefinition();
  def.gameSettings[slot::savedCash] = -1;
  def.gameSettings[slot::reseedPeriod] = 9;
  const ReadResult r = readRows(PackGameInputs(def, 0));
  EXPECT_EQ(r.outcome, GameInputReader::Outcome::Cancelled);
  EXPECT_EQ(boxes.shown.size(), 1u);
}

// These faults lie in the rows themselves and not in a setting's range. They are reported through
// the outcome and error(), and the closing check makes sure that no box was shown for them.
TEST(GameInputReader, UnreadableRowsTakeTheFailurePath) {
  ScopedScriptedMessages boxes;
  const GameDefinition def = distinctDefinition();
  InpootColumns empty = PackGameInputs(def, 0);
  empty.lorng[settingRow(slot::savedCash)].reset();
  GameDefinition target;
  GameInputReader nullCell(empty, target);
  EXPECT_EQ(nullCell.read(), GameInputReader::Outcome::Unreadable);
  EXPECT_EQ(nullCell.error().number, 94);

  InpootColumns shortTable = PackGameInputs(def, 0);
  // Of the 666 rows 600 remain, so the settings are complete and the first row missing is 601, the
  // last feature picture order.
  shortTable.lorng.resize(600);
  GameInputReader truncated(shortTable, target);
  EXPECT_EQ(truncated.read(), GameInputReader::Outcome::Unreadable);
  EXPECT_EQ(truncated.error().number, 3021);

  InpootColumns huge = PackGameInputs(def, 0);
  // The value is 1099511627776, far beyond a 32-bit int. The cast comes before the shift because
  // shifting a plain int by 40 is undefined.
  huge.lorng[settingRow(slot::gameLimit)] = qint64(1) << 40;
  GameInputReader overflow(huge, target);
  EXPECT_EQ(overflow.read(), GameInputReader::Outcome::Unreadable);

  for (int count : {0, 2, 15}) {
    InpootColumns rows = PackGameInputs(def, 0);
    // Index 0 holds the picture count. A count of 15 is more than the 14 pictures the layout has
    // rows for, and 2 is rejected just as 0 is.
    rows.lorng[0] = count;
    GameInputReader badCount(rows, target);
    EXPECT_EQ(badCount.read(), GameInputReader::Outcome::Unreadable) << count;
  }
  EXPECT_TRUE(boxes.shown.empty());
}
