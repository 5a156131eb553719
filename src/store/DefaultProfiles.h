#pragma once
// The new-game reset and the three default profiles a new game can start
// from: the saved one (a snapshot the user took), the current values, or the
// generic values built into the program. newGameProfile chooses.

namespace tavlero {

// Clears the definition for a new game by the set newGameProfile chooses.
void ResetNewGameSettings();

// Applies the profile newGameProfile chooses. reset: the sample size of the
// simulated return is reset or restored too. partial: only the settings every
// game needs (an old profile's first load).
void ApplyDefaultProfile(bool reset, bool partial);

// Write the default effect sounds / MIDI files; true when the first of them exists.
bool SetDefaultWaveFiles();
bool SetDefaultMidiFiles();

void SnapshotSavedDefaults();
bool HasSavedDefaults();
void RestoreSavedDefaults(bool restoreSampleSize);

}  // namespace tavlero
