#pragma once
// Sound effects and music. Effects are wave files played in the background,
// one at a time; music is one MIDI file at a time. The switches are the
// settings soundFlags (2 = effects on, plus 1 = quote sounds on) and
// midiDevice (0 = music off). Nothing here raises an error: device problems
// are told in OK boxes and through the results. None of these procedures
// processes pending events, so no timer or key can run inside them.

#include "app/MidiDevices.h"
#include "app/SoundState.h"

#include <QString>

namespace tavlero {

// The effect name that plays the sound of the quote thumbnail thumbActionIndex.
inline const QString kQuoteSoundToken = QStringLiteral("Thumbb");

// Looks for the sound devices again, forgets the MIDI handles held and
// switches the music on when midiDevice is 0. With no device at all the
// music is left off (midiDevice 0), no effect plays, and one line on the
// standard error says why: no box stops the start.
void InitSoundDevices();

// The line that says the game runs silent, with the sound system's reason.
QString NoSoundDeviceNotice(const QString& reason);

// Starts a MIDI file from its start; with restart false a file that still
// plays goes on and the answer is false. False also for an empty path, a
// missing file, after a failed device open, or when the file cannot play.
bool PlayMidiFile(const QString& path, bool restart);

// Stops and closes the music file; mciFileName keeps its name.
void StopMciMusic();

// Stops music and effect, then by mode: 0 music off and every device closed,
// 1 every device closed, 2 the current device closed, other values nothing
// more. True when a MIDI handle stayed open.
bool StopAllSound(int mode);

// Stops the effect that plays and, unless silent, plays path (a wave file, or
// kQuoteSoundToken for the current quote's sound). A file that cannot be
// played is silence.
void PlaySoundEffect(const QString& path, bool silent);

}  // namespace tavlero
