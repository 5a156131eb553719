#pragma once
// The program's own lines on the standard error that go through the
// toolkit's message log carry this category ("Tavlero"); the toolkit's own
// lines carry others. A script's check keeps only the program's lines.

#include <QLoggingCategory>

namespace tavlero {

Q_DECLARE_LOGGING_CATEGORY(programLog)

}  // namespace tavlero
