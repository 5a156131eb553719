#pragma once
// A real X desktop for the tests that need a window manager's own rules: an
// X server of its own (Xvfb, on the first display no other server holds) with
// a window manager: openbox, the window manager of LXDE, which raises the
// window clicked; IceWM, which hands the keys of a window that closes to the
// window used before it, another program's; xfwm4, Xfce's, which hides a
// dialog a minimise is asked of; metacity, GNOME's old one, which ends the
// showing of the desktop as soon as a window is activated and maps a window
// brought back without giving it the keys; fluxbox, which knows no showing of
// the desktop; or none at all, where the keys go wherever the X focus is set.
// All end with the object. The game runs there in a child process, which
// clicks and reads the window manager's answers with the desktop tools.
// Everything on this desktop has a scratch home, and no session bus: finding
// none for the display, the bus library would start one itself (dbus-launch),
// which writes into the home and outlives the test. Only xfwm4, which reads
// its settings from its settings service (xfconfd) over a bus, gets a bus of
// its own, started with that service by the desktop and ended with it; that
// bus starts no other service.

#include "support/DesktopTools.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <string>

namespace tavlero::test {

enum class WindowManager { Openbox, IceWM, Xfwm4, Metacity, Fluxbox, None };

// The window manager's program; empty for none.
inline QString programOf(WindowManager manager) {
  switch (manager) {
    case WindowManager::IceWM: return QStringLiteral("icewm");
    case WindowManager::Xfwm4: return QStringLiteral("xfwm4");
    case WindowManager::Metacity: return QStringLiteral("metacity");
    case WindowManager::Fluxbox: return QStringLiteral("fluxbox");
    case WindowManager::None: return {};
    case WindowManager::Openbox: break;
  }
  return QStringLiteral("openbox");
}

// Xfce's settings service, which is in no folder of the PATH; empty when it is not installed.
inline QString settingsServiceProgram() {
  QStringList candidates{QStringLiteral("/usr/lib/xfce4/xfconf/xfconfd")};
  for (const QString& folder : QDir(QStringLiteral("/usr/lib")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    candidates.prepend(QStringLiteral("/usr/lib/%1/xfce4/xfconf/xfconfd").arg(folder));
  for (const QString& path : candidates)
    if (QFile::exists(path)) return path;
  return {};
}

// Xvfb and the window manager, for as long as the object lives.
class TestDesktop {
 public:
  // The tools the desktop needs; the test set-up installs them.
  static QStringList missingTools(WindowManager manager) {
    QStringList tools{QStringLiteral("Xvfb"), QStringLiteral("xdotool"), QStringLiteral("xprop"),
                      QStringLiteral("wmctrl")};
    if (manager != WindowManager::None) tools << programOf(manager);
    if (manager == WindowManager::Xfwm4) tools << QStringLiteral("dbus-daemon") << QStringLiteral("dbus-send");
    if (manager == WindowManager::Fluxbox) tools << QStringLiteral("fluxbox-remote");
    QStringList missing;
    for (const QString& tool : tools)
      if (QStandardPaths::findExecutable(tool).isEmpty()) missing << tool;
    if (manager == WindowManager::Xfwm4 && settingsServiceProgram().isEmpty()) missing << QStringLiteral("xfconfd");
    return missing;
  }

  // A screen of `size` pixels.
  TestDesktop(const QSize& size, WindowManager manager) : kind_(manager), managerName_(programOf(manager)) {
    if (!home_.isValid()) return;
    for (const char* folder : {"config", "cache", "data"}) QDir(home_.path()).mkpath(QString::fromLatin1(folder));
    QDir(home_.path()).mkdir(QStringLiteral("runtime"));
    QFile::setPermissions(home_.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (int number = kFirstDisplay; number < kFirstDisplay + 100 && display_.isEmpty(); ++number)
      if (startServer(number, size)) display_ = QLatin1Char(':') + QString::number(number);
    if (display_.isEmpty()) return;
    if (manager == WindowManager::None) {
      ready_ = true;
      return;
    }

    // The window manager, with its shipped settings and nothing of the user's;
    // it says what goes wrong on its standard output.
    QProcessEnvironment managerEnvironment = environmentFor();
    QStringList arguments;
    if (manager == WindowManager::Openbox || manager == WindowManager::Metacity)
      arguments << QStringLiteral("--sm-disable");
    if (manager == WindowManager::Xfwm4) {
      if (!startSettingsService(managerEnvironment)) return;
      arguments << QStringLiteral("--compositor=off");
    }
    if (manager == WindowManager::Metacity) {
      // Its settings are its shipped defaults, kept in memory: the settings
      // store (dconf) would want a bus to write through.
      managerEnvironment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
      managerEnvironment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
      arguments << QStringLiteral("--compositor=none");
    }
    manager_.setProcessEnvironment(managerEnvironment);
    manager_.setProcessChannelMode(QProcess::ForwardedChannels);
    if (manager == WindowManager::Fluxbox) {
      if (!writeFluxboxSettings()) return;
      // It names every setting its file leaves out, some two hundred lines:
      // they go to a log in the scratch home, which state() quotes the end of.
      manager_.setProcessChannelMode(QProcess::SeparateChannels);
      manager_.setStandardOutputFile(home_.filePath(QStringLiteral("fluxbox.log")), QIODevice::Append);
      manager_.setStandardErrorFile(home_.filePath(QStringLiteral("fluxbox.log")), QIODevice::Append);
    }
    manager_.start(managerName_, arguments);
    if (!manager_.waitForStarted(60000)) return;
    const auto managing = [&] { return !x11::rootValues("_NET_SUPPORTING_WM_CHECK", environmentFor()).isEmpty(); };
    lookUntil([&] { return manager_.state() != QProcess::Running || managing(); });
    ready_ = manager_.state() == QProcess::Running && managing();
  }

  ~TestDesktop() {
    // fluxbox's handler of SIGTERM calls into Xlib, and hangs when the signal
    // comes as it reads from the server: it is asked to leave over X instead.
    if (kind_ == WindowManager::Fluxbox && manager_.state() != QProcess::NotRunning &&
        runDesktopTool(QStringLiteral("fluxbox-remote"), {QStringLiteral("Exit")}, environmentFor()))
      manager_.waitForFinished(30000);
    for (QProcess* process : {&manager_, &settings_, &bus_, &server_}) {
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

  // True once the server takes connections and the window manager, if any, manages it.
  bool ready() const { return ready_; }

  // What stands of the desktop, for a test's failure message.
  std::string state() const {
    const auto of = [](const QProcess& process) {
      return process.state() == QProcess::Running
                 ? std::string("running")
                 : "ended (" + std::to_string(process.exitCode()) + ", " + process.errorString().toStdString() + ")";
    };
    std::string said = "display " + display_.toStdString() + "; Xvfb " + of(server_) + "; " +
                       (managerName_.isEmpty() ? std::string("no window manager")
                                               : managerName_.toStdString() + " " + of(manager_));
    if (bus_.state() != QProcess::NotRunning || settings_.state() != QProcess::NotRunning)
      said += "; its bus " + of(bus_) + "; xfconfd " + of(settings_);
    QFile log(home_.filePath(QStringLiteral("fluxbox.log")));
    if (log.open(QIODevice::ReadOnly)) {
      const QByteArray lines = log.readAll();
      said += "; its log ends: " + lines.right(600).toStdString();
    }
    return said;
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

  // fluxbox's own folder in the scratch home, which it would otherwise fill
  // with its shipped files: no tool bar (it would cover the foot of the
  // screen), and a background it never sets. Any other background, its
  // default included, runs its wallpaper script, which finds no setter and
  // leaves a message window (xmessage) that outlives the test.
  bool writeFluxboxSettings() {
    const QDir home(home_.path());
    if (!home.mkpath(QStringLiteral(".fluxbox"))) return false;
    const auto write = [&](const char* name, const QByteArray& text) {
      QFile file(home.filePath(QStringLiteral(".fluxbox/") + QLatin1String(name)));
      return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    };
    // Without the version it rewrites the file as it updates an old one. The
    // remote actions let the desktop ask it to leave (fluxbox-remote).
    return write("init",
                 "session.configVersion: 13\nsession.screen0.toolbar.visible: false\n"
                 "session.screen0.allowRemoteActions: true\n") &&
           write("overlay", "background: unset\n");
  }

  // xfwm4's bus, which starts no service (its configuration names no folder
  // of services), and its settings service on it; the bus's address goes
  // into `environment`. False when either did not come up.
  bool startSettingsService(QProcessEnvironment& environment) {
    const QString socket = home_.filePath(QStringLiteral("window-manager-bus"));
    const QString configuration = home_.filePath(QStringLiteral("window-manager-bus.conf"));
    QFile file(configuration);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                              " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                              "<busconfig><type>session</type><listen>unix:path=%1</listen><auth>EXTERNAL</auth>\n"
                              "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                              "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                   .arg(socket)
                   .toUtf8());
    file.close();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + socket);
    // GTK's accessibility bridge and file system layer would look for services of their own.
    environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("GIO_USE_VFS"), QStringLiteral("local"));
    bus_.setProcessEnvironment(environment);
    bus_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bus_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + configuration,
                                               QStringLiteral("--nofork"), QStringLiteral("--nopidfile")});
    if (!bus_.waitForStarted(60000)) return false;
    const auto serviceOwns = [&] {
      return runDesktopTool(QStringLiteral("dbus-send"),
                            {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                             QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                             QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                             QStringLiteral("string:org.xfce.Xfconf")},
                            environment)
          .value_or(QByteArray())
          .contains("boolean true");
    };
    lookUntil([&] { return bus_.state() != QProcess::Running || QFile::exists(socket); });
    if (bus_.state() != QProcess::Running) return false;
    settings_.setProcessEnvironment(environment);
    settings_.setProcessChannelMode(QProcess::ForwardedChannels);
    settings_.start(settingsServiceProgram(), {});
    if (!settings_.waitForStarted(60000)) return false;
    lookUntil([&] { return settings_.state() != QProcess::Running || serviceOwns(); });
    return settings_.state() == QProcess::Running;
  }

  const WindowManager kind_;
  QString managerName_;
  QTemporaryDir home_;
  QProcess server_;
  QProcess bus_;
  QProcess settings_;
  QProcess manager_;
  QString display_;
  bool ready_ = false;
};

}  // namespace tavlero::test
