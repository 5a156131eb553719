#pragma once
// Fills in the openers of app/ScreenFlow.h with the program's windows. The
// program calls it once before start-up; a test that walks from window to
// window calls it too.

namespace tavlero {

void wireWindows();

}  // namespace tavlero
