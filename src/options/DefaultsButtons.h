#pragma once
// The two-click buttons "Save &Defaults Now" and "&Restore Defaults": the
// first click arms a button (or saves at once when nothing would be
// overwritten), the second does the work. Plain state; the window shows it.

#include <QString>

namespace tavlero::options {

struct DefaultsButtonsState {
  bool saveArmed = false;
  bool restoreArmed = false;
  QString saveCaption = QStringLiteral("Save &Defaults Now");
  QString saveTooltip = QStringLiteral("Store current settings for new game profiles");
  QString restoreCaption = QStringLiteral("&Restore Defaults");
  QString restoreTooltip = QStringLiteral("Restore old profile settings");
  bool profileComboEnabled = true;
  bool profileLabelsVisible = true;
};

enum class RestoreOutcome { Armed, Cancelled, Restored };

// Both buttons back to their first-click state.
void resetDefaultsButtons(DefaultsButtonsState& state);

// A click on "Save &Defaults Now": snapshots the current settings into the
// saved defaults on the first click when none exist, else on the second.
// True when a snapshot was taken.
bool clickSaveDefaults(DefaultsButtonsState& state);

// A click on "&Restore Defaults". The first arms it and points newGameProfile
// at Saved (or Generic when nothing was saved); the second applies that
// profile, unless Current was chosen meanwhile.
RestoreOutcome clickRestoreDefaults(DefaultsButtonsState& state);

// The restore button's caption after a restore; the next click starts again
// as a first click.
void markDefaultsRestored(DefaultsButtonsState& state);

// The profile combo's choice while the restore waits: Current is turned back
// to Saved (or Generic). Outside a waiting restore, "Saved" without saved
// defaults becomes "Current". Returns the tooltip to show, or a null string
// to leave it.
QString chooseNewGameProfile(const DefaultsButtonsState& state, int index);

}  // namespace tavlero::options
