/*
 * Brings the game screen up from the fixture's design and checks what the load leaves behind:
 * labels, reels, timers and messages. Each test first changes game() or the files of the profile
 * folder, then calls load(), and reads handlersEnabled to tell a finished load (kTrue) from an
 * aborted one (kFalse). Answers to questions and dialogs must be queued before load(), because
 * they are asked during it. Tests that need the player's controls then set the pace to 0 and run
 * the event loop until the opening sequence is over.
 */
#include "DeskFixture.h"

#include "platform/gui/StyledButton.h"
#include "screen/ClickableImage.h"
#include "screen/ReelView.h"
#include "screen/TitleBox.h"

#include <QFile>
#include <QLabel>

#include <algorithm>

namespace tavlero::screen::test {
namespace {

class DeskLoad : public DeskFixture {};

// Pixel (2, 2) lies in the plain ground, clear of the centred number, so it tells pictures apart
// by colour alone, also after scaling. The hues are 47 degrees apart modulo 360 and do not repeat
// among fourteen pictures.
QRgb cornerOf(const QPixmap& picture) { return picture.toImage().pixel(2, 2); }

TEST_F(DeskLoad, KeepModeStandsTheScreenWaitingForTheStateMachine) {
  ASSERT_NE(load(), nullptr);
  EXPECT_EQ(play().handlersEnabled, kTrue);
  // Stage 6 is where a load with a separate title ends; a title merged with the wallpaper ends at
  // 5 instead.
  EXPECT_EQ(play().spinStage, 6);
  EXPECT_TRUE(desk->timers.waitimer.isActive());
  EXPECT_TRUE(desk->isVisible());
  EXPECT_EQ(desk->v.controlsLocked, kTrue);
  EXPECT_FALSE(desk->v.keyPreview);
  EXPECT_FALSE(control<gui::StyledButton>("Candy_0")->isEnabled());
  // The load uses up the flow state: the fixture had set 2, and a later load that wants keep mode
  // must set it again.
  EXPECT_EQ(game().gameSettings[slot::screenFlowState], 0);
  EXPECT_TRUE(messageBoxes.shown.empty());
  // gameLimit 100000 with cash 250: 000250 and 000000.
  EXPECT_EQ(control<QLabel>("lblprizemeter_0")->text(), QStringLiteral("000250"));
  EXPECT_EQ(control<QLabel>("lblprizemeter_1")->text(), QStringLiteral("000000"));
  EXPECT_EQ(control<QLabel>("lblmisc_0")->text(), QStringLiteral("BET 1X"));
  EXPECT_EQ(desk->v.totalBet, 1);
  EXPECT_EQ(desk->size(), QSize(1024, 768));
}

TEST_F(DeskLoad, PrizePanelShowsEveryPictureWithItsPrizes) {
  load();
  for (int slot = 0; slot < 14; ++slot) {
    auto* thumb = control<ClickableImage>(QStringLiteral("imgprizethumb_%1").arg(slot));
    EXPECT_EQ(thumb->isVisible(), slot < 6) << slot;
    if (slot < 6) {
      EXPECT_EQ(cornerOf(thumb->picture()), designPicture(slot + 1).pixel(2, 2)) << slot;
    }
  }
  // Picture 1 pays 5, 4, 3 and 2 of a kind; picture 4 no pair: rows 0..3 shown for both.
  EXPECT_EQ(control<QLabel>("lblprizeamt_0")->text(), QString::number(game().prizeTable[1][6]));
  // Labels are numbered slot + 14 * row, so 28 is slot 0 in row 2, and 45 below is slot 3 in row
  // 3. Picture 4 sits in slot 3 and has a pair prize of 0, which is shown as "0" and not hidden.
  EXPECT_EQ(control<QLabel>("lblprizeamt_28")->text(), QString::number(game().prizeTable[1][8]));
  EXPECT_EQ(control<QLabel>("lblprize_14")->text(), QStringLiteral("X 4"));
  EXPECT_TRUE(control<QLabel>("lblprize_45")->isVisible());  // slot 3, row 3
  EXPECT_EQ(control<QLabel>("lblprizeamt_45")->text(), QStringLiteral("0"));
  EXPECT_FALSE(control<QLabel>("lblprize_6")->isVisible());  // slot 6 is empty
}

TEST_F(DeskLoad, ScattersFillTheLastTwoSlots) {
  // This replaces the six-picture design that SetUp made, and must come before load(), which reads
  // the counts and the bitmaps.
  fillDesign(14, {5, 9});
  load();
  ASSERT_EQ(play().handlersEnabled, kTrue);
  EXPECT_EQ(game().scatterCount, 2);
  auto thumbPicture = [this](int slot) {
    return cornerOf(control<ClickableImage>(QStringLiteral("imgprizethumb_%1").arg(slot))->picture());
  };
  // Scatters take slots 12 and 13 in order of their numbers, and the other twelve close up over
  // slots 0 to 11. With 5 taken out, picture 6 moves up into slot 4; with 9 gone as well, picture
  // 14 ends in slot 11.
  EXPECT_EQ(thumbPicture(12), designPicture(5).pixel(2, 2));
  EXPECT_EQ(thumbPicture(13), designPicture(9).pixel(2, 2));
  EXPECT_EQ(thumbPicture(4), designPicture(6).pixel(2, 2));
  EXPECT_EQ(thumbPicture(11), designPicture(14).pixel(2, 2));
  EXPECT_TRUE(control<QLabel>("lblmisc_5")->isVisible());
  // A scatter shows all five rows.
  for (int row = 0; row < 5; ++row) EXPECT_TRUE(control<QLabel>(QStringLiteral("lblprize_%1").arg(12 + 14 * row))->isVisible());
}

TEST_F(DeskLoad, SingleScatterOfTenPicturesLeavesSlotsNineToElevenEmpty) {
  fillDesign(10, {10});
  load();
  for (int slot = 0; slot < 14; ++slot) {
    // The nine ordinary pictures fill slots 0 to 8. The only scatter goes to slot 12, not 13, so
    // the gap lies between the two groups and the last slot stays hidden.
    const bool filled = slot <= 8 || slot == 12;
    EXPECT_EQ(control<ClickableImage>(QStringLiteral("imgprizethumb_%1").arg(slot))->isVisible(), filled) << slot;
  }
}

TEST_F(DeskLoad, ReelsShowTheWindowOfTheirStops) {
  load();
  const RulesContext& rules = rulesContext();
  const ReelCells& cells = desk->cells;
  for (int r = 0; r < 5; ++r) {
    std::vector<std::pair<int, int>> byTop;
    // A reel owns four neighbouring cells, but which of them is uppermost is not fixed. Sorting by
    // the top coordinate puts the stops in screen order before they are compared.
    for (int k = 0; k < 4; ++k) byTop.emplace_back(cells.cellTop[4 * r + k], cells.cellEntry[4 * r + k]);
    std::sort(byTop.begin(), byTop.end());
    const int s = rules.reelStops[r];
    // Brings a stop back into 1..24: 0 becomes 24, 25 becomes 1 and -1 becomes 23. The added 23
    // keeps the remainder from going negative down to s - 2 with s = 1.
    auto wrap = [](int stop) { return (stop + 23) % 24 + 1; };
    // Both directions hold the stops s + 1, s and s - 1 from top to bottom. The fourth cell is one
    // further stop, below them for direction 1 and above them otherwise. For s = 1 and direction 1
    // the column reads 2, 1, 24, 23.
    const std::vector<int> expected = rules.spinDirection == 1
                                          ? std::vector<int>{wrap(s + 1), s, wrap(s - 1), wrap(s - 2)}
                                          : std::vector<int>{wrap(s + 2), wrap(s + 1), s, wrap(s - 1)};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(byTop[k].second, expected[k]) << "reel " << r;
    EXPECT_EQ(rules.reelHeld[r], kFalse);
    EXPECT_EQ(rules.reelLastDirection[r], rules.spinDirection);
  }
  // Entry j of a reel's list is the picture at stop j: equal pictures share one image.
  const ReelPictureLists& lists = control<ReelView>("frapicarea")->pictures();
  for (int r = 0; r < 5; ++r) {
    for (int j = 1; j <= 24; ++j) {
      for (int k = 1; k <= 24; ++k) {
        // Copies of a QPixmap keep its cacheKey, while a picture loaded a second time would get a
        // new one. Equal keys therefore prove sharing, not just equal looks. With six pictures,
        // stops 1 and 7 of a reel must share.
        const bool same = game().reelStrips[r][j] == game().reelStrips[r][k];
        EXPECT_EQ(lists[r][j].cacheKey() == lists[r][k].cacheKey(), same) << r << " " << j << " " << k;
      }
    }
  }
}

TEST_F(DeskLoad, CachingTurnsTheReelsAndGivesTheControlsBack) {
  load();
  const auto before = rulesContext().reelStops;
  GameTimer::setPace(0);
  ASSERT_TRUE(RunUntil([&] { return play().spinStage == 0 && desk->v.keyPreview; }));
  for (int r = 0; r < 5; ++r) {
    // The opening turn moves each reel 25 stops, a full round of 24 and one more. The added 240
    // keeps the sum positive for direction -1: from stop 1, (0 - 25 + 240) % 24 + 1 = 24.
    const int expected = (before[r] - 1 + 25 * rulesContext().spinDirection + 24 * 10) % 24 + 1;
    EXPECT_EQ(rulesContext().reelStops[r], expected) << r;
  }
  EXPECT_EQ(play().skipDirectionDraw, kTrue);
  EXPECT_EQ(control<QLabel>("lblmisc_4")->text(), game().gameStrings[slot::welcomeMessage]);
  EXPECT_EQ(control<TitleBox>("TA")->toolTip(), QStringLiteral("Click to Adjust"));
  EXPECT_TRUE(control<gui::StyledButton>("Candy_0")->isEnabled());
  EXPECT_EQ(desk->v.controlsLocked, kFalse);
}

TEST_F(DeskLoad, MissingPictureAbortsTheLoadCleanly) {
  ASSERT_TRUE(QFile::remove(profile.filePath(QStringLiteral("4.bmp"))));
  const int cash = game().gameSettings[slot::savedCash];
  load();
  EXPECT_EQ(play().handlersEnabled, kFalse);
  ASSERT_EQ(messageBoxes.shown.size(), 1u);
  // "nn.bmp" is literal text of the message; the file that is really absent appears in the path,
  // checked next.
  EXPECT_TRUE(messageBoxes.shown[0].text.startsWith(QStringLiteral("Cannot locate nn.bmp; Aborting load!")));
  EXPECT_TRUE(messageBoxes.shown[0].text.contains(profile.filePath(QStringLiteral("4.bmp"))));
  EXPECT_EQ(game().gameSettings[slot::savedCash], cash);
  EXPECT_FALSE(desk->timers.waitimer.isActive());
  EXPECT_FALSE(desk->isVisible());
}

TEST_F(DeskLoad, MissingWallpaperTurnsTheScreenOrange) {
  // A colour of -1 makes the load take the wallpaper from its bitmap path. The title keeps a plain
  // colour, so the one message expected can only come from the wallpaper.
  game().gameSettings[slot::wallpaperColour] = -1;
  game().gameStrings[slot::wallpaperBitmapPath] = profile.filePath(QStringLiteral("none.jpg"));
  game().gameSettings[slot::titleBackColour] = 0xFF;
  load();
  EXPECT_EQ(play().handlersEnabled, kTrue);
  ASSERT_EQ(messageBoxes.shown.size(), 1u);
  EXPECT_EQ(messageBoxes.shown[0].text,
            QStringLiteral("There is a problem loading the Background Bitmap. Continuing to load with default colour ..."));
  // The colour is stored with red in the low byte: 33023 is 0x0080FF, that is red 0xFF, green 0x80
  // and blue 0, the orange looked for in the grabbed window.
  EXPECT_EQ(game().gameSettings[slot::wallpaperColour], 33023);
  EXPECT_EQ(desk->grab().toImage().pixelColor(1, desk->height() - 2), QColor(0xFF, 0x80, 0x00));
}

TEST_F(DeskLoad, WallpaperWithoutSizeDoesNotStopTheLoad) {
  game().gameSettings[slot::wallpaperColour] = -1;
  game().gameStrings[slot::wallpaperBitmapPath].clear();
  game().gameSettings[slot::titleBackColour] = -1;
  // A relative name is looked up in the profile folder, which is the current directory, and no
  // such file is there. With neither bitmap to be had, the load must still finish and the window
  // must still paint.
  game().gameStrings[slot::titleBitmapPath] = QStringLiteral("x");
  load();
  EXPECT_EQ(play().handlersEnabled, kTrue);
  EXPECT_FALSE(desk->grab().isNull());
}

TEST_F(DeskLoad, MergedTitleLeavesStageFive) {
  const QString wallpaper = profile.filePath(QStringLiteral("wall.bmp"));
  ASSERT_TRUE(designPicture(3).save(wallpaper, "BMP"));
  // Both colours at -1 and one file for both paths is the merged case. The title box then stays
  // hidden after the load and appears only once the opening sequence has run.
  game().gameSettings[slot::wallpaperColour] = -1;
  game().gameSettings[slot::titleBackColour] = -1;
  game().gameStrings[slot::wallpaperBitmapPath] = wallpaper;
  game().gameStrings[slot::titleBitmapPath] = wallpaper;
  load();
  EXPECT_EQ(play().spinStage, 5);
  EXPECT_FALSE(control<TitleBox>("TA")->isVisible());
  GameTimer::setPace(0);
  ASSERT_TRUE(RunUntil([&] { return play().spinStage == 0 && desk->v.keyPreview; }));
  EXPECT_TRUE(control<TitleBox>("TA")->isVisible());
}

TEST_F(DeskLoad, EmptyGeneralFontAsksForTheDefaultFonts) {
  // One blank name among the four is enough to raise the question, and accepting it resets all
  // four, not just the blank one.
  game().gameStrings[slot::fontNames + 1].clear();
  messageBoxes.queue(MessageAnswer::Ok);
  load();
  EXPECT_EQ(play().handlersEnabled, kTrue);
  ASSERT_EQ(messageBoxes.shown.size(), 1u);
  EXPECT_EQ(messageBoxes.shown[0].text, QStringLiteral("Problem with Fonts; load game defaults?"));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(game().gameStrings[slot::fontNames + i], QStringLiteral("Times New Roman"));
}

TEST_F(DeskLoad, CancellingTheFontQuestionFailsTheLoad) {
  game().gameStrings[slot::fontNames + 1].clear();
  messageBoxes.queue(MessageAnswer::Cancel);
  load();
  EXPECT_EQ(play().handlersEnabled, kFalse);
}

TEST_F(DeskLoad, ChangeOfDirectoryCancelledOrMisnamed) {
  // Flow state -1 makes the load ask for a profile file. No file is queued for the dialog, which
  // counts as the user cancelling it.
  game().gameSettings[slot::screenFlowState] = -1;
  load();
  EXPECT_EQ(play().handlersEnabled, kFalse);
  ASSERT_EQ(messageBoxes.shown.size(), 1u);
  EXPECT_EQ(messageBoxes.shown[0].text, QStringLiteral("Request to open Slotdata.kvx cancelled!"));
  ASSERT_EQ(dialogBoxes.openRequests.size(), 1u);
  EXPECT_EQ(dialogBoxes.openRequests[0].filter,
            QStringLiteral("Tavlero (Slotdata.kvx)|Slotdata.kvx|All Files (*.*)|*.*"));

  // The second attempt needs the old screen gone and the flow state set anew. Messages of the
  // first attempt stay in the list, which is why the last one is read below.
  UnloadPlaydesk();
  game().gameSettings[slot::screenFlowState] = -1;
  dialogBoxes.files.push_back(profile.filePath(QStringLiteral("slotdata.kvx")));
  load();
  EXPECT_EQ(play().handlersEnabled, kFalse);
  EXPECT_EQ(messageBoxes.shown.back().text, QStringLiteral("Please respecify Slotdata.kvx!"));
}

// Needs no screen, so it does without the fixture. A current directory below the program directory
// is replaced by the program directory itself; any other is kept.
TEST(OpenDialogStart, ProgramDirectoryWhenTheCurrentDirectoryLiesInIt) {
  EXPECT_EQ(OpenDialogStartDirectory("/opt/tavlero/share/Default", "/opt/tavlero/share"),
            QStringLiteral("/opt/tavlero/share"));
  EXPECT_EQ(OpenDialogStartDirectory("/home/me/game", "/opt/tavlero/share"), QStringLiteral("/home/me/game"));
}

}  // namespace
}  // namespace tavlero::screen::test
