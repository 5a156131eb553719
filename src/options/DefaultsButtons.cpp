/*
 * Runs the two-click logic of the save and restore buttons without touching a control. Each
 * function changes the caller's DefaultsButtonsState, while the chosen profile itself lives in the
 * game's newGameProfile slot. Arming one button first resets the state, which disarms the other.
 */
#include "options/DefaultsButtons.h"

#include "options/OptionCombos.h"
#include "store/DefaultProfiles.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

namespace tavlero::options {

namespace {
constexpr int kSavedProfile = 0;
constexpr int kCurrentProfile = 1;
constexpr int kGenericProfile = 2;

int& newGameProfile() { return game().gameSettings[slot::newGameProfile]; }
}  // namespace

void resetDefaultsButtons(DefaultsButtonsState& state) { state = DefaultsButtonsState{}; }

bool clickSaveDefaults(DefaultsButtonsState& state) {
  if (state.saveArmed) {
    SnapshotSavedDefaults();
    state.saveCaption = QStringLiteral("Defaults Saved");
    return true;
  }
  resetDefaultsButtons(state);
  if (HasSavedDefaults()) {
    state.saveArmed = true;
    state.saveCaption = QStringLiteral("S&ure?");
    state.saveTooltip =
        QStringLiteral("Click to overwrite previously Saved Defaults with Current settings.");
    return false;
  }
  // With no saved defaults there is nothing to overwrite, so the first click saves without asking.
  SnapshotSavedDefaults();
  return true;
}

void markDefaultsRestored(DefaultsButtonsState& state) {
  state.restoreCaption = QStringLiteral("Defaults Restored");
}

RestoreOutcome clickRestoreDefaults(DefaultsButtonsState& state) {
  if (!state.restoreArmed) {
    resetDefaultsButtons(state);
    state.profileLabelsVisible = false;
    state.restoreArmed = true;
    if (HasSavedDefaults()) {
      // Left at Current, the second click would cancel instead of restoring.
      if (newGameProfile() == kCurrentProfile) newGameProfile() = kSavedProfile;
      state.restoreCaption = QStringLiteral("<= &Saved or Generic?");
      state.restoreTooltip = QStringLiteral(
          "Click to continue restoring Saved or Generic Defaults. Not applicable when current "
          "defaults are restored.");
    } else {
      newGameProfile() = kGenericProfile;
      state.restoreCaption = QStringLiteral("<&= Restore Generic?");
      state.restoreTooltip = QStringLiteral(
          "Click to continue restoring Generic Defaults. No defaults have been saved!");
      state.profileComboEnabled = false;
    }
    return RestoreOutcome::Armed;
  }
  if (newGameProfile() == kCurrentProfile) {
    resetDefaultsButtons(state);
    return RestoreOutcome::Cancelled;
  }
  const SettingsArray& s = game().gameSettings;
  // True only for a game with no statistics reset and nothing played; the sum is widened so that
  // large counts cannot overflow an int.
  const bool reset = s[slot::statsResetCount] == 0 &&
                     static_cast<long long>(s[slot::freeGamesPlayed]) + s[slot::freeSpinsPlayed] +
                             s[slot::paidSpinsPlayed] ==
                         0;
  ApplyDefaultProfile(reset, false);
  // The reset must come first, because it puts the first-click caption back and would wipe out
  // "Defaults Restored".
  resetDefaultsButtons(state);
  markDefaultsRestored(state);
  return RestoreOutcome::Restored;
}

QString chooseNewGameProfile(const DefaultsButtonsState& state, int index) {
  // The choice is stored first and may be replaced below, so a caller has to read the slot again
  // to show the profile that holds.
  newGameProfile() = index;
  if (index == kSavedProfile && !HasSavedDefaults()) {
    newGameProfile() = kCurrentProfile;
    return QStringLiteral("First click Save Defaults Now!");
  }
  if (!state.restoreArmed) return profileTooltip(index);
  if (index == kCurrentProfile)
    newGameProfile() = HasSavedDefaults() ? kSavedProfile : kGenericProfile;
  return QString();
}

}  // namespace tavlero::options
