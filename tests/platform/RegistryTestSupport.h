#pragma once
// Stand-ins for the system utility class's tests: temporary XDG directories
// (so no test touches the user's home), a process launcher that records
// instead of starting, a scripted desktop and a game context.

#include "platform/AppError.h"
#include "platform/ProcessLauncher.h"
#include "platform/RegistryContext.h"
#include "platform/SystemDesktop.h"
#include "support/ScopedEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tavlero::test {

// Points XDG_DATA_HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR at fresh
// directories for the lifetime of the object, and gives back what they were.
class XdgSandbox {
 public:
  XdgSandbox() {
    point("XDG_DATA_HOME", QStringLiteral("data"));
    point("XDG_CONFIG_HOME", QStringLiteral("config"));
    point("XDG_RUNTIME_DIR", QStringLiteral("runtime"));
    QFile::setPermissions(path(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  QString path(const QString& relative = {}) const {
    return relative.isEmpty() ? dir_.path() : dir_.path() + QLatin1Char('/') + relative;
  }

 private:
  void point(const char* name, const QString& sub) {
    QDir().mkpath(path(sub));
    environment_.set(name, QFile::encodeName(path(sub)));
  }

  QTemporaryDir dir_;
  ScopedEnvironment environment_;  // given back before dir_ goes
};

// Records every program start; finds only the programs named installed.
class RecordingProcesses : public ProcessLauncher {
 public:
  struct Call {
    QString program;
    QStringList arguments;
    bool detached;
  };
  RecordingProcesses() { setProcessLauncher(this); }
  ~RecordingProcesses() override { setProcessLauncher(nullptr); }

  QString findProgram(const QString& name) override {
    return installed.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
  }
  bool run(const QString& program, const QStringList& arguments) override {
    calls.push_back({program, arguments, false});
    return true;
  }
  bool startDetached(const QString& program, const QStringList& arguments) override {
    calls.push_back({program, arguments, true});
    return true;
  }

  QStringList installed;
  std::vector<Call> calls;
};

// A desktop whose screens and viewer the test sets.
class FakeDesktop : public SystemDesktop {
 public:
  FakeDesktop() { setSystemDesktop(this); }
  ~FakeDesktop() override { setSystemDesktop(nullptr); }

  std::optional<MonitorRects> monitorNearest(const QObject* window) const override {
    askedWindow = window;
    return monitor;
  }
  DeviceCaps deviceCaps(const QObject* deviceContext) const override {
    askedContext = deviceContext;
    return caps;
  }
  QSizeF toolkitScreenTwips() const override { return toolkit; }
  bool openDocument(const QString& path, std::function<void(bool)> settled) const override {
    opened.append(path);
    if (!viewerFound) return false;
    if (!holdOpenings) {
      if (settled) settled(false);
    } else {
      heldOpening = std::move(settled);
    }
    return true;
  }
  // Ends the opening held last, as its opener would: failed or not.
  void settleOpening(bool failed) const {
    if (const auto settled = std::exchange(heldOpening, nullptr)) settled(failed);
  }

  std::optional<MonitorRects> monitor;
  DeviceCaps caps;
  QSizeF toolkit;
  bool viewerFound = true;
  // A viewer shows each page at once; held, an opening stays on its way
  // until the test settles it.
  bool holdOpenings = false;
  mutable const QObject* askedWindow = nullptr;
  mutable const QObject* askedContext = nullptr;
  mutable QStringList opened;
  mutable std::function<void(bool)> heldOpening;
};

// The running game as a test sets it; errors shown are kept.
class FakeRegistryContext : public RegistryContext {
 public:
  FakeRegistryContext() { setRegistryContext(this); }
  ~FakeRegistryContext() override { setRegistryContext(nullptr); }

  int quoteThumbnailCount() const override { return thumbnailCount; }
  float quotesDatabaseSizeKB() const override { return quotesSizeKB; }
  void showError(AppError& error) const override {
    shownErrors.push_back(error);
    error.clear();
  }

  int thumbnailCount = 0;
  float quotesSizeKB = 0;
  mutable std::vector<AppError> shownErrors;
};

}  // namespace tavlero::test
