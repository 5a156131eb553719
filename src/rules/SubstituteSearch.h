#pragma once
// The substitute search of one bet line: finds the substitute pictures on the
// line, tries the ways of letting them stand in for the pictures they meet,
// keeps the assignment the game pays most for (a win through a cell that
// took another picture earns the substitute multiplier, the marks and the
// highest-win rule apply as when the line is paid) and scores the line once
// more with it, so the win records say which wins a substitute took part in.

#include "rules/RulesContext.h"

namespace tavlero {

// Scores the current line (ctx.currentLine, ctx.linePictures) into its win
// records; a line without any substitute is scored once as it stands.
void SearchSubstitutes(RulesContext& ctx);

}  // namespace tavlero
