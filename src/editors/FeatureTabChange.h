#pragma once
// Changing the picture-properties window's page. A feature page is filled
// from the working copies when it is entered; "General", the page that holds
// Accept, takes the values of the feature pages into the copies. Entering
// "Free Spins (2)" marks the free-spin settings as seen.

#include "editors/PictureWindowLoad.h"

namespace tavlero {

// The page `now` has been brought forward from `previous`.
void ChangeFeatureTab(PictureWindowState& state, GameDefinition& def, int previous, int now);

// Accept pressed while `shown` is the page in front (Enter and Esc work on
// every page): the page's values are taken as "General" would take them, then
// the window is accepted.
AcceptResult AcceptFromPage(PictureWindowState& state, GameDefinition& def, int shown);

}  // namespace tavlero
