#pragma once
// A stand-in for the desktop's opener (xdg-open), alone on a scratch PATH
// that this object sets and gives back. The script counts its starts, writes
// the arguments it was given, one a line, then ends with its status (a
// negative one: killed by that signal): at once, or once the test releases it
// with a status of its choice (a viewer it waits on; every later start ends
// at once with that status too). It names every tool by its full path, so the
// scratch PATH holds nothing else.

#include "support/ScopedEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <functional>

namespace tavlero::test {

// A watch of the game's openers far beyond any start of a stand-in, however
// busy the machine.
inline constexpr std::chrono::milliseconds kLongOpenerWatch = std::chrono::hours(1);

class StandInOpener {
 public:
  enum class Ends { AtOnce, WhenReleased };

  // `shebang` other than a shell's makes an opener that cannot be started.
  explicit StandInOpener(int status, Ends ends = Ends::AtOnce, const QByteArray& shebang = "#!/bin/sh") {
    const QByteArray folder = QFile::encodeName(scratch_.path());
    QByteArray script = shebang + "\n"
                        "echo $$ >> '" + folder + "/starts'\n"
                        "printf '%s\\n' \"$@\" > '" + folder + "/arguments.part'\n"
                        "echo $$ > '" + folder + "/pid'\n"
                        "/bin/mv '" + folder + "/arguments.part' '" + folder + "/arguments'\n";
    if (ends == Ends::WhenReleased)
      script += "while [ ! -s '" + folder + "/release' ]; do /bin/sleep 0.05; done\n"
                "read status < '" + folder + "/release'\n"
                "exit \"$status\"\n";
    else if (status < 0)
      script += "kill -" + QByteArray::number(-status) + " $$\n";
    else
      script += "exit " + QByteArray::number(status) + "\n";
    QFile file(scratch_.filePath(QStringLiteral("bin/xdg-open")));
    ok_ = scratch_.isValid() && QDir(scratch_.path()).mkdir(QStringLiteral("bin")) && file.open(QIODevice::WriteOnly) &&
          file.write(script) == script.size();
    file.close();
    ok_ = ok_ && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    path_.set("PATH", QFile::encodeName(scratch_.filePath(QStringLiteral("bin"))));
  }

  bool ready() const { return ok_; }
  // Whether the opener has started and written its arguments.
  bool started() const { return QFileInfo::exists(scratch_.filePath(QStringLiteral("arguments"))); }
  QStringList arguments() const {
    QFile file(scratch_.filePath(QStringLiteral("arguments")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
  }
  // How many times the opener was started (each start counts as it begins).
  int starts() const {
    QFile file(scratch_.filePath(QStringLiteral("starts")));
    return file.open(QIODevice::ReadOnly) ? static_cast<int>(file.readAll().count('\n')) : 0;
  }
  qint64 pid() const {
    QFile file(scratch_.filePath(QStringLiteral("pid")));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
  }
  // Lets an opener that waits end with `status`.
  bool release(int status) {
    QFile file(scratch_.filePath(QStringLiteral("release.part")));
    const QByteArray text = QByteArray::number(status) + "\n";
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return false;
    file.close();
    return QFile::rename(file.fileName(), scratch_.filePath(QStringLiteral("release")));
  }
  QString folder() const { return scratch_.path(); }

 private:
  QTemporaryDir scratch_;
  bool ok_ = false;
  ScopedEnvironment path_;
};

// Runs the event loop until `done` holds; false when it did not within a
// limit that only catches a hang.
inline bool processEventsUntil(const std::function<bool()>& done) {
  QDeadlineTimer limit(std::chrono::minutes(2));
  while (!done()) {
    if (limit.hasExpired()) return false;
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThread::msleep(10);
  }
  return true;
}

}  // namespace tavlero::test
