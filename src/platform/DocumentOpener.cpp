#include "platform/DocumentOpener.h"

#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <utility>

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

bool DocumentOpener::open(const QString& path, std::function<void(bool failed)> settled) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (program.isEmpty()) return false;
  auto* opener = new QProcess(openers_.get());
  opener->setProcessChannelMode(QProcess::ForwardedChannels);
  opener->setStandardInputFile(QProcess::nullDevice());
  // The opener's end and the watch's end race; whichever comes first is told,
  // and the callback is dropped then, so nothing it holds outlives the opening.
  auto pending = std::make_shared<std::function<void(bool)>>(std::move(settled));
  const auto settle = [pending](bool failed) {
    if (const auto tell = std::exchange(*pending, nullptr)) tell(failed);
  };
  auto* watch = new QTimer(opener);
  watch->setSingleShot(true);
  QObject::connect(watch, &QTimer::timeout, opener, [settle] { settle(false); });
  QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, settle](QProcess::ProcessError error) {
    // A crash or a failed exit comes with `finished` as well.
    if (error != QProcess::FailedToStart) return;
    opener->deleteLater();
    settle(true);
  });
  QObject::connect(opener, &QProcess::finished, opener, [opener, settle](int exitCode, QProcess::ExitStatus status) {
    opener->deleteLater();
    settle(status != QProcess::NormalExit || exitCode != 0);
  });
  opener->start(program, {path});
  watch->start(watch_);
  return true;
}

int DocumentOpener::running() const {
  int count = 0;
  for (const QProcess* opener : openers_->findChildren<QProcess*>())
    if (opener->state() != QProcess::NotRunning) ++count;
  return count;
}

}  // namespace tavlero
