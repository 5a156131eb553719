#include "platform/DocumentOpener.h"

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>

namespace tavlero {

DocumentOpener::DocumentOpener(std::chrono::milliseconds watch)
    : watch_(watch), openers_(std::make_unique<QObject>()) {}

DocumentOpener::~DocumentOpener() {
  for (QProcess* opener : openers_->findChildren<QProcess*>()) {
    QObject::disconnect(opener, nullptr, nullptr, nullptr);
    // Only the opener ends: a viewer it started goes on as the user's own.
    opener->kill();
    opener->waitForFinished();
  }
}

bool DocumentOpener::open(const QString& path, std::function<void()> failed) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (program.isEmpty()) return false;
  auto* opener = new QProcess(openers_.get());
  opener->setProcessChannelMode(QProcess::ForwardedChannels);
  opener->setStandardInputFile(QProcess::nullDevice());
  QElapsedTimer clock;
  clock.start();
  const qint64 watch = watch_.count();
  QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, failed](QProcess::ProcessError error) {
    // A crash or a failed exit comes with `finished` as well.
    if (error != QProcess::FailedToStart) return;
    opener->deleteLater();
    if (failed) failed();
  });
  QObject::connect(opener, &QProcess::finished, opener,
                   [opener, failed, clock, watch](int exitCode, QProcess::ExitStatus status) {
                     opener->deleteLater();
                     const bool failure = status != QProcess::NormalExit || exitCode != 0;
                     if (failure && clock.elapsed() < watch && failed) failed();
                   });
  opener->start(program, {path});
  return true;
}

int DocumentOpener::running() const {
  int count = 0;
  for (const QProcess* opener : openers_->findChildren<QProcess*>())
    if (opener->state() != QProcess::NotRunning) ++count;
  return count;
}

}  // namespace tavlero
