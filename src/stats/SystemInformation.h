#pragma once
// "&Sysinfo ...": starts a system-information viewer. A viewer set in the
// program's registry (SOFTWARE\Microsoft\Shared Tools\MSINFO, value PATH)
// comes first, then the first known viewer installed on the system. The
// program is started with no arguments and no shell.

#include <QString>
#include <QStringList>

namespace tavlero::stats {

// The viewers looked for, in order of preference.
QStringList SystemInformationViewers();

// Starts the viewer, or says why it cannot ("System Information Is
// Unavailable At This Time " and the reason). True when one started.
bool LaunchSystemInformation();

}  // namespace tavlero::stats
