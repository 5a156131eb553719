#pragma once
// Opening the help page of a window's help topic in the desktop's viewer.

#include <QString>

namespace tavlero {

// The help topics of the windows that have one page each; the picture
// properties, the general options and the information window follow their
// page, tab or view from their own first topic.
enum HelpTopic : int {
  helpStatisticsPage = 2,
  helpGameTypePanel = 5,
  helpReelConfiguration = 6,
  helpReelPictures = 7,
  helpQuoteEditor = 16,
};

// Opens the page of `context` (0: the contents). When no viewer takes it, a
// box tells where the page is, so the user can open it: at once when there is
// no opener, later when the opener fails. False when the box came at once.
// One page at a time: while an earlier page's opener is watched or its box
// stands, nothing more is opened (true).
bool OpenHelpTopic(int context);

// The box's text for a page that no viewer took.
QString NoHelpViewerText(const QString& page);

}  // namespace tavlero
