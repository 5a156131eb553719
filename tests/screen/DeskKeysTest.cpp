/*
 * Checks decisions that are plain function calls, with no screen built. KeyOf turns a Qt key into
 * a command; RouteKey then says what that command may do, given a DeskActivity that tells what is
 * running. MenuEntryActs makes the same kind of decision for menu entries, looked up by name. Each
 * test raises only the flags of the state it is about, and an untouched DeskActivity stands for an
 * idle desk.
 */
#include "screen/DeskKeys.h"

#include <QStringList>
#include <Qt>
#include <gtest/gtest.h>

namespace tavlero::screen {
namespace {

// Return and Enter are separate Qt keys and both must lead to Configuration. The rows for 4 and B
// hold keys without a command, which give None. The second argument of KeyOf marks a key of the
// numeric keypad.
TEST(DeskKeys, KeyMap) {
  const std::pair<int, DeskKey> keys[] = {
      {Qt::Key_1, DeskKey::Line1},          {Qt::Key_2, DeskKey::Line2},
      {Qt::Key_3, DeskKey::Line3},          {Qt::Key_A, DeskKey::About},
      {Qt::Key_C, DeskKey::Cheat},          {Qt::Key_D, DeskKey::ChangeDirectory},
      {Qt::Key_M, DeskKey::Music},          {Qt::Key_Q, DeskKey::QuoteSound},
      {Qt::Key_S, DeskKey::Sound},          {Qt::Key_T, DeskKey::Title},
      {Qt::Key_Control, DeskKey::ChangeBet}, {Qt::Key_Return, DeskKey::Configuration},
      {Qt::Key_Enter, DeskKey::Configuration}, {Qt::Key_Space, DeskKey::Spin},
      {Qt::Key_Shift, DeskKey::Menu},       {Qt::Key_Escape, DeskKey::Quit},
      {Qt::Key_F1, DeskKey::Help},          {Qt::Key_4, DeskKey::None},
      {Qt::Key_B, DeskKey::None}};
  for (const auto& [qtKey, command] : keys) EXPECT_EQ(KeyOf(qtKey, false), command) << qtKey;
  // Only the main keyboard's digits choose lines.
  EXPECT_EQ(KeyOf(Qt::Key_2, true), DeskKey::None);
}

// Esc gets a different route for each state, since a meter is finished early while a blink is
// ended; every other key tried here is dropped.
TEST(DeskKeys, OnlyEscActsWhileAMeterOrABlinkRuns) {
  DeskActivity meter;
  meter.meterRunning = true;
  EXPECT_EQ(RouteKey(DeskKey::Line2, meter), KeyRoute::Ignore);
  EXPECT_EQ(RouteKey(DeskKey::Quit, meter), KeyRoute::FinishMeter);
  DeskActivity blink;
  blink.blinkRunning = true;
  EXPECT_EQ(RouteKey(DeskKey::Quit, blink), KeyRoute::EndBlink);
  EXPECT_EQ(RouteKey(DeskKey::Spin, blink), KeyRoute::Ignore);
}

TEST(DeskKeys, NothingActsWhileASpinOrSequenceRuns) {
  DeskActivity sequence;
  sequence.sequenceRunning = true;
  EXPECT_EQ(RouteKey(DeskKey::Spin, sequence), KeyRoute::Ignore);
  DeskActivity turning;
  // Unlike a running meter, turning reels leave Esc without effect too.
  turning.reelsTurning = true;
  turning.spinStage = 1;
  EXPECT_EQ(RouteKey(DeskKey::Quit, turning), KeyRoute::Ignore);
  DeskActivity idle;
  EXPECT_EQ(RouteKey(DeskKey::Spin, idle), KeyRoute::Act);
  EXPECT_EQ(RouteKey(DeskKey::None, idle), KeyRoute::Ignore);
  DeskActivity info;
  // Both flags are up on purpose: the meter alone would give FinishMeter, so this result shows
  // that the open picture information is considered first.
  info.pictureInfoOpen = true;
  info.meterRunning = true;
  EXPECT_EQ(RouteKey(DeskKey::Quit, info), KeyRoute::BringPictureInfoForward);
}

// A key held down acts once: its repeats go on only for the spin, the bet and
// the lines; they never leave the screen, open a window or switch a sound back.
TEST(DeskKeys, AHeldKeyRepeatsOnlyTheSpinTheBetAndTheLines) {
  const DeskActivity idle;
  for (DeskKey key : {DeskKey::Spin, DeskKey::ChangeBet, DeskKey::Line1, DeskKey::Line2, DeskKey::Line3})
    EXPECT_EQ(RouteKey(key, idle, true), KeyRoute::Act) << static_cast<int>(key);
  for (DeskKey key : {DeskKey::Quit, DeskKey::Configuration, DeskKey::About, DeskKey::ChangeDirectory,
                      DeskKey::Menu, DeskKey::Help, DeskKey::Title, DeskKey::Music, DeskKey::Sound,
                      DeskKey::QuoteSound, DeskKey::Cheat}) {
    EXPECT_EQ(RouteKey(key, idle, true), KeyRoute::Ignore) << static_cast<int>(key);
    EXPECT_EQ(RouteKey(key, idle, false), KeyRoute::Act) << static_cast<int>(key);
  }
  DeskActivity meter;
  meter.meterRunning = true;
  // The same call without the repeat flag gives FinishMeter, so only a fresh press of Esc can
  // hurry the meter.
  EXPECT_EQ(RouteKey(DeskKey::Quit, meter, true), KeyRoute::Ignore) << "Esc held hurries the meter, then quits not";
}

TEST(DeskKeys, MenuRefusesWhileTheGameRuns) {
  DeskActivity spinning;
  spinning.spinStage = 1;
  DeskActivity meter;
  meter.meterRunning = true;
  DeskActivity pending;
  pending.sequenceRunning = true;
  const DeskActivity idle;
  for (const char* entry : {"Spinner", "ChangeBet", "Changeln1", "Changeln3", "Cheat", "About", "Titleadjust"}) {
    const QString name = QString::fromLatin1(entry);
    EXPECT_FALSE(MenuEntryActs(name, spinning)) << entry;
    EXPECT_FALSE(MenuEntryActs(name, meter)) << entry;
    EXPECT_TRUE(MenuEntryActs(name, idle)) << entry;
  }
  // Leaving waits too, and also for a pending free sequence.
  for (const char* entry : {"Configurationn", "ChangeDirectory", "Quitt"}) {
    // These entries are also tried with only sequenceRunning set, a state in which the reels stand
    // still and no meter runs.
    const QString name = QString::fromLatin1(entry);
    EXPECT_FALSE(MenuEntryActs(name, spinning)) << entry;
    EXPECT_FALSE(MenuEntryActs(name, meter)) << entry;
    EXPECT_FALSE(MenuEntryActs(name, pending)) << entry;
    EXPECT_TRUE(MenuEntryActs(name, idle)) << entry;
  }
  // Sound, help and similar entries leave the running game alone, so they act even in the middle
  // of a spin.
  for (const char* entry : {"Soundd", "Thumbb", "Musicc", "Helpp", "ThisMenu"})
    EXPECT_TRUE(MenuEntryActs(QString::fromLatin1(entry), spinning)) << entry;
}

TEST(DeskKeys, BetMultipliersCycleThroughTheOfferedOnes) {
  // The index runs from 1 to 5 and a zero marks a multiplier that is not offered. From index 3
  // (5X) the next entry is 0, so the choice returns to 1; in the full array index 5 is the last
  // and returns to 1 as well.
  const int partial[6] = {0, 1, 2, 5, 0, 0};
  EXPECT_EQ(NextBetMultiplierIndex(1, partial), 2);
  EXPECT_EQ(NextBetMultiplierIndex(3, partial), 1);
  const int full[6] = {0, 1, 2, 3, 4, 5};
  EXPECT_EQ(NextBetMultiplierIndex(4, full), 5);
  EXPECT_EQ(NextBetMultiplierIndex(5, full), 1);
}

}  // namespace
}  // namespace tavlero::screen
