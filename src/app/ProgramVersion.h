#pragma once
// The program's version as its windows show it: "Version 0.1.0".

#include <QString>

namespace tavlero {

// "Version " and the major, minor and revision numbers of the running program.
QString ProgramVersionCaption();

}  // namespace tavlero
