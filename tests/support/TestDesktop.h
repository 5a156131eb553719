#pragma once
// A real X desktop for the tests that need a window manager's own rules: an
// X server of its own (Xvfb, on the first display no other server holds) with
// a window manager: openbox, the window manager of LXDE, which raises the
// window clicked, or IceWM, which hands the keys of a window that closes to
// the window used before it, another program's. Both end with the object. The
// game runs there in a child process, which clicks and reads the window
// manager's answers with the desktop tools. Everything on this desktop has a
// scratch home, and no session bus: finding none for the display, the bus
// library would start one itself (dbus-launch), which writes into the home
// and outlives the test.

#include "support/DesktopTools.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <string>

namespace tavlero::test {

enum class WindowManager { Openbox, IceWM };

inline QString programOf(WindowManager manager) {
  return manager == WindowManager::Openbox ? QStringLiteral("openbox") : QStringLiteral("icewm");
}

// Xvfb and the window manager, for as long as the object lives.
class TestDesktop {
 public:
  // The tools the desktop needs; the test set-up installs them.
  static QStringList missingTools(WindowManager manager) {
    QStringList missing;
    for (const QString& tool : {QStringLiteral("Xvfb"), programOf(manager), QStringLiteral("xdotool"),
                                QStringLiteral("xprop")})
      if (QStandardPaths::findExecutable(tool).isEmpty()) missing << tool;
    return missing;
  }

  // A screen of `size` pixels.
  TestDesktop(const QSize& size, WindowManager manager) : managerName_(programOf(manager)) {
    if (!home_.isValid()) return;
    for (const char* folder : {"config", "cache", "data"}) QDir(home_.path()).mkpath(QString::fromLatin1(folder));
    QDir(home_.path()).mkdir(QStringLiteral("runtime"));
    QFile::setPermissions(home_.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (int number = kFirstDisplay; number < kFirstDisplay + 100 && display_.isEmpty(); ++number)
      if (startServer(number, size)) display_ = QLatin1Char(':') + QString::number(number);
    if (display_.isEmpty()) return;

    // The window manager, with its shipped settings and nothing of the user's;
    // it says what goes wrong on its standard output.
    manager_.setProcessEnvironment(environmentFor());
    manager_.setProcessChannelMode(QProcess::ForwardedChannels);
    manager_.start(managerName_, manager == WindowManager::Openbox ? QStringList{QStringLiteral("--sm-disable")}
                                                                    : QStringList{});
    if (!manager_.waitForStarted(60000)) return;
    const auto managing = [&] { return !x11::rootValues("_NET_SUPPORTING_WM_CHECK", environmentFor()).isEmpty(); };
    lookUntil([&] { return manager_.state() != QProcess::Running || managing(); });
    ready_ = manager_.state() == QProcess::Running && managing();
  }

  ~TestDesktop() {
    for (QProcess* process : {&manager_, &server_}) {
      if (process->state() == QProcess::NotRunning) continue;
      process->terminate();
      if (!process->waitForFinished(30000)) {
        process->kill();
        process->waitForFinished();
      }
    }
  }

  TestDesktop(const TestDesktop&) = delete;
  TestDesktop& operator=(const TestDesktop&) = delete;

  // True once the server takes connections and the window manager manages it.
  bool ready() const { return ready_; }

  // What stands of the desktop, for a test's failure message.
  std::string state() const {
    const auto of = [](const QProcess& process) {
      return process.state() == QProcess::Running
                 ? std::string("running")
                 : "ended (" + std::to_string(process.exitCode()) + ", " + process.errorString().toStdString() + ")";
    };
    return "display " + display_.toStdString() + "; Xvfb " + of(server_) + "; " + managerName_.toStdString() + " " +
           of(manager_);
  }

  // The environment of a program on this desktop: the system's, on its
  // display, in the scratch home, where no session bus answers.
  QProcessEnvironment environmentFor() const { return environmentOn(display_); }

 private:
  // Far from the displays of a person's sessions.
  static constexpr int kFirstDisplay = 20;

  QProcessEnvironment environmentOn(const QString& display) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("HOME"), home_.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home_.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.filePath(QStringLiteral("runtime")));
    // An address set, where nothing listens: the bus library then starts no bus of its own.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + home_.filePath(QStringLiteral("no-session-bus")));
    environment.remove(QStringLiteral("SESSION_MANAGER"));
    return environment;
  }

  // Starts the server on display `number`; true once it is ours and takes
  // connections. A display another server holds (its lock file names that
  // server) ends ours at once. A server started with -displayfd takes no lock,
  // so two tests run at once could share a display: each names its own.
  bool startServer(int number, const QSize& size) {
    const QString lock = QStringLiteral("/tmp/.X%1-lock").arg(number);
    if (QFile::exists(lock)) return false;
    const QProcessEnvironment environment = environmentOn(QLatin1Char(':') + QString::number(number));
    server_.setProcessEnvironment(environment);
    server_.setProcessChannelMode(QProcess::ForwardedChannels);
    server_.start(QStringLiteral("Xvfb"),
                  {QLatin1Char(':') + QString::number(number), QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp"),
                   // Without it the server starts afresh each time its last client leaves, and a
                   // client that comes meanwhile (the window manager after a look with xprop) is refused.
                   QStringLiteral("-noreset")});
    if (!server_.waitForStarted(60000)) return false;
    const auto ours = [&] {
      QFile owner(lock);
      return owner.open(QIODevice::ReadOnly) && owner.readAll().trimmed().toLongLong() == server_.processId();
    };
    const auto answers = [&] {
      return runDesktopTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WM_NAME")},
                            environment)
          .has_value();
    };
    lookUntil([&] { return server_.state() != QProcess::Running || (ours() && answers()); });
    if (server_.state() == QProcess::Running && ours()) return true;
    server_.kill();
    server_.waitForFinished();
    return false;
  }

  QString managerName_;
  QTemporaryDir home_;
  QProcess server_;
  QProcess manager_;
  QString display_;
  bool ready_ = false;
};

}  // namespace tavlero::test
