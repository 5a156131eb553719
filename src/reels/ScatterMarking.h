#pragma once
// Marking a picture as a scatter by a click on its slot, and taking the mark
// away by a second click. A picture is accepted only while fewer than two
// are marked, when it takes no part in a substitution, and with the same 1,
// 2 or 4 stops on all five reels; a refusal is written beside the slot.

#include "reels/ReelConfigState.h"

namespace tavlero::reels {

inline const QString kTooManyScatters = QStringLiteral("Only 2 scatter symbols allowed");
inline const QString kScatterInSubstitution = QStringLiteral("No scatter in a substitute combo");
inline const QString kScatterNotOnEveryReel = QStringLiteral("Scatters must be on every reel");
inline const QString kScatterPattern = QStringLiteral("11111, 22222, 44444 for scatter only");

// The refusal for marking the picture, empty when it may be marked.
QString ScatterRefusal(const ReelConfigState& state, int picture, const GameDefinition& def);

// A click on the slot of picture (1..14).
void ClickScatterSlot(ReelConfigState& state, int picture, const GameDefinition& def = game());

}  // namespace tavlero::reels
