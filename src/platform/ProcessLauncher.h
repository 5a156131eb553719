#pragma once
// Starting other programs. Always a program and an argument list, never a
// shell or a command string, so no text from a file or the user can turn
// into a command. Tests install a recording launcher.

#include <QString>
#include <QStringList>

namespace tavlero {

class ProcessLauncher {
 public:
  virtual ~ProcessLauncher() = default;
  // Full path of an installed program, empty when there is none.
  virtual QString findProgram(const QString& name) = 0;
  // Runs the program to its end; true when it started and exited with 0.
  virtual bool run(const QString& program, const QStringList& arguments) = 0;
  // Starts the program without waiting for it; true when it started.
  virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
};

// The launcher in use; the real one until another is installed.
ProcessLauncher& processes();
// Installs a launcher (not owned); nullptr returns to the real one.
void setProcessLauncher(ProcessLauncher* launcher);

}  // namespace tavlero
