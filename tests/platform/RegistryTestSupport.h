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
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <functional>
#include <map>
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

  // Points XDG_DATA_DIRS and XDG_CONFIG_DIRS at fresh directories too
  // ("system data", "system config"), so that what the machine has installed
  // plays no part in what the desktop would open a file type with.
  void isolateSystemFolders() {
    point("XDG_DATA_DIRS", QStringLiteral("system data"));
    point("XDG_CONFIG_DIRS", QStringLiteral("system config"));
  }

 private:
  void point(const char* name, const QString& sub) {
    QDir().mkpath(path(sub));
    environment_.set(name, QFile::encodeName(path(sub)));
  }

  QTemporaryDir dir_;
  ScopedEnvironment environment_;  // given back before dir_ goes
};

// The desktop id GIO opens `mimeType` with in this process's environment
// (a sandbox's folders), as `gio mime` names it; empty when none. nullopt
// when gio is not installed.
inline std::optional<QString> gioOpener(const QString& mimeType) {
  const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
  if (gio.isEmpty()) return std::nullopt;
  QProcess query;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  query.setProcessEnvironment(env);
  query.start(gio, {QStringLiteral("mime"), mimeType});
  // Only catches a hang; gio answers at once.
  if (!query.waitForFinished(60000)) return QStringLiteral("<gio did not answer>");
  const QString first = QString::fromLocal8Bit(query.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
  if (!first.startsWith(QLatin1String("Default application for"))) return QString();
  return first.section(QStringLiteral(": "), -1).trimmed();
}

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
    const auto effect = effects.find(QFileInfo(program).fileName());
    if (effect != effects.end()) effect->second(arguments);
    return true;
  }
  bool startDetached(const QString& program, const QStringList& arguments) override {
    calls.push_back({program, arguments, true});
    return true;
  }

  QStringList installed;
  std::vector<Call> calls;
  // What a run of the program of that name leaves behind, besides its record.
  std::map<QString, std::function<void(const QStringList& arguments)>> effects;
};

// Stand-ins for the desktop's cache tools, installed in `processes`: each
// writes of its cache what the program reads back (checked against the real
// tools where they are installed). update-mime-database FOLDER writes
// FOLDER/<type>.xml for each type of FOLDER/packages; update-desktop-database
// FOLDER writes FOLDER/mimeinfo.cache from the entries' MimeType lines.
inline void standInCacheTools(RecordingProcesses& processes) {
  processes.installed = QStringList{QStringLiteral("update-mime-database"), QStringLiteral("update-desktop-database")};
  processes.effects[QStringLiteral("update-mime-database")] = [](const QStringList& arguments) {
    const QDir mime(arguments.value(0));
    for (const QString& name : QDir(mime.filePath(QStringLiteral("packages"))).entryList({QStringLiteral("*.xml")})) {
      QFile package(mime.filePath(QStringLiteral("packages/")) + name);
      if (!package.open(QIODevice::ReadOnly)) continue;
      QXmlStreamReader xml(&package);
      while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("mime-type")) {
          const QString type = xml.attributes().value(QStringLiteral("type")).toString();
          QDir().mkpath(QFileInfo(mime.filePath(type)).absolutePath());
          QFile built(mime.filePath(type + QStringLiteral(".xml")));
          if (built.open(QIODevice::WriteOnly)) built.write("<?xml version=\"1.0\"?>\n");
        }
    }
  };
  processes.effects[QStringLiteral("update-desktop-database")] = [](const QStringList& arguments) {
    const QDir folder(arguments.value(0));
    std::map<QString, QStringList> types;
    for (const QString& name : folder.entryList({QStringLiteral("*.desktop")}, QDir::Files)) {
      QFile entry(folder.filePath(name));
      if (!entry.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
      for (const QByteArray& line : entry.readAll().split('\n'))
        if (line.startsWith("MimeType="))
          for (const QByteArray& type : line.mid(9).split(';'))
            if (!type.trimmed().isEmpty()) types[QString::fromUtf8(type.trimmed())].append(name);
    }
    QByteArray cache = "[MIME Cache]\n";
    for (const auto& [type, ids] : types) cache += type.toUtf8() + '=' + ids.join(u';').toUtf8() + ";\n";
    QFile file(folder.filePath(QStringLiteral("mimeinfo.cache")));
    if (file.open(QIODevice::WriteOnly)) file.write(cache);
  };
}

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
