#pragma once
// How one window hands over to another. The game screen and the designer's
// windows open each other in both directions, but a window library links only
// the libraries below it; so a window is reached here by name, and the
// program fills in each window's opener once at start (src/app/wiring). What the opened window is to do is told, as the windows
// always have, by screenFlowState and the records; the argument carries the
// one number some windows take (the picture clicked, a view's mode).

#include <functional>

namespace tavlero {

enum class FlowWindow {
  GameScreen,         // the play window (loads the profile as screenFlowState says)
  GameTypePanel,      // the configuration hub
  PictureProperties,  // one picture's rules; argument: the picture
  ReelConfiguration,  // stop counts and reel strips
  ReelPictures,       // new reel pictures
  GeneralOptions,     // sounds, texts, colours, limits
  Statistics,         // the statistics page
  Information,        // the multi-mode window; argument: hiddenFormMode
  QuoteEditor,        // the quote library
};

// Replace the window's open or close; an empty function takes it out. A
// window that is loaded may set its own close.
void setWindowOpener(FlowWindow window, std::function<void(int argument)> open);
void setWindowCloser(FlowWindow window, std::function<void()> close);

// Runs the window's open or close. False, and nothing happens, when this
// program (or test) has not wired that window.
bool openWindow(FlowWindow window, int argument = 0);
bool closeWindow(FlowWindow window);
// True when the window has an opener.
bool windowIsWired(FlowWindow window);

// Forgets every handler (tests start from a clean table).
void clearWindowHandlers();

}  // namespace tavlero
