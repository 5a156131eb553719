/*
 * Checks the small free helpers shared by the program: file sizes, whole-number arithmetic,
 * sorting, captions, text checks and the error box. The tests do not build on each other, and
 * those that need files write them into a temporary directory that goes away with the test.
 * Several helpers answer through reference parameters as well as by return value, so the caller's
 * variables are checked too.
 */
#include "helpers/SharedHelpers.h"
#include "platform/MessageService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlero;

namespace {

// It must return void, because ASSERT_TRUE leaves the function with a plain return. The file is
// closed when f goes out of scope, so its full size is on disk before a test asks for it.
void writeBytes(const QString& path, int size) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(size, 'x'));
}

}  // namespace

TEST(GetFileSizeKB, SizesAreShownWithThePrecisionTheyDeserve) {
  // Below 1 KB the size is 0. Small sizes keep two decimals: 10230 / 1024 gives 9.99, while 10239
  // / 1024 is 9.999 and becomes 10. From 100 on whole numbers are shown: 102460 bytes are 100.06
  // and give 100, and 154300 bytes are 150.68 and give 151.
  const struct { int bytes; float kb; } cases[] = {
      {1023, 0}, {1024, 1}, {10230, 9.99f}, {10239, 10}, {10240, 10}, {102400 + 60, 100}, {150 * 1024 + 700, 151}};
  for (const auto& c : cases) {
    QTemporaryDir dir;
    writeBytes(dir.filePath("f.bin"), c.bytes);
    // The helper takes the directory by reference and may add a separator to it, so it needs a
    // variable.
    QString d = dir.path();
    EXPECT_FLOAT_EQ(GetFileSizeKB(d, "f.bin"), c.kb) << c.bytes << " bytes";
  }
}

TEST(GetFileSizeKB, ShortcutUnderOneKBCountsAndDirectoryGainsSeparator) {
  QTemporaryDir dir;
  writeBytes(dir.filePath("profile.lnk"), 300);
  QString d = dir.path();
  // 300 bytes would be 0 for an ordinary file, but a shortcut counts as 1. The name may be a
  // pattern.
  EXPECT_FLOAT_EQ(GetFileSizeKB(d, "*.lnk"), 1);
  EXPECT_TRUE(d.endsWith('/'));
  EXPECT_FLOAT_EQ(GetFileSizeKB(d, "missing.bmp"), 0);
}

TEST(GetFileSizeKB, NamesMatchWithTheirCase) {
  QTemporaryDir dir;
  writeBytes(dir.filePath("slotdata.kvx"), 4096);
  QString d = dir.path();
  // The file holds 4 KB, so a 0 here means that no file was found, not that it was small.
  EXPECT_FLOAT_EQ(GetFileSizeKB(d, "Slotdata.kvx"), 0);
  EXPECT_FLOAT_EQ(GetFileSizeKB(d, "slotdata.kvx"), 4);
}

TEST(FileExists, FilesOnlyNotDirectories) {
  QTemporaryDir dir;
  writeBytes(dir.filePath("a.wav"), 10);
  EXPECT_TRUE(FileExists(dir.filePath("a.wav")));
  // The directory does exist; the answer is false because it is not a file.
  EXPECT_FALSE(FileExists(dir.path()));
  EXPECT_FALSE(FileExists(dir.filePath("b.wav")));
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists("C:\\Program Files\\Tavlero\\spin.wav"));
}

TEST(IntegerHelpers, RoundUpWrapAndPermutations) {
  EXPECT_EQ(RoundUpToMultiple(7, 3), 9);
  EXPECT_EQ(RoundUpToMultiple(6, 3), 6);
  // Up means towards the larger number, so -7 goes to -6 and not to -9.
  EXPECT_EQ(RoundUpToMultiple(-7, 3), -6);
  // Stops run from 1 to 24, not from 0: 24 + 1 gives 1, 1 - 1 gives 24, and 24 + 24 gives 24
  // again.
  const struct { int stop, delta, expected; } wraps[] = {{24, 1, 1}, {1, -1, 24}, {3, -24, 3}, {12, 5, 17}, {24, 24, 24}};
  for (const auto& w : wraps) {
    int stop = w.stop;
    EXPECT_EQ(WrapReelStop(stop, w.delta), w.expected);
    EXPECT_EQ(stop, w.expected) << "the caller's stop is changed too";
  }
  EXPECT_EQ(CountPermutations(5, 0), 1);
  // Nothing to choose from counts as 1 here, whereas 2 * 1 * 0 gives 0 for three out of two below.
  EXPECT_EQ(CountPermutations(0, 3), 1);
  EXPECT_EQ(CountPermutations(5, 2), 20);
  EXPECT_EQ(CountPermutations(2, 3), 0);
  EXPECT_EQ(MaxOfTwo(3, 9), 9);
  EXPECT_EQ(MaxOfTwo(9, 3), 9);
}

TEST(RowDistanceInSpinDirection, CountsRowsTheWayTheReelTurns) {
  // For turn 1 the values equal second minus first minus 1, taken round four rows: 2 and 2 give
  // -1, so 3. For turn -1 they equal first minus second: 0 and 3 give -3, so 1.
  EXPECT_EQ(RowDistanceInSpinDirection(2, 2, 1), 3);
  EXPECT_EQ(RowDistanceInSpinDirection(0, 3, 1), 2);
  EXPECT_EQ(RowDistanceInSpinDirection(0, 3, -1), 1);
  EXPECT_EQ(RowDistanceInSpinDirection(3, 0, -1), 3);
  EXPECT_EQ(RowDistanceInSpinDirection(1, 2, 1), 0);
}

TEST(ShellSortLongs, SortsFromIndexOne) {
  // Element 0 is not part of the list: 99 stays in front while the seven values after it are
  // sorted. The vector therefore needs one element more than the count.
  std::vector<int> values = {99, 5, -3, 8, 8, 0, 42, 1};
  ShellSortLongs(values, 7);
  EXPECT_EQ(values, (std::vector<int>{99, -3, 0, 1, 5, 8, 8, 42}));
  std::vector<int> one = {7, 3};
  ShellSortLongs(one, 1);
  EXPECT_EQ(one, (std::vector<int>{7, 3}));
  std::vector<int> none = {7};
  ShellSortLongs(none, 0);
  EXPECT_EQ(none, (std::vector<int>{7}));
  std::vector<int> big(1, 0);
  // 211 is prime and i stays below it, so the 200 values all differ, spread between -100 and 110.
  for (int i = 0; i < 200; ++i) big.push_back((i * 7919) % 211 - 100);
  ShellSortLongs(big, 200);
  EXPECT_TRUE(std::is_sorted(big.begin() + 1, big.end()));
}

TEST(CloseOrderGap, LaterNumbersMoveUp) {
  // Entry 2 holds number 1. The numbers above it drop by one, 3 to 2, 4 to 3 and 2 to 1, while
  // entries of 0 stay 0.
  int order[15] = {0, 3, 1, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  CloseOrderGap(2, order);  // number 1 is taken out
  EXPECT_EQ(order[1], 2);
  EXPECT_EQ(order[3], 3);
  EXPECT_EQ(order[4], 1);
  EXPECT_EQ(order[5], 0);
}

TEST(Captions, StartingCashRemarks) {
  // An odd start value, so the first caption can be seen to leave the colour alone.
  int colour = 123;
  QString text;
  StartingCashCaption(75, colour, text);
  EXPECT_EQ(text, "             ====> New Game with this starting cash ====>           ");
  EXPECT_EQ(colour, 123);
  StartingCashCaption(150, colour, text);
  EXPECT_TRUE(text.endsWith("(This is my hard earned cash, you know)"));
  EXPECT_EQ(colour, 0xFFFF00);
  StartingCashCaption(250, colour, text);
  EXPECT_EQ(colour, kButtonFaceColour);
  EXPECT_EQ(StartingCashCaption(450, colour, text), text);
  EXPECT_TRUE(text.endsWith("(What else is my money good for?)"));
  EXPECT_EQ(colour, 0x80FF);
}

TEST(Captions, MaxReturnRemarkAndSlots) {
  int settings[201] = {};
  int integerSlot = 0, fractionSlot = 0, colour = 0;
  QString text;
  // 79 and 80 lie on either side of a limit where the remark changes.
  settings[29] = 79;
  MaxReturnCaption(settings, integerSlot, fractionSlot, colour, text);
  EXPECT_EQ(integerSlot, 29);
  EXPECT_EQ(fractionSlot, 30);
  EXPECT_EQ(text, "Maximum expected % return (hit me with a +6 studded flail)");
  settings[29] = 80;
  MaxReturnCaption(settings, integerSlot, fractionSlot, colour, text);
  EXPECT_EQ(text, "Maximum expected % return (nudge me with a nylon broom)");
  settings[10] = 5;
  // Slot 29 still holds 80, yet after these two writes the caption takes its figure from slots 31
  // and 32.
  settings[31] = -4;
  MaxReturnCaption(settings, integerSlot, fractionSlot, colour, text);
  EXPECT_EQ(integerSlot, 31);
  EXPECT_EQ(fractionSlot, 32);
  EXPECT_EQ(text, "Maximum expected % return (flick me with a matchstick)");
  EXPECT_EQ(colour, 0x80FF);
}

TEST(ValidateText, ModesAcceptTheirCharacterSets) {
  // The sets differ by mode: a colon or slash is refused in a name but allowed in a path, and
  // display text takes some accented letters and signs but not a Chinese one.
  const struct { int mode; QString text; bool ok; } cases[] = {
      {NameText, "My Profile 2", true},
      {NameText, "C:", false},
      {NameText, "a/b", false},
      {NameText, "", true},
      {PathText, "/home/ann/.local/share/tavlero/Default/", true},
      {PathText, "C:\\Games\\x.wav", true},
      {PathText, "a|b", false},
      {PathText, "bad\tpath", false},
      {DisplayText, "Go, Ann!", true},
      {DisplayText, "a|b", false},
      {DisplayText, "}", true},
      {DisplayText, QString::fromUtf8("Caf\u00e9 \u2026 \u00a3"), true},
      {DisplayText, QString::fromUtf8("\u4e2d"), false},
  };
  for (const auto& c : cases) EXPECT_EQ(ValidateText(c.mode, c.text), c.ok) << c.mode << " " << c.text.toStdString();
}

TEST(ValidateText, RefusedPathKeepsTheUsersText) {
  QString path = "/tmp/a|b.wav";
  EXPECT_FALSE(ValidateText(PathText, path));
  EXPECT_EQ(path, "/tmp/a|b.wav");
}

TEST(ShowErrorMessage, ShowsDescriptionAndNumberThenClears) {
  ScopedScriptedMessages boxes;
  AppError error{3049, "Database damaged", "x"};
  ShowErrorMessage(error);
  // ASSERT and not EXPECT, since the next line reads the first entry.
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "The following Error occurred:\r\n\r\nDatabase damaged\r\nNumber: 3049");
  EXPECT_EQ(boxes.beeps, 1);
  EXPECT_FALSE(error.pending());
  // A cancelled dialog is no error to the user: no box appears, but the error is still cleared.
  AppError cancelled{kDialogCancelledError, "Cancel", ""};
  ShowErrorMessage(cancelled);
  AppError none;
  ShowErrorMessage(none);
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_FALSE(cancelled.pending());
}
