/*
 * Finds and starts programs through Qt, unless another launcher is installed in its place. A run
 * blocks the caller and judges how the program ended. A detached start tells only whether it
 * began.
 */
#include "platform/ProcessLauncher.h"

#include <QProcess>
#include <QStandardPaths>

namespace tavlero {
namespace {

// A helper tool that hangs must not hold the program for ever.
constexpr int kRunTimeoutMs = 30000;

class SystemProcesses : public ProcessLauncher {
 public:
  QString findProgram(const QString& name) override { return QStandardPaths::findExecutable(name); }

  bool run(const QString& program, const QStringList& arguments) override {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    // Also false when the program could not start, so that failure leaves here too, without a
    // wait.
    if (!process.waitForFinished(kRunTimeoutMs)) {
      process.kill();
      process.waitForFinished();
      return false;
    }
    // The exit code has meaning only after a normal exit, so a crash is ruled out first.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  }

  bool startDetached(const QString& program, const QStringList& arguments) override {
    return QProcess::startDetached(program, arguments);
  }
};

SystemProcesses& systemProcesses() {
  static SystemProcesses launcher;
  return launcher;
}

ProcessLauncher* current = nullptr;

}  // namespace

ProcessLauncher& processes() { return current ? *current : systemProcesses(); }

void setProcessLauncher(ProcessLauncher* launcher) { current = launcher; }

}  // namespace tavlero
