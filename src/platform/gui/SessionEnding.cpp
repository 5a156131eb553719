/*
 * Keeps one process-wide flag, false at start, that callers set and poll.
 */
#include "platform/gui/SessionEnding.h"

namespace tavlero::gui {
namespace {

bool ending = false;

}  // namespace

void SetSessionEnding(bool value) { ending = value; }

bool SessionEnding() { return ending; }

}  // namespace tavlero::gui
