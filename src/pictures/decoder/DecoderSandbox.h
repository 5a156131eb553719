#pragma once
// The picture decoder helper decodes files from anywhere with libraries that
// have had memory-safety faults. Before it reads the first picture it closes
// itself off: what decoding needs is loaded first, then a system call filter
// leaves it only reading and writing the descriptors it holds, managing its
// memory and its processor time limits. Any other call (opening a file,
// starting a program, a new connection, a privilege change) kills it, which
// the game takes as a refused picture.
//
// Order in the helper: closeInheritedDescriptors(), loadDecoders(), then its
// memory and time limits, then enterSandbox(), then the first word to the
// game.

#include <QString>

namespace tavlero::pictures {

// Closes every descriptor but the helper's own (0 and 1, its socket to the
// game; 2, the standard error): whatever started the game may have left
// files and pipes open that every program it starts inherits.
void closeInheritedDescriptors();

// Loads everything decoding will use, so that nothing is opened later: every
// image format plugin (each one instantiated, not only listed), the threads
// of Qt's pool that converts and scales large pictures, and the faces
// metafile text is drawn with. False
// when the metafile faces could not be read: metafiles with text are then
// refused, every other picture still decodes.
bool loadDecoders();

// Sets no-new-privileges and installs the system call filter on every thread
// of the process, for good. False, with the reason, when the kernel refuses:
// the helper must then serve no picture.
bool enterSandbox(QString* reason);

}  // namespace tavlero::pictures
