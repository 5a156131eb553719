#pragma once
// The profile the program starts in is its current directory. A desktop
// launcher cannot name the user's own default profile, so it asks for it with
// TAVLERO_PROFILE=Default: the shipped default profile is copied to the user
// data directory when it is not there yet, and the program starts in it.

#include <QString>

namespace tavlero {

// Acts on TAVLERO_PROFILE; any other value or none leaves the current
// directory alone. False (with error) when the default profile could not be
// made or entered; start-up then goes on where it is.
bool EnterRequestedProfile(QString* error = nullptr);

}  // namespace tavlero
