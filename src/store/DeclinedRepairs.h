#pragma once
// Damaged files whose repair the user declined, remembered for the life of
// the process by the file's identity, size and change time. A file opened
// again and again (the quote library, at every spin) asks once per state:
// a file changed since, or a new one under the same name, asks again.

#include <QString>

namespace tavlero {

void rememberDeclinedRepair(const QString& path);
bool isDeclinedRepair(const QString& path);

}  // namespace tavlero
