#pragma once
// The MIDI output device of the music: switching the music on and off,
// choosing the device, and the output (and, with a MIDI mapper, stream)
// handles the program holds on it. midiDevice (gameSettings) is the device in
// use counted from 1, 0 = music off; soundState() holds the rest.
// Failures are told in OK boxes and through the results, never raised.

#include <QString>

namespace tavlero {

// Whether a MIDI mapper utility is installed. None exists on this system, so
// the plain output mode is always the one used.
bool DetectMidiMapper();

// Closes the handles of device 0..5, or of every counted device for -1.
// True when a handle stays open (the user has been told).
bool CloseMidiHandles(int device);

// Opens device midiDeviceIndex; returns midiError, 0 = success.
int OpenMidiDevice();

// -1 toggles the music, 0 switches it off, n >= 1 selects device n.
// Toggling off returns the device that was on; switching off returns 1 when a
// handle stayed open; a device beyond those counted gives 0 and changes
// nothing; otherwise the result is midiDevice afterwards.
int SelectMidiDevice(int mode);

// The multimedia name of an open failure code; empty when it has none.
QString MidiErrorName(int code);

}  // namespace tavlero
