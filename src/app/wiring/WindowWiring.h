#pragma once
// Fills in the openers of app/ScreenFlow.h with the program's windows, and
// has the program end only by its own call (app/ProgramEnd.h). The program
// calls it once before start-up; a test that walks from window to window
// calls it too.

namespace tavlero {

void wireWindows();

}  // namespace tavlero
