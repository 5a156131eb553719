/*
 * Finds a system-information program and starts it detached. The path set in the registry is tried
 * first, then the known viewer names in order, and a message appears when none is found or the
 * start fails.
 */
#include "stats/SystemInformation.h"

#include "platform/CRegistry.h"
#include "platform/MessageService.h"
#include "platform/ProcessLauncher.h"

#include <QFileInfo>

namespace tavlero::stats {
namespace {

// A configured viewer counts only when it names a program file that exists.
QString ConfiguredViewer() {
  cRegistry registry;
  registry.ClassKey(HKEY_LOCAL_MACHINE);
  registry.SectionKey(QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"));
  registry.ValueKey(QStringLiteral("PATH"));
  const QString path = registry.Value().toString();
  if (path.isEmpty()) return {};
  const QFileInfo file(path);
  // A relative path, a folder or a file without execute permission gives an empty string, which
  // sends LaunchSystemInformation on to the installed viewers.
  return file.isAbsolute() && file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
}

QString InstalledViewer() {
  for (const QString& name : SystemInformationViewers()) {
    const QString program = processes().findProgram(name);
    if (!program.isEmpty()) return program;
  }
  return {};
}

}  // namespace

QStringList SystemInformationViewers() {
  return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
          QStringLiteral("gnome-system-monitor"), QStringLiteral("lshw-gtk")};
}

bool LaunchSystemInformation() {
  QString program = ConfiguredViewer();
  if (program.isEmpty()) program = InstalledViewer();
  // The reason stays empty when a program was found but did not start, so the message then carries
  // only its general text.
  QString reason;
  if (program.isEmpty())
    reason = QStringLiteral("(no system information viewer installed)");
  else if (processes().startDetached(program, {}))
    return true;
  messages().show(QStringLiteral("System Information Is Unavailable At This Time ") + reason + QLatin1Char('.'));
  return false;
}

}  // namespace tavlero::stats
