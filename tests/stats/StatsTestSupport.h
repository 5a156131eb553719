#pragma once
// What the statistics page's window tests share: one offscreen application
// for the test program and a launcher that records the programs started.

#include "platform/ProcessLauncher.h"

#include <QApplication>
#include <QMap>

namespace tavlero::stats::test {

inline QApplication& statsApplication() {
  static int argc = 1;
  static char name[] = "test_stats";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QApplication(argc, argv);
  return *qobject_cast<QApplication*>(QCoreApplication::instance());
}

// Knows the programs in `installed` (name -> path) and records every start.
class RecordingLauncher : public ProcessLauncher {
 public:
  RecordingLauncher() { setProcessLauncher(this); }
  ~RecordingLauncher() override { setProcessLauncher(nullptr); }
  RecordingLauncher(const RecordingLauncher&) = delete;
  RecordingLauncher& operator=(const RecordingLauncher&) = delete;

  QString findProgram(const QString& name) override { return installed.value(name); }
  bool run(const QString&, const QStringList&) override { return false; }
  bool startDetached(const QString& program, const QStringList& arguments) override {
    started << program;
    startedArguments << arguments;
    return startSucceeds;
  }

  QMap<QString, QString> installed;
  QStringList started;
  QList<QStringList> startedArguments;
  bool startSucceeds = true;
};

}  // namespace tavlero::stats::test
