#pragma once
// F1 in a window opens the help page of the topic the window shows at that
// moment; a window showing no topic (0) lets the key pass.

#include <functional>

class QWidget;

namespace tavlero::gui {

void addHelpKey(QWidget& window, std::function<int()> topic);

}  // namespace tavlero::gui
