#pragma once
// F1 in a window opens the help page of the topic the window shows at that
// moment; while it shows no topic (0) the key opens nothing.

#include <functional>

class QWidget;

namespace tavlero::gui {

void addHelpKey(QWidget& window, std::function<int()> topic);

}  // namespace tavlero::gui
