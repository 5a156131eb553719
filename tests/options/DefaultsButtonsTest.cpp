/*
 * Checks the buttons that save and restore default settings, where a click that would overwrite
 * something first arms the button and a second one acts. The live settings and the saved snapshot
 * both sit in game(), while DefaultsButtonsState keeps the armed flags, captions and tooltips
 * between clicks. The new game profile setting, 0 for saved, 1 for current and 2 for generic, ties
 * the parts together: the first restore click may change it, and the second acts on it.
 */
#include "options/DefaultsButtons.h"
#include "store/DefaultProfiles.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>

using namespace tavlero;
using namespace tavlero::options;

namespace {

class DefaultsButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fresh definition also drops the snapshot of the test before, so each test starts without
    // saved defaults.
    game() = GameDefinition{};
    game().gameStrings[slot::gameTitle] = "Current Title";
    game().gameSettings[slot::prizeFlashSpeed] = 2;
    game().gameSettings[slot::newGameProfile] = 1;
  }
  // This changes the live values as well, so a test has to edit them afterwards to make them
  // differ from the snapshot.
  void takeSnapshot(const QString& title, int flash) {
    game().gameStrings[slot::gameTitle] = title;
    game().gameSettings[slot::prizeFlashSpeed] = flash;
    SnapshotSavedDefaults();
  }
  DefaultsButtonsState state;
};

TEST_F(DefaultsButtonsTest, SaveWithoutSavedDefaultsSavesAtOnce) {
  // Without a snapshot there is nothing to overwrite, which is why a single click is enough here.
  ASSERT_FALSE(HasSavedDefaults());
  EXPECT_TRUE(clickSaveDefaults(state));
  EXPECT_TRUE(HasSavedDefaults());
  EXPECT_FALSE(state.saveArmed);
  EXPECT_EQ(state.saveCaption, "Save &Defaults Now");
}

TEST_F(DefaultsButtonsTest, SaveOverSavedDefaultsTakesTwoClicks) {
  takeSnapshot("Old", 1);
  game().gameStrings[slot::gameTitle] = "New";
  // False means that nothing was saved; the snapshot still says Old until the second click.
  EXPECT_FALSE(clickSaveDefaults(state));
  EXPECT_EQ(state.saveCaption, "S&ure?");
  EXPECT_EQ(state.saveTooltip, "Click to overwrite previously Saved Defaults with Current settings.");
  EXPECT_EQ(game().savedDefaultStrings[slot::gameTitle], "Old");
  EXPECT_TRUE(clickSaveDefaults(state));
  EXPECT_EQ(state.saveCaption, "Defaults Saved");
  EXPECT_EQ(game().savedDefaultStrings[slot::gameTitle], "New");
  // Armed it stays: each further click saves again.
  game().gameStrings[slot::gameTitle] = "Newer";
  EXPECT_TRUE(clickSaveDefaults(state));
  EXPECT_EQ(game().savedDefaultStrings[slot::gameTitle], "Newer");
}

TEST_F(DefaultsButtonsTest, RestoreSavedTakesTwoClicksAndBringsTheSnapshotBack) {
  takeSnapshot("Saved Title", 3);
  game().gameStrings[slot::gameTitle] = "Edited";
  game().gameSettings[slot::prizeFlashSpeed] = 0;
  EXPECT_EQ(clickRestoreDefaults(state), RestoreOutcome::Armed);
  EXPECT_EQ(state.restoreCaption, "<= &Saved or Generic?");
  EXPECT_FALSE(state.profileLabelsVisible);
  EXPECT_TRUE(state.profileComboEnabled);
  EXPECT_EQ(game().gameSettings[slot::newGameProfile], 0);  // Current turned to Saved
  EXPECT_EQ(game().gameStrings[slot::gameTitle], "Edited");  // nothing restored yet
  EXPECT_EQ(clickRestoreDefaults(state), RestoreOutcome::Restored);
  EXPECT_EQ(game().gameStrings[slot::gameTitle], "Saved Title");
  EXPECT_EQ(game().gameSettings[slot::prizeFlashSpeed], 3);
  EXPECT_FALSE(state.restoreArmed);
  EXPECT_EQ(state.restoreCaption, "Defaults Restored");
}

TEST_F(DefaultsButtonsTest, RestoreWithoutSavedDefaultsOffersGenericOnly) {
  EXPECT_EQ(clickRestoreDefaults(state), RestoreOutcome::Armed);
  EXPECT_EQ(state.restoreCaption, "<&= Restore Generic?");
  EXPECT_EQ(state.restoreTooltip, "Click to continue restoring Generic Defaults. No defaults have been saved!");
  // With no snapshot, generic is the one choice left, so the combo is locked and the profile moves
  // from 1 to 2.
  EXPECT_FALSE(state.profileComboEnabled);
  EXPECT_EQ(game().gameSettings[slot::newGameProfile], 2);
}

TEST_F(DefaultsButtonsTest, ProfileChoicesWhileTheRestoreWaits) {
  struct Case {
    bool saved;
    bool armed;
    int chosen;
    int stored;
    QString tooltip;  // null: left as it was
  };
  // Choosing saved without a snapshot falls back to 1. While a restore waits, current cannot be
  // chosen: it becomes 0 with a snapshot and 2 without one, and no tooltip comes back.
  const Case cases[] = {
      {false, false, 0, 1, "First click Save Defaults Now!"},
      {true, false, 0, 0, "Saved settings as new game defaults"},
      {false, false, 2, 2, "Generic settings as new game defaults"},
      {true, true, 1, 0, QString()},
      {false, true, 1, 2, QString()},
      {true, true, 2, 2, QString()},
  };
  for (const Case& c : cases) {
    // Called by hand because gtest runs it once per test, and the snapshot of one case would
    // otherwise reach the next.
    SetUp();
    if (c.saved) takeSnapshot("Saved", 1);
    DefaultsButtonsState s;
    s.restoreArmed = c.armed;
    const QString tooltip = chooseNewGameProfile(s, c.chosen);
    EXPECT_EQ(game().gameSettings[slot::newGameProfile], c.stored) << c.saved << c.armed << c.chosen;
    // Checked apart from the text, since Qt treats a null and an empty QString as equal.
    EXPECT_EQ(tooltip.isNull(), c.tooltip.isNull());
    EXPECT_EQ(tooltip, c.tooltip);
  }
}

TEST_F(DefaultsButtonsTest, ChoosingCurrentBeforeTheSecondClickRestoresNothing) {
  takeSnapshot("Saved Title", 3);
  game().gameStrings[slot::gameTitle] = "Edited";
  clickRestoreDefaults(state);
  // Written straight into the settings, because chooseNewGameProfile would turn 1 into 0 while the
  // restore is armed. The second click then finds nothing to restore and disarms the button.
  game().gameSettings[slot::newGameProfile] = 1;
  EXPECT_EQ(clickRestoreDefaults(state), RestoreOutcome::Cancelled);
  EXPECT_EQ(game().gameStrings[slot::gameTitle], "Edited");
  EXPECT_FALSE(state.restoreArmed);
}

}  // namespace
